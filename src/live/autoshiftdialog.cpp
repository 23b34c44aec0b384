/*
 * Lets the operator edit a copy of the auto shift settings. The constructor fills the widgets from
 * the settings it is given and keeps that copy in m_stored; settings() overlays the widgets'
 * current state on it and returns the result. One spin box serves both wait units, so
 * onUnitChanged gives it the range, suffix and stored value of the chosen unit. With two or more
 * real groups the period unit is locked, both in the combo box and in settings().
 */
#include "autoshiftdialog.h"

#include "forms/roomfortexts.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows of the unit box. They must match the order in which the constructor adds "Seconds" and
// "Periods", because both the slot and settings() tell the units apart by row alone.
constexpr int kSecondsIndex = 0;
constexpr int kPeriodsIndex = 1;

const char *const kStyle = R"(
QDialog { background-color: rgb(40, 40, 40); }
QLabel, QCheckBox { color: white; font-family: "Arial Rounded MT"; font-size: 9pt; font-weight: bold; }
QCheckBox::indicator { width: 20px; height: 20px; border: 2px solid rgba(240, 130, 32, 255); border-radius: 4px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }
QSpinBox, QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold;
    border: 1px solid rgb(105, 105, 105); border-radius: 4px; padding: 2px 4px; }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); }
QListWidget { background-color: black; color: white; font-weight: bold;
    border: 2px solid rgba(240, 130, 32, 255); }
QListWidget::item:selected { background-color: rgb(245, 130, 32); color: rgb(0, 30, 39); }
QPushButton { background-color: rgb(45, 45, 45); color: white; border: 2px solid rgba(150, 150, 150, 120);
    border-radius: 5px; padding: 4px 12px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }
QGroupBox { border: 2px solid rgb(105, 105, 105); border-radius: 5px; margin-top: 10px; }
QGroupBox::title { color: rgb(245, 130, 32); font-weight: bold; subcontrol-origin: margin; left: 8px; }
)";

} // namespace

AutoShiftDialog::AutoShiftDialog(const AutoShiftSettings &settings, const QStringList &transitions,
                                 int realGroups, QWidget *parent)
    : QDialog(parent), m_stored(settings), m_periodsAllowed(realGroups < 2)
{
    setWindowTitle(tr("Auto Scene Shifting"));
    setFixedSize(320, 470);
    ilo::forms::keepTitleWhole(this); // wider where the title needs it
    setStyleSheet(QString::fromUtf8(kStyle));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    m_enable = new QCheckBox(tr("Enable Auto Shifting"), this);
    m_enable->setObjectName(QStringLiteral("autoShiftEnable"));
    m_enable->setChecked(settings.enabled);
    layout->addWidget(m_enable);

    auto *timing = new QGroupBox(tr("Timing"), this);
    auto *timingLayout = new QVBoxLayout(timing);
    timingLayout->setContentsMargins(8, 8, 8, 8);
    timingLayout->setSpacing(4);
    timingLayout->addWidget(new QLabel(tr("Wait time per block:"), timing));
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    m_wait = new QSpinBox(timing);
    m_wait->setObjectName(QStringLiteral("autoShiftWait"));
    m_unit = new QComboBox(timing);
    m_unit->setObjectName(QStringLiteral("autoShiftUnit"));
    m_unit->addItems({tr("Seconds"), tr("Periods")});
    m_unit->setToolTip(tr("Periods: each screen plays its animation for N periods before shifting"));
    row->addWidget(m_wait, 1);
    row->addWidget(m_unit);
    timingLayout->addLayout(row);
    m_waitOnEmpty = new QCheckBox(tr("Wait on Empty Screens"), timing);
    m_waitOnEmpty->setObjectName(QStringLiteral("autoShiftWaitOnEmpty"));
    m_waitOnEmpty->setChecked(settings.waitOnEmptyScreens);
    timingLayout->addWidget(m_waitOnEmpty);
    layout->addWidget(timing);

    auto *effect = new QGroupBox(tr("Transition Effect"), this);
    auto *effectLayout = new QVBoxLayout(effect);
    effectLayout->setContentsMargins(8, 8, 8, 8);
    m_random = new QCheckBox(tr("Random Transition"), effect);
    m_random->setObjectName(QStringLiteral("autoShiftRandom"));
    m_random->setToolTip(tr("Apply a randomly selected transition effect on every shift"));
    m_random->setChecked(settings.randomTransition);
    effectLayout->addWidget(m_random);
    m_transitions = new QListWidget(effect);
    m_transitions->setObjectName(QStringLiteral("autoShiftTransitions"));
    m_transitions->addItems(transitions);
    // An empty list has no valid row, and std::clamp needs an upper bound that is not below the
    // lower one. Otherwise an out-of-range number lands on the nearest row: 40 with 12 entries
    // selects row 11.
    if (m_transitions->count() > 0)
        m_transitions->setCurrentRow(std::clamp(settings.transition, 0, m_transitions->count() - 1));
    // The connection below reacts only to later toggles, so the initial state has to be set by
    // hand.
    m_transitions->setEnabled(!settings.randomTransition);
    connect(m_random, &QCheckBox::toggled, m_transitions, &QWidget::setDisabled);
    effectLayout->addWidget(m_transitions);
    layout->addWidget(effect, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    if (!m_periodsAllowed) {
        const QString why =
            tr("\"Periods\" needs a patch with a single group: this patch has %1 groups, and "
               "waiting by periods would break the synchronisation between them. Wait in seconds, "
               "or use a patch with one group.")
                .arg(realGroups);
        // Single items can be disabled only through the model. A combo box uses a
        // QStandardItemModel by default; the cast is checked, and settings() tests
        // m_periodsAllowed again, so the lock on the result does not depend on this cast.
        if (auto *model = qobject_cast<QStandardItemModel *>(m_unit->model())) {
            if (QStandardItem *item = model->item(kPeriodsIndex)) {
                item->setEnabled(false);
                item->setForeground(QColor(105, 105, 105));
                item->setToolTip(why);
            }
        }
        // Said on the box as well, where the pointer rests when the item cannot be chosen.
        m_unit->setToolTip(why + QStringLiteral("\n\n") + m_unit->toolTip());
    }
    // Settings stored in periods open in seconds when the patch has several groups. The stored
    // period count is not lost: settings() hands it back unchanged.
    m_unit->setCurrentIndex(settings.inPeriods && m_periodsAllowed ? kPeriodsIndex : kSecondsIndex);
    // Connected after the index is set, so the slot does not run twice. The direct call below is
    // needed because row 0 is already current once the items are added, and choosing it again
    // emits no signal.
    connect(m_unit, &QComboBox::currentIndexChanged, this, &AutoShiftDialog::onUnitChanged);
    onUnitChanged(m_unit->currentIndex());
}

// Loads the spin box for the unit at index, taking the value from m_stored.
void AutoShiftDialog::onUnitChanged(int index)
{
    // Changing the range can clamp the old value and emit valueChanged with a number nobody
    // entered. The blocker keeps such steps from listeners until the function returns.
    const QSignalBlocker block(m_wait);
    if (index == kPeriodsIndex) {
        m_wait->setRange(1, 1000);
        m_wait->setSuffix(tr(" period(s)"));
        m_wait->setValue(m_stored.periods);
        // Disabling leaves the check mark as it is, so settings() still returns the choice while
        // periods are selected.
        m_waitOnEmpty->setEnabled(false);
        m_waitOnEmpty->setStyleSheet(QStringLiteral("color: rgb(100, 100, 100);"));
    } else {
        // The range must come before the value: under the period range of 1 to 1000, a stored wait
        // of 3000 s would be cut to 1000.
        m_wait->setRange(1, 3600);
        m_wait->setSuffix(QStringLiteral(" s"));
        m_wait->setValue(m_stored.seconds);
        m_waitOnEmpty->setEnabled(true);
        m_waitOnEmpty->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    }
}

AutoShiftSettings AutoShiftDialog::settings() const
{
    // Starting from the stored copy preserves the unit that is not shown. With 10 s and 4 periods
    // stored and the box showing 6 periods, the result holds 10 s and 6 periods.
    AutoShiftSettings s = m_stored;
    s.enabled = m_enable->isChecked();
    s.inPeriods = m_periodsAllowed && m_unit->currentIndex() == kPeriodsIndex;
    if (s.inPeriods)
        s.periods = m_wait->value();
    else
        s.seconds = m_wait->value();
    s.randomTransition = m_random->isChecked();
    // currentRow() is -1 when no row is current, as in an empty list; that becomes transition 0.
    s.transition = std::max(0, m_transitions->currentRow());
    s.waitOnEmptyScreens = m_waitOnEmpty->isChecked();
    return s;
}

#include "moc_autoshiftdialog.cpp"
