#pragma once

// The "Options" dialog: a tree of categories on the left, one page per entry on the right. Its
// one category "Patch" has the pages "Patch AutoSave" and "Corvane Channel Limit". Every change
// is written through AppOptions at once; there is only a Close button.

#include <QDialog>

class QCheckBox;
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

signals:
    void patchAutosaveSettingsChanged();
    void loadAutosavedPatchRequested();

private:
    QTreeWidgetItem *rootCategory(const QString &name);
    void addPage(const QString &category, const QString &title, QWidget *page);
    void buildPatchAutosavePage();
    void buildCorvaneChannelLimitPage();
    void applyPatchAutosaveSettings();
    void applyCorvaneChannelLimit();

    QTreeWidget *categoryTree = nullptr;
    QStackedWidget *pageStack = nullptr;
    QCheckBox *autosaveEnabledCheck = nullptr;
    QSpinBox *autosaveIntervalSpin = nullptr;
    QLabel *checkpointInfoLabel = nullptr;
    QPushButton *loadAutosaveButton = nullptr;
    QSpinBox *channelLimitSpin = nullptr;
    bool loadingSettings = false;
};
