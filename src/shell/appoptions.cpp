/*
 * Maps typed options onto keys of one QSettings store and back. The getters supply a default where
 * a key is missing, and the two numeric options are clamped both on reading and on writing, so a
 * value edited by hand in the store still comes out in range. The setters make their changes on
 * one QSettings object and then hand that object to ilo::ownfiles::keepSettings. The OSC choice
 * spans three keys: a mode word, and an adapter name and address that count only in adapter mode.
 */
#include "appoptions.h"

#include "platform/ownfilewrites.h"

#include <QSettings>

#include <algorithm>

namespace AppOptions {

namespace {

// QSettings cannot be copied; returning the temporary directly works because C++17 constructs it
// in the caller's variable.
QSettings store()
{
    return QSettings(organizationName(), applicationName());
}

// The fallback serves only a missing key. A value that is present but not an integer becomes 0 and
// is then clamped, so it gives low rather than the fallback. For the channel limit, a stored 9000
// reads as 4096, "abc" as 1, and no entry as 1024. low must not exceed high, or std::clamp is
// undefined.
int readClamped(const char *key, int fallback, int low, int high)
{
    const QVariant value = store().value(QLatin1String(key), fallback);
    bool ok = false;
    int number = value.toInt(&ok);
    if (!ok)
        number = 0;
    return std::clamp(number, low, high);
}

} // namespace

QString organizationName()
{
    return QStringLiteral("Halvora");
}

QString applicationName()
{
    return QStringLiteral("ILO");
}

bool patchAutosaveEnabled()
{
    return store()
        .value(QLatin1String(Keys::PatchAutosaveEnabled), kDefaultPatchAutosaveEnabled)
        .toBool();
}

int patchAutosaveMinutes()
{
    return readClamped(Keys::PatchAutosaveMinutes, kDefaultPatchAutosaveMinutes,
                       kMinPatchAutosaveMinutes, kMaxPatchAutosaveMinutes);
}

int corvaneChannelLimit()
{
    return readClamped(Keys::CorvaneChannelLimit, kDefaultCorvaneChannelLimit,
                       kMinCorvaneChannelLimit, kMaxCorvaneChannelLimit);
}

void setPatchAutosaveEnabled(bool enabled)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(Keys::PatchAutosaveEnabled), enabled);
    ilo::ownfiles::keepSettings(settings);
}

void setPatchAutosaveMinutes(int minutes)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(Keys::PatchAutosaveMinutes),
                      std::clamp(minutes, kMinPatchAutosaveMinutes, kMaxPatchAutosaveMinutes));
    ilo::ownfiles::keepSettings(settings);
}

void setCorvaneChannelLimit(int limit)
{
    QSettings settings = store();
    settings.setValue(QLatin1String(Keys::CorvaneChannelLimit),
                      std::clamp(limit, kMinCorvaneChannelLimit, kMaxCorvaneChannelLimit));
    ilo::ownfiles::keepSettings(settings);
}

QString networkAdapterName()
{
    return store().value(QLatin1String(Keys::NetworkAdapterName)).toString();
}

QString networkAdapterAddress()
{
    return store().value(QLatin1String(Keys::NetworkAdapterAddress)).toString();
}

void setNetworkAdapter(const QString &name, const QString &address)
{
    QSettings settings = store();
    // Name and address go through the same object before keepSettings, so the pair is kept
    // together.
    settings.setValue(QLatin1String(Keys::NetworkAdapterName), name);
    settings.setValue(QLatin1String(Keys::NetworkAdapterAddress), address);
    ilo::ownfiles::keepSettings(settings);
}

namespace {

const char *const kOscOff = "off";
const char *const kOscEvery = "every";
const char *const kOscAdapter = "adapter";

} // namespace

ilo::OscListenChoice oscListenChoice()
{
    const QSettings settings = store();
    const QString mode = settings.value(QLatin1String(Keys::OscListen)).toString();
    // A mode text that matches neither branch, including a missing one, leaves the choice as it
    // was constructed.
    ilo::OscListenChoice choice;
    if (mode == QLatin1String(kOscOff)) {
        choice.mode = ilo::OscListenMode::Off;
    } else if (mode == QLatin1String(kOscAdapter)) {
        choice.mode = ilo::OscListenMode::OneAdapter;
        choice.adapterName = settings.value(QLatin1String(Keys::OscAdapterName)).toString();
        choice.adapterAddress = settings.value(QLatin1String(Keys::OscAdapterAddress)).toString();
    }
    return choice;
}

void setOscListenChoice(const ilo::OscListenChoice &choice)
{
    QSettings settings = store();
    // Whatever is neither Off nor OneAdapter is stored as "every".
    const char *mode = choice.mode == ilo::OscListenMode::Off          ? kOscOff
                       : choice.mode == ilo::OscListenMode::OneAdapter ? kOscAdapter
                                                                       : kOscEvery;
    settings.setValue(QLatin1String(Keys::OscListen), QLatin1String(mode));
    if (choice.mode == ilo::OscListenMode::OneAdapter) {
        settings.setValue(QLatin1String(Keys::OscAdapterName), choice.adapterName);
        settings.setValue(QLatin1String(Keys::OscAdapterAddress), choice.adapterAddress);
    } else {
        // Removing the adapter keys keeps an earlier adapter from lingering in the store beside a
        // mode that does not use it.
        settings.remove(QLatin1String(Keys::OscAdapterName));
        settings.remove(QLatin1String(Keys::OscAdapterAddress));
    }
    ilo::ownfiles::keepSettings(settings);
}

} // namespace AppOptions
