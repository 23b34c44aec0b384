#pragma once

// Drives the controls of a settings window as a user does: typing into spin boxes, End/Home on
// sliders and combo boxes, clicks on check boxes.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <optional>

namespace controldriver {

// The bound controls of a window: every widget that carries the field scale property.
inline QList<QWidget *> boundControls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->property("fieldPerUnit").isValid())
            out << w;
    }
    return out;
}

// The control's value as its field should hold it (before the field's scale).
inline double value(QWidget *w)
{
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->value();
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        return d->value();
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->isChecked() ? 1.0 : 0.0;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentData().isValid() ? c->currentData().toDouble() : c->currentIndex();
    if (auto *s = qobject_cast<QSlider *>(w))
        return s->value();
    return 0.0;
}

inline QLocale plainLocale(const QWidget *w)
{
    QLocale locale = w->locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

inline void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Moves the control to the boundary farther from its value (its maximum, or its minimum when it
// already stands at the maximum); a check box is clicked.
inline void driveToBoundary(QWidget *w)
{
    if (auto *s = qobject_cast<QSpinBox *>(w)) {
        const int target = s->value() == s->maximum() ? s->minimum() : s->maximum();
        typeInto(s, plainLocale(s).toString(target));
    } else if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
        const double target = d->value() == d->maximum() ? d->minimum() : d->maximum();
        typeInto(d, plainLocale(d).toString(target, 'f', d->decimals()));
    } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center() - QPoint(c->width() / 2 - 8, 0));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        QTest::keyClick(c, c->currentIndex() == c->count() - 1 ? Qt::Key_Home : Qt::Key_End);
    } else if (auto *s = qobject_cast<QSlider *>(w)) {
        QTest::keyClick(s, s->value() == s->maximum() ? Qt::Key_Home : Qt::Key_End);
    }
}

} // namespace controldriver
