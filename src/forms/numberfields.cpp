#include "numberfields.h"

#include "applicationfilter.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

namespace ilo::forms {

namespace {

constexpr const char *kAdoptedProperty = "iloNumberField";
// How long the note of a refused fraction stays.
constexpr int kNoteMs = 6000;

// The one note of a refused fraction, a window of its own owned by the window of the field it
// last spoke of. Its look is its own style sheet, which wins over every style sheet around it:
// a tool tip would mix the colours of the sheets around the field (the main window's blue tip
// text over a panel's dark grey).
class FractionNote : public QLabel
{
public:
    static constexpr Qt::WindowFlags kFlags = Qt::ToolTip | Qt::FramelessWindowHint;

    explicit FractionNote(QWidget *owner) : QLabel(owner, kFlags)
    {
        setObjectName(QStringLiteral("numberFieldNote"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setStyleSheet(QStringLiteral(
            "QLabel#numberFieldNote { color: rgb(255, 255, 255); background-color: rgb(30, 30, 30);"
            " border: 1px solid rgb(240, 130, 32); padding: 4px; }"));
        m_expiry.setSingleShot(true);
        m_expiry.setInterval(kNoteMs);
        QObject::connect(&m_expiry, &QTimer::timeout, this, &QWidget::hide);
    }

    void showBelow(QWidget *field, const QString &text)
    {
        if (parentWidget() != field->window())
            setParent(field->window(), kFlags);
        setText(text);
        adjustSize();
        move(field->mapToGlobal(QPoint(0, field->height())));
        show();
        raise();
        m_expiry.start();
    }

private:
    QTimer m_expiry;
};

QPointer<FractionNote> &fractionNote()
{
    static QPointer<FractionNote> note;
    return note;
}

bool isDecimalMark(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// The part of a field's text that holds the number: what lies between its prefix and suffix.
struct NumberPart {
    int from = 0;
    int to = 0;
};

// The validator every adopted field reads through: the rule first, then the field's own
// validation (the spin box's, or the line edit's QIntValidator or QDoubleValidator).
class TypedNumberValidator : public QValidator
{
public:
    TypedNumberValidator(QWidget *field, const QValidator *own)
        : QValidator(field), m_field(field), m_own(own)
    {
    }

    // Whether the field's text holds a decimal mark in its number part.
    bool holdsFraction(const QString &text) const
    {
        const NumberPart part = numberPart(text);
        const QString point = locale().decimalPoint();
        for (int i = part.from; i < part.to; ++i) {
            if (isDecimalMark(text.at(i)) || QStringView(text).mid(i).startsWith(point))
                return true;
        }
        return false;
    }

    bool wholeNumbers() const
    {
        if (qobject_cast<const QSpinBox *>(m_field))
            return true;
        if (const auto *box = qobject_cast<const QDoubleSpinBox *>(m_field))
            return box->decimals() == 0;
        if (qobject_cast<const QIntValidator *>(m_own))
            return true;
        if (const auto *validator = qobject_cast<const QDoubleValidator *>(m_own))
            return validator->decimals() == 0;
        return false;
    }

    State validate(QString &input, int &pos) const override
    {
        if (!m_field || !m_own)
            return Acceptable;
        if (!specialText().isEmpty() && input == specialText())
            return m_own->validate(input, pos);
        const QLocale shown = locale();
        const QString point = shown.decimalPoint();
        const QString group = shown.groupSeparator();
        const bool otherGroup = !group.isEmpty() && group != QLatin1String(".")
                                && group != QLatin1String(",");
        const NumberPart part = numberPart(input);
        bool fraction = false;
        for (int i = part.from; i < part.to; ++i) {
            if (isDecimalMark(input.at(i))) {
                if (point.size() == 1)
                    input[i] = point.at(0);
                fraction = true;
            } else if (otherGroup && QStringView(input).mid(i).startsWith(group)) {
                return Invalid;
            } else if (QStringView(input).mid(i).startsWith(point)) {
                fraction = true;
            }
        }
        // Shown as typed but never read: the edit's end keeps the whole number read before.
        if (fraction && wholeNumbers())
            return Intermediate;
        const State state = m_own->validate(input, pos);
        if (state == Acceptable && !qobject_cast<const QAbstractSpinBox *>(m_field))
            m_lastAcceptable = input;
        return state;
    }

    void fixup(QString &input) const override
    {
        if (m_own)
            m_own->fixup(input);
    }

    // What a line edit held when its text was last a number it takes.
    QString lastAcceptable() const { return m_lastAcceptable; }

    // The text with the fraction of its number cut off: the prefix, the whole number typed
    // before the first decimal mark ("0" when no digit came before it) and the suffix.
    QString withoutFraction(const QString &text) const
    {
        const NumberPart part = numberPart(text);
        const QString point = locale().decimalPoint();
        int cut = part.to;
        for (int i = part.from; i < part.to; ++i) {
            if (isDecimalMark(text.at(i)) || QStringView(text).mid(i).startsWith(point)) {
                cut = i;
                break;
            }
        }
        QString whole = text.mid(part.from, cut - part.from).trimmed();
        bool digit = false;
        for (const QChar c : std::as_const(whole))
            digit = digit || c.isDigit();
        if (!digit)
            whole = QStringLiteral("0");
        return text.left(part.from) + whole + text.mid(part.to);
    }

private:
    QLocale locale() const
    {
        if (qobject_cast<const QAbstractSpinBox *>(m_field))
            return m_field->locale();
        return m_own ? m_own->locale() : QLocale();
    }

    QString prefix() const
    {
        if (const auto *box = qobject_cast<const QSpinBox *>(m_field))
            return box->prefix();
        if (const auto *box = qobject_cast<const QDoubleSpinBox *>(m_field))
            return box->prefix();
        return {};
    }

    QString suffix() const
    {
        if (const auto *box = qobject_cast<const QSpinBox *>(m_field))
            return box->suffix();
        if (const auto *box = qobject_cast<const QDoubleSpinBox *>(m_field))
            return box->suffix();
        return {};
    }

    QString specialText() const
    {
        if (const auto *box = qobject_cast<const QAbstractSpinBox *>(m_field))
            return box->specialValueText();
        return {};
    }

    NumberPart numberPart(const QString &text) const
    {
        const QString before = prefix();
        const QString after = suffix();
        NumberPart part{0, int(text.size())};
        if (!before.isEmpty() && text.startsWith(before))
            part.from = int(before.size());
        if (!after.isEmpty() && text.endsWith(after) && text.size() - after.size() >= part.from)
            part.to = int(text.size() - after.size());
        return part;
    }

    QPointer<QWidget> m_field;
    QPointer<const QValidator> m_own;
    mutable QString m_lastAcceptable;
};

bool isNumberSpinBox(const QObject *object)
{
    return (qobject_cast<const QSpinBox *>(object) || qobject_cast<const QDoubleSpinBox *>(object))
           && !qobject_cast<const QDateTimeEdit *>(object);
}

// The line edit a field types into: a spin box's own, or the field itself.
QLineEdit *editOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    if (isNumberSpinBox(field))
        return field->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

const TypedNumberValidator *ruleOf(const QWidget *field)
{
    QLineEdit *edit = editOf(const_cast<QWidget *>(field));
    return edit ? dynamic_cast<const TypedNumberValidator *>(edit->validator()) : nullptr;
}

// A line edit whose text is read as a number: it validates through QIntValidator or
// QDoubleValidator. A spin box's own edit is adopted with its box.
bool isNumberLineEdit(const QObject *object)
{
    const auto *edit = qobject_cast<const QLineEdit *>(object);
    if (!edit || isNumberSpinBox(edit->parent()))
        return false;
    const QValidator *validator = edit->validator();
    return qobject_cast<const QIntValidator *>(validator)
           || qobject_cast<const QDoubleValidator *>(validator);
}

// The text a field shows for its value once the edit ended.
QString keptText(QWidget *field)
{
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        return box->text();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    return {};
}

// At the end of an edit that holds a fraction in a whole-number field, one rule for every such
// field, whether it reads its value while it is typed into or only at the end: the fraction is
// cut off and the field reads the whole number typed before the mark as if it had been typed
// so ("30.5" is 30, ",5" is 0); one it does not take (outside its range) leaves the field as a
// whole number out of range leaves it. A tool tip says what it kept, and why.
void refuseFraction(QWidget *field)
{
    const TypedNumberValidator *rule = ruleOf(field);
    if (!rule || !rule->wholeNumbers())
        return;
    QLineEdit *edit = editOf(field);
    if (!edit || !rule->holdsFraction(edit->text()))
        return;
    // Runs before the field's own handling of the key or the focus change, which then reads the
    // whole number.
    QString whole = rule->withoutFraction(edit->text());
    int position = int(whole.size());
    const bool taken = rule->validate(whole, position) == QValidator::Acceptable;
    if (edit == field)
        edit->setText(taken ? whole : rule->lastAcceptable());
    else
        edit->setText(whole);
    // The spin box reads its text after this event; the note names what it kept.
    QTimer::singleShot(0, field, [field = QPointer<QWidget>(field)] {
        if (!field || !field->isVisible())
            return;
        QPointer<FractionNote> &note = fractionNote();
        if (!note)
            note = new FractionNote(field->window());
        note->showBelow(field, NumberFields::wholeNumbersText(keptText(field)));
    });
}

} // namespace

NumberFields::NumberFields(QObject *parent) : QObject(parent) {}

void NumberFields::install()
{
    installApplicationFilter<NumberFields>();
}

bool NumberFields::follows(const QWidget *field)
{
    return field && field->property(kAdoptedProperty).toBool() && ruleOf(field);
}

bool NumberFields::takesWholeNumbers(const QWidget *field)
{
    const TypedNumberValidator *rule = ruleOf(field);
    return rule && rule->wholeNumbers();
}

void NumberFields::adopt(QWidget *field)
{
    if (!field || field->property(kAdoptedProperty).toBool())
        return;
    if (!isNumberSpinBox(field) && !isNumberLineEdit(field))
        return;
    QLineEdit *edit = editOf(field);
    if (!edit || !edit->validator())
        return;
    auto *rule = new TypedNumberValidator(field, edit->validator());
    edit->setValidator(rule);
    field->setProperty(kAdoptedProperty, true);
    // A line edit's text from before counts as the last number it held.
    QString text = edit->text();
    int position = int(text.size());
    rule->validate(text, position);
}

QString NumberFields::wholeNumbersText(const QString &kept)
{
    return tr("Only whole numbers go here; it keeps %1.").arg(kept);
}

QWidget *NumberFields::note()
{
    return fractionNote();
}

QString NumberFields::noteText()
{
    const FractionNote *note = fractionNote();
    return note && note->isVisible() ? note->text() : QString();
}

bool NumberFields::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FocusIn:
        if (watched->isWidgetType() && (isNumberSpinBox(watched) || isNumberLineEdit(watched)))
            adopt(static_cast<QWidget *>(watched));
        break;
    case QEvent::KeyPress: {
        if (FractionNote *note = fractionNote(); note && note->isVisible())
            note->hide();
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched->isWidgetType()
            && watched->property(kAdoptedProperty).toBool())
            refuseFraction(static_cast<QWidget *>(watched));
        break;
    }
    case QEvent::FocusOut:
        if (watched->isWidgetType() && watched->property(kAdoptedProperty).toBool())
            refuseFraction(static_cast<QWidget *>(watched));
        break;
    default:
        break;
    }
    return false;
}

} // namespace ilo::forms

#include "moc_numberfields.cpp"
