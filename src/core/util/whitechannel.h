#pragma once

namespace ilo {

struct WhiteChannelParams {
};

} // namespace ilo
