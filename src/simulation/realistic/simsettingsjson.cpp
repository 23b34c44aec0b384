/*
 * Converts LedSimSettings to and from JSON and compares and merges such settings by category. The
 * fields fall into fixture parameters, which fromJson reads only on request and
 * fixtureSettingsDiffer compares, and installation or scene values, which are always read.
 * applySharedSettings copies a subset of the latter. A new field needs the same key in toJson and
 * fromJson, and a new fixture parameter must also be added to the comparison.
 */
#include "simsettingsjson.h"

#include "core/util/jsonfields.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace SimSettingsJson {

using ilo::jsonfields::readBool;
using ilo::jsonfields::readDouble;
using ilo::jsonfields::readInt;
using ilo::jsonfields::readString;

QJsonObject toJson(const LedSimSettings &s)
{
    QJsonObject o;
    o.insert(QStringLiteral("linear"), s.linear);
    o.insert(QStringLiteral("opticalMode"), s.opticalMode);
    o.insert(QStringLiteral("washSmooth"), s.washSmooth);
    o.insert(QStringLiteral("diffuser"), s.diffuser);
    o.insert(QStringLiteral("diffuserTransmittance"), s.diffuserTransmittance);
    o.insert(QStringLiteral("ledsPerPixel"), s.ledsPerPixel);
    o.insert(QStringLiteral("pixelPitchMm"), s.pixelPitchMm);
    o.insert(QStringLiteral("luminanceNits"), s.luminanceNits);
    o.insert(QStringLiteral("fluxLm"), s.fluxLm);
    o.insert(QStringLiteral("beamH"), s.beamH);
    o.insert(QStringLiteral("beamV"), s.beamV);
    o.insert(QStringLiteral("edgeSoftness"), s.edgeSoftness);
    o.insert(QStringLiteral("setbackMm"), s.setbackMm);
    o.insert(QStringLiteral("aimTiltDeg"), s.aimTiltDeg);
    o.insert(QStringLiteral("aimDirDeg"), s.aimDirDeg);
    o.insert(QStringLiteral("wCct"), s.wCct);
    o.insert(QStringLiteral("cwCct"), s.cwCct);
    o.insert(QStringLiteral("wwCct"), s.wwCct);
    o.insert(QStringLiteral("internalWhite"), s.internalWhite);
    o.insert(QStringLiteral("gamma"), s.gamma);
    o.insert(QStringLiteral("bitDepth"), s.bitDepth);
    o.insert(QStringLiteral("binningPct"), s.binningPct);
    o.insert(QStringLiteral("feedMode"), s.feedMode);
    o.insert(QStringLiteral("ambientC"), s.ambientC);
    o.insert(QStringLiteral("ageHours"), s.ageHours);
    o.insert(QStringLiteral("cameraWbK"), s.cameraWbK);
    o.insert(QStringLiteral("shutterMs"), s.shutterMs);
    return o;
}

LedSimSettings fromJson(const QJsonObject &o, const LedSimSettings &base, bool readFixture)
{
    LedSimSettings s = base;
    // These six keys describe the installation and the scene, not the fixture, so they survive
    // even when the fixture parameters fall back to the base.
    readDouble(o, "aimDirDeg", s.aimDirDeg);
    readInt(o, "feedMode", s.feedMode);
    readDouble(o, "ambientC", s.ambientC);
    readDouble(o, "ageHours", s.ageHours);
    readDouble(o, "cameraWbK", s.cameraWbK);
    readDouble(o, "shutterMs", s.shutterMs);
    if (readFixture) {
        readBool(o, "linear", s.linear);
        readInt(o, "opticalMode", s.opticalMode);
        readDouble(o, "washSmooth", s.washSmooth);
        readString(o, "diffuser", s.diffuser);
        readDouble(o, "diffuserTransmittance", s.diffuserTransmittance);
        readInt(o, "ledsPerPixel", s.ledsPerPixel);
        readDouble(o, "pixelPitchMm", s.pixelPitchMm);
        readDouble(o, "luminanceNits", s.luminanceNits);
        readDouble(o, "fluxLm", s.fluxLm);
        readDouble(o, "beamH", s.beamH);
        readDouble(o, "beamV", s.beamV);
        readDouble(o, "edgeSoftness", s.edgeSoftness);
        readDouble(o, "setbackMm", s.setbackMm);
        readDouble(o, "aimTiltDeg", s.aimTiltDeg);
        readDouble(o, "wCct", s.wCct);
        readDouble(o, "cwCct", s.cwCct);
        readDouble(o, "wwCct", s.wwCct);
        readString(o, "internalWhite", s.internalWhite);
        readDouble(o, "gamma", s.gamma);
        readInt(o, "bitDepth", s.bitDepth);
        readDouble(o, "binningPct", s.binningPct);
    }
    // Runs without readFixture too, so a base value out of range is also corrected: 1.4 becomes
    // 1.0.
    s.washSmooth = std::clamp(s.washSmooth, 0.0, 1.0);
    return s;
}

bool nearlyEqual(double a, double b)
{
    // The floor of 1.0 keeps the tolerance from shrinking to nothing near zero. For 6500 and
    // 6500.005 it is about 0.0065, so they count as equal, while 6500 and 6500.01 do not. A NaN
    // makes the comparison false, so it is never equal to anything, itself included.
    return std::abs(a - b) <= std::max({1.0, std::abs(a), std::abs(b)}) * 0.000001;
}

bool fixtureSettingsDiffer(const LedSimSettings &a, const LedSimSettings &b)
{
    if (a.linear != b.linear || a.opticalMode != b.opticalMode || a.ledsPerPixel != b.ledsPerPixel
        || a.bitDepth != b.bitDepth || a.diffuser != b.diffuser
        || a.internalWhite != b.internalWhite)
        return true;
    // The floating-point parameters go through nearlyEqual so that tiny rounding differences do
    // not mark a fixture as modified. Together with the six exact comparisons above, this list has
    // to match the keys that fromJson reads under readFixture; a parameter left out would change
    // without being noticed.
    const double LedSimSettings::*numbers[] = {
        &LedSimSettings::washSmooth,   &LedSimSettings::diffuserTransmittance,
        &LedSimSettings::pixelPitchMm, &LedSimSettings::luminanceNits,
        &LedSimSettings::fluxLm,       &LedSimSettings::beamH,
        &LedSimSettings::beamV,        &LedSimSettings::edgeSoftness,
        &LedSimSettings::setbackMm,    &LedSimSettings::aimTiltDeg,
        &LedSimSettings::wCct,         &LedSimSettings::cwCct,
        &LedSimSettings::wwCct,        &LedSimSettings::gamma,
        &LedSimSettings::binningPct,
    };
    for (const auto field : numbers) {
        if (!nearlyEqual(a.*field, b.*field))
            return true;
    }
    return false;
}

// Aim direction, feed mode and age are not copied although fromJson always reads them, so they can
// differ from cluster to cluster. Source and target are not interchangeable: the target keeps
// everything except these three values.
void applySharedSettings(LedSimSettings &target, const LedSimSettings &source)
{
    target.ambientC = source.ambientC;
    target.cameraWbK = source.cameraWbK;
    target.shutterMs = source.shutterMs;
}

} // namespace SimSettingsJson
