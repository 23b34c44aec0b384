/*
 * Supplies the Qt style rules of the settings windows as separate blocks, one per kind of control,
 * and joins a chosen selection into one sheet. A window concatenates the blocks it needs and
 * passes the list to composeStyleSheet(), which keeps their order. That order matters, because
 * between equally specific selectors Qt lets the later rule win.
 */
#include "stylesheet.h"

namespace ilo::settingswindows {

// The title rule stands before the general QLabel rule and still wins, because an id selector is
// more specific. It applies only to a label whose object name is titleLabel, and the background
// only to a widget named scrollAreaContentWidget.
QStringList baseRules()
{
    return {
        QStringLiteral("QMainWindow, QWidget#scrollAreaContentWidget { background-color: rgba(40, 40, 40, 255); }"),
        QStringLiteral("QScrollArea { border: none; background: transparent; }"),
        QStringLiteral("QScrollBar:vertical { background: rgba(10,10,10,255); border: 1px solid gray; border-radius: 3px; width: 16px; margin: 0; }"),
        QStringLiteral("QScrollBar::handle:vertical { background-color: rgba(240,130,42,255); min-height: 20px; border-radius: 3px; }"),
        QStringLiteral("QLabel#titleLabel { color: rgb(240, 130, 32); background: transparent; font-size: 13pt; font-weight: bold; qproperty-alignment: 'AlignLeft'; }"),
        QStringLiteral("QLabel { background: transparent; color: white; font-weight: bold; }"),
    };
}

// A type selector also matches subclasses, so QSpinBox and QDoubleSpinBox are both covered. The
// inner line edit has a descendant selector, which outranks a plain QLineEdit rule elsewhere in
// the sheet. Its right padding of 19px clears the buttons, which take 15px plus an offset of 1px.
QStringList spinBoxRules()
{
    return {
        QStringLiteral("QAbstractSpinBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; min-height: 20px; min-width: 75px; }"),
        QStringLiteral("QAbstractSpinBox QLineEdit { background-color: transparent; color: rgb(250, 140, 42); padding-right: 19px; alignment: AlignRight; }"),
        QStringLiteral("QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { background: rgb(0,0,0); border: none; width: 15px; border-radius: 2px; subcontrol-origin: border; }"),
        QStringLiteral("QAbstractSpinBox::up-button { subcontrol-position: top right; right: 1px; top: 1px; }"),
        QStringLiteral("QAbstractSpinBox::down-button { subcontrol-position: bottom right; right: 1px; bottom: 1px; }"),
        QStringLiteral("QAbstractSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }"),
        QStringLiteral("QAbstractSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }"),
        QStringLiteral("QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background: rgb(255, 150, 50); }"),
    };
}

QStringList checkBoxRules()
{
    return {
        QStringLiteral("QCheckBox { background: transparent; color: white; spacing: 5px; font-weight: bold; }"),
        QStringLiteral("QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }"),
        QStringLiteral("QCheckBox::indicator:unchecked { background: rgb(0, 26, 30); }"),
        QStringLiteral("QCheckBox::indicator:checked { background: rgb(245, 130, 32); }"),
    };
}

// Pressed has to follow hover: a button held down under the pointer is in both states, and the
// later rule decides the background.
QStringList buttonRules()
{
    return {
        QStringLiteral("QPushButton { background: rgb(0, 26, 30); color: rgb(240, 130, 32); border: 1px solid rgb(100, 100, 100); border-radius: 3px; font-weight: bold; padding: 2px; min-height: 22px; }"),
        QStringLiteral("QPushButton:hover { background: rgba(240, 130, 32, 50); }"),
        QStringLiteral("QPushButton:pressed { background: rgba(240, 130, 32, 100); }"),
    };
}

// The groove is 4px high and the handle 12px, so the negative margins let the handle reach beyond
// the groove. The part before the handle is painted orange, while the part after it is transparent
// and shows the groove's gradient. Only horizontal sliders are covered.
QStringList sliderRules()
{
    return {
        QStringLiteral("QSlider { background: transparent; }"),
        QStringLiteral("QSlider::groove:horizontal { height: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }"),
        QStringLiteral("QSlider::sub-page:horizontal { background: rgb(240, 130, 32); border: none; }"),
        QStringLiteral("QSlider::add-page:horizontal { background: transparent; border: none; }"),
        QStringLiteral("QSlider::handle:horizontal { width: 30px; height: 12px; margin-top: -6px; margin-bottom: -6px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }"),
        QStringLiteral("QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }"),
    };
}

// Uses the same selectors as the combo box rules of the Sliding Text window, so a sheet should
// take one set or the other; together they would mix property by property.
QStringList comboBoxRules()
{
    return {
        QStringLiteral("QComboBox { background: rgb(0, 0, 0); color: rgb(255, 255, 255); font-weight: bold; border: 1px solid rgb(240, 130, 32); border-radius: 3px; padding: 3px; }"),
        QStringLiteral("QComboBox QAbstractItemView { background: rgb(0, 0, 0); color: rgb(255, 255, 255); border: 1px solid rgb(240, 130, 32); border-radius: 5px; }"),
        QStringLiteral("QComboBox QAbstractItemView::item:selected { background: rgb(240, 130, 32); color: rgb(0, 30, 39); }"),
        QStringLiteral("QComboBox::drop-down { background: rgb(0, 50, 59); border: none; width: 16px; border-radius: 3px; }"),
        QStringLiteral("QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }"),
    };
}

// An alternative to buttonRules() with the same selectors. If both were listed with this one last,
// properties it does not set, such as the minimum height of 22px, would remain from the other.
QStringList tealButtonRules()
{
    return {
        QStringLiteral("QPushButton { background-color: rgb(0, 50, 59); color: white; border: 1px solid rgb(240, 130, 32); border-radius: 3px; padding: 5px; font-weight: bold; }"),
        QStringLiteral("QPushButton:hover { background-color: rgb(0, 70, 80); }"),
        QStringLiteral("QPushButton:pressed { background-color: rgb(240, 130, 32); color: black; }"),
    };
}

// Puts each rule on its own line, indented by eight spaces, and ends with four spaces. An empty
// list gives just a line break and those four spaces. The white space between rules has no effect
// on the styling.
QString composeStyleSheet(const QStringList &rules)
{
    QString sheet = QStringLiteral("\n");
    for (const QString &rule : rules)
        sheet += QStringLiteral("        ") + rule + QLatin1Char('\n');
    sheet += QStringLiteral("    ");
    return sheet;
}

} // namespace ilo::settingswindows
