#pragma once

// The tool window that adds output universes (Corvanes) to a group of the patch: one at a chosen
// Art-Net address, or one for every port number of a range, all with the same name and target.
// It does not touch the model: "Add and Close" hands the new Corvanes to the patch editor through
// corvanesAdded, and the receiver appends them to the group while the render thread is paused.
// The window keeps its values for the next opening; an addition that would give the group a
// second Corvane at an address (target and port) it already sends to asks first, No by default.

#include "core/core.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace Ui {
class CorvaneWindow;
}

class CorvaneWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CorvaneWindow(Core *core, QWidget *parent = nullptr);
    ~CorvaneWindow() override;

    // Refills the group list from the top-level items of the patch editor's groups tree (their
    // column-0 texts; item i is group i) and keeps the chosen group when it is still listed.
    // A null tree leaves the list as it is.
    void updateGroupsComboBox(QTreeWidget *tree);
    // Chooses the group with this index; an unknown index keeps the choice.
    void setSelectedGroup(int groupIndex);

    QComboBox *getTargetIPCbox() const;
    // Removes the device entries of the target combo.
    void clearTargetIPCboxes();

signals:
    // The Corvanes to append to the group, in ascending port order; never empty. The receiver
    // checks the group index against the patch, which may have changed since the list was filled.
    void corvanesAdded(int groupIndex, QList<Core::Corvane> corvs);

private slots:
    void on_btn_AddnClose_clicked();
    void on_cbox_TargetIp_currentIndexChanged(int index);
    void onCorvaneRdCheckChanged();
    void onMltpModeChanged();
    void onSnglNetSubUniChanged();
    void onSnglPortChanged(int port);
    void onMltpStartNetSubUniChanged();
    void onMltpStartPortChanged(int port);
    void onMltpEndNetSubUniChanged();
    void onMltpEndPortChanged(int port);

private:
    void warn(const QString &text);
    void placeAdditionModes();

    std::unique_ptr<Ui::CorvaneWindow> ui;
    Core *m_core = nullptr; // not owned; read for the addresses the chosen group already uses
    QSpinBox *sbox_SnglPort = nullptr;
    QSpinBox *sbox_MltpPortS = nullptr;
    QSpinBox *sbox_MltpPortE = nullptr;
    QRadioButton *rd_MltpByUniverse = nullptr;
    QRadioButton *rd_MltpByPort = nullptr;
    QLabel *lbl_MltpPortS = nullptr;
    QLabel *lbl_MltpPortE = nullptr;
    int m_modeRowExtra = 0; // the second addition mode's row, when the two stand one under the other
};
