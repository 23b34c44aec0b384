/*
 * Draws one block of the timeline and turns mouse, key and menu input into geometry changes and
 * signals. Setters store what is shown and ask for a repaint; paint then layers the box, icon,
 * titles, effect markers and waveform. A press records the starting geometry, and moves are worked
 * out from that record, passing through magnetism and then through the collision or neighbour
 * limits. The release reports the outcome. Positions and widths are in scene pixels, trim and
 * media length in seconds, and m_pixelsPerSecond converts between them. Deleting, regrouping and
 * removing effects are only requested by signal, not done here.
 */
#include "timelineblockitem.h"
#include "live/presetkeeping.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

const QColor kAccent(240, 130, 32);

// Scales the peaks so that the loudest becomes 1: 0.2 and 0.5 turn into 0.4 and 1.
QList<double> normalised(const QList<double> &peaks)
{
    // The small floor keeps a silent track from dividing by zero; its peaks stay at 0.
    double top = 0.0001;
    for (double p : peaks)
        top = std::max(top, p);
    QList<double> out;
    out.reserve(peaks.size());
    for (double p : peaks)
        out.append(p / top);
    return out;
}

} // namespace

TimelineBlockItem::TimelineBlockItem(const QUuid &id, const QString &name, const QPixmap &icon,
                                     double width, int height, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_id(id), m_name(ilo::shownPresetName(name)), m_icon(icon),
      m_width(width),
      m_height(height)
{
    setFlag(QGraphicsItem::ItemIsSelectable);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    // Without focus the item would get no key events, and keyPressEvent could not offer deletion.
    setFlag(QGraphicsItem::ItemIsFocusable);
    // The view hands over the part it repaints: the play cursor repaints a strip of a block
    // that may be thousands of pixels wide at every tick of the preview clock, far from its
    // icon and titles.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    setAcceptHoverEvents(true);
}

QRectF TimelineBlockItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void TimelineBlockItem::setSize(double width, double height)
{
    // Has to come before the size changes, so that the scene still sees the old bounding rectangle
    // and can clear and re-index it.
    prepareGeometryChange();
    m_width = width;
    m_height = height;
    update();
}

void TimelineBlockItem::setGroupName(const QString &name)
{
    m_groupName = name;
    update();
}

void TimelineBlockItem::setAudioData(const QString &label, double mediaSeconds,
                                     const QList<double> &peaks, double pixelsPerSecond)
{
    m_isAudio = true;
    m_mediaLabel = label;
    m_mediaDuration = mediaSeconds;
    m_pixelsPerSecond = pixelsPerSecond;
    // Normalised once here, so a repaint only looks peaks up.
    m_peaks = normalised(peaks);
    update();
}

void TimelineBlockItem::setVideoData(double mediaSeconds, const QList<double> &peaks,
                                     double pixelsPerSecond)
{
    m_isVideo = true;
    m_mediaDuration = mediaSeconds;
    m_pixelsPerSecond = pixelsPerSecond;
    m_peaks = normalised(peaks);
    update();
}

void TimelineBlockItem::updateScale(double pixelsPerSecond)
{
    // Changes only the conversion between seconds and pixels; the block's width stays as it is
    // until setSize is called.
    m_pixelsPerSecond = pixelsPerSecond;
    update();
}

void TimelineBlockItem::setTrimStart(double seconds)
{
    m_trimStart = seconds;
    update();
}

// An empty name means no effect: nothing is drawn and the menu offers no removal. A width of 1
// pixel or less hides the drawing, but the menu entry stays.
void TimelineBlockItem::setEffectMarkers(const QString &introName, double introPx,
                                         const QString &outroName, double outroPx,
                                         const QString &nextName, double nextPx,
                                         const QString &previousName, double previousPx)
{
    m_intro = {introName, introPx};
    m_outro = {outroName, outroPx};
    m_next = {nextName, nextPx};
    m_previous = {previousName, previousPx};
    update();
}

QVariant TimelineBlockItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return QGraphicsObject::itemChange(change, value);
}

// ---- painting ----

void TimelineBlockItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const double W = m_width;
    const double H = m_height;
    painter->save();
    if (isSelected()) {
        painter->setBrush(QColor(255, 140, 0, 200));
        painter->setPen(QPen(Qt::white, 2));
    } else {
        painter->setBrush(QColor(60, 60, 60, 200));
        painter->setPen(QPen(QColor(100, 100, 100), 1));
    }
    painter->drawRoundedRect(boundingRect(), 4, 4);

    // Without a style option the whole block counts as exposed.
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    // The margin is a twentieth of the height. With H = 100 it is 5 and the icon is 90 high; its
    // width follows the smaller side, so a block 40 wide gets an icon 36 wide.
    const double m = (H - 0.9 * H) / 2.0;
    const QRectF iconRect(m, m, 0.9 * std::min(W, H), 0.9 * H);
    if (!m_icon.isNull() && exposed.intersects(iconRect.adjusted(-1, -1, 1, 1))) {
        painter->save();
        QPainterPath clip;
        clip.addRoundedRect(iconRect, 4, 4);
        // The scaled icon may be larger than its rectangle in one direction, and the clip cuts off
        // the surplus at the right or bottom.
        painter->setClipPath(clip);
        painter->drawPixmap(iconRect.topLeft(), scaledIcon(iconRect.size().toSize()));
        painter->restore();
    }

    const double x0 = iconRect.right() + m;
    // With W = 200 and H = 100 the icon ends at 95, the text starts at 100 and has 95 pixels.
    const double textWidth = W - x0 - 5;
    if (textWidth > 20 && titlesMayShowIn(exposed, painter->font(), x0, int(textWidth))) {
        // Both fonts must match those in titlesMayShowIn, or the reach measured there would not
        // fit the text drawn here.
        QFont title = painter->font();
        title.setBold(true);
        title.setPointSize(8);
        painter->setFont(title);
        painter->setPen(Qt::white);
        const QRectF titleRect(x0, m, textWidth, H / 2 - m);
        painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignBottom,
                          m_elidedTitle.of(m_name, title, int(textWidth)));
        QFont second = title;
        second.setBold(false);
        second.setPointSize(7);
        painter->setFont(second);
        painter->setPen(QColor(200, 200, 200));
        painter->drawText(QRectF(x0, H / 2, textWidth, H / 2 - m), Qt::AlignLeft | Qt::AlignTop,
                          m_elidedGroup.of(groupText(), second, int(textWidth)));
    }
    // Restored before the markers and the waveform, so they start from the painter's own font and
    // pen.
    painter->restore();

    paintMarkers(painter);
    // paintWaveform divides by the media length and indexes up to the last peak, so it needs a
    // length above 0 and at least one peak.
    if ((m_isAudio || m_isVideo) && m_mediaDuration > 0 && !m_peaks.isEmpty())
        paintWaveform(painter, option ? option->exposedRect : boundingRect());
}

QString TimelineBlockItem::groupText() const
{
    return QCoreApplication::translate("TimelineBlockItem", "Target Group: %1")
        .arg(m_groupName.isEmpty() ? QCoreApplication::translate("TimelineBlockItem", "None")
                                   : m_groupName);
}

// Whether the block's two titles, drawn from `x0` and cut to `textWidth`, may reach into
// `exposed`. Laying a text out costs more than the rest of a strip's repaint, so the titles
// are left out of repaints that end before them or start well past their ends (a line's
// height past the last glyph's advance, for overhanging and smoothed glyph edges).
bool TimelineBlockItem::titlesMayShowIn(const QRectF &exposed, const QFont &base, double x0,
                                        int textWidth)
{
    QFont title = base;
    title.setBold(true);
    title.setPointSize(8);
    QFont second = title;
    second.setBold(false);
    second.setPointSize(7);
    m_elidedTitle.of(m_name, title, textWidth);
    m_elidedGroup.of(groupText(), second, textWidth);
    // With advances of 60 and 40 and a line height of 12 the reach is 84, so with x0 = 100 a strip
    // that begins beyond 184 leaves the titles out.
    const double reach = std::max(m_elidedTitle.advance(), m_elidedGroup.advance())
                         + 2.0 * m_elidedTitle.lineHeight();
    return exposed.right() >= x0 - 2.0 && exposed.left() <= x0 + reach;
}

// The view repaints a block wherever the scrubber passes, at every tick of the preview clock:
// the icon is scaled (smoothly, which also wakes Qt's pool threads) only when its size changes.
void TimelineBlockItem::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    // scaledIcon compares only sizes, so without this reset a new icon drawn at the same size
    // would still show the old picture.
    m_scaledIcon = QPixmap();
    m_scaledIconSize = QSize();
    update();
}

// Returns a reference to the cached copy, which the next change of size or icon replaces. The
// caller checks first that there is an icon, since a null one would be scaled again at each call.
const QPixmap &TimelineBlockItem::scaledIcon(const QSize &size) const
{
    if (m_scaledIcon.isNull() || m_scaledIconSize != size) {
        m_scaledIcon = m_icon.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // Stores the size asked for, not the pixmap's own. Expanding to keep the aspect ratio can
        // make the pixmap larger than asked, and comparing with its real size would then rescale
        // at every repaint.
        m_scaledIconSize = size;
    }
    return m_scaledIcon;
}

void TimelineBlockItem::paintMarkers(QPainter *painter) const
{
    const double W = m_width;
    const double H = m_height;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont labelFont = painter->font();
    labelFont.setPointSize(7);
    labelFont.setBold(true);
    const QFontMetrics metrics(labelFont);
    auto label = [&](const QRectF &r, const QString &text, Qt::Alignment align) {
        // Below 28 pixels the label is dropped and the marker's shape stands alone.
        if (r.width() < 28)
            return;
        painter->setFont(labelFont);
        painter->setPen(Qt::white);
        // The text area is inset by 2 pixels on each side, which is the 4 taken off for the
        // elision.
        painter->drawText(r.adjusted(2, 1, -2, -1), align,
                          metrics.elidedText(text, Qt::ElideRight, int(r.width() - 4)));
    };
    QColor fill = kAccent;
    fill.setAlpha(90);
    const QPen line(kAccent, 1.5);
    if (!m_intro.name.isEmpty() && m_intro.width > 1) {
        // Capped at the block's width, so an effect longer than the block does not paint outside
        // it.
        const double w = std::min(m_intro.width, W);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        // Fills the corner above a line that rises from the bottom left to the top at w, like a
        // fade-in.
        painter->drawPolygon(QPolygonF({QPointF(0, H), QPointF(w, 0), QPointF(0, 0)}));
        painter->setPen(line);
        painter->drawLine(QPointF(0, H), QPointF(w, 0));
        label(QRectF(0, 0, w, H / 2), QStringLiteral("▶ ") + m_intro.name,
              Qt::AlignLeft | Qt::AlignTop);
    }
    if (!m_outro.name.isEmpty() && m_outro.width > 1) {
        const double w = std::min(m_outro.width, W);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        // The mirror image of the intro: the line falls from the top at W - w to the bottom right
        // corner.
        painter->drawPolygon(QPolygonF({QPointF(W - w, 0), QPointF(W, H), QPointF(W, 0)}));
        painter->setPen(line);
        painter->drawLine(QPointF(W - w, 0), QPointF(W, H));
        label(QRectF(W - w, 0, w, H / 2), m_outro.name + QStringLiteral(" ◀"),
              Qt::AlignRight | Qt::AlignTop);
    }
    // Draws a hatched box with a cross at one end of the block. Its label sits in the lower half,
    // clear of the intro and outro labels in the upper half.
    auto transition = [&](const EffectMark &mark, bool atRight) {
        if (mark.name.isEmpty() || mark.width <= 1)
            return;
        const double w = std::min(mark.width, W);
        const double x = atRight ? W - w : 0.0;
        const QRectF r(x, 0, w, H);
        QColor soft = kAccent;
        soft.setAlpha(55);
        QColor hatch = kAccent;
        hatch.setAlpha(150);
        painter->setPen(Qt::NoPen);
        painter->fillRect(r, soft);
        painter->fillRect(r, QBrush(hatch, Qt::BDiagPattern));
        painter->setPen(line);
        painter->drawLine(r.topLeft(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.topRight());
        label(QRectF(x, H / 2, w, H / 2), QStringLiteral("⇄ ") + mark.name,
              Qt::AlignBottom | (atRight ? Qt::AlignRight : Qt::AlignLeft));
    };
    transition(m_next, true);
    transition(m_previous, false);
    painter->restore();
}

void TimelineBlockItem::paintWaveform(QPainter *painter, const QRectF &exposed) const
{
    const double W = m_width;
    const double H = m_height;
    painter->save();
    painter->setPen(Qt::white);
    painter->drawText(boundingRect().adjusted(5, 0, -5, -2), Qt::AlignLeft | Qt::AlignBottom,
                      m_mediaLabel.isEmpty() ? QCoreApplication::translate("TimelineBlockItem", "Audio")
                                            : m_mediaLabel);
    // Set after the label is drawn, so the clip to the exposed part applies to the peaks alone.
    painter->setClipRect(exposed);
    painter->setPen(QPen(QColor(0, 255, 255, 180), 1));
    const int n = int(m_peaks.size());
    // Peaks per pixel: 1000 peaks over 10 s at 50 pixels a second give 2.
    const double k = n / (m_pixelsPerSecond * m_mediaDuration);
    // Peaks hidden by the trim: with the same 1000 peaks over 10 s, a trim of 3 s skips 300.
    const double o = (n / m_mediaDuration) * m_trimStart;
    // Only the exposed columns are worked out, so the cost follows the repainted strip and not the
    // block's length.
    const int first = std::max(0, int(std::floor(exposed.left())));
    const int last = std::min(int(std::ceil(exposed.right())), int(std::ceil(W)));
    QVector<QLineF> lines;
    lines.reserve(std::max(0, last - first + 1));
    for (int x = first; x <= last; ++x) {
        // With 2 peaks per pixel and 300 skipped, column 10 takes the highest of peaks 320 to 322,
        // so a short spike is not lost between columns. Columns past the end repeat the last peak.
        const int a = std::clamp(int(x * k + o), 0, n - 1);
        const int b = std::clamp(int(x * k + o + k), 0, n - 1);
        double p = 0.0;
        for (int i = a; i <= b; ++i)
            p = std::max(p, m_peaks.at(i));
        // The minimum keeps a thin line visible in silence. A full peak at H = 100 reaches 22
        // pixels above and below the line at 75.
        const double half = std::max(0.5, p * 0.22 * H);
        lines.append(QLineF(x, 0.75 * H - half, x, 0.75 * H + half));
    }
    painter->drawLines(lines);
    painter->restore();
}

// ---- geometry helpers ----

std::optional<TimelineBlockItem::Snap> TimelineBlockItem::findSnap(const QList<double> &probes) const
{
    if (probes.isEmpty() || !scene())
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(probes.begin(), probes.end());
    QList<double> targets{0.0};
    const QRectF sceneRect = scene()->sceneRect();
    // Covers the full height of the scene, so blocks on other layers attract as well.
    const QRectF band(*lo - kSnapDistance, sceneRect.top(), (*hi - *lo) + 2 * kSnapDistance,
                      sceneRect.height());
    const QList<QGraphicsItem *> near = scene()->items(band, Qt::IntersectsItemShape,
                                                      Qt::DescendingOrder);
    for (QGraphicsItem *item : near) {
        if (item == this)
            continue;
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            // The line's end is in the item's own coordinates; adding x() gives the scene
            // position.
            if (line->data(1).toString() == QLatin1String("scrubber"))
                targets.append(line->line().p1().x() + line->x());
            continue;
        }
        // The type check is what makes the static_cast below valid.
        if (item->type() == Type && item->isVisible()) {
            auto *block = static_cast<TimelineBlockItem *>(item);
            targets.append(block->x());
            targets.append(block->x() + block->m_width);
        }
    }
    std::optional<Snap> best;
    double bestDistance = kSnapDistance + 1;
    for (double probe : probes) {
        for (double target : targets) {
            const double d = target - probe;
            // The strict comparison lets the first of equally near targets win, and 0 stands first
            // in the list. With edges at 103 and 203 and targets at 100 and 205, both in reach,
            // the shift is +2, not -3.
            if (std::abs(d) <= kSnapDistance && std::abs(d) < bestDistance) {
                bestDistance = std::abs(d);
                best = Snap{d, target};
            }
        }
    }
    return best;
}

// The probes are the edges that may snap, while position is the value to correct. A snap of the
// right edge therefore shifts the left one by the same amount. Each call also shows or hides the
// guide line, so it follows the latest move.
double TimelineBlockItem::magnetism(const QList<double> &probes, double position, bool enabled)
{
    if (enabled && scene()) {
        if (const auto snap = findSnap(probes)) {
            emit showSnapLine(snap->target);
            return position + snap->delta;
        }
    }
    emit hideSnapLine();
    return position;
}

// Two blocks share a layer when their vertical centres differ by less than a fifth of this block's
// height: under 10 pixels at a height of 50. The y is passed in so that a place not yet taken can
// be tested.
bool TimelineBlockItem::onSameLayer(const TimelineBlockItem *other, double y) const
{
    const double mine = y + m_height / 2.0;
    const double theirs = other->y() + other->m_height / 2.0;
    return std::abs(mine - theirs) < 0.2 * m_height;
}

// Pushes a proposed place out of the blocks it overlaps on the same layer and returns the new x;
// the item itself is not moved. The blocks are looked up once for the starting place, and each is
// compared with x as corrected so far.
double TimelineBlockItem::collisionCorrected(double x, double y) const
{
    if (!scene())
        return x;
    const QList<QGraphicsItem *> hits = scene()->items(QRectF(x, y, m_width, m_height),
                                                      Qt::IntersectsItemShape,
                                                      Qt::DescendingOrder);
    for (QGraphicsItem *item : hits) {
        if (item == this || item->type() != Type || !item->isVisible())
            continue;
        auto *other = static_cast<TimelineBlockItem *>(item);
        if (!onSameLayer(other, y))
            continue;
        const double otherLeft = other->x();
        const double otherRight = other->x() + other->m_width;
        const double otherCentre = otherLeft + other->m_width / 2.0;
        // The side is chosen by the centres, with equal centres going right. A block 50 wide
        // proposed at 60 against one from 100 to 200 has its centre at 85, left of 150, and ends
        // at 49.999.
        if (otherCentre > x + m_width / 2.0) {
            // The extra 0.001 leaves a hair's gap, so the two blocks do not share an edge.
            if (otherLeft < x + m_width)
                x = otherLeft - m_width - 0.001;
        } else if (x < otherRight) {
            x = otherRight + 0.001;
        }
    }
    return x;
}

// Gives the free span around the block on its own layer, measured from its current place. Without
// a neighbour the left limit is 0 and the right one infinite.
void TimelineBlockItem::neighbourLimits(double &left, double &right) const
{
    left = 0.0;
    right = std::numeric_limits<double>::infinity();
    if (!scene())
        return;
    const QRectF row(scene()->sceneRect().left(), y(), scene()->sceneRect().width(), m_height);
    const double myRight = x() + m_width;
    for (QGraphicsItem *item : scene()->items(row, Qt::IntersectsItemShape)) {
        if (item == this || item->type() != Type || !item->isVisible())
            continue;
        auto *other = static_cast<TimelineBlockItem *>(item);
        if (!onSameLayer(other, y()))
            continue;
        const double otherLeft = other->x();
        const double otherRight = other->x() + other->m_width;
        // The half pixel of tolerance keeps a touching block counted as a neighbour despite
        // rounding. A block that overlaps by more than that on both tests sets no limit.
        if (otherRight <= x() + 0.5)
            left = std::max(left, otherRight);
        if (otherLeft >= myRight - 0.5)
            right = std::min(right, otherLeft);
    }
}

// ---- interaction ----

void TimelineBlockItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const double x = event->pos().x();
    if (x <= kEdgeHandle || x >= m_width - kEdgeHandle)
        setCursor(Qt::SizeHorCursor);
    else
        setCursor(Qt::ArrowCursor);
    QGraphicsObject::hoverMoveEvent(event);
}

void TimelineBlockItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsObject::mousePressEvent(event);
        return;
    }
    // Sent before anything changes, so a receiver still finds the block as it was before the drag.
    emit interactionStarted(m_id);
    // The moves calculate from these values and not from the previous event, so rounding and
    // snapping do not add up over a drag.
    m_pressPos = event->pos();
    m_pressSceneX = event->scenePos().x();
    m_pressScene = event->scenePos();
    m_pressX = x();
    m_pressY = y();
    m_pressWidth = m_width;
    m_pressTrim = m_trimStart;
    // Mode 1 drags the left edge, 2 the right edge and 0 the whole block. The left handle is
    // tested first, so it wins where a narrow block's handles overlap.
    if (m_pressPos.x() <= kEdgeHandle) {
        m_dragMode = 1;
    } else if (m_pressPos.x() >= m_width - kEdgeHandle) {
        m_dragMode = 2;
    } else {
        m_dragMode = 0;
        setCursor(Qt::ClosedHandCursor);
    }
    QGraphicsObject::mousePressEvent(event);
}

void TimelineBlockItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Holding Shift switches snapping off, and magnetism then hides the guide line.
    const bool snapping = !(event->modifiers() & Qt::ShiftModifier);
    // A sound or video of unknown length is resized like a plain block, without trim or an end to
    // stop at.
    const bool media = (m_isAudio || m_isVideo) && m_mediaDuration > 0;
    if (m_dragMode == 0) {
        if (!scene())
            return;
        // Measured from the press in scene coordinates, so a replayed or repeated move event
        // cannot add its step twice.
        const QPointF proposed0 = QPointF(m_pressX, m_pressY) + (event->scenePos() - m_pressScene);
        if ((proposed0 - pos()).manhattanLength() < 0.1)
            return;
        QPointF proposed = proposed0;
        double x = std::max(0.0, proposed.x());
        // Both edges are offered, so the block can snap with its end as well as its start.
        x = magnetism({x, x + m_width}, x, snapping);
        // Comes after the snap, so a snap into another block on the layer is corrected too.
        x = collisionCorrected(x, proposed.y());
        proposed.setX(x);
        if (proposed != pos())
            setPos(proposed);
        return;
    }
    const double dx = event->scenePos().x() - m_pressSceneX;
    double limitLeft = 0.0, limitRight = 0.0;
    neighbourLimits(limitLeft, limitRight);
    if (m_dragMode == 1) {
        // The right end is fixed for a left-edge drag; width and trim follow from where the left
        // edge lands.
        const double rightEnd = m_pressX + m_pressWidth;
        double left = magnetism({m_pressX + dx}, m_pressX + dx, snapping);
        left = std::max({left, 0.0, limitLeft});
        // Applied last, so the block keeps at least kEdgeHandle of width whatever the limits say.
        left = std::min(left, rightEnd - kEdgeHandle);
        double trim = m_trimStart;
        if (media && m_pixelsPerSecond > 0) {
            // The trim moves with the edge, so the remaining media stays put on the timeline. At
            // 100 pixels a second, 50 pixels to the right turn a trim of 2 s into 2.5 s.
            trim = (left - m_pressX) / m_pixelsPerSecond + m_pressTrim;
            if (trim < 0) {
                trim = 0;
                // The edge stops where the media begins: pressed at 400 with 2 s trimmed at 100
                // pixels a second, it cannot go left of 200.
                left = m_pressX - m_pixelsPerSecond * m_pressTrim;
            }
        }
        const double width = rightEnd - left;
        if (width < kEdgeHandle)
            return;
        // Announced before the width is written, as in setSize; the position follows so that the
        // right end stays in place.
        prepareGeometryChange();
        m_width = width;
        if (media)
            m_trimStart = trim;
        setX(left);
        update();
        return;
    }
    double right = magnetism({m_pressX + m_pressWidth + dx}, m_pressX + m_pressWidth + dx,
                             snapping);
    right = std::min(right, limitRight);
    double width = right - x();
    // The block cannot outlast its media: 10 s with 2 s trimmed at 50 pixels a second allow 400
    // pixels.
    if (media)
        width = std::min(width, m_pixelsPerSecond * (m_mediaDuration - m_trimStart));
    // Comes after the other limits, so the minimum width overrides them.
    width = std::max(width, kEdgeHandle);
    if (std::abs(width - m_width) > 0.01)
        setSize(width, m_height);
}

void TimelineBlockItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_dragMode == 1 || m_dragMode == 2) {
        m_dragMode = 0;
        emit itemResized(this);
    } else {
        // A plain click ends here too, so itemMoved can arrive for a block whose position has not
        // changed.
        emit itemMoved(this);
    }
    emit hideSnapLine();
    setCursor(Qt::ArrowCursor);
    // Follows itemResized or itemMoved, so the result is reported before the end of the
    // interaction.
    emit interactionFinished();
    QGraphicsObject::mouseReleaseEvent(event);
}

// The single source for the menu's texts and actions, which keeps the index of a text equal to the
// index of its action. An entry with an empty text and the action None is a separator.
std::vector<TimelineBlockItem::MenuEntry> TimelineBlockItem::menuEntries() const
{
    std::vector<MenuEntry> entries{{tr("Set Target Group..."), MenuAction::SetTargetGroup}};
    // The marks, texts and removals are matched by position, so the three arrays must keep the
    // same order.
    const EffectMark *marks[] = {&m_intro, &m_outro, &m_next, &m_previous};
    const QString texts[] = {tr("Remove Intro Effect (%1)"), tr("Remove Outro Effect (%1)"),
                             tr("Remove Transition to Next (%1)"),
                             tr("Remove Transition from Previous (%1)")};
    const MenuAction removals[] = {MenuAction::RemoveIntro, MenuAction::RemoveOutro,
                                   MenuAction::RemoveTransitionToNext,
                                   MenuAction::RemoveTransitionFromPrevious};
    bool any = false;
    for (const EffectMark *mark : marks)
        any = any || !mark->name.isEmpty();
    // This separator appears only with something to remove. A block with just an intro yields five
    // entries, with Delete at 4; one without effects yields three, with Delete at 2.
    if (any)
        entries.push_back({QString(), MenuAction::None});
    for (int k = 0; k < 4; ++k)
        if (!marks[k]->name.isEmpty())
            entries.push_back({texts[k].arg(marks[k]->name), removals[k]});
    entries.push_back({QString(), MenuAction::None});
    entries.push_back({tr("Delete Block"), MenuAction::Delete});
    return entries;
}

QStringList TimelineBlockItem::contextMenuEntries() const
{
    QStringList texts;
    // Separators stay in as empty strings, so the positions still fit triggerMenuEntry.
    for (const MenuEntry &entry : menuEntries())
        texts.append(entry.text);
    return texts;
}

void TimelineBlockItem::triggerMenuEntry(int index)
{
    // The entries are built anew, so an index holds only while the effect markers are the same as
    // when the texts were read.
    const std::vector<MenuEntry> entries = menuEntries();
    if (index < 0 || index >= int(entries.size()))
        return;
    // A copy, because a receiver may delete this item while handling the signal and m_id would go
    // with it.
    const QUuid id = m_id;
    switch (entries[size_t(index)].action) {
    case MenuAction::SetTargetGroup:
        emit requestGroupChange(id);
        break;
    case MenuAction::Delete:
        emit requestDelete(id);
        break;
    case MenuAction::RemoveIntro:
        // The numbers 0 to 3 stand for intro, outro, transition to the next and transition from
        // the previous block; receivers depend on them.
        emit requestRemoveEffect(id, 0);
        break;
    case MenuAction::RemoveOutro:
        emit requestRemoveEffect(id, 1);
        break;
    case MenuAction::RemoveTransitionToNext:
        emit requestRemoveEffect(id, 2);
        break;
    case MenuAction::RemoveTransitionFromPrevious:
        emit requestRemoveEffect(id, 3);
        break;
    case MenuAction::None:
        break;
    }
}

void TimelineBlockItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu;
    const QStringList entries = contextMenuEntries();
    QList<QAction *> actions;
    // Separators are added to the list as well, so an action's place in it is also its entry's
    // index.
    for (const QString &text : entries)
        actions.append(text.isEmpty() ? menu.addSeparator() : menu.addAction(text));
    QAction *chosen = menu.exec(event->screenPos());
    // Null when the menu is closed without a choice.
    if (chosen)
        triggerMenuEntry(int(actions.indexOf(chosen)));
}

void TimelineBlockItem::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        // Only asks for the deletion. The key is not passed on to the base class, so it counts as
        // handled.
        emit requestDelete(m_id);
        return;
    }
    QGraphicsObject::keyPressEvent(event);
}

#include "moc_timelineblockitem.cpp"
