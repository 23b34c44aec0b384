#pragma once

// Tables worked out from a picture size alone (distances, angles) kept for the few sizes used
// most recently and shared by every thread: a look-up moves its table to the front, a size not
// kept is built under the lock and pushes out the one used longest ago.

#include <QMutex>
#include <QMutexLocker>
#include <QSize>

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

namespace ilo {

template <typename Table>
class RecentSizeTables
{
public:
    explicit RecentSizeTables(std::size_t capacity = 4) : m_capacity(capacity) {}

    // The table of `size`; `build(size)` makes it (a std::shared_ptr<const Table>) when not kept.
    template <typename Build>
    std::shared_ptr<const Table> get(QSize size, Build &&build)
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_tables.begin(); it != m_tables.end(); ++it) {
            if (it->first == size) {
                auto found = std::move(*it);
                m_tables.erase(it);
                m_tables.push_front(found);
                return found.second;
            }
        }
        std::shared_ptr<const Table> built = build(size);
        m_tables.emplace_front(size, built);
        if (m_tables.size() > m_capacity)
            m_tables.pop_back();
        return built;
    }

private:
    QMutex m_mutex;
    std::deque<std::pair<QSize, std::shared_ptr<const Table>>> m_tables;
    std::size_t m_capacity;
};

} // namespace ilo
