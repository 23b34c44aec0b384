#pragma once

// Settings that more than one painter test draws with.

#include "core/params/settings_2d.h"
#include "core/params/settings_audio.h"

#include <QColor>

namespace typesettings {

// Vibrant Neon turning about every axis, each cell in a colour of its own.
inline ilo::VibrantNeonSettings turningNeon()
{
    ilo::VibrantNeonSettings settings;
    settings.rotationSpeedX = 0.05;
    settings.rotationSpeedY = 0.11;
    settings.rotationSpeedZ = -0.07;
    settings.useDynamicCellColor = true;
    return settings;
}

// Many Vibrant Neon lines close together (the glow pens overlap) on a turning ground.
inline ilo::VibrantNeonSettings denseNeon()
{
    ilo::VibrantNeonSettings settings;
    settings.numLinesX = 61;
    settings.numLinesZ = 90;
    settings.gridSpacing = 20.0;
    settings.gridY = 60.0;
    settings.rotationSpeedZ = 0.2;
    return settings;
}

// A deep Neon Tunnel of many rings and spokes on a coloured ground.
inline ilo::NeonTunnelSettings deepTunnel()
{
    ilo::NeonTunnelSettings settings;
    settings.ringCount = 40;
    settings.segmentCount = 36;
    settings.fovBase = 400.0;
    settings.speedFactor = 0.37;
    settings.bgColor = QColor(20, 0, 35);
    return settings;
}

// A crowded Neuro Pulse: many nodes, long links, no pulses, on a coloured ground.
inline ilo::NeuroPulseSettings denseNetwork()
{
    ilo::NeuroPulseSettings settings;
    settings.nodeCount = 110;
    settings.connectionDistance = 220.0;
    settings.nodeColor = QColor(255, 140, 20);
    settings.connectionColor = QColor(200, 40, 255);
    settings.pulseEnabled = false;
    settings.bgColor = QColor(10, 20, 30);
    return settings;
}

// Neuro Pulse nodes in a colour of middling channels, hardly linked: mostly glows, whose colour
// tables' rounding shows in every level.
inline ilo::NeuroPulseSettings glowingNodes()
{
    ilo::NeuroPulseSettings settings;
    settings.nodeCount = 40;
    settings.connectionDistance = 5.0;
    settings.nodeColor = QColor(90, 170, 40);
    return settings;
}

// Hoop: few thin arcs far apart, wide glows, translucent colours.
inline ilo::HoopSettings sparseHoop()
{
    ilo::HoopSettings settings;
    settings.arcNumber = 7;
    settings.lineWidth = 2.5;
    settings.glowPasses = 2;
    settings.glowSpread = 14.0;
    settings.phaseOffset = 1.3;
    settings.startAngle = 0.4;
    settings.colors = {QColor(255, 40, 40, 200), QColor(40, 255, 120), QColor(60, 90, 255, 120)};
    settings.secondaryColor = QColor(20, 10, 40);
    return settings;
}

} // namespace typesettings
