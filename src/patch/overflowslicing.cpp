/*
 * Works out how a fixture's LEDs spread over its target Corvane and new ones, cuts the fixture to
 * match, and builds the rich text of the question put to the user. planFixtureSlices fills each
 * Corvane in LED order and records names, addresses and channel ranges as pieces.
 * slicePieceFixture then takes one piece of that plan and the same, unchanged fixture, since a
 * piece refers to LEDs by position. slicePreviewMarkup lists the pieces of the same plan. Nothing
 * here changes the Corvanes passed in, so creating them is up to the caller.
 */
#include "overflowslicing.h"

#include "channelaccounting.h"
#include "core/util/storednames.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>

namespace ilo {

namespace {

// The texts of the question, in the patch editor's translation context.
struct SliceTexts {
    // The context name is part of the translation lookup: under another name these texts would no
    // longer find their translations.
    Q_DECLARE_TR_FUNCTIONS(PatchWindow)
};

QString addressText(const SlicePiece &piece)
{
    return QStringLiteral("%1 / %2 / %3").arg(piece.net).arg(piece.subNet).arg(piece.universe);
}

QString shownName(const QString &name)
{
    return name.isEmpty() ? SliceTexts::tr("(unnamed)") : storednames::shown(name);
}

const char *const kTableStart =
    "<table cellspacing=\"0\" cellpadding=\"3\" style=\"font-family:'Consolas','Courier "
    "New',monospace; font-size:9pt;\">";

} // namespace

QString overflowCorvaneName(const QString &source)
{
    // Every cut of a fixture starts from the Corvane the cut before made: its name already
    // carries the ending, and gains no second one.
    const QString ending = QString::fromLatin1(storednames::kOverflow);
    return source.endsWith(ending) ? source : source + ending;
}

SliceLimitSource sliceLimitSource(int device, int option)
{
    // An option equal to the universe size already counts as the universe's limit, since raising
    // it further would change nothing.
    return deviceHoldsStandardUniverse(device) && option >= kStandardUniverseChannels
        ? SliceLimitSource::StandardUniverse
        : SliceLimitSource::Option;
}

SlicePlan planFixtureSlices(const DeepCopyList<Corvane> &corvanes, int target,
                            const Fixture &fixture, int used, int limit,
                            const QSet<int> &reservedAddresses)
{
    SlicePlan plan;
    if (target < 0 || target >= int(corvanes.size()) || !corvanes[size_t(target)])
        return plan;
    // The addresses of new Corvanes are searched onward from the source's own, which the variables
    // below start with.
    const Corvane &source = *corvanes[size_t(target)];

    int net = source.Net;
    int subNet = source.subNet;
    int universe = source.universe;
    QString name = source.name;
    // A local copy, because the addresses planned here are added to it while the caller's set
    // stays as it is.
    QSet<int> reserved = reservedAddresses;
    bool inSource = true;
    int current = used;
    const int total = int(fixture.leds.size());

    // Turns the running state to a fresh Corvane: no channels used, the next free address and the
    // overflow name. The pieces written afterwards take their values from these variables.
    const auto moveToNewCorvane = [&] {
        current = 0;
        inSource = false;
        nextFreeCorvAddress(corvanes, reserved, net, subNet, universe);
        // The planned Corvane is not in corvanes yet, so only this key keeps the next search from
        // choosing its address again. Net 1, subnet 2, universe 3 gives 256 + 32 + 3 = 291.
        reserved.insert(net * 256 + subNet * 16 + universe);
        name = overflowCorvaneName(name);
    };

    if (total == 0) {
        // Only kinetic items: they are never cut; a Corvane already in use passes the whole
        // fixture on to a new one.
        if (used > 0)
            moveToNewCorvane();
        SlicePiece whole;
        whole.name = name;
        whole.net = net;
        whole.subNet = subNet;
        whole.universe = universe;
        whole.isNew = !inSource;
        // No LED channel is taken, so the range is empty, with the last channel one below the
        // first: 1 and 0 in an unused Corvane.
        whole.firstChannel = current + 1;
        whole.lastChannel = current;
        plan.pieces.append(whole);
        return plan;
    }

    int k = 0;
    while (k < total) {
        // The Corvane may already hold more than the limit, which leaves no room rather than a
        // negative one.
        const int room = std::max(0, limit - current);
        int n = 0;
        int sum = 0;
        // Takes whole LEDs while they fit; an LED's channels are not divided between Corvanes.
        // With limit 512, 500 channels used and ten LEDs of 3 channels, the room of 12 takes four
        // LEDs as channels 501 to 512, and the other six become channels 1 to 18 of a new Corvane.
        while (k + n < total) {
            const int c = ledChannelCount(fixture.leds[size_t(k + n)]);
            if (sum + c > room)
                break;
            sum += c;
            ++n;
        }
        // Nothing fits behind the channels in use, so the same LED is tried again in an empty
        // Corvane. No piece is written for the one left behind: a full target has no piece, and
        // the first piece is then a new Corvane. As current is now 0, this cannot repeat for the
        // same LED.
        if (n == 0 && current != 0) {
            moveToNewCorvane();
            continue;
        }
        // Even an empty Corvane is too small for this LED. Taking it anyway keeps the loop moving:
        // an LED of 4 channels under a limit of 3 becomes a piece with channels 1 to 4.
        if (n == 0) {
            n = 1;
            sum = ledChannelCount(fixture.leds[size_t(k)]);
        }
        SlicePiece piece;
        piece.name = name;
        piece.net = net;
        piece.subNet = subNet;
        piece.universe = universe;
        piece.firstLed = k;
        piece.ledCount = n;
        piece.firstChannel = current + 1;
        piece.lastChannel = current + sum;
        piece.isNew = !inSource;
        plan.pieces.append(piece);
        k += n;
        // Only when LEDs remain, so that no address is searched for a Corvane that would receive
        // nothing.
        if (k < total)
            moveToNewCorvane();
    }
    return plan;
}

Fixture slicePieceFixture(const Fixture &fixture, const SlicePiece &piece, bool firstPiece)
{
    Fixture part = fixture;
    const auto first = fixture.leds.begin() + piece.firstLed;
    // The piece's range must lie inside fixture.leds, as it does when the plan was made from this
    // same fixture.
    part.leds.assign(first, first + piece.ledCount);
    if (!firstPiece)
        part.kinetics.clear();
    // Only the first piece can lie in the source Corvane. When that one was full the first piece
    // is new as well, and is readdressed like the others.
    if (firstPiece && !piece.isNew)
        return part;
    // Generated fixtures rise from their first LED (or kinetic item); the lowest address is
    // taken all the same, so that nothing wraps below 0.
    std::optional<quint16> base;
    const auto lower = [&base](quint16 address) {
        if (!base || address < *base)
            base = address;
    };
    for (const LED &led : part.leds)
        lower(led.address);
    for (const KineticItem &item : part.kinetics)
        lower(item.address);
    // With neither LEDs nor kinetic items there is no lowest address to subtract, and the start
    // address stays too.
    if (!base)
        return part;
    // Addresses 512, 515 and 518 become 0, 3 and 6. LEDs and kinetic items share one base, which
    // keeps the distances between them.
    for (LED &led : part.leds)
        led.address = quint16(led.address - *base);
    for (KineticItem &item : part.kinetics)
        item.address = quint16(item.address - *base);
    // The piece's own start address says where it starts now: a later Edit Fixture makes its
    // elements from there, in its own Corvane, not from where the whole fixture began.
    part.cStartAdd = 0;
    return part;
}

QString sliceQuestionHeader(int limit, SliceLimitSource source)
{
    const QString explanation = source == SliceLimitSource::StandardUniverse
        ? SliceTexts::tr("Plain Art-Net carries at most <b>%1</b> channels per corvane: a standard node "
                    "takes one universe. Kept on one corvane, only its first %1 channels go out "
                    "and the live window names the rest. Under File → Options → Patch "
                    "→ Corvane Channel Limit you can set a lower limit.")
              .arg(limit)
        : SliceTexts::tr("The limit for corvanes is <b>%1</b> channels. You can change it under File "
                    "→ Options → Patch → Corvane Channel Limit.")
              .arg(limit);
    // Both texts go in with one arg call, so a percent sign in the first is not taken for a place
    // marker. The explanation is not escaped because it carries its own bold tags.
    return QStringLiteral(
               "<div style=\"font-family:'Arial Rounded MT','Segoe UI',Arial,sans-serif;\">"
               "<p style=\"font-size:13pt; font-weight:bold; color:#F08220; margin:0 0 10px 0;\">"
               "%1</p><p style=\"font-size:10pt; color:#DCDCDC; margin:0 0 12px 0;\">%2</p></div>")
        .arg(SliceTexts::tr("This fixture exceeds the corvane channel limit"), explanation);
}

QString sliceQuestionFigures(const QString &corvaneName, int used, int fixtureChannels)
{
    // Escapes the label but inserts the value as markup, so a value that comes from the user, such
    // as the Corvane's name, must be escaped by the caller.
    const auto row = [](const QString &label, const QString &style, const QString &value) {
        return QStringLiteral("<tr><td style=\"color:#8C8C8C;\">%1&nbsp;&nbsp;</td>"
                              "<td style=\"%2\">%3</td></tr>")
            .arg(label.toHtmlEscaped(), style, value);
    };
    const QString white = QStringLiteral("color:#FFFFFF;");
    return QLatin1String(kTableStart)
        + row(SliceTexts::tr("Corvane"), QStringLiteral("color:#FFFFFF; font-weight:bold;"),
              shownName(corvaneName).toHtmlEscaped())
        + row(SliceTexts::tr("Currently used"), white, SliceTexts::tr("%1 ch").arg(used))
        + row(SliceTexts::tr("This fixture"), white, SliceTexts::tr("+%1 ch").arg(fixtureChannels))
        + row(SliceTexts::tr("Would reach"), QStringLiteral("color:#F08220; font-weight:bold;"),
              SliceTexts::tr("%1 ch").arg(used + fixtureChannels))
        + QStringLiteral("</table>");
}

QString slicePreviewMarkup(const SlicePlan &plan, int maxRows)
{
    if (!plan.isCut())
        return {};
    // The channels column counts from 1, as a node shows its channels.
    QString html = QStringLiteral(
                       "<p style=\"font-size:10pt; font-weight:bold; color:#DCDCDC; margin:14px 0 "
                       "6px 0;\">%1</p>")
                       .arg(SliceTexts::tr("If you slice, this is what you get").toHtmlEscaped())
        + QLatin1String(kTableStart)
        + QStringLiteral("<tr><td style=\"color:#8C8C8C;\"><i>%1</i></td>"
                         "<td style=\"color:#8C8C8C;\">&nbsp;<i>Net/Sub/Uni</i>&nbsp;</td>"
                         "<td style=\"color:#8C8C8C; text-align:right;\">&nbsp;<i>%2</i>&nbsp;</td>"
                         "<td style=\"color:#8C8C8C; text-align:right;\">&nbsp;<i>%3</i></td></tr>")
              .arg(SliceTexts::tr("Corvane").toHtmlEscaped(), SliceTexts::tr("Pixels").toHtmlEscaped(),
                   SliceTexts::tr("Channels").toHtmlEscaped());
    const int shown = std::min(int(plan.pieces.size()), maxRows);
    for (int i = 0; i < shown; ++i) {
        const SlicePiece &piece = plan.pieces.at(i);
        // All five values go in with one arg call, so a Corvane name containing "%2" is shown as
        // it is. New Corvanes are green and the target white. A new one's name has at least the
        // overflow ending, so only the target's can be empty and need the placeholder.
        html += QStringLiteral("<tr><td style=\"color:%1;\">%2</td>"
                               "<td style=\"color:#8C8C8C;\">&nbsp;%3&nbsp;</td>"
                               "<td style=\"color:#FFFFFF; text-align:right;\">&nbsp;%4&nbsp;</td>"
                               "<td style=\"color:#FFFFFF; text-align:right;\">&nbsp;%5</td></tr>")
                    .arg(piece.isNew ? QStringLiteral("#5FD36B") : QStringLiteral("#FFFFFF"),
                         (piece.isNew ? storednames::shown(piece.name) : shownName(piece.name)).toHtmlEscaped(),
                         addressText(piece), SliceTexts::tr("%1 px").arg(piece.ledCount),
                         SliceTexts::tr("ch %1 - %2").arg(piece.firstChannel).arg(piece.lastChannel));
    }
    // With 70 pieces and 64 rows this line says that 6 more follow.
    if (plan.pieces.size() > shown)
        html += QStringLiteral("<tr><td style=\"color:#8C8C8C;\">%1</td></tr>")
                    .arg(SliceTexts::tr("… %1 more").arg(plan.pieces.size() - shown));
    html += QStringLiteral("</table><p style=\"font-size:9pt; color:#8C8C8C; margin:6px 0 0 0;\">"
                           "%1</p>")
                .arg(SliceTexts::tr("Green rows are corvanes that will be created. They keep the same "
                               "target IP and continue from the next free universe.")
                         .toHtmlEscaped());
    return html;
}

} // namespace ilo
