#pragma once

// The LED settings panel: edits one LED's position, address and channel colours and can move it
// into another fixture of any group and Corvane ("Auto Spill" into a new Corvane when the target
// is full), or ask the editor to delete it. It changes the model itself, but only through
// editRunner, which the patch editor installs: the change then runs inside one render pause and
// one undo step, and a refused pause changes nothing.

#include "core/model/patch.h"
#include "forms/placement.h"

#include <QHostAddress>
#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>

class GroupsTreeWidget;

namespace Ui {
class LedSettingsWindow;
}

// The place of an LED. Signals and setClickedLedIndexes carry it in the order group, fixture,
// Corvane, LED; the fields are named so that nobody has to remember that order.
struct LedPlace {
    int group = -1;
    int fixture = -1;
    int corvane = -1;
    int led = -1;

    bool isNone() const { return group == -1; }
    bool operator==(const LedPlace &o) const
    {
        return group == o.group && fixture == o.fixture && corvane == o.corvane && led == o.led;
    }
};
Q_DECLARE_METATYPE(LedPlace)

class LedSettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    LedSettingsWindow(GroupsTreeWidget *tree, QList<ilo::Group> *groups, QWidget *parent = nullptr,
                      ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~LedSettingsWindow() override;

    // Runs one model change of the window; false when it was refused (nothing may change).
    std::function<bool(const std::function<void()> &change)> editRunner;
    // The patch's output device type; plain Art-Net holds one universe of 512 channels per
    // Corvane, whatever a fixture's channel limit says. Unset: the fixture's limit alone.
    std::function<int()> outputDevice;
    // The subnet broadcasts every node hears besides 255.255.255.255. Unset: none.
    std::function<QList<QHostAddress>()> adapterBroadcasts;

    // Loads the LED at the place; a place that names no LED (none included) leaves the panel
    // without an LED: no heading, Update disabled, the fields as they were.
    void setClickedLedIndexes(int group, int fixture, int corvane, int led);
    // The panel again as the patch reads now: its LED's values and heading, or no LED when the
    // place names none any more (after the patch was restored by undo or redo).
    void reloadFromPatch();
    // The heading again from the tree rows, as they read now (after the tree rewrote them).
    void refreshHeading();
    LedPlace clickedPlace() const { return m_clicked; }
    // The LED the clicked place names, or null when the patch no longer has it.
    ilo::LED *clickedLed() const;

signals:
    void ledParamsChanged(LedPlace oldLedPos, LedPlace newLedPos);
    void ledRemoveRequested(int grpIndex, int fixIndex, int corIndex, int ledIndex);

private slots:
    void on_cbox_CurrGroup_currentIndexChanged(int index);
    void on_cbox_CurrCorvane_currentIndexChanged(int index);
    void on_cbox_CurrFixture_currentIndexChanged(int index);
    void on_sbox_LedPosX_valueChanged(int value);
    void on_sbox_LedPosY_valueChanged(int value);
    void on_sbox_LedPosZ_valueChanged(int value);
    void on_sbox_CurrentAdd_valueChanged(int value);
    void on_cbox_LedCh_currentIndexChanged(int index);
    void on_btn_Save_clicked();
    void on_btn_RemoveLed_clicked();
    void onChangedCboxChValue(int index);

private:
    void loadLedParams();
    void updateWidgetValues();
    void updateLabel();
    void updateChannelWidgets();
    void updateGroupsComboBox();
    void updateCorvaneComboBox(int group);
    void updateFixtureComboBox(int group, int corvane);
    void LockChannels(int count);
    void updateSaveAccess();
    ilo::Fixture *fixtureAt(int group, int corvane, int fixture) const;
    // Moves the LED into a new Corvane after the target's at the next free address.
    LedPlace autoSpill(ilo::LED led);

    Ui::LedSettingsWindow *ui = nullptr;
    GroupsTreeWidget *m_tree = nullptr;
    QList<ilo::Group> *m_groups = nullptr;
    LedPlace m_clicked;
    int m_targetGroup = 0;
    int m_targetFixture = 0;
    int m_targetCorvane = 0;
    int m_targetAddress = 0;
    std::array<int, ilo::kLedChannelSlots> m_channels{};
    int m_posX = 0;
    int m_posY = 0;
    int m_posZ = 0;
    bool m_loading = false;
};
