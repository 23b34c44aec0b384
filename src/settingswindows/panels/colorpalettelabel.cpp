/*
 * Paints the chosen disc picture and finds the colour under a point by rendering that one pixel of
 * the label, so the result matches the picture as scaled on screen. Press, drag and
 * setFramePosition each move the marker, pick the colour and then ask for a repaint. A left press
 * starts a drag that lasts until the left button is released.
 */
#include "colorpalettelabel.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QString ColorPaletteLabel::imagePath(PaletteType type)
{
    // The order has to match PaletteType, whose value is the index; a value out of range falls
    // back to HSV.
    static const char *const names[kPaletteCount] = {"RGB", "HSV", "HSL", "LAB",
                                                     "CMY", "XYZ", "YCbCr", "YUV"};
    const int index = int(type) >= 0 && int(type) < kPaletteCount ? int(type) : int(HSV);
    return QStringLiteral(":/icons/disc_%1.png").arg(QLatin1String(names[index]));
}

ColorPaletteLabel::ColorPaletteLabel(QWidget *parent) : QLabel(parent)
{
    for (int i = 0; i < kPaletteCount; ++i)
        m_images[size_t(i)] = QImage(imagePath(PaletteType(i)));
    setGeometry(5, 5, 130, 130);
    setPalette(HSV);
}

void ColorPaletteLabel::setPalette(PaletteType type)
{
    m_type = type;
    update();
}

void ColorPaletteLabel::setFramePosition(QPoint &p)
{
    m_markerShown = true;
    m_marker = p;
    pickColorAt(p);
    update();
}

void ColorPaletteLabel::pickColorAt(const QPoint &p)
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A point outside the label leaves this pixel transparent, which becomes black below.
    pixel.fill(Qt::transparent);
    render(&pixel, QPoint(), QRegion(p.x(), p.y(), 1, 1));
    if (pixel.isNull() || !pixel.valid(0, 0))
        return;
    QColor color = pixel.pixelColor(0, 0);
    const QPoint centre = rect().center(); // (64, 64) for the 130-pixel disc
    const double radius = width() / 2.0;
    // At 130 pixels the radius is 65: (129, 64) lies exactly 65 away and keeps its colour, while
    // (0, 0) is about 90.5 away and gives black.
    const double d = std::hypot(p.x() - centre.x(), p.y() - centre.y());
    if (color.alpha() == 0 || d > radius)
        color = QColor(0, 0, 0);
    emit colorSelected(color);
}

void ColorPaletteLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_markerShown = true;
    m_marker = event->position().toPoint();
    pickColorAt(m_marker);
    update();
}

void ColorPaletteLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_marker = event->position().toPoint();
    pickColorAt(m_marker);
    update();
}

void ColorPaletteLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void ColorPaletteLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage &image = m_images[size_t(m_type)];
    if (!image.isNull())
        painter.drawImage(rect(), image);
    if (m_markerShown) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        // Hollow, with its edge 5 pixels from the point, so the marker does not tint the pixel
        // pickColorAt renders at its centre.
        painter.drawRect(QRect(m_marker - QPoint(5, 5), QSize(10, 10)));
    }
}

#include "moc_colorpalettelabel.cpp"
