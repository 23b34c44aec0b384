/*
 * Holds the set-up, layout, painting and input mask shared by overlay windows that consist of a
 * ring and a control strip. A window is prepared once, laid out for each new ring, then masked and
 * painted from the resulting FrameLayout. The functions keep no state of their own: the caller
 * owns the layout, and the painters leave their last pen and brush set.
 */
#include "overlayframe.h"

#include <QColor>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace ilo {

namespace {

const QColor kFrameGreen(0, 230, 80, 255);
const QColor kGreenDim(0, 200, 70, 90);
const QColor kBandBack(0, 0, 0, 120);
const QColor kBandLit(255, 255, 255, 60);

} // namespace

void prepareOverlayWidget(QWidget &widget)
{
    widget.setAttribute(Qt::WA_TranslucentBackground);
    widget.setAttribute(Qt::WA_NoSystemBackground);
    // Together with the missing focus policy this keeps the keyboard with the program the user is
    // working in. The two close attributes below leave the widget's lifetime to its owner and keep
    // its closing from ending the application.
    widget.setAttribute(Qt::WA_ShowWithoutActivating);
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    widget.setAttribute(Qt::WA_QuitOnClose, false);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setMouseTracking(true);
}

// Draws two arms at each corner and a mark of twice halfMark at the middle of each side, with the
// pen the caller has set.
void drawFrameBrackets(QPainter &p, const QRectF &r, double arm, double halfMark)
{
    p.drawLine(r.topLeft(), r.topLeft() + QPointF(arm, 0));
    p.drawLine(r.topLeft(), r.topLeft() + QPointF(0, arm));
    p.drawLine(r.topRight(), r.topRight() - QPointF(arm, 0));
    p.drawLine(r.topRight(), r.topRight() + QPointF(0, arm));
    p.drawLine(r.bottomLeft(), r.bottomLeft() + QPointF(arm, 0));
    p.drawLine(r.bottomLeft(), r.bottomLeft() - QPointF(0, arm));
    p.drawLine(r.bottomRight(), r.bottomRight() - QPointF(arm, 0));
    p.drawLine(r.bottomRight(), r.bottomRight() - QPointF(0, arm));
    const QPointF c = r.center();
    p.drawLine(QPointF(c.x() - halfMark, r.top()), QPointF(c.x() + halfMark, r.top()));
    p.drawLine(QPointF(c.x() - halfMark, r.bottom()), QPointF(c.x() + halfMark, r.bottom()));
    p.drawLine(QPointF(r.left(), c.y() - halfMark), QPointF(r.left(), c.y() + halfMark));
    p.drawLine(QPointF(r.right(), c.y() - halfMark), QPointF(r.right(), c.y() + halfMark));
}

bool layOutOverlay(QWidget &window, FrameLayout &layout, const QRect &ring, const QSize &stripSize,
                   bool byUser)
{
    const FrameLayout next = FrameLayout::onScreen(ring, stripSize);
    // Refuses only a user's step from a layout that fits to one that does not. A first layout, or
    // one that already does not fit, passes, so such a frame can still be dragged back.
    if (byUser && !next.fits && layout.fits && !layout.ring.isNull())
        return false;
    // Stored before the geometry is set, because setGeometry() can deliver a resize event at once
    // and its handler reads the layout.
    layout = next;
    window.setGeometry(next.window);
    return true;
}

void clearOverlay(QPainter &p, const QRect &window)
{
    // Source mode overwrites the old pixels along with their alpha; blending a transparent colour
    // over them would change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(window, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void paintControlStrip(QPainter &p, const QRect &strip)
{
    if (strip.isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBandBack);
    p.drawRect(strip);
    p.setBrush(kGreenDim);
    p.drawRect(strip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrameGreen, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Half a pixel inwards centres the 1-pixel line on the outermost pixels: a 78-pixel strip gets
    // its lines at 0.5 and 77.5.
    p.drawRect(QRectF(strip).adjusted(0.5, 0.5, -0.5, -0.5));
}

void paintOverlayFrame(QPainter &p, const QRect &window, const QRect &inner, const QRect &litBand)
{
    p.setRenderHint(QPainter::Antialiasing);
    clearOverlay(p, window);

    // Keeps the translucent fills off the inner area. Here window is the rectangle of the ring,
    // which LiveScreenOverlay passes, not the whole widget.
    p.setClipRegion(QRegion(window).subtracted(QRegion(inner)));
    p.fillRect(window, kBandBack);
    p.fillRect(window, kGreenDim);
    if (!litBand.isEmpty())
        p.fillRect(litBand, kBandLit);
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrameGreen, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(inner.adjusted(-1, -1, 0, 0));

    p.setPen(QPen(kFrameGreen, 6, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    // Inset by 4, the 6-pixel pen covers 1 to 7 of an 8-pixel band and leaves one pixel free on
    // each side.
    drawFrameBrackets(p, QRectF(window).adjusted(4, 4, -4, -4), 22, 17);
}

// What lies outside the mask is neither shown nor clickable. Taking inner out of the ring opens
// the middle; the strip is added afterwards.
void maskOverlayToFrame(QWidget &window, const FrameLayout &layout, const QRect &inner)
{
    QRegion region = QRegion(layout.ring).subtracted(QRegion(inner));
    region += QRegion(layout.strip);
    window.setMask(region);
}

} // namespace ilo
