#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace ilo {

// A list that owns its elements through unique pointers and copies them deeply: a copy holds
// new elements equal to the originals, so no element ever has two owners. Null entries stay
// null in a copy. Addresses of the elements stay stable while the list grows.
template <typename T>
class DeepCopyList : public std::vector<std::unique_ptr<T>>
{
public:
    using Base = std::vector<std::unique_ptr<T>>;

    DeepCopyList() = default;
    DeepCopyList(DeepCopyList &&) noexcept = default;
    DeepCopyList &operator=(DeepCopyList &&) noexcept = default;
    ~DeepCopyList() = default;

    DeepCopyList(const DeepCopyList &other) : Base()
    {
        this->reserve(other.size());
        for (const std::unique_ptr<T> &item : other)
            this->push_back(item ? std::make_unique<T>(*item) : nullptr);
    }

    DeepCopyList &operator=(const DeepCopyList &other)
    {
        if (this != &other) {
            DeepCopyList copy(other);
            this->swap(copy);
        }
        return *this;
    }
};

} // namespace ilo
