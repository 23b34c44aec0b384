/*
 * Builds a fixed-size modal form of four number fields with OK and Cancel, all dressed by one
 * style sheet. The constructor does nearly all the work: it makes the fields, lays them out as
 * rows, sets up the buttons and fixes the window's size last. The getters and setters go straight
 * to the fields, which are the only store of the values, so the fields' limits and rounding apply
 * to callers as well as to the user. OK and Cancel only end the dialog with its result; neither
 * resets a field, so typed values stay readable after a Cancel.
 */
#include "offsetresizedialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Same face, size and weight as in kOffsetResizeStyle. Change both together: a font named in a
// style sheet wins over one given with setFont.
QFont dialogFont()
{
    QFont font(QStringLiteral("Arial Rounded MT"), 8);
    font.setBold(true);
    return font;
}

// The okButton selectors match the dynamic property the constructor sets on the OK button, which
// is how OK gets its own colours while Cancel keeps the general button rules.
const char *const kOffsetResizeStyle =
    "QDialog { background-color: rgb(50, 50, 50); border: 2px solid rgba(150, 150, 150, 150); "
    "border-radius: 3px; }"
    "QLabel { background: transparent; color: white; font: bold 8pt \"Arial Rounded MT\"; "
    "padding: 2px 0px; }"
    "QDoubleSpinBox { background-color: rgb(0, 26, 30); color: white; "
    "font: bold 8pt \"Arial Rounded MT\"; border: 1px solid rgb(100, 100, 100); "
    "border-radius: 3px; padding: 4px 6px; }"
    "QDoubleSpinBox:focus { border: 1px solid rgb(240, 130, 32); }"
    "QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { background: black; width: 15px; }"
    "QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { "
    "background: rgb(255, 150, 50); }"
    "QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; "
    "height: 9px; }"
    "QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; "
    "height: 9px; }"
    "QDialogButtonBox QPushButton { background-color: rgb(45, 45, 45); color: white; "
    "font: bold 8pt \"Arial Rounded MT\"; border: 2px solid rgba(150, 150, 150, 120); "
    "border-radius: 5px; padding: 4px 2px; }"
    "QDialogButtonBox QPushButton:hover { background-color: rgba(240, 130, 32, 100); }"
    "QDialogButtonBox QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }"
    "QDialogButtonBox QPushButton[okButton=\"true\"] { background-color: rgb(240, 130, 32); "
    "color: rgb(25, 25, 25); }"
    "QDialogButtonBox QPushButton[okButton=\"true\"]:hover { "
    "background-color: rgb(255, 170, 80); }"
    "QDialogButtonBox QPushButton[okButton=\"true\"]:pressed { "
    "background-color: rgb(220, 110, 20); }";

QDoubleSpinBox *makeSpin(QWidget *parent, const char *name, double minimum, double value)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setFont(dialogFont());
    spin->setFixedSize(90, 26);
    spin->setDecimals(2);
    // The range has to come before the value, because setValue clamps to the range in force. With
    // Qt's default range of 0 to 99.99, a width of 120 would be stored as 99.99 and stay so after
    // the range grew.
    spin->setRange(minimum, 100000.0);
    spin->setValue(value);
    return spin;
}

} // namespace

OffsetResizeDialog::OffsetResizeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Offset / Resize"));
    setModal(true);
    setStyleSheet(QLatin1String(kOffsetResizeStyle));

    xSpin = makeSpin(this, "xSpin", -100000.0, 0.0);
    ySpin = makeSpin(this, "ySpin", -100000.0, 0.0);
    // Positions may be negative, but a size starts at 1, so neither the user nor a setter can make
    // an item of zero or negative extent.
    widthSpin = makeSpin(this, "widthSpin", 1.0, 120.0);
    heightSpin = makeSpin(this, "heightSpin", 1.0, 80.0);

    auto *form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight);
    form->setSpacing(8);
    form->setContentsMargins(15, 15, 15, 15);
    const auto addRow = [this, form](const QString &text, QDoubleSpinBox *spin) {
        auto *label = new QLabel(text, this);
        label->setFont(dialogFont());
        form->addRow(label, spin);
    };
    addRow(QStringLiteral("X Position:"), xSpin);
    addRow(QStringLiteral("Y Position:"), ySpin);
    addRow(QStringLiteral("Width:"), widthSpin);
    addRow(QStringLiteral("Height:"), heightSpin);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setFont(dialogFont());
    if (QLayout *row = buttons->layout()) {
        row->setSpacing(4);
        row->setContentsMargins(0, 0, 0, 0);
    }
    // Both buttons were requested in the box's constructor, so neither pointer is null here.
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setText(tr("OK"));
    // Style sheets match a property when the widget is polished, so it is set before the window is
    // measured and shown; a later change would need a repolish.
    ok->setProperty("okButton", true);
    cancel->setText(tr("Cancel"));
    for (QPushButton *button : {ok, cancel}) {
        button->setFont(dialogFont());
        button->setIcon(QIcon()); // the 57-unit buttons hold their text only
        button->setFixedSize(57, 31);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // 300 by 200, grown where the rows and buttons with their margins need more, so that
    // nothing is clipped or overlaps.
    ensurePolished();
    // Each dimension takes the larger of the two: a layout that needs 320 by 180 gives 320 by 200.
    // This must stay after the last widget is added, or the minimum would miss it.
    setFixedSize(QSize(300, 200).expandedTo(layout->totalMinimumSize()));
}

double OffsetResizeDialog::getXPosition() const
{
    return xSpin->value();
}

double OffsetResizeDialog::getYPosition() const
{
    return ySpin->value();
}

// At least 1 by the field's range, so a caller can divide by it.
double OffsetResizeDialog::getWidth() const
{
    return widthSpin->value();
}

double OffsetResizeDialog::getHeight() const
{
    return heightSpin->value();
}

// Clamped to -100000 to 100000 and rounded to two decimals by the field, so the getter may return
// a slightly different number than was set.
void OffsetResizeDialog::setXPosition(double x)
{
    xSpin->setValue(x);
}

void OffsetResizeDialog::setYPosition(double y)
{
    ySpin->setValue(y);
}

// Values below the field's minimum are raised to it: setWidth(0) stores 1.
void OffsetResizeDialog::setWidth(double width)
{
    widthSpin->setValue(width);
}

void OffsetResizeDialog::setHeight(double height)
{
    heightSpin->setValue(height);
}

#include "moc_offsetresizedialog.cpp"
