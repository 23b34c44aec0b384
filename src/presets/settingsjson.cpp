/*
 * Turns the settings of an animation preset into a JSON object and reads such an object back into
 * a preset. Image and video presets are handled directly with a few fixed keys; for the rest,
 * visitPresetSettings hands over the settings struct, whose forEachField calls a functor with a
 * field's key, value and flags. FieldWriter is that functor on the way out and FieldReader on the
 * way in, and both look up exceptions by type and key in a rule set. The reader settles on one
 * KeyRule per field, which decides what a missing, mistyped or unparsable value leaves behind.
 */
#include "settingsjson.h"

#include "jsonvalues.h"
#include "settingsvisit.h"

#include "core/params/presets.h"
#include "core/params/presets_media.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <type_traits>

// The threshold is warning, so the critical messages about field types without a JSON form show by
// default.
Q_LOGGING_CATEGORY(lcSettingsJson, "ilo.presets.settingsjson", QtWarningMsg)

namespace ilo {

namespace {

using settingsjson::Fallback;
using settingsjson::KeyRule;

// ---- writing ----

struct FieldWriter {
    // A reference to the caller's object: the keys land there, so it has to outlive the writer.
    QJsonObject &out;
    const settingsjson::RuleSet &rules;
    AnimationType type;
    bool colourAlpha;

    QJsonArray colours(const ColorList &list, bool alpha) const
    {
        QJsonArray array;
        for (const QColor &c : list)
            array.append(settingsjson::colourName(c, alpha));
        return array;
    }

    void write(const char *key, int v) { out.insert(QLatin1String(key), v); }
    void write(const char *key, FaceDirection v) { out.insert(QLatin1String(key), int(v)); }
    void write(const char *key, double v) { out.insert(QLatin1String(key), v); }
    void write(const char *key, float v) { out.insert(QLatin1String(key), double(v)); }
    void write(const char *key, bool v) { out.insert(QLatin1String(key), v); }
    void write(const char *key, const QString &v) { out.insert(QLatin1String(key), v); }
    void write(const char *key, const QColor &v)
    {
        out.insert(QLatin1String(key), settingsjson::colourName(v, alphaOf(key)));
    }
    void write(const char *key, const ColorList &v)
    {
        out.insert(QLatin1String(key), colours(v, alphaOf(key)));
    }
    // Layers become an array of objects in list order. Their keys must stay the ones the reader
    // passes to readLayerKey. Layer colours follow the alpha setting of the type alone; a key's
    // rgbColours exception is not consulted here.
    void write(const char *key, const ColorWipeLayerList &layers)
    {
        QJsonArray array;
        for (const ColorWipeLayer &layer : layers) {
            QJsonObject o;
            o.insert(QLatin1String("color"), settingsjson::colourName(layer.color, colourAlpha));
            o.insert(QLatin1String("direction"), layer.direction);
            o.insert(QLatin1String("randomDir"), layer.randomDir);
            o.insert(QLatin1String("waitTime"), layer.waitTime);
            array.append(o);
        }
        out.insert(QLatin1String(key), array);
    }
    // Catches a field type that has no overload above. As an exact match it wins over a converting
    // overload, so a 64-bit field, for example, is logged and left out instead of being narrowed
    // to int.
    template<class T> void write(const char *key, const T &)
    {
        qCCritical(lcSettingsJson) << "no JSON form for stored field" << key;
    }

    template<class T> void operator()(const char *key, const T &value, unsigned flags)
    {
        if (flags & FieldNotStored)
            return;
        // A key without an exception is written; an exception leaves the key out only when its
        // written flag is off.
        if (const KeyRule *rule = rules.exception(type, key); rule && !rule->written)
            return;
        write(key, value);
    }

    // A key has alpha only if the type's colours carry it and no exception forces plain RGB; an
    // exception can take alpha away but not add it.
    bool alphaOf(const char *key) const
    {
        const KeyRule *rule = rules.exception(type, key);
        return colourAlpha && !(rule && rule->rgbColours);
    }
};

// ---- reading ----

class FieldReader
{
public:
    // Keeps references to settings and rules, so both must outlive the reader. The policy is
    // looked up once and may be null.
    FieldReader(const QJsonObject &settings, const settingsjson::RuleSet &rules, AnimationType type)
        : m_settings(settings)
        , m_rules(rules)
        , m_type(type)
        , m_policy(rules.policy(type))
        , m_colourAlpha(settingsjson::writesColourAlpha(rules, type))
    { }

    // Must be checked before the reader visits fields, because defaultRule dereferences the policy
    // without a test.
    bool hasPolicy() const { return m_policy != nullptr; }

    template<class T> void operator()(const char *key, T &field, unsigned flags)
    {
        if (flags & FieldNotStored)
            return;
        // Decided at compile time, so a field type without conversions still builds and is
        // reported at run time, its value untouched.
        if constexpr (!isReadable<T>) {
            qCCritical(lcSettingsJson) << "no JSON reading for stored field" << key;
        } else {
            readField(key, field);
        }
    }

private:
    template<class T> void readField(const char *key, T &field)
    {
        // An exception replaces the type's default rule as a whole; the two are not merged. A rule
        // with read off leaves the field as it was, even if the key is present.
        const KeyRule *exception = m_rules.exception(m_type, key);
        const KeyRule rule = exception ? *exception : defaultRule<T>(key);
        if (rule.read)
            read(field, rule, m_settings);
    }

    template<class T, class... U> static constexpr bool isOneOf = (std::is_same_v<T, U> || ...);
    // A type added here also needs a convert and a fromText overload, unless it gets its own
    // branch or read overload as colours and lists do; otherwise the templates below do not
    // compile.
    template<class T>
    static constexpr bool isReadable = isOneOf<T, int, FaceDirection, double, float, bool, QString,
                                               QColor, ColorList, ColorWipeLayerList>;
    template<class T> static constexpr bool isColour = std::is_same_v<T, QColor>;
    template<class T>
    static constexpr bool isList
        = std::is_same_v<T, ColorList> || std::is_same_v<T, ColorWipeLayerList>;

    // Colours go by the policy's colour rule, whose three cases all return. Other fields, and
    // colour lists not caught by the keeping case, go by the general policy: kept or zero.
    template<class T> KeyRule defaultRule(const char *key) const
    {
        using settingsjson::ColourRule;
        if constexpr (isColour<T>) {
            switch (m_policy->colours) {
            case ColourRule::Colour:
                return settingsjson::colour(key);
            case ColourRule::ColourAbsentKept:
                return settingsjson::colourAbsentKept(key);
            case ColourRule::ColourOrKept:
                return settingsjson::colourOrKept(key);
            }
        } else if constexpr (std::is_same_v<T, ColorList>) {
            // Lists of a keeping type are replaced only by a list with valid colours.
            if (m_policy->colours == ColourRule::ColourOrKept)
                return settingsjson::kept(key);
        }
        return m_policy->policy == settingsjson::Policy::Kept ? settingsjson::kept(key)
                                                              : settingsjson::zero(key);
    }

    // Field conversions: the value when it converts, else nothing.
    static std::optional<int> convert(const QJsonValue &v, int *)
    {
        // The unused pointer parameter only selects the overload, since C++ cannot overload on the
        // return type; callers pass a null pointer of the field's type.
        return settingsjson::wholeNumber(v);
    }
    static std::optional<FaceDirection> convert(const QJsonValue &v, FaceDirection *)
    {
        if (auto n = settingsjson::wholeNumber(v))
            return static_cast<FaceDirection>(*n);
        return std::nullopt;
    }
    static std::optional<double> convert(const QJsonValue &v, double *)
    {
        return settingsjson::number(v);
    }
    static std::optional<float> convert(const QJsonValue &v, float *)
    {
        if (auto n = settingsjson::number(v))
            return float(*n);
        return std::nullopt;
    }
    static std::optional<bool> convert(const QJsonValue &v, bool *)
    {
        return settingsjson::truthValue(v);
    }
    static std::optional<QString> convert(const QJsonValue &v, QString *)
    {
        return settingsjson::text(v);
    }

    // The fixed value of a rule, in the field's type.
    static int fromText(const char *t, int *) { return QByteArray(t).toInt(); }
    static FaceDirection fromText(const char *t, FaceDirection *)
    {
        return FaceDirection(QByteArray(t).toInt());
    }
    static double fromText(const char *t, double *) { return QByteArray(t).toDouble(); }
    static float fromText(const char *t, float *) { return QByteArray(t).toFloat(); }
    // Only the exact text "true" gives true; "True" or "1" gives false.
    static bool fromText(const char *t, bool *) { return qstrcmp(t, "true") == 0; }
    static QString fromText(const char *t, QString *) { return QString::fromUtf8(t); }
    static QColor fromText(const char *t, QColor *)
    {
        return settingsjson::colourFromName(QString::fromLatin1(t));
    }

    // Applies what a rule prescribes when no usable value was found. Zero means a
    // value-initialised field: 0, false, an empty string or an invalid colour.
    template<class T> void fallBack(T &field, Fallback fallback, const KeyRule &rule) const
    {
        switch (fallback) {
        case Fallback::Zero:
            field = T();
            break;
        case Fallback::Kept:
            break;
        case Fallback::KeptOpaque:
            if constexpr (isColour<T>) {
                // Where the type's colours carry no alpha, the kept colour goes through a name
                // without alpha, so it ends up in the form a saved file would give back.
                if (!m_colourAlpha)
                    field = settingsjson::colourFromName(settingsjson::colourName(field, false));
            }
            break;
        case Fallback::Value:
            if constexpr (!isList<T>) {
                // A rule without a fixed value leaves the field as it was.
                if (rule.value)
                    field = fromText(rule.value, static_cast<T *>(nullptr));
            }
            break;
        }
    }

    // One present value into a scalar or colour field.
    template<class T>
    void readValue(T &field, const QJsonValue &value, Fallback mistyped, const KeyRule &rule) const
    {
        if constexpr (isColour<T>) {
            // Two different failures: a value that is not a string, such as 5 or null, takes the
            // mistyped fallback, while a string that names no colour takes the rule's unparsed
            // fallback.
            if (!value.isString()) {
                fallBack(field, mistyped, rule);
                return;
            }
            const QColor c = settingsjson::colourFromName(value.toString());
            if (c.isValid())
                field = c;
            else
                fallBack(field, rule.unparsed, rule);
        } else if constexpr (std::is_same_v<T, int>) {
            const std::optional<int> v = rule.intForm == settingsjson::IntForm::Truncated
                ? settingsjson::truncatedNumber(value)
                : settingsjson::wholeNumber(value);
            if (v)
                field = *v;
            else
                fallBack(field, mistyped, rule);
        } else {
            if (auto v = convert(value, static_cast<T *>(nullptr)))
                field = *v;
            else
                fallBack(field, mistyped, rule);
        }
    }

    // The alias counts only when the main key is missing. A main key that is present but unusable,
    // JSON null included, goes to its mistyped fallback without trying the alias.
    template<class T> void read(T &field, const KeyRule &rule, const QJsonObject &object) const
    {
        const QLatin1String key(rule.key);
        if (object.contains(key)) {
            readValue(field, object.value(key), rule.mistyped, rule);
        } else if (rule.alias && object.contains(QLatin1String(rule.alias))) {
            readValue(field, object.value(QLatin1String(rule.alias)),
                      rule.aliasKeepsMistyped ? rule.aliasMistyped : rule.mistyped, rule);
        } else {
            fallBack(field, rule.absent, rule);
        }
    }

    void read(ColorList &field, const KeyRule &rule, const QJsonObject &object) const
    {
        const QLatin1String key(rule.key);
        // A missing list is emptied only under the Zero fallback; under any other the field keeps
        // its colours.
        if (!object.contains(key)) {
            if (rule.absent == Fallback::Zero)
                field.clear();
            return;
        }
        // Given two names of which the second does not parse, skipping yields one colour; without
        // skipping the list has two, the second invalid, so positions are preserved.
        const bool skipInvalid = rule.unparsed == Fallback::Kept;
        ColorList list;
        // A value that is not an array reads as an empty one: it keeps the field when invalid
        // entries are skipped and empties it otherwise.
        const QJsonArray array = object.value(key).toArray();
        for (const QJsonValue &element : array) {
            const QColor c = settingsjson::colourFromName(element.toString());
            if (c.isValid() || !skipInvalid)
                list.append(c);
        }
        // The colours were gathered in a local list, so the field is still intact when nothing
        // usable was found.
        if (skipInvalid && list.isEmpty())
            return;
        field = list;
    }

    void read(ColorWipeLayerList &field, const KeyRule &rule, const QJsonObject &object) const
    {
        const QLatin1String key(rule.key);
        if (!object.contains(key)) {
            if (rule.absent == Fallback::Zero)
                field.clear();
            return;
        }
        // From here the old layers are gone, even if the value is not an array. Each element adds
        // one layer; an element that is not an object acts as one with all keys missing.
        field.clear();
        const QJsonArray array = object.value(key).toArray();
        for (const QJsonValue &element : array) {
            const QJsonObject o = element.toObject();
            ColorWipeLayer layer;
            readLayerKey(layer.color, "color", o);
            readLayerKey(layer.direction, "direction", o);
            readLayerKey(layer.randomDir, "randomDir", o);
            readLayerKey(layer.waitTime, "waitTime", o);
            field.append(layer);
        }
    }

    // Without a rule for the key, the layer keeps its default-constructed value, which is also
    // what a Kept fallback preserves here.
    template<class T> void readLayerKey(T &field, const char *key, const QJsonObject &o) const
    {
        if (const KeyRule *rule = m_rules.layerRule(key))
            read(field, *rule, o);
    }

    const QJsonObject &m_settings;
    const settingsjson::RuleSet &m_rules;
    AnimationType m_type;
    const settingsjson::TypePolicy *m_policy;
    bool m_colourAlpha;
};

// Optional decimal text: a string holding a whole decimal number, else 0.
qint64 decimalText(const QJsonValue &value)
{
    bool ok = false;
    // The string "1500" gives 1500, but the JSON number 1500 gives 0, as does text too large for
    // 64 bits. Base 10 is explicit, so "0x10" is refused rather than read as 16.
    const qint64 n = value.isString() ? value.toString().toLongLong(&ok, 10) : 0;
    return ok ? n : 0;
}

} // namespace

QJsonObject animationSettingsJson(const AnimationPreset *preset,
                                  const settingsjson::RuleSet &rules)
{
    QJsonObject out;
    if (!preset)
        return out;
    // Image and video presets return before the field writer is set up, so the rule set has no
    // effect on their keys.
    if (auto *image = dynamic_cast<const ImagePreset *>(preset)) {
        out.insert(QLatin1String("imgPath"), image->params.imagePath);
        return out;
    }
    if (auto *video = dynamic_cast<const VideoPreset *>(preset)) {
        out.insert(QLatin1String("videoPath"), video->params.videoPath);
        // Trims must be written as strings, since decimalText reads a JSON number back as 0.
        out.insert(QLatin1String("trimStartMs"), QString::number(video->params.trimStartMs));
        out.insert(QLatin1String("trimEndMs"), QString::number(video->params.trimEndMs));
        return out;
    }
    FieldWriter writer { out, rules, preset->type,
                         settingsjson::writesColourAlpha(rules, preset->type) };
    // The result is ignored on purpose of the contract: when no settings struct is reached, the
    // object simply stays empty.
    visitPresetSettings(preset, [&](const auto &settings) { settings.forEachField(writer); });
    return out;
}

bool readAnimationSettings(const QJsonObject &settings, AnimationPreset *preset,
                           const settingsjson::RuleSet &rules)
{
    if (!preset)
        return false;
    if (auto *image = dynamic_cast<ImagePreset *>(preset)) {
        // The path is assigned even when the key is missing, so an earlier path does not survive
        // reading.
        image->params.imagePath
            = settingsjson::text(settings.value(QLatin1String("imgPath"))).value_or(QString());
        return true;
    }
    if (auto *video = dynamic_cast<VideoPreset *>(preset)) {
        video->params.videoPath
            = settingsjson::text(settings.value(QLatin1String("videoPath"))).value_or(QString());
        // Unlike the path, a missing trim keeps the preset's present value; a trim that is there
        // but unusable becomes 0.
        if (settings.contains(QLatin1String("trimStartMs")))
            video->params.trimStartMs = decimalText(settings.value(QLatin1String("trimStartMs")));
        if (settings.contains(QLatin1String("trimEndMs")))
            video->params.trimEndMs = decimalText(settings.value(QLatin1String("trimEndMs")));
        return true;
    }
    FieldReader reader(settings, rules, preset->type);
    // Returns before any field is touched when the rules have no policy for this type.
    if (!reader.hasPolicy())
        return false;
    const bool read
        = visitPresetSettings(preset, [&](auto &settings) { settings.forEachField(reader); });
    // Called once after the fields have been read, not per field, so the preset sees the complete
    // new settings. Image and video presets return earlier without this call.
    preset->settingsChanged();
    return read;
}

} // namespace ilo
