/*
 * Checks the default values of the animation parameter structs and that copying, assigning and
 * moving them loses nothing. The copy tests start from changedParams(), which moves the media
 * fields and the settings away from their defaults, and then let firstDifference() name the first
 * part that does not match. The settings members are reached through the ILO_FOR_EACH_SETTINGS
 * macro list, so a member added to that list is perturbed and compared without a change to the
 * helpers. The media structs are written out by hand, so a new field there has to be added to both
 * perturbMedia() and firstDifference().
 */
#include <QTest>

#include "core/core.h"

#include <QPointF>
#include <QVector3D>

#include <type_traits>

namespace {

// Changes every settings field it knows to a value that differs from the current one, and counts
// the fields it changed, so copies can be checked field by field whatever the structs hold.
struct Perturb {
    int changed = 0;

    // forEachField calls this for each field; the overload of change() is picked by the field's
    // type, and a type that none of them handles is left alone and not counted.
    template<class T> void operator()(const char *, T &value, unsigned)
    {
        if (change(value))
            ++changed;
    }

    bool change(bool &v) { v = !v; return true; }
    bool change(QString &v) { v += QStringLiteral("-changed"); return true; }
    bool change(QColor &v)
    {
        // An invalid colour starts from opaque black, so it becomes red 0x55, green 0x0f, blue
        // 0xf0 with alpha 255 - 127 = 128. XOR with a nonzero mask changes each of the three
        // channels whatever it held before.
        const QColor old = v.isValid() ? v.toRgb() : QColor(0, 0, 0);
        v = QColor(old.red() ^ 0x55, old.green() ^ 0x0f, old.blue() ^ 0xf0, 255 - old.alpha() / 2);
        return true;
    }
    bool change(QPointF &v) { v += QPointF(1.5, -2.5); return true; }
    bool change(QVector3D &v) { v += QVector3D(1, 2, 3); return true; }
    // The longer list already differs from the old one, so the added element can be a plain
    // default.
    template<class T> bool change(QList<T> &v) { v.append(T()); return true; }
    template<class T> bool change(T &v)
    {
        if constexpr (std::is_enum_v<T>) {
            // Lands on 0 or 1 for any non-negative value and never on the current one: 0 gives 1,
            // 1 gives 0, 2 gives 1.
            v = T((int(v) + 1) % 2);
            return true;
        } else if constexpr (std::is_arithmetic_v<T>) {
            v = T(v + 1);
            return true;
        } else {
            return false;
        }
    }
};

int perturbSettings(ilo::AnimationParams &params)
{
    // One Perturb goes through all the settings members, so the returned count is the total over
    // all of them.
    Perturb perturb;
#define ILO_PERTURB(type, Stem, member) params.member.forEachField(perturb);
    ILO_FOR_EACH_SETTINGS(ILO_PERTURB)
#undef ILO_PERTURB
    return perturb.changed;
}

// Each value has to differ from the struct's default, or a copy that drops the field would go
// unnoticed: volume is 35 because the default is 100.
void perturbMedia(ilo::AnimationParams &params)
{
    ilo::VideoParams &video = params.videoParams;
    video.videoPath = QStringLiteral("/videos/show.mp4");
    video.knownLength = QTime(0, 3, 25, 500);
    video.seekTime = QTime(0, 1, 2, 3);
    video.volume = 35;
    video.playPauseState = true;
    video.vid10SecFront = true;
    video.vid10SecBack = true;
    video.returnStart = true;
    video.goEnd = true;
    video.trimStartMs = 1500;
    // Cut to 32 bits this would become 410065408, so a copy that narrows the field shows up.
    video.trimEndMs = 9000000000LL; // beyond 32 bits
    params.imageParams.imagePath = QStringLiteral("/images/logo.png");
    params.liveScreenParams.captureRect = QRect(10, 20, 300, 400);
}

// Every member of the two, compared one by one; names the first that differs.
QString firstDifference(const ilo::AnimationParams &a, const ilo::AnimationParams &b)
{
    // The checks return at the first mismatch, in the order type, media, settings. An empty string
    // therefore means that everything compared here is equal.
    if (a.type != b.type)
        return QStringLiteral("type");
    const ilo::VideoParams &va = a.videoParams;
    const ilo::VideoParams &vb = b.videoParams;
    if (va.videoPath != vb.videoPath || va.knownLength != vb.knownLength
        || va.seekTime != vb.seekTime || va.volume != vb.volume
        || va.playPauseState != vb.playPauseState || va.vid10SecFront != vb.vid10SecFront
        || va.vid10SecBack != vb.vid10SecBack || va.returnStart != vb.returnStart
        || va.goEnd != vb.goEnd || va.trimStartMs != vb.trimStartMs
        || va.trimEndMs != vb.trimEndMs)
        return QStringLiteral("videoParams");
    if (a.imageParams.imagePath != b.imageParams.imagePath)
        return QStringLiteral("imageParams");
    if (a.liveScreenParams.captureRect != b.liveScreenParams.captureRect)
        return QStringLiteral("liveScreenParams");
// Settings are compared with their own operator==, and the stringized member name becomes the
// result.
#define ILO_COMPARE_MEMBER(type, Stem, member)                                                     \
    if (!(a.member == b.member))                                                                   \
        return QStringLiteral(#member);
    ILO_FOR_EACH_SETTINGS(ILO_COMPARE_MEMBER)
#undef ILO_COMPARE_MEMBER
    return QString();
}

// Settings members of `params` that still equal their defaults although they have fields.
QStringList unchangedSettings(const ilo::AnimationParams &params)
{
    QStringList names;
// The fields are counted on a default object, because a struct without fields equals its default
// by nature and must not be reported. One changed field is enough for a member to pass; this does
// not prove that each of its fields changed.
#define ILO_CHECK_CHANGED(type, Stem, member)                                                      \
    {                                                                                              \
        int fields = 0;                                                                            \
        ilo::Stem##Settings().forEachField([&fields](const char *, const auto &, unsigned) {       \
            ++fields;                                                                              \
        });                                                                                        \
        if (fields > 0 && params.member == ilo::Stem##Settings())                                  \
            names.append(QStringLiteral(#member));                                                 \
    }
    ILO_FOR_EACH_SETTINGS(ILO_CHECK_CHANGED)
#undef ILO_CHECK_CHANGED
    return names;
}

// The common starting point of the copy tests. Type 5 differs from the default 0, so a lost type
// is noticed as well.
ilo::AnimationParams changedParams()
{
    ilo::AnimationParams params;
    params.type = 5;
    perturbMedia(params);
    perturbSettings(params);
    return params;
}

} // namespace

class TestAnimationParams : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const Core::AnimationParams params;
        QCOMPARE(params.type, 0);
        QCOMPARE(params.videoParams.videoPath, QString());
        QCOMPARE(params.imageParams.imagePath, QString());
        QVERIFY(params.liveScreenParams.captureRect.isNull());
// The member name is the failure message, as the expanded checks all share one source line.
#define ILO_CHECK_DEFAULT(type, Stem, member)                                                      \
    QVERIFY2(params.member == Core::Stem##Settings(), #member);
        ILO_FOR_EACH_SETTINGS(ILO_CHECK_DEFAULT)
#undef ILO_CHECK_DEFAULT
    }

    void oneMemberPerProceduralType()
    {
        QList<Core::AnimationType> types;
#define ILO_COLLECT_TYPE(type, Stem, member) types.append(type);
        ILO_FOR_EACH_SETTINGS(ILO_COLLECT_TYPE)
#undef ILO_COLLECT_TYPE
        QCOMPARE(types.size(), 114);
        // Sorting puts equal types side by side, which adjacent_find needs: 3, 7, 3 becomes 3, 3,
        // 7 and the pair is found. Reaching the end means no type is listed twice.
        std::sort(types.begin(), types.end());
        QCOMPARE(std::adjacent_find(types.begin(), types.end()), types.end());
        for (Core::AnimationType t : types)
            QVERIFY2(!Core::animationNameFromType(t).isEmpty(), qPrintable(QString::number(t)));
    }

    void videoDefaults()
    {
        const Core::VideoParams video;
        QVERIFY(video.videoPath.isEmpty());
        // The two times start differently: knownLength is a valid 00:00:00, seekTime an invalid
        // QTime. The validity check is needed because an invalid QTime also reports 0
        // milliseconds.
        QVERIFY(video.knownLength.isValid());
        QCOMPARE(video.knownLength.msecsSinceStartOfDay(), 0);
        QVERIFY(!video.seekTime.isValid());
        QCOMPARE(video.volume, 100);
        QVERIFY(!video.playPauseState);
        QVERIFY(!video.vid10SecFront);
        QVERIFY(!video.vid10SecBack);
        QVERIFY(!video.returnStart);
        QVERIFY(!video.goEnd);
        QCOMPARE(video.trimStartMs, qint64(0));
        QCOMPARE(video.trimEndMs, qint64(-1));
    }

    void reactionAndAudioFileDefaults()
    {
        const Core::ReactionSettings reaction;
        QCOMPARE(reaction.bassGain, 1.0);
        QCOMPARE(reaction.midGain, 1.0);
        QCOMPARE(reaction.trebleGain, 1.0);

        const Core::AudioFileSettings audioFile;
        QVERIFY(audioFile.audioFilePath.isEmpty());
        QCOMPARE(audioFile.reaction.bassGain, 1.0);
        QCOMPARE(audioFile.reaction.midGain, 1.0);
        QCOMPARE(audioFile.reaction.trebleGain, 1.0);
        QCOMPARE(audioFile.defaultDurationSec, 5.0);
    }

    void copyCopiesEveryMember()
    {
        const ilo::AnimationParams source = changedParams();
        // Guards the comparisons below: a settings member still at its default would look equal
        // even if the copy had skipped it.
        QCOMPARE(unchangedSettings(source), QStringList());

        const ilo::AnimationParams copy(source);
        QCOMPARE(firstDifference(copy, source), QString());

        ilo::AnimationParams assigned;
        assigned = source;
        QCOMPARE(firstDifference(assigned, source), QString());

        // Moves take from a throwaway copy and are compared with the untouched source, since a
        // moved-from object's content can't be relied on.
        ilo::AnimationParams moveSource(source);
        const ilo::AnimationParams moved(std::move(moveSource));
        QCOMPARE(firstDifference(moved, source), QString());

        ilo::AnimationParams moveAssigned;
        ilo::AnimationParams moveSource2(source);
        moveAssigned = std::move(moveSource2);
        QCOMPARE(firstDifference(moveAssigned, source), QString());
    }

    // Settings of all types sit side by side in the struct, so type is only a selector: going from
    // 5 to 31 and back to 5 must leave everything equal to the source.
    void changingTypeOfCopyKeepsItsSettings()
    {
        const ilo::AnimationParams source = changedParams();
        ilo::AnimationParams copy = source;
        copy.type = 31;
        QVERIFY(copy.slidingTextSettings == source.slidingTextSettings);
        QVERIFY(copy.colorWipeSettings == source.colorWipeSettings);
        copy.type = source.type;
        QCOMPARE(firstDifference(copy, source), QString());
    }

    void copiesAreIndependent()
    {
        ilo::AnimationParams source = changedParams();
        const ilo::AnimationParams copy = source;
        const ilo::AnimationParams before = source;
        perturbSettings(source);
        source.videoParams.videoPath.append(QStringLiteral("x"));
        QCOMPARE(firstDifference(copy, before), QString());
    }

    void instanceDataDefaults()
    {
        const Core::AnimationInstanceData data;
        QCOMPARE(data.animationParams.type, 0);
        QCOMPARE(data.filterParams.red_channel, 0);
        QCOMPARE(data.filterParams.green_channel, 0);
        QCOMPARE(data.filterParams.blue_channel, 0);
        QCOMPARE(data.filterParams.brightness, 0);
        QCOMPARE(data.filterParams.contrast, 1.0);
        QCOMPARE(data.filterParams.gamma, 1.0);
        QCOMPARE(data.frameEditParams.zoom, 1.0);
        QCOMPARE(data.frameEditParams.posX, 0.0);
        QCOMPARE(data.frameEditParams.posY, 0.0);
        QCOMPARE(data.frameEditParams.rotate, 0.0);
        QCOMPARE(data.frameEditParams.repX_type, 0);
        QCOMPARE(data.frameEditParams.repX_val, 1);
        QCOMPARE(data.frameEditParams.repY_type, 0);
        QCOMPARE(data.frameEditParams.repY_val, 1);
        QCOMPARE(data.frameEditParams.viewOption, 0);
        // The comparison includes alpha, so a translucent white would fail.
        QCOMPARE(data.frameEditParams.customColor, QColor(255, 255, 255, 255));
        QCOMPARE(data.frameEditParams.neonIntensity, 1.0);
    }

    // The three parts are checked in different ways: animationParams with firstDifference(),
    // filterParams against the literal values set above, and frameEditParams through its JSON
    // form.
    void instanceDataCopiesEveryPart()
    {
        Core::AnimationInstanceData source;
        source.animationParams = changedParams();
        source.filterParams.red_channel = -40;
        source.filterParams.green_channel = 12;
        source.filterParams.blue_channel = 255;
        source.filterParams.brightness = -100;
        source.filterParams.contrast = 2.25;
        source.filterParams.gamma = 0.4;
        source.frameEditParams.zoom = 3.0;
        source.frameEditParams.repY_type = 2;
        source.frameEditParams.customColor = QColor(1, 2, 3);
        source.frameEditParams.neonIntensity = 0.5;

        // Constructed first and assigned afterwards, so that the assignment operator is tested
        // rather than the copy constructor.
        Core::AnimationInstanceData copy;
        copy = source;
        QCOMPARE(firstDifference(copy.animationParams, source.animationParams), QString());
        QCOMPARE(copy.filterParams.red_channel, -40);
        QCOMPARE(copy.filterParams.green_channel, 12);
        QCOMPARE(copy.filterParams.blue_channel, 255);
        QCOMPARE(copy.filterParams.brightness, -100);
        QCOMPARE(copy.filterParams.contrast, 2.25);
        QCOMPARE(copy.filterParams.gamma, 0.4);
        // Covers the fields that toJson() writes, including those left at their defaults here.
        QCOMPARE(copy.frameEditParams.toJson(), source.frameEditParams.toJson());
    }
};

QTEST_GUILESS_MAIN(TestAnimationParams)
#include "test_animationparams.moc"
