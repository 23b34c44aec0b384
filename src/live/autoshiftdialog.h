#pragma once

// "Auto Scene Shifting": the settings of automatic scene shifting, asked by the loop button.
// The dialog only edits a copy; the window stores the result when the dialog is accepted.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;

struct AutoShiftSettings {
    bool enabled = false;
    bool inPeriods = false;
    int seconds = 10;
    int periods = 1;
    bool waitOnEmptyScreens = false;
    bool randomTransition = false;
    int transition = 3;
};

class AutoShiftDialog : public QDialog
{
    Q_OBJECT

public:
    // transitions: the texts the list offers, in transition-number order. With two or more real
    // groups the wait cannot be counted in periods (the groups' periods differ).
    AutoShiftDialog(const AutoShiftSettings &settings, const QStringList &transitions,
                    int realGroups, QWidget *parent = nullptr);

    // The settings as the dialog shows them now.
    AutoShiftSettings settings() const;

    QCheckBox *enableBox() const { return m_enable; }
    QSpinBox *waitSpin() const { return m_wait; }
    QComboBox *unitCombo() const { return m_unit; }
    QCheckBox *waitOnEmptyBox() const { return m_waitOnEmpty; }
    QCheckBox *randomBox() const { return m_random; }
    QListWidget *transitionList() const { return m_transitions; }

private:
    void onUnitChanged(int index);

    AutoShiftSettings m_stored;
    bool m_periodsAllowed = true;
    QCheckBox *m_enable = nullptr;
    QSpinBox *m_wait = nullptr;
    QComboBox *m_unit = nullptr;
    QCheckBox *m_waitOnEmpty = nullptr;
    QCheckBox *m_random = nullptr;
    QListWidget *m_transitions = nullptr;
};
