#pragma once

// The fixture definition window: the user sets counts, gaps, address order, channels, shape and
// target of a fixture; Add regenerates the fixture's elements and hands a copy to the patch
// editor (addEvent_triggered), or, in edit mode, the replacement of an existing fixture
// (updateEvent_triggered), whose elements are made again only when a field they are made from
// changed or it has none. It never changes the patch itself. Reused for every add and edit.

#include "core/model/patch.h"
#include "forms/roomfortexts.h"

#include <QMainWindow>

#include <optional>

class Core;
class FixturePreviewWindow;
class GroupsTreeWidget;
class LedPatternCreation;

namespace Ui {
class FixtureWindow;
}

class FixtureWindow : public QMainWindow
{
    Q_OBJECT

public:
    FixtureWindow(Core *core, QWidget *parent = nullptr);
    ~FixtureWindow() override;

    void setGroupsTreeWidget(GroupsTreeWidget *tree) { groupsTree = tree; }
    void RefreshTargetCombos();
    void UpdateGroupsComboBox();
    void UpdateCorvaneComboBox(int groupIndex);
    void setSelectedGroupAndCorvane(int group, int corvane);
    // Outside edit mode: sets Channel Start Address to the target Corvane's first channel after
    // the highest one its fixtures use, so that a new fixture does not overlap the others.
    void proposeStartAddress();
    // Item data of the current Target Corvane entry; 0 when the combo is empty.
    int getTargetCorvaneIndex() const;
    // Item data of the current Target Group entry; -1 when the combo is empty.
    int getTargetGroupIndex() const;
    ilo::Fixture getFixtureParams() const { return workingFixture; }
    ilo::Fixture getUpdatedFixtureData();
    bool query_CurrFixtureParamsOK();
    void updateMinimumRadius();
    void refreshPreview();
    void closePreviewWindow();
    void populateUIFromData();
    void updatePatternUIFromData();
    void LockChannels(int count);
    bool isEditMode() const { return editMode; }
    FixturePreviewWindow *preview() const { return previewWindow; }

public slots:
    void openInEditMode(const ilo::Fixture &fixtureData, int grpIndex, int corIndex, int fixIndex);
    void onChangedCboxChValue(int index);

signals:
    void addEvent_triggered(ilo::Fixture newFixture);
    void updateEvent_triggered(int grpIndex, int corIndex, int fixIndex, ilo::Fixture updatedFixture);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_txt_FixtureName_textEdited(const QString &text);
    void on_sbox_CountX_valueChanged(int value);
    void on_sbox_OffsetX_valueChanged(int value);
    void on_sbox_CountY_valueChanged(int value);
    void on_sbox_OffsetY_valueChanged(int value);
    void on_sbox_CountZ_valueChanged(int value);
    void on_sbox_OffsetZ_valueChanged(int value);
    void on_sbox_StartDistZ_valueChanged(int value);
    void on_sbox_CStartAdd_valueChanged(int value);
    void on_cbox_Zpattern_currentIndexChanged(int index);
    void on_cbox_XYpattern_currentIndexChanged(int index);
    void on_chbox_WithSerpentine_clicked(bool checked);
    void on_tab_Kinetic_currentChanged(int index);
    void on_cbox_LedChannel_currentIndexChanged(int index);
    void on_cbox_KineticChannel_currentIndexChanged(int index);
    void on_tabWidgetChannels_currentChanged(int index);
    void on_cbox_KineticRole_currentIndexChanged(int index);
    void on_cbox_ChannelFunction_currentIndexChanged(int index);
    void on_cbox_BitResolution_currentIndexChanged(int index);
    void on_sbox_Radius_valueChanged(int value);
    void on_sbox_StartAngle_valueChanged(int value);
    void on_sbox_EndAngle_valueChanged(int value);
    void on_cbox_TargetGroup_currentTextChanged(const QString &text);
    void on_cbox_TargetGroup_currentIndexChanged(int index);
    void on_btn_Add_clicked();
    void on_btn_AddnClose_clicked();
    void on_btn_Preview_clicked();

private:
    // Room for the texts of the current language: captions apart from their fields, the shape
    // choice apart from the preview button, the buttons at the bottom apart from each other and
    // from the window's edge.
    void giveTextsRoom();
    // The title and the texts of Add and Add and Close for adding or editing, with the buttons
    // laid out again for them (a longer text gets its room, a shorter one gives it back).
    void showModeTexts(const QString &title, const QString &add, const QString &addAndClose);
    // Adding: the same title and texts from construction and after every close.
    void showAddModeTexts();
    void layOutButtons();
    void setShape(int shapeType);
    // An arc holds the radius and the angles its spin boxes show (a box that shows its first
    // value has not told the working copy yet).
    void takeArcFromForm();
    void rebuildChannelTabs(int count);
    bool emitFixture();
    void setPatternPicture(int pattern);

    Ui::FixtureWindow *ui = nullptr;
    Core *core = nullptr;
    GroupsTreeWidget *groupsTree = nullptr;
    LedPatternCreation *patternCreator = nullptr;
    int currentPattern = 0;
    bool withSerpentine = false;
    bool editMode = false;
    // The radius the user typed or the opened fixture brought; the spin box shows it, or the
    // minimum of the arc when that is larger.
    int chosenRadius = 0;
    bool applyingMinimumRadius = false;
    int editGroupIndex = -1;
    int editCorvaneIndex = -1;
    int editFixtureIndex = -1;
    ilo::Fixture workingFixture;
    // The fixture being edited as the window showed it when it opened: while the fields its
    // elements are made from stay as they were, it keeps its own elements (a piece of a cut
    // fixture, LEDs moved, deleted or readdressed one by one); one without elements gets them.
    std::optional<ilo::Fixture> openedForEdit;
    FixturePreviewWindow *previewWindow = nullptr;
    ilo::forms::ButtonRowRoom buttonRow;
    int buttonRowGrowth = 0; // pixels the window grew by for a button row on two lines
};
