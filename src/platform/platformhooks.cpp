/*
 * Holds the one installed PlatformHooks object and creates the XDG implementation on first use.
 */
#include "platformhooks.h"

#include "xdgplatformhooks.h"

namespace ilo {

namespace {

std::unique_ptr<PlatformHooks> &installedHooks()
{
    static std::unique_ptr<PlatformHooks> hooks;
    return hooks;
}

} // namespace

PlatformHooks &platformHooks()
{
    std::unique_ptr<PlatformHooks> &hooks = installedHooks();
    // Installing null therefore brings the default back at the next call.
    if (!hooks)
        hooks = std::make_unique<XdgPlatformHooks>();
    return *hooks;
}

std::unique_ptr<PlatformHooks> installPlatformHooks(std::unique_ptr<PlatformHooks> hooks)
{
    std::unique_ptr<PlatformHooks> previous = std::move(installedHooks());
    // References from platformHooks() to the previous object stay valid only while the caller
    // keeps the returned pointer.
    installedHooks() = std::move(hooks);
    return previous;
}

} // namespace ilo
