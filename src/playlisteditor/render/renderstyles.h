/*
 * Keeps Qt style sheets as compile-time character arrays, which callers turn into strings and set
 * on their widgets. Being inline, each array is one object shared by all sources that include it.
 * Every sheet except kLabelInfoStyle names the widget classes it applies to, so it can be set on a
 * widget or on a parent of it. The texts should stay plain ASCII, as they are read with
 * QString::fromLatin1().
 */
#pragma once

// The dark look shared by the render dialog and the render progress window: style sheets with
// the orange accent rgb(240, 130, 32), and the grey information lines both windows show.

class QLabel;
class QWidget;

namespace PlaylistRenderStyle {

// Set on a window, it reaches the child widgets too; the QLabel rule keeps plain labels readable
// on the dark background.
inline constexpr char kWindowStyle[] =
    "QDialog, QMainWindow { background-color: rgb(40, 40, 40); color: white; "
    "font-family: Arial; font-size: 12px; } QLabel { color: white; }";

inline constexpr char kLineEditStyle[] =
    "QLineEdit { background-color: rgb(30, 30, 30); color: rgb(250, 140, 42); font-weight: bold; "
    "border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 5px; } "
    "QLineEdit:disabled { background-color: rgb(50, 50, 50); color: rgb(120, 120, 120); }";

// The list that drops down is a view of its own and needs its own colours. Once the drop-down part
// is styled, Qt no longer draws the native arrow, so the image has to supply it.
inline constexpr char kComboStyle[] =
    "QComboBox { background-color: rgb(30, 30, 30); color: rgb(250, 140, 42); font-weight: bold; "
    "border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px; } "
    "QComboBox:disabled { background-color: rgb(50, 50, 50); color: rgb(120, 120, 120); } "
    "QComboBox QAbstractItemView { background-color: black; color: white; "
    "border: 1px solid rgb(240, 130, 32); selection-background-color: rgb(240, 130, 32); "
    "selection-color: rgb(0, 30, 39); } "
    "QComboBox::drop-down { background-color: rgb(60, 60, 60); width: 20px; border: none; } "
    "QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; "
    "height: 10px; }";

// As with the combo box, styled buttons lose their native arrows, and both images come from the
// program's resources.
inline constexpr char kSpinStyle[] =
    "QSpinBox { background-color: rgb(30, 30, 30); color: rgb(250, 140, 42); font-weight: bold; "
    "border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px; min-width: 90px; } "
    "QSpinBox:disabled { background-color: rgb(50, 50, 50); color: rgb(120, 120, 120); } "
    "QSpinBox::up-button, QSpinBox::down-button { background-color: rgb(60, 60, 60); "
    "width: 16px; border: none; } "
    "QSpinBox::up-button:hover, QSpinBox::down-button:hover { "
    "background-color: rgb(255, 150, 50); } "
    "QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; } "
    "QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; "
    "height: 10px; }";

// Has no selector, so it is meant to be set directly on a label.
inline constexpr char kLabelInfoStyle[] =
    "color: rgb(200, 200, 200); font-weight: bold; font-size: 13px; "
    "background-color: rgb(35, 35, 35); border-radius: 4px; padding: 4px;";

// A checked box is a filled orange square without a tick. The disabled rule must stay last: it
// weighs the same as the checked rule, and the later one wins, so a disabled box is grey even when
// checked.
inline constexpr char kCheckBoxStyle[] =
    "QCheckBox { color: rgb(200, 200, 200); font-weight: bold; font-size: 13px; } "
    "QCheckBox:disabled { color: rgb(100, 100, 100); } "
    "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid rgb(100, 100, 100); "
    "border-radius: 3px; background-color: rgb(30, 30, 30); } "
    "QCheckBox::indicator:checked { background-color: rgb(240, 130, 32); "
    "border: 1px solid rgb(240, 130, 32); } "
    "QCheckBox::indicator:disabled { background-color: rgb(50, 50, 50); "
    "border: 1px solid rgb(80, 80, 80); }";

// A pressed button is normally hovered too, so the pressed rule has to follow the hover rule to
// take effect. Both use the accent colour, with more opacity when pressed.
inline constexpr char kButtonStyle[] =
    "QPushButton { background-color: rgb(60, 60, 60); color: white; font-weight: bold; "
    "font-size: 14px; border: 2px solid rgba(150, 150, 150, 150); border-radius: 5px; "
    "padding: 4px 12px; } QPushButton:hover { background-color: rgba(240, 130, 32, 100); } "
    "QPushButton:pressed { background-color: rgba(240, 130, 32, 200); } "
    "QPushButton:disabled { background-color: rgb(50, 50, 50); color: rgb(120, 120, 120); }";

// The order of hover, pressed and disabled matters here as well.
inline constexpr char kToolButtonStyle[] =
    "QToolButton { background-color: rgb(60, 60, 60); color: white; "
    "border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px; padding: 5px; } "
    "QToolButton:hover { background-color: rgb(80, 80, 80); } "
    "QToolButton:pressed { background-color: rgb(225, 70, 16); } "
    "QToolButton:disabled { background-color: rgb(50, 50, 50); color: rgb(120, 120, 120); }";

// The text settings matter only for a bar that shows its text; the progress window turns that off.
inline constexpr char kProgressStyle[] =
    "QProgressBar { background-color: rgb(30, 30, 30); border: 1px solid rgb(100, 100, 100); "
    "border-radius: 4px; height: 22px; text-align: center; color: white; font-weight: bold; } "
    "QProgressBar::chunk { background-color: rgb(240, 130, 32); border-radius: 3px; }";

// A centred information line (frames, times, duration, rate) in kLabelInfoStyle, named
// `objectName`, owned by `parent`.
QLabel *infoLabel(QWidget *parent, const char *objectName);

} // namespace PlaylistRenderStyle
