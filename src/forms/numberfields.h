#pragma once

// How every number field of the program reads what is typed, whatever the system locale or the
// interface language, held by one filter on the application so that no window can miss it:
//
// - A decimal mark typed as "." or "," is the decimal point: "150.5" and "150,5" are 150.5 in
//   every language. The field shows it as its locale writes a decimal point, so "150,5" typed
//   into an English box reads "150.5" at once.
// - No group separator is read: a "." or "," is never a thousands separator ("1.505" is 1.505,
//   not 1505), and a locale's other group separator (a space, an apostrophe) is refused.
// - A whole-number field (a QSpinBox, a QDoubleSpinBox without decimals, a line edit with a
//   QIntValidator or a QDoubleValidator without decimals) refuses a fraction: "37,5" is not read
//   as 375. The text stays as typed until the edit ends; then the fraction is cut off, the field
//   reads the whole number typed before the mark as if it had been typed so ("37,5" is 37 and
//   ",5" is 0, whether the field reads while it is typed into or only at the end), and a note
//   below the field says that only whole numbers go there and what the field kept.
//
// The filter adopts each QSpinBox and QDoubleSpinBox however it was made (Designer forms, the
// settings windows' row tables, code, item delegates' editors) when it is polished, and each line
// edit that reads its text through a QIntValidator or a QDoubleValidator: the field's validator
// is wrapped by one that applies the rule before the field's own validation, so typing, pasting
// and the value the field reports all go through it. What a field shows follows its locale.
// Date and time edits are left alone. GUI thread only.

#include <QObject>
#include <QString>

class QWidget;

namespace ilo::forms {

class NumberFields : public QObject
{
    Q_OBJECT

public:
    explicit NumberFields(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();

    // Whether the field reads typed numbers by the rule above (it was adopted).
    static bool follows(const QWidget *field);
    // Whether the field takes whole numbers only.
    static bool takesWholeNumbers(const QWidget *field);
    // Adopts a number field now (the filter does it when the field is polished); other widgets
    // are left alone.
    static void adopt(QWidget *field);
    // What a whole-number field's note says when it refused a fraction.
    static QString wholeNumbersText(const QString &kept);
    // The note shown below a field that refused a fraction: a small window of its own with a
    // look of its own (light text on a dark ground, whatever style sheets the field's windows
    // carry), hidden again after a few seconds or at the next key. Null until a note was shown;
    // noteText() is empty while none is shown.
    static QWidget *note();
    static QString noteText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ilo::forms
