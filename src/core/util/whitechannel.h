#pragma once

// How the white, cold-white and warm-white channels of an LED are derived from an RGB pixel.
// The live sender, the playlist renderer and the recordings each work on their own copy.

#include <QJsonObject>
#include <QString>

#include <array>

namespace ilo {

// Function of the white slot; stored as a plain int (values outside the table survive a
// save/load round trip unchanged and compute 0).
enum class WhiteChannelFunction : int {
    None = 0,
    Luma = 1,
    Average = 2,
    Median = 3,
    MinRGB = 4,
    SaturationLuminance = 5,
};

enum class ColdWhiteChannelFunction : int {
    None = 0,
    MinChannelB = 1,
    BlueWeight = 2,
    BlueChannel = 3,
    CoolTint = 4,
    SaturationLuminance = 5,
};

enum class WarmWhiteChannelFunction : int {
    None = 0,
    MinChannelR = 1,
    RedWeight = 2,
    RedChannel = 3,
    WarmTint = 4,
    SaturationLuminance = 5,
};

// Names of the functions, index = enum value. They are written next to the numbers in documents.
using WhiteFnNameTable = std::array<const char *, 6>;
inline constexpr WhiteFnNameTable kWhiteFnNames = {
    "None", "Luma", "Average", "Median", "MinRGB", "SaturationLuminance"};
inline constexpr WhiteFnNameTable kColdWhiteFnNames = {
    "None", "MinChannelB", "BlueWeight", "BlueChannel", "CoolTint", "SaturationLuminance"};
inline constexpr WhiteFnNameTable kWarmWhiteFnNames = {
    "None", "MinChannelR", "RedWeight", "RedChannel", "WarmTint", "SaturationLuminance"};

struct WhiteChannelParams {
    int whiteValue = 50;
    int coldWhiteValue = 50;
    int warmWhiteValue = 50;
    bool isOnlyWhite = false;
    bool isSmartSettings = false;
    bool isAutoWhite = true;
    bool isAutoColdWhite = true;
    bool isAutoWarmWhite = true;
    WhiteChannelFunction whiteFunction = WhiteChannelFunction::Luma;
    ColdWhiteChannelFunction coldWhiteFunction = ColdWhiteChannelFunction::MinChannelB;
    WarmWhiteChannelFunction warmWhiteFunction = WarmWhiteChannelFunction::MinChannelR;
    double hsv_sl_white_val = 1.0;
    double hsv_sl_cwhite_val = 1.0;
    double hsv_sl_wwhite_val = 1.0;
    double smartThreshold = 0.0;

    WhiteChannelParams() = default;

    bool operator==(const WhiteChannelParams &o) const;
    bool operator!=(const WhiteChannelParams &o) const { return !(*this == o); }
};

// The table's name for values 0..5, an empty text for any other value.
QString whiteFnName(int value, const WhiteFnNameTable &table);
// Index of the first entry equal to text ignoring case; fallback when text is empty or unknown.
int whiteFnFromName(const QString &text, const WhiteFnNameTable &table, int fallback);

// The function results for one 8-bit pixel, rounded to the nearest integer and clamped to 0..255.
// k is the SaturationLuminance parameter, clamped to 0..1. Values outside the table give 0.
int whiteFunctionValue(WhiteChannelFunction fn, int r, int g, int b, double k);
int coldWhiteFunctionValue(ColdWhiteChannelFunction fn, int r, int g, int b, double k);
int warmWhiteFunctionValue(WarmWhiteChannelFunction fn, int r, int g, int b, double k);

// Which of the white kinds an LED has.
struct WhiteSlots {
    bool white = false;
    bool coldWhite = false;
    bool warmWhite = false;

    bool any() const { return white || coldWhite || warmWhite; }
};

// Channel values of one LED, each 0..255. Slots the LED lacks are 0.
struct LedChannelValues {
    int red = 0;
    int green = 0;
    int blue = 0;
    int white = 0;
    int coldWhite = 0;
    int warmWhite = 0;

    bool operator==(const LedChannelValues &o) const
    {
        return red == o.red && green == o.green && blue == o.blue && white == o.white
               && coldWhite == o.coldWhite && warmWhite == o.warmWhite;
    }
};

// Applies the parameters to one pixel of an LED with the given white slots: smart white, the
// only-white switch, fixed values or functions. Every result is clamped to 0..255.
LedChannelValues applyWhiteChannels(const WhiteChannelParams &params, int r, int g, int b,
                                    WhiteSlots ledSlots);

QJsonObject serializeWhiteChannelParams(const WhiteChannelParams &params);
WhiteChannelParams deserializeWhiteChannelParams(const QJsonObject &object);

} // namespace ilo
