#include "livescreenoverlay.h"

#include "platform/overlaywindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

namespace ilo {

namespace {

const QColor kGreen(0, 230, 80, 255);
const QColor kGreenDim(0, 200, 70, 90);
const QColor kBandBack(0, 0, 0, 120);
const QColor kRed(226, 58, 48, 255);

} // namespace

LiveScreenOverlay::LiveScreenOverlay(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setMinimumSize(minimumCaptureSize() + QSize(2 * kBand, 2 * kBand));
    m_moveIcon.load(QStringLiteral(":/icons/move_capture_icon.png"));

    QRect area(0, 0, 1280, 720);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    setCaptureRect(QRect(area.center() - QPoint(240, 135), QSize(480, 270)));
}

void LiveScreenOverlay::installAsLiveScreenMarker()
{
    LiveScreenSource::instance()->setMarkerFactory([](LiveScreenSource &source) {
        auto overlay = std::make_unique<LiveScreenOverlay>();
        QObject::connect(overlay.get(), &LiveScreenOverlay::stopRequested, &source, &LiveScreenSource::stop);
        return std::unique_ptr<LiveScreenMarker>(overlay.release());
    });
}

QRect LiveScreenOverlay::captureRect() const
{
    return geometry().adjusted(kBand, kBand, -kBand, -kBand);
}

void LiveScreenOverlay::setCaptureRect(const QRect &rect)
{
    QRect r = rect;
    r.setWidth(std::max(r.width(), minimumCaptureSize().width()));
    r.setHeight(std::max(r.height(), minimumCaptureSize().height()));
    setGeometry(r.adjusted(-kBand, -kBand, kBand, kBand));
    emit captureRectChanged(captureRect());
}

QRect LiveScreenOverlay::innerRect() const
{
    return rect().adjusted(kBand, kBand, -kBand, -kBand);
}

QRect LiveScreenOverlay::moveHandleRect() const
{
    const QPoint c = innerRect().center();
    return QRect(c.x() - 35, c.y() - 17, 34, 34);
}

QRect LiveScreenOverlay::stopHandleRect() const
{
    const QRect move = moveHandleRect();
    return QRect(move.right() + 11, move.center().y() - 12, 26, 26);
}

QRect LiveScreenOverlay::edgeBandRect(Hit hit) const
{
    const int w = width();
    const int h = height();
    switch (hit) {
    case Left: return QRect(0, 0, kBand, h);
    case Right: return QRect(w - kBand, 0, kBand, h);
    case Top: return QRect(0, 0, w, kBand);
    case Bottom: return QRect(0, h - kBand, w, kBand);
    case TopLeft: return QRect(0, 0, kCorner, kCorner);
    case TopRight: return QRect(w - kCorner, 0, kCorner, kCorner);
    case BottomLeft: return QRect(0, h - kCorner, kCorner, kCorner);
    case BottomRight: return QRect(w - kCorner, h - kCorner, kCorner, kCorner);
    default: return QRect();
    }
}

LiveScreenOverlay::Hit LiveScreenOverlay::hitTest(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return None;
    if (moveHandleRect().contains(pos))
        return Move;
    if (stopHandleRect().contains(pos))
        return Stop;
    if (innerRect().contains(pos))
        return None;
    const int x = pos.x(), y = pos.y(), w = width(), h = height();
    const bool l = x < kBand, r = x >= w - kBand, t = y < kBand, b = y >= h - kBand;
    const bool l28 = x < kCorner, r28 = x >= w - kCorner, t28 = y < kCorner, b28 = y >= h - kCorner;
    if ((t && l28) || (l && t28))
        return TopLeft;
    if ((t && r28) || (r && t28))
        return TopRight;
    if ((b && l28) || (l && b28))
        return BottomLeft;
    if ((b && r28) || (r && b28))
        return BottomRight;
    if (l)
        return Left;
    if (r)
        return Right;
    if (t)
        return Top;
    if (b)
        return Bottom;
    return None;
}

void LiveScreenOverlay::keepOnTop()
{
    if (windowHandle())
        keepOverlayOnTop(windowHandle());
    else
        raise();
}

void LiveScreenOverlay::applyCaptureExclusion()
{
    if (windowHandle())
        excludeOverlayFromCapture(windowHandle());
}

void LiveScreenOverlay::applyCursor(Hit hit)
{
    switch (hit) {
    case Move: setCursor(m_active == Move ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case Stop: setCursor(Qt::PointingHandCursor); break;
    case Left:
    case Right: setCursor(Qt::SizeHorCursor); break;
    case Top:
    case Bottom: setCursor(Qt::SizeVerCursor); break;
    case TopLeft:
    case BottomRight: setCursor(Qt::SizeFDiagCursor); break;
    case TopRight:
    case BottomLeft: setCursor(Qt::SizeBDiagCursor); break;
    case None: setCursor(Qt::ArrowCursor); break;
    }
}

void LiveScreenOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_active = hitTest(event->position().toPoint());
    if (m_active == None) {
        event->ignore();
        return;
    }
    m_pressPos = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
    m_dragOffset = m_pressPos - m_pressGeometry.topLeft();
    applyCursor(m_active);
    update();
    event->accept();
}

void LiveScreenOverlay::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPosition().toPoint();
    if (m_active == Move) {
        move(g - m_dragOffset);
        emit captureRectChanged(captureRect());
    } else if (isResize(m_active)) {
        applyResize(g);
    } else if (m_active != Stop) {
        const Hit hit = hitTest(event->position().toPoint());
        if (hit != m_hover) {
            m_hover = hit;
            applyCursor(hit);
            update();
        }
    }
    event->accept();
}

void LiveScreenOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const Hit released = m_active;
    m_active = None;
    m_hover = hitTest(event->position().toPoint());
    applyCursor(m_hover);
    update();
    event->accept();
    if (released == Stop && m_hover == Stop)
        emit stopRequested();
}

void LiveScreenOverlay::leaveEvent(QEvent *event)
{
    if (m_hover != None) {
        m_hover = None;
        update();
    }
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void LiveScreenOverlay::applyResize(const QPoint &g)
{
    const QPoint d = g - m_pressPos;
    QRect r = m_pressGeometry;
    const Hit hit = m_active;
    const bool movesLeft = hit == Left || hit == TopLeft || hit == BottomLeft;
    const bool movesRight = hit == Right || hit == TopRight || hit == BottomRight;
    const bool movesTop = hit == Top || hit == TopLeft || hit == TopRight;
    const bool movesBottom = hit == Bottom || hit == BottomLeft || hit == BottomRight;
    if (movesLeft)
        r.setLeft(r.left() + d.x());
    if (movesRight)
        r.setRight(r.right() + d.x());
    if (movesTop)
        r.setTop(r.top() + d.y());
    if (movesBottom)
        r.setBottom(r.bottom() + d.y());
    const int minW = minimumCaptureSize().width() + 2 * kBand;
    const int minH = minimumCaptureSize().height() + 2 * kBand;
    if (r.width() < minW) {
        if (movesLeft)
            r.setLeft(r.right() - minW + 1);
        else
            r.setRight(r.left() + minW - 1);
    }
    if (r.height() < minH) {
        if (movesTop)
            r.setTop(r.bottom() - minH + 1);
        else
            r.setBottom(r.top() + minH - 1);
    }
    setGeometry(r);
    emit captureRectChanged(captureRect());
}

void LiveScreenOverlay::updateInputMask()
{
    // The ring and the two handles; the inside is click-through (and, without a compositor,
    // not drawn at all).
    QRegion region = QRegion(rect()).subtracted(QRegion(innerRect()));
    region += QRegion(moveHandleRect());
    region += QRegion(stopHandleRect());
    setMask(region);
}

void LiveScreenOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateInputMask();
}

void LiveScreenOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyCaptureExclusion();
    keepOnTop();
}

void LiveScreenOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.setClipRegion(QRegion(rect()).subtracted(QRegion(innerRect())));
    p.fillRect(rect(), kBandBack);
    p.fillRect(rect(), kGreenDim);
    if (isResize(m_hover))
        p.fillRect(edgeBandRect(m_hover), QColor(255, 255, 255, 60));
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreen, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(innerRect().adjusted(-1, -1, 0, 0));

    p.setPen(QPen(kGreen, 6, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    const QRectF m = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double arm = 22, half = 17;
    const QPointF c = m.center();
    p.drawLine(m.topLeft(), m.topLeft() + QPointF(arm, 0));
    p.drawLine(m.topLeft(), m.topLeft() + QPointF(0, arm));
    p.drawLine(m.topRight(), m.topRight() - QPointF(arm, 0));
    p.drawLine(m.topRight(), m.topRight() + QPointF(0, arm));
    p.drawLine(m.bottomLeft(), m.bottomLeft() + QPointF(arm, 0));
    p.drawLine(m.bottomLeft(), m.bottomLeft() - QPointF(0, arm));
    p.drawLine(m.bottomRight(), m.bottomRight() - QPointF(arm, 0));
    p.drawLine(m.bottomRight(), m.bottomRight() - QPointF(0, arm));
    p.drawLine(QPointF(c.x() - half, m.top()), QPointF(c.x() + half, m.top()));
    p.drawLine(QPointF(c.x() - half, m.bottom()), QPointF(c.x() + half, m.bottom()));
    p.drawLine(QPointF(m.left(), c.y() - half), QPointF(m.left(), c.y() + half));
    p.drawLine(QPointF(m.right(), c.y() - half), QPointF(m.right(), c.y() + half));

    const QRect move = moveHandleRect();
    const bool moveHot = m_hover == Move || m_active == Move;
    p.setPen(QPen(kGreen, moveHot ? 2 : 1));
    p.setBrush(QColor(0, 0, 0, moveHot ? 170 : 130));
    p.drawEllipse(move);
    if (!m_moveIcon.isNull()) {
        const QPixmap icon = m_moveIcon.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint mc = move.center();
        p.drawPixmap(mc.x() - icon.width() / 2 + 1, mc.y() - icon.height() / 2 + 1, icon);
    }

    const bool stopHot = m_hover == Stop || m_active == Stop;
    p.setPen(stopHot ? QPen(QColor(255, 255, 255, 220), 2) : QPen(QColor(255, 255, 255, 140), 1));
    p.setBrush(stopHot ? kRed.lighter(115) : kRed);
    p.drawRoundedRect(stopHandleRect(), 4, 4);
}

} // namespace ilo
