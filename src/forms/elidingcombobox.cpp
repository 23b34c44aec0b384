/*
 * Shortens the text just before the style draws the closed box: initStyleOption lets the base
 * class fill in the whole entry, then shownText fits it into the width that textRoom measures. The
 * entries themselves are not changed.
 */
#include "forms/elidingcombobox.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace ilo::forms {

ElidingComboBox::ElidingComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        setToolTip(text);
    });
}

QString ElidingComboBox::shownText(const QString &text) const
{
    const int room = textRoom();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    for (const Qt::TextElideMode mode : {Qt::ElideMiddle, Qt::ElideLeft, Qt::ElideRight}) {
        const QString shown = metrics.elidedText(text, mode, room);
        bool alone = true;
        for (int i = 0; i < count() && alone; ++i) {
            const QString other = itemText(i);
            // An entry with the very same text is no clash, since no shortening could tell the two
            // apart.
            alone = other == text || metrics.elidedText(other, mode, room) != shown;
        }
        if (alone)
            return shown;
    }
    // Each way of shortening clashed with another entry, so the middle is left out regardless.
    return metrics.elidedText(text, Qt::ElideMiddle, room);
}

void ElidingComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    option->currentText = shownText(option->currentText);
}

int ElidingComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    // The base version is called by name: this class's override calls shownText, which calls this
    // method again without end.
    QComboBox::initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, this);
    // The label is drawn a pixel in from each side of the field.
    int room = field.width() - 2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

} // namespace ilo::forms

#include "moc_elidingcombobox.cpp"
