/*
 * Draws layer names as rows stacked upward from a common base line, and turns a press on the free
 * row above them into a request signal. Painting and hit testing both derive that base from
 * m_virtualHeight minus m_offsetY, so the two formulas must change together. The setters only
 * store a value and schedule a repaint. The press adds no name itself; whoever receives the signal
 * has to do that.
 */
#include "timelineheader.h"

#include <QMouseEvent>
#include <QPainter>

TimelineHeader::TimelineHeader(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(200);
    setStyleSheet(QStringLiteral("background-color: #333333; border-right: 1px solid #111;"));
}

void TimelineHeader::setOffsetY(int offset)
{
    m_offsetY = offset;
    update();
}

void TimelineHeader::setTrackHeight(int height)
{
    m_trackHeight = height;
    update();
}

void TimelineHeader::setVirtualHeight(int height)
{
    m_virtualHeight = height;
    update();
}

void TimelineHeader::addTrack(const QString &name)
{
    m_tracks.append(name);
    update();
}

void TimelineHeader::insertTrackBeforeLast(const QString &name)
{
    // From A, B, C, inserting X gives A, B, X, C: the last name keeps its place as the top row.
    if (m_tracks.isEmpty())
        m_tracks.append(name);
    else
        m_tracks.insert(m_tracks.size() - 1, name);
    update();
}

void TimelineHeader::clearTracks()
{
    m_tracks.clear();
    update();
}

void TimelineHeader::mousePressEvent(QMouseEvent *event)
{
    if (m_trackHeight <= 0)
        return;
    // Rows count from the bottom: with a virtual height of 300, offset 0 and rows of 50, a press
    // at y 120 gives 180 / 50 = 3, the add row when three tracks exist.
    const int row = (m_virtualHeight - m_offsetY - int(event->position().y())) / m_trackHeight;
    if (row == m_tracks.size())
        emit sigAddLayerRequested();
}

void TimelineHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(51, 51, 51));
    const int base = m_virtualHeight - m_offsetY;
    const int h = m_trackHeight;
    for (int i = 0; i < m_tracks.size(); ++i) {
        const int top = base - (i + 1) * h;
        // Rows wholly above or below the widget are skipped.
        if (top + h < 0 || top > height())
            continue;
        p.fillRect(QRect(0, top + 1, width(), h - 2), QColor(65, 65, 65));
        p.setPen(QColor(30, 30, 30));
        p.drawLine(0, top + h, width(), top + h);
        p.setPen(Qt::white);
        p.drawText(QRect(10, top, width() - 10, h), Qt::AlignLeft | Qt::AlignVCenter,
                   m_tracks.at(i));
    }
    const int addTop = base - (int(m_tracks.size()) + 1) * h;
    if (addTop < height() && addTop + h > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRect slot = QRect(0, addTop, width(), h).adjusted(5, 5, -5, -5);
        p.setBrush(QColor(45, 75, 45));
        p.setPen(QPen(QColor(100, 200, 100), 1, Qt::DashLine));
        p.drawRoundedRect(slot, 4, 4);
        p.setPen(QColor(150, 255, 150));
        p.drawText(slot, Qt::AlignCenter, tr("+ Add New Layer"));
    }
}

#include "moc_timelineheader.cpp"
