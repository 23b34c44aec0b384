#pragma once

// The desktop integration of the program behind one interface: starting the program when the
// user logs on and opening ".hproj" project files with it. Used on the GUI thread only.

#include <memory>

namespace ilo {

class PlatformHooks
{
public:
    enum class AssociationResult {
        AlreadyInPlace, // every entry already pointed at this program; nothing was written
        Written,        // the entries were (re)written
        Failed,         // an entry could not be written (each file is replaced whole or not at all)
    };

    virtual ~PlatformHooks() = default;

    // Adds or removes the program's log-on start entry for the current user. True when the
    // entry is now as asked.
    virtual bool setAutoStart(bool enable) = 0;
    virtual bool isAutoStartEnabled() const = 0;

    // Makes project files open with this program for the current user.
    virtual AssociationResult registerProjectFileAssociation() = 0;
};

// The installed hooks (the desktop-standard implementation when none was installed).
PlatformHooks &platformHooks();
// Installs hooks and returns the previous ones (null when none had been created yet).
std::unique_ptr<PlatformHooks> installPlatformHooks(std::unique_ptr<PlatformHooks> hooks);

} // namespace ilo
