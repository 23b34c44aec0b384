#pragma once

// The time ruler above the playlist timeline: ticks and labels at the current scale, the play
// cursor, and scrubbing with snapping to block edges and to whole ticks.

#include "laidouttexts.h"

#include <QList>
#include <QWidget>

class TimelineRuler : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineRuler(QWidget *parent = nullptr);

    void setScale(double pixelsPerSecond);
    double getScale() const { return m_scale; }
    void setOffset(int offset);
    int offset() const { return m_offset; }
    void setCursorPos(double seconds);
    double getCursorPos() const { return m_cursor; }
    void setSnapTimes(const QList<double> &seconds) { m_snapTimes = seconds; }
    QList<double> snapTimes() const { return m_snapTimes; }
    bool isSnapped() const { return m_snapped; }

    // Seconds between labelled ticks at a scale: 1, 5 or 10.
    static double majorInterval(double pixelsPerSecond);

signals:
    void cursorPositionChanged(double seconds);
    void cursorSnapChanged(bool snapped, double seconds);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void scrubTo(double x, bool shift);
    // The part of the ruler the play cursor covers at `seconds` (empty when out of sight).
    QRect cursorStrip(double seconds) const;

    double m_scale = 50.0;
    int m_offset = 0;
    int m_majorTickLength = 10;
    double m_cursor = 0.0;
    QList<double> m_snapTimes;
    bool m_snapped = false;
    LaidOutTexts m_labels;
};
