/*
 * Computes the white, cold-white and warm-white outputs of an LED from one RGB pixel and converts
 * the settings behind them to and from JSON. applyWhiteChannels clamps the pixel, tries the grey
 * shortcut, and otherwise fills each slot the LED has from a fixed value or from the matching
 * function. Loading adds no range checks here; limits are applied when a value is used, so an odd
 * number can stay in the settings without pushing a channel outside 0..255.
 */
#include "whitechannel.h"

#include "jsonfields.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ilo {

namespace {

using jsonfields::readBool;
using jsonfields::readDouble;
using jsonfields::readInt;

int clampChannel(double v)
{
    // NaN and both infinities give 0, so positive infinity does not become 255.
    if (!std::isfinite(v))
        return 0;
    // Clamping comes before rounding so that the conversion to int stays in range; halves round
    // away from zero, 127.5 to 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

int clampChannel(int v)
{
    return std::clamp(v, 0, 255);
}

double clampUnit(double k, double fallback)
{
    // std::clamp would pass NaN through, hence the fallback; infinities end up at 0 or 1.
    if (std::isnan(k))
        return fallback;
    return std::clamp(k, 0.0, 1.0);
}

int min3(int r, int g, int b)
{
    return std::min({r, g, b});
}

// HSV value times ((1 - k)(1 - S) + k): with k = 1 the slot follows the brightness, with k = 0 it
// lights only for unsaturated colours.
double saturationLuminance(int r, int g, int b, double k)
{
    const int v = std::max({r, g, b});
    if (v <= 0)
        return 0.0;
    const double s = double(v - min3(r, g, b)) / double(v);
    const double kk = clampUnit(k, 1.0);
    // For (200, 100, 100), v is 200 and s is 0.5: k = 0 gives 100, k = 0.5 gives 150 and k = 1
    // gives 200.
    return v * ((1.0 - kk) * (1.0 - s) + kk);
}

template<typename Enum>
void readEnum(const QJsonObject &o, const char *key, Enum &field)
{
    // The result is cast back without a check. The enums have int as their fixed underlying type,
    // so a number without an enumerator, such as 9, can be held.
    int value = static_cast<int>(field);
    readInt(o, key, value);
    field = static_cast<Enum>(value);
}

template<typename Enum>
void readEnumName(const QJsonObject &o, const char *key, const WhiteFnNameTable &table,
                  Enum &field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return;
    // The present field is the fallback, so an unknown or empty name leaves the number read
    // earlier.
    field = static_cast<Enum>(whiteFnFromName(v.toString(), table, static_cast<int>(field)));
}

} // namespace

bool WhiteChannelParams::operator==(const WhiteChannelParams &o) const
{
    // Fields are listed by hand, so a new one must be added here to count as a difference. Doubles
    // are compared exactly, with no tolerance.
    return whiteValue == o.whiteValue && coldWhiteValue == o.coldWhiteValue
           && warmWhiteValue == o.warmWhiteValue && isOnlyWhite == o.isOnlyWhite
           && isSmartSettings == o.isSmartSettings && isAutoWhite == o.isAutoWhite
           && isAutoColdWhite == o.isAutoColdWhite && isAutoWarmWhite == o.isAutoWarmWhite
           && whiteFunction == o.whiteFunction && coldWhiteFunction == o.coldWhiteFunction
           && warmWhiteFunction == o.warmWhiteFunction && hsv_sl_white_val == o.hsv_sl_white_val
           && hsv_sl_cwhite_val == o.hsv_sl_cwhite_val && hsv_sl_wwhite_val == o.hsv_sl_wwhite_val
           && smartThreshold == o.smartThreshold;
}

QString whiteFnName(int value, const WhiteFnNameTable &table)
{
    // Tested while still signed: a negative value cast to size_t would become a huge index.
    if (value < 0 || value >= int(table.size()))
        return QString();
    return QString::fromLatin1(table[std::size_t(value)]);
}

int whiteFnFromName(const QString &text, const WhiteFnNameTable &table, int fallback)
{
    if (text.isEmpty())
        return fallback;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (text.compare(QLatin1String(table[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return fallback;
}

int whiteFunctionValue(WhiteChannelFunction fn, int r, int g, int b, double k)
{
    r = clampChannel(r);
    g = clampChannel(g);
    b = clampChannel(b);
    switch (fn) {
    case WhiteChannelFunction::None:
        return 0;
    case WhiteChannelFunction::Luma:
        // The weights add up to 1, so full white stays 255; pure red gives 54.2, rounded to 54.
        return clampChannel(0.2126 * r + 0.7152 * g + 0.0722 * b);
    case WhiteChannelFunction::Average:
        // Dividing by 3.0 keeps the fraction for rounding: (0, 1, 1) gives 1, where integer
        // division would give 0.
        return clampChannel((r + g + b) / 3.0);
    case WhiteChannelFunction::Median:
        // For (10, 200, 90) this is max(10, min(200, 90)), which is 90.
        return std::max(std::min(r, g), std::min(std::max(r, g), b));
    case WhiteChannelFunction::MinRGB:
        return min3(r, g, b);
    case WhiteChannelFunction::SaturationLuminance:
        return clampChannel(saturationLuminance(r, g, b, k));
    }
    // Reached by numbers that have no enumerator, which a document can bring in.
    return 0;
}

int coldWhiteFunctionValue(ColdWhiteChannelFunction fn, int r, int g, int b, double k)
{
    r = clampChannel(r);
    g = clampChannel(g);
    b = clampChannel(b);
    switch (fn) {
    case ColdWhiteChannelFunction::None:
        return 0;
    case ColdWhiteChannelFunction::MinChannelB:
        return std::min(g, b);
    case ColdWhiteChannelFunction::BlueWeight:
        // Dividing by 255 keeps the product in channel range: (100, 150, 200) gives 100 * 200 /
        // 255 = 78.4, so 78.
        return clampChannel(min3(r, g, b) * b / 255.0);
    case ColdWhiteChannelFunction::BlueChannel:
        return b;
    case ColdWhiteChannelFunction::CoolTint:
        return std::max(0, b - r);
    case ColdWhiteChannelFunction::SaturationLuminance:
        return clampChannel(saturationLuminance(r, g, b, k));
    }
    return 0;
}

int warmWhiteFunctionValue(WarmWhiteChannelFunction fn, int r, int g, int b, double k)
{
    r = clampChannel(r);
    g = clampChannel(g);
    b = clampChannel(b);
    switch (fn) {
    case WarmWhiteChannelFunction::None:
        return 0;
    case WarmWhiteChannelFunction::MinChannelR:
        return std::min(r, g);
    case WarmWhiteChannelFunction::RedWeight:
        // Mirrors BlueWeight with red as the weight: (200, 150, 100) gives 78 here but 39 there.
        return clampChannel(min3(r, g, b) * r / 255.0);
    case WarmWhiteChannelFunction::RedChannel:
        return r;
    case WarmWhiteChannelFunction::WarmTint:
        return std::max(0, r - b);
    case WarmWhiteChannelFunction::SaturationLuminance:
        return clampChannel(saturationLuminance(r, g, b, k));
    }
    return 0;
}

LedChannelValues applyWhiteChannels(const WhiteChannelParams &p, int r, int g, int b,
                                    WhiteSlots ledSlots)
{
    r = clampChannel(r);
    g = clampChannel(g);
    b = clampChannel(b);
    LedChannelValues out;

    if (p.isSmartSettings && ledSlots.any()) {
        // A threshold of 0.5 becomes 127.5 and rounds to 128, so grey 128 takes the shortcut and
        // 127 does not. At 0 every grey takes it, black included.
        const int threshold = clampChannel(clampUnit(p.smartThreshold, 0.0) * 255.0);
        if (r == g && g == b && r >= threshold) {
            // A grey pixel bright enough is shown with the white emitters alone.
            out.white = ledSlots.white ? r : 0;
            out.coldWhite = ledSlots.coldWhite ? r : 0;
            out.warmWhite = ledSlots.warmWhite ? r : 0;
            // Leaving here bypasses the fixed values, the functions and isOnlyWhite; red, green
            // and blue keep their initial 0.
            return out;
        }
    }

    // Only the colour output is suppressed: the white functions below still work from r, g and b.
    if (!p.isOnlyWhite) {
        out.red = r;
        out.green = g;
        out.blue = b;
    }
    if (ledSlots.white) {
        out.white = p.isAutoWhite
                        ? whiteFunctionValue(p.whiteFunction, r, g, b, p.hsv_sl_white_val)
                        : clampChannel(p.whiteValue);
    }
    if (ledSlots.coldWhite) {
        out.coldWhite = p.isAutoColdWhite ? coldWhiteFunctionValue(p.coldWhiteFunction, r, g, b,
                                                                   p.hsv_sl_cwhite_val)
                                          : clampChannel(p.coldWhiteValue);
    }
    if (ledSlots.warmWhite) {
        out.warmWhite = p.isAutoWarmWhite ? warmWhiteFunctionValue(p.warmWhiteFunction, r, g, b,
                                                                   p.hsv_sl_wwhite_val)
                                          : clampChannel(p.warmWhiteValue);
    }
    return out;
}

QJsonObject serializeWhiteChannelParams(const WhiteChannelParams &p)
{
    // Number and name are both written. A number outside the table gets an empty name, which
    // whiteFnFromName answers with its fallback on loading, so the number is kept.
    const int white = static_cast<int>(p.whiteFunction);
    const int cold = static_cast<int>(p.coldWhiteFunction);
    const int warm = static_cast<int>(p.warmWhiteFunction);

    QJsonObject o;
    o.insert(QStringLiteral("whiteValue"), p.whiteValue);
    o.insert(QStringLiteral("coldWhiteValue"), p.coldWhiteValue);
    o.insert(QStringLiteral("warmWhiteValue"), p.warmWhiteValue);
    o.insert(QStringLiteral("isOnlyWhite"), p.isOnlyWhite);
    o.insert(QStringLiteral("isSmartSettings"), p.isSmartSettings);
    o.insert(QStringLiteral("isAutoWhite"), p.isAutoWhite);
    o.insert(QStringLiteral("isAutoColdWhite"), p.isAutoColdWhite);
    o.insert(QStringLiteral("isAutoWarmWhite"), p.isAutoWarmWhite);
    o.insert(QStringLiteral("whiteFunction"), white);
    o.insert(QStringLiteral("coldWhiteFunction"), cold);
    o.insert(QStringLiteral("warmWhiteFunction"), warm);
    o.insert(QStringLiteral("whiteFunctionName"), whiteFnName(white, kWhiteFnNames));
    o.insert(QStringLiteral("coldWhiteFunctionName"), whiteFnName(cold, kColdWhiteFnNames));
    o.insert(QStringLiteral("warmWhiteFunctionName"), whiteFnName(warm, kWarmWhiteFnNames));
    o.insert(QStringLiteral("hsv_sl_white_val"), p.hsv_sl_white_val);
    o.insert(QStringLiteral("hsv_sl_cwhite_val"), p.hsv_sl_cwhite_val);
    o.insert(QStringLiteral("hsv_sl_wwhite_val"), p.hsv_sl_wwhite_val);
    o.insert(QStringLiteral("smartThreshold"), p.smartThreshold);
    return o;
}

WhiteChannelParams deserializeWhiteChannelParams(const QJsonObject &o)
{
    WhiteChannelParams p;
    if (o.isEmpty())
        return p;

    readInt(o, "whiteValue", p.whiteValue);
    readInt(o, "coldWhiteValue", p.coldWhiteValue);
    readInt(o, "warmWhiteValue", p.warmWhiteValue);
    readBool(o, "isOnlyWhite", p.isOnlyWhite);
    readBool(o, "isSmartSettings", p.isSmartSettings);
    readBool(o, "isAutoWhite", p.isAutoWhite);
    readBool(o, "isAutoColdWhite", p.isAutoColdWhite);
    readBool(o, "isAutoWarmWhite", p.isAutoWarmWhite);
    // Numbers must be read before the names below, because each name falls back on the number
    // already in its field: 2 with "median" ends as 3, 2 with an unknown name stays 2.
    readEnum(o, "whiteFunction", p.whiteFunction);
    readEnum(o, "coldWhiteFunction", p.coldWhiteFunction);
    readEnum(o, "warmWhiteFunction", p.warmWhiteFunction);
    readDouble(o, "hsv_sl_white_val", p.hsv_sl_white_val);
    readDouble(o, "hsv_sl_cwhite_val", p.hsv_sl_cwhite_val);
    readDouble(o, "hsv_sl_wwhite_val", p.hsv_sl_wwhite_val);
    readDouble(o, "smartThreshold", p.smartThreshold);

    // A name that matches its table wins over the number.
    readEnumName(o, "whiteFunctionName", kWhiteFnNames, p.whiteFunction);
    readEnumName(o, "coldWhiteFunctionName", kColdWhiteFnNames, p.coldWhiteFunction);
    readEnumName(o, "warmWhiteFunctionName", kWarmWhiteFnNames, p.warmWhiteFunction);
    return p;
}

} // namespace ilo
