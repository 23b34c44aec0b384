#pragma once

// The settings object of the simulation state file: every field of LedSimSettings under its own
// name, and which of them count as the fixture's own parameters.

#include "fixtures/ledsimengine.h"

#include <QJsonObject>

namespace SimSettingsJson {

QJsonObject toJson(const LedSimSettings &settings);
// Starts from `base`; the installation and scene-wide keys are always read, the fixture
// parameters only with `readFixture`. A missing or mistyped key keeps the base value.
LedSimSettings fromJson(const QJsonObject &object, const LedSimSettings &base, bool readFixture);
// Absolute tolerance of one millionth up to magnitude 1, relative above it.
bool nearlyEqual(double a, double b);
// True when any of the 21 fixture parameters differ.
bool fixtureSettingsDiffer(const LedSimSettings &a, const LedSimSettings &b);
// Copies the three scene-wide values (ambient, white balance, shutter) from source.
void applySharedSettings(LedSimSettings &target, const LedSimSettings &source);

} // namespace SimSettingsJson
