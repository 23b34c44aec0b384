#pragma once

// The layer names down the left side of the playlist timeline, bottom layer lowest, with the
// add-layer row above the top layer.

#include <QStringList>
#include <QWidget>

class TimelineHeader : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineHeader(QWidget *parent = nullptr);

    void setOffsetY(int offset);
    void setTrackHeight(int height);
    void setVirtualHeight(int height);
    void addTrack(const QString &name);
    void insertTrackBeforeLast(const QString &name);
    void clearTracks();
    int getTrackCount() const { return int(m_tracks.size()); }
    int getTrackHeight() const { return m_trackHeight; }
    int virtualHeight() const { return m_virtualHeight; }
    QStringList tracks() const { return m_tracks; }

signals:
    void sigAddLayerRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_offsetY = 0;
    int m_trackHeight = 50;
    int m_virtualHeight = 0;
    QStringList m_tracks;
};
