/*
 * Converts the frame edit settings to a JSON object and back. One macro list of the numeric
 * members drives both directions, so a member's C++ name is also its stored key, and renaming it
 * would cut it off from documents already saved. The colour is handled apart because it is stored
 * as text.
 */
#include "frameeditparams.h"

#include <QJsonValue>

namespace ilo {

namespace {

// Every stored member of the struct once, with its key: X(key, member, kind).
#define ILO_FRAME_EDIT_NUMBERS(X)                                                                  \
    X(zoom, Double)                                                                                \
    X(posX, Double)                                                                                \
    X(posY, Double)                                                                                \
    X(rotate, Double)                                                                              \
    X(repX_type, Int)                                                                              \
    X(repX_val, Int)                                                                               \
    X(repY_type, Int)                                                                              \
    X(repY_val, Int)                                                                               \
    X(viewOption, Int)                                                                             \
    X(neonIntensity, Double)

const QLatin1String kCustomColorKey("customColor");

QString colorText(const QColor &color)
{
    // The plain name() would drop the alpha; this form writes opaque white as "#ffffffff".
    return color.name(QColor::HexArgb);
}

} // namespace

QJsonObject FrameEditParams::toJson() const
{
    QJsonObject object;
#define ILO_WRITE_NUMBER(member, kind) object.insert(QLatin1String(#member), member);
    ILO_FRAME_EDIT_NUMBERS(ILO_WRITE_NUMBER)
#undef ILO_WRITE_NUMBER
    object.insert(kCustomColorKey, colorText(customColor));
    return object;
}

FrameEditParams FrameEditParams::fromJson(const QJsonObject &object,
                                          const FrameEditParams &fallback)
{
    FrameEditParams params = fallback;
#define ILO_READ_NUMBER(member, kind)                                                              \
    params.member = object.value(QLatin1String(#member)).to##kind(fallback.member);
    ILO_FRAME_EDIT_NUMBERS(ILO_READ_NUMBER)
#undef ILO_READ_NUMBER

    const QColor color =
        QColor::fromString(object.value(kCustomColorKey).toString(colorText(fallback.customColor)));
    // Text that does not parse gives an invalid colour, and params then keeps the one copied from
    // the fallback.
    if (color.isValid())
        params.customColor = color;
    return params;
}

#undef ILO_FRAME_EDIT_NUMBERS

FrameEditParams FrameEditParams::fromJson(const QJsonObject &object)
{
    // An empty object thus gives the defaults declared in the struct.
    return fromJson(object, FrameEditParams());
}

} // namespace ilo
