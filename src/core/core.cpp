#include "core.h"

Core::Core() = default;

Core::~Core() = default;

int Core::heaviestPatchChannelCount() const
{
    return 0;
}
