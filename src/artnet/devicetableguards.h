#pragma once

// Event guards of the device lists: the wheel over a cell's combo or spin box scrolls the list
// instead of changing the value, and a drag on a list neither moves the selection nor stops at
// the edges (it scrolls while the pointer rests near the top or bottom).

#include <QObject>
#include <QPointer>

class QTableWidget;
class QTimer;

class CellWheelGuard : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CellWheelGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class DeviceTableMouseGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr int kEdgeZone = 24;
    static constexpr int kScrollIntervalMs = 60;

    // Installs itself on the list's viewport; the list is its parent.
    explicit DeviceTableMouseGuard(QTableWidget *list);
    ~DeviceTableMouseGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stop();
    void onTick();

    QPointer<QTableWidget> m_list;
    QTimer *m_timer = nullptr;
    int m_direction = 0;
    bool m_armed = false;
};
