/*
 * Draws a single-selection list whose rows come from a custom delegate. The delegate fixes the row
 * height and paints background, marker and text, with marker and text colours picked from the
 * selection state. The widget strokes a rounded frame first, then lets the base class paint the
 * rows over it.
 */
#include "ledlistwidget.h"

#include <QPainter>

void CustomItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(r, QColor(60, 60, 60));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(240, 130, 32), 1));
    painter->setBrush(selected ? QColor(240, 130, 32) : QColor(80, 80, 80));
    // The marker spans left + 3 to left + 17, so text starting at left + 20 clears it by 3 pixels.
    painter->drawEllipse(QPointF(r.left() + 10, r.center().y() + 0.5), 7, 7);
    QFont font(QStringLiteral("Arial Rounded MT Bold"), 9);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    painter->setFont(font);
    painter->setPen(selected ? QColor(240, 130, 32) : QColor(Qt::white));
    painter->drawText(r.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize CustomItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, 20);
}

LedListWidget::LedListWidget(QWidget *parent) : QListWidget(parent)
{
    // The view does not own its delegate; the parent passed here gets it deleted with the list.
    setItemDelegate(new CustomItemDelegate(this));
    setGeometry(985, 90, 291, 350);
    setDragEnabled(false);
    setAcceptDrops(false);
    setupStyle();
    connect(this, &QListWidget::itemSelectionChanged, this, &LedListWidget::handleSelectionChange);
}

void LedListWidget::setupStyle()
{
    setDragDropMode(NoDragDrop);
    setSelectionMode(SingleSelection);
    setSpacing(0);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
}

void LedListWidget::handleSelectionChange()
{
    viewport()->update();
}

void LedListWidget::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before the base class opens its own, because a widget
        // takes only one active painter at a time.
        QPainter painter(viewport());
        painter.fillRect(QRect(0, 0, width(), height()), QColor(0, 0, 0, 0));
        painter.setPen(QPen(QColor(150, 150, 150, 150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 3, 3);
    }
    QListWidget::paintEvent(event);
}

#include "moc_ledlistwidget.cpp"
