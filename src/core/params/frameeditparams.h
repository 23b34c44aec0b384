#pragma once

#include <QColor>
#include <QJsonObject>

namespace ilo {

// How a picture is reframed and restyled before it is sampled at the LEDs: zoom, pan, rotation,
// repeaters per axis and a view option. One value per scene side or playlist block.
struct FrameEditParams {
    double zoom = 1.0;   // about the picture centre; positive
    double posX = 0.0;   // shift in picture widths; +1 moves the content one width right
    double posY = 0.0;   // shift in picture heights; +1 moves the content one height down
    double rotate = 0.0; // degrees, clockwise on screen
    int repX_type = 0;   // 0 none, 1 mirror, 2 repeat
    int repX_val = 1;    // repeat count n; "repeat" shows n + 1 copies
    int repY_type = 0;
    int repY_val = 1;
    int viewOption = 0; // 0 normal, 1 greyscale, 2 inverted, 3 sepia, 4 high contrast, 5 blur,
                        // 6 edge detect, 7 pixelate, 8 neon glow
    static constexpr int kLastViewOption = 8;
    QColor customColor = QColor(255, 255, 255, 255); // edge and neon colour; alpha ignored
    double neonIntensity = 1.0;

    bool operator==(const FrameEditParams &other) const
    {
        return zoom == other.zoom && posX == other.posX && posY == other.posY
               && rotate == other.rotate && repX_type == other.repX_type
               && repX_val == other.repX_val && repY_type == other.repY_type
               && repY_val == other.repY_val && viewOption == other.viewOption
               && customColor == other.customColor && neonIntensity == other.neonIntensity;
    }
    bool operator!=(const FrameEditParams &other) const { return !(*this == other); }

    // The stored form: every one of the eleven keys, the colour as "#aarrggbb".
    QJsonObject toJson() const;

    // Reads the stored form key by key. A missing key, or a value of the wrong kind (a string
    // for a number, a fraction for an integer), keeps the value of `fallback`; so does a colour
    // text that does not parse. "#rrggbb" is accepted as an opaque colour.
    static FrameEditParams fromJson(const QJsonObject &object, const FrameEditParams &fallback);
    static FrameEditParams fromJson(const QJsonObject &object);
};

} // namespace ilo

using FrameEditParams = ilo::FrameEditParams;
