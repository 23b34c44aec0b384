#include "appoptions.h"

#include <QSettings>

#include <algorithm>

namespace AppOptions {

namespace {

QSettings store()
{
    return QSettings(organizationName(), applicationName());
}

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
    store().setValue(QLatin1String(Keys::PatchAutosaveEnabled), enabled);
}

void setPatchAutosaveMinutes(int minutes)
{
    store().setValue(QLatin1String(Keys::PatchAutosaveMinutes),
                     std::clamp(minutes, kMinPatchAutosaveMinutes, kMaxPatchAutosaveMinutes));
}

void setCorvaneChannelLimit(int limit)
{
    store().setValue(QLatin1String(Keys::CorvaneChannelLimit),
                     std::clamp(limit, kMinCorvaneChannelLimit, kMaxCorvaneChannelLimit));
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
    settings.setValue(QLatin1String(Keys::NetworkAdapterName), name);
    settings.setValue(QLatin1String(Keys::NetworkAdapterAddress), address);
}

} // namespace AppOptions
