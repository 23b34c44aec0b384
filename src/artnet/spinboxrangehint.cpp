/*
 * Watches a spin box and swallows a typed digit that would take its number out of range, showing
 * the range in a tool tip instead. The filter builds the text as it would stand after the
 * keystroke, strips prefix and suffix, and compares the number with the limits. The limits are
 * read from the box each time, so they may change after attaching.
 */
#include "spinboxrangehint.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolTip>

namespace ilo {

SpinBoxRangeHint *SpinBoxRangeHint::attach(QSpinBox *box, const QString &what)
{
    return new SpinBoxRangeHint(box, what);
}

SpinBoxRangeHint::SpinBoxRangeHint(QSpinBox *box, const QString &what)
    : QObject(box), m_box(box), m_what(what)
{
    box->installEventFilter(this);
    refreshToolTip();
}

QString SpinBoxRangeHint::rangeText() const
{
    return tr("%1 goes from %2 to %3.").arg(m_what).arg(m_box->minimum()).arg(m_box->maximum());
}

void SpinBoxRangeHint::refreshToolTip()
{
    m_box->setToolTip(rangeText());
}

bool SpinBoxRangeHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return QObject::eventFilter(watched, event);
    // The event then goes on to the normal handling, which shows the text just refreshed.
    if (event->type() == QEvent::ToolTip)
        refreshToolTip(); // the range may have changed since
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    // Editing keys, letters and shortcuts are left to the box; only a single digit is judged here.
    if (typed.size() != 1 || !typed.at(0).isDigit())
        return QObject::eventFilter(watched, event);

    // The number the box would hold with this digit typed where the cursor is.
    QLineEdit *edit = m_box->findChild<QLineEdit *>();
    if (!edit)
        return QObject::eventFilter(watched, event);
    QString text = edit->text();
    // A digit replaces the selected text. With a range of 0 to 15, typing 6 after "1" makes 16 and
    // is refused, but typing it over a selected "1" makes 6 and passes.
    if (edit->hasSelectedText())
        text.replace(edit->selectionStart(), edit->selectedText().size(), typed);
    else
        text.insert(edit->cursorPosition(), typed);
    if (!m_box->prefix().isEmpty() && text.startsWith(m_box->prefix()))
        text.remove(0, m_box->prefix().size());
    if (!m_box->suffix().isEmpty() && text.endsWith(m_box->suffix()))
        text.chop(m_box->suffix().size());
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Text that does not read as a number is left to the box's own validation.
    if (!ok || (value >= m_box->minimum() && value <= m_box->maximum()))
        return QObject::eventFilter(watched, event);

    refreshToolTip();
    QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), rangeText(), m_box);
    return true;
}

} // namespace ilo

#include "moc_spinboxrangehint.cpp"
