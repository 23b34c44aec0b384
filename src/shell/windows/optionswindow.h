#pragma once

// The "Options" dialog: a tree of categories on the left, one page per entry on the right. The
// category "Patch" has the pages "Patch AutoSave" and "Corvane Channel Limit", the category
// "Network" the page "Remote Control (OSC)". Every change is written through AppOptions at once;
// there is only a Close button.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTime;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class OptionsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsWindow(QWidget *parent = nullptr);
    ~OptionsWindow() override;

    // The patch editor's last recovery checkpoint; an empty path means none.
    void setPatchAutosaveCheckpointInfo(const QString &path, const QDateTime &time);

    QTreeWidget *categories() const { return categoryTree; }
    QStackedWidget *pages() const { return pageStack; }

    // What the OSC listener does now, as the main window words it.
    void setOscStatus(const QString &text);

signals:
    void patchAutosaveSettingsChanged();
    void loadAutosavedPatchRequested();
    // The operator chose where remote control listens (stored already).
    void oscListenChoiceChanged();

private:
    QTreeWidgetItem *rootCategory(const QString &name);
    void addPage(const QString &category, const QString &title, QWidget *page);
    void buildPatchAutosavePage();
    void buildCorvaneChannelLimitPage();
    void buildRemoteControlPage();
    void applyPatchAutosaveSettings();
    void applyCorvaneChannelLimit();
    void applyOscListenChoice();

    QTreeWidget *categoryTree = nullptr;
    QStackedWidget *pageStack = nullptr;
    QCheckBox *autosaveEnabledCheck = nullptr;
    QSpinBox *autosaveIntervalSpin = nullptr;
    QLabel *checkpointInfoLabel = nullptr;
    QPushButton *loadAutosaveButton = nullptr;
    QSpinBox *channelLimitSpin = nullptr;
    QComboBox *oscListenCombo = nullptr;
    QLabel *oscStatusLabel = nullptr;
    bool loadingSettings = false;
};
