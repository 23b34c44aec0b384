#pragma once

// The DMX rows of the chosen group, Corvane or fixture: one row per kinetic item and per LED.
// The editor fills it; the list only draws its rows (dark, with a round marker).

#include <QListWidget>
#include <QStyledItemDelegate>

class CustomItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CustomItemDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class LedListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit LedListWidget(QWidget *parent = nullptr);
    void setupStyle();

public slots:
    void handleSelectionChange();

protected:
    void paintEvent(QPaintEvent *event) override;
};
