#include "overflowslicing.h"

#include "channelaccounting.h"

#include <QSet>

namespace ilo {

namespace {

QString addressText(const SlicePiece &piece)
{
    return QStringLiteral("%1 / %2 / %3").arg(piece.net).arg(piece.subNet).arg(piece.universe);
}

QString shownName(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("(unnamed)") : name;
}

} // namespace

SlicePlan planFixtureSlices(const DeepCopyList<Corvane> &corvanes, int target,
                            const Fixture &fixture, int used, int limit)
{
    SlicePlan plan;
    if (target < 0 || target >= int(corvanes.size()) || !corvanes[size_t(target)])
        return plan;
    const Corvane &source = *corvanes[size_t(target)];

    int net = source.Net;
    int subNet = source.subNet;
    int universe = source.universe;
    QString name = source.name;
    QSet<int> reserved;
    bool inSource = true;
    int current = used;
    const int total = int(fixture.leds.size());

    const auto moveToNewCorvane = [&] {
        current = 0;
        inSource = false;
        nextFreeCorvAddress(corvanes, reserved, net, subNet, universe);
        reserved.insert(net * 256 + subNet * 16 + universe);
        name += QStringLiteral(" - overflow");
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
        whole.firstChannel = current + 1;
        whole.lastChannel = current;
        plan.pieces.append(whole);
        return plan;
    }

    int k = 0;
    while (k < total) {
        const int room = std::max(0, limit - current);
        int n = 0;
        int sum = 0;
        while (k + n < total) {
            const int c = ledChannelCount(fixture.leds[size_t(k + n)]);
            if (sum + c > room)
                break;
            sum += c;
            ++n;
        }
        if (n == 0 && current != 0) {
            moveToNewCorvane();
            continue;
        }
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
        if (k < total)
            moveToNewCorvane();
    }
    return plan;
}

Fixture slicePieceFixture(const Fixture &fixture, const SlicePiece &piece, bool keepAddresses)
{
    Fixture part = fixture;
    const auto first = fixture.leds.begin() + piece.firstLed;
    part.leds.assign(first, first + piece.ledCount);
    if (keepAddresses)
        return part;
    part.kinetics.clear();
    if (!part.leds.empty()) {
        const quint16 base = part.leds.front().address;
        for (LED &led : part.leds)
            led.address = quint16(led.address - base);
    }
    return part;
}

QString sliceQuestionHeader(int limit)
{
    return QStringLiteral(
               "<div style=\"font-family:'Arial Rounded MT','Segoe UI',Arial,sans-serif;\">"
               "<p style=\"font-size:13pt; font-weight:bold; color:#F08220; margin:0 0 10px 0;\">"
               "This fixture exceeds the corvane channel limit</p>"
               "<p style=\"font-size:10pt; color:#DCDCDC; margin:0 0 12px 0;\">"
               "The limit for corvanes is <b>%1</b> channels. You can change it under Options "
               "&rarr; Patch &rarr; Corvane Channel Limit.</p></div>")
        .arg(limit);
}

QString sliceQuestionFigures(const QString &corvaneName, int used, int fixtureChannels)
{
    const QString tableStart = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"3\" style=\"font-family:'Consolas','Courier "
        "New',monospace; font-size:9pt;\">");
    return tableStart
        + QStringLiteral("<tr><td style=\"color:#8C8C8C;\">Corvane&nbsp;&nbsp;</td>"
                         "<td style=\"color:#FFFFFF; font-weight:bold;\">%1</td></tr>"
                         "<tr><td style=\"color:#8C8C8C;\">Currently used&nbsp;&nbsp;</td>"
                         "<td style=\"color:#FFFFFF;\">%2 ch</td></tr>"
                         "<tr><td style=\"color:#8C8C8C;\">This fixture&nbsp;&nbsp;</td>"
                         "<td style=\"color:#FFFFFF;\">+%3 ch</td></tr>"
                         "<tr><td style=\"color:#8C8C8C;\">Would reach&nbsp;&nbsp;</td>"
                         "<td style=\"color:#F08220; font-weight:bold;\">%4 ch</td></tr></table>")
              .arg(shownName(corvaneName).toHtmlEscaped(), QString::number(used),
                   QString::number(fixtureChannels), QString::number(used + fixtureChannels));
}

QString slicePreviewMarkup(const SlicePlan &plan, int maxRows)
{
    if (!plan.isCut())
        return {};
    QString html = QStringLiteral(
        "<p style=\"font-size:10pt; font-weight:bold; color:#DCDCDC; margin:14px 0 6px 0;\">"
        "If you slice, this is what you get</p>"
        "<table cellspacing=\"0\" cellpadding=\"3\" style=\"font-family:'Consolas','Courier "
        "New',monospace; font-size:9pt;\">"
        "<tr><td style=\"color:#8C8C8C;\"><i>Corvane</i></td>"
        "<td style=\"color:#8C8C8C;\">&nbsp;<i>Net/Sub/Uni</i>&nbsp;</td>"
        "<td style=\"color:#8C8C8C; text-align:right;\">&nbsp;<i>Pixels</i>&nbsp;</td>"
        "<td style=\"color:#8C8C8C; text-align:right;\">&nbsp;<i>Channels</i></td></tr>");
    const int shown = std::min(int(plan.pieces.size()), maxRows);
    for (int i = 0; i < shown; ++i) {
        const SlicePiece &piece = plan.pieces.at(i);
        html += QStringLiteral("<tr><td style=\"color:%1;\">%2</td>"
                               "<td style=\"color:#8C8C8C;\">&nbsp;%3&nbsp;</td>"
                               "<td style=\"color:#FFFFFF; text-align:right;\">&nbsp;%4 px&nbsp;</td>"
                               "<td style=\"color:#FFFFFF; text-align:right;\">&nbsp;ch %5 - %6</td></tr>")
                    .arg(piece.isNew ? QStringLiteral("#5FD36B") : QStringLiteral("#FFFFFF"),
                         (piece.isNew ? piece.name : shownName(piece.name)).toHtmlEscaped(),
                         addressText(piece), QString::number(piece.ledCount),
                         QString::number(piece.firstChannel), QString::number(piece.lastChannel));
    }
    if (plan.pieces.size() > shown)
        html += QStringLiteral("<tr><td style=\"color:#8C8C8C;\">… %1 more</td></tr>")
                    .arg(plan.pieces.size() - shown);
    html += QStringLiteral(
        "</table><p style=\"font-size:9pt; color:#8C8C8C; margin:6px 0 0 0;\">Green rows are "
        "corvanes that will be created. They keep the same target IP and continue from the next "
        "free universe.</p>");
    return html;
}

} // namespace ilo
