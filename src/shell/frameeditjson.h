#pragma once

// The stored form of a frame edit in the project's core state: an object with the eleven keys
// of FrameEditParams, the colour as "#aarrggbb". Reading is FrameEditParams::fromJson, which
// keeps the current value for every missing or mistyped key.

#include "core/params/frameeditparams.h"

#include <QJsonObject>

QJsonObject frameEditJson(const FrameEditParams &params);

// Two frame edits are equal when their stored objects are (colours at eight bits per channel).
bool sameFrameEdit(const FrameEditParams &a, const FrameEditParams &b);
