#pragma once

namespace ilo {

struct FilterParams {
};

} // namespace ilo
