#pragma once

// The colour disc of the colour panel: one of eight disc pictures (one per colour space) drawn
// over the whole 130 x 130 label, a square marker at the last picked point, and the colour under
// a press, drag or set position reported through colorSelected. Points outside the disc (or on a
// transparent pixel) give black.

#include <QImage>
#include <QLabel>
#include <QPoint>

#include <array>

class ColorPaletteLabel : public QLabel
{
    Q_OBJECT

public:
    enum PaletteType { RGB = 0, HSV, HSL, LAB, CMY, XYZ, YCbCr, YUV };
    static constexpr int kPaletteCount = 8;

    explicit ColorPaletteLabel(QWidget *parent = nullptr);

    // Stores the palette type and repaints. (Hides QWidget::setPalette(const QPalette &).)
    void setPalette(PaletteType type);
    PaletteType paletteType() const { return m_type; }
    // Shows the marker at p, picks the colour there and repaints.
    void setFramePosition(QPoint &p);
    void pickColorAt(const QPoint &p);

    bool markerShown() const { return m_markerShown; }
    QPoint markerPosition() const { return m_marker; }
    // The resource path of a palette type's disc picture.
    static QString imagePath(PaletteType type);

signals:
    void colorSelected(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PaletteType m_type = HSV;
    std::array<QImage, kPaletteCount> m_images;
    bool m_markerShown = false;
    QPoint m_marker;
    bool m_dragging = false;
};
