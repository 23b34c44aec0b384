#pragma once

namespace ilo {

struct FrameEditParams {
};

} // namespace ilo

using FrameEditParams = ilo::FrameEditParams;
