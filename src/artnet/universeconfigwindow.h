#pragma once

// The editor of one output universe (Corvane) of the patch: its name, its target address and
// its Art-Net port address, given as Net, SubNet and Universe or as the port number. With several
// Corvanes selected it edits only their shared target address (multi-IP mode).
//
// Every accepted edit is written at once into the Corvane that Core holds; the signals tell the
// patch editor what changed so it can refresh its tree and record an undo step.

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>

#include <memory>

class Core;
class QComboBox;
class QLabel;

namespace Ui {
class UniverseConfigWindow;
}

class UniverseConfigWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit UniverseConfigWindow(Core *core, QWidget *parent = nullptr);
    ~UniverseConfigWindow() override;

    // Stores the indices and, when they name a Corvane, shows it. fixIndex is only passed on in
    // the signals (-1 when the Corvane itself was chosen).
    void SetParams(int grpIndex, int fixIndex, int corIndex);
    // (group index, Corvane index) of every selected Corvane; two or more enter multi-IP mode.
    void SetMultiIpParams(const QList<QPair<int, int>> &targets);
    void clearMultiIpMode();
    bool isMultiIpMode() const;

    void setOverlayVisible(bool visible);
    // Everything but the target address row.
    void setCorvaneSpecificFieldsVisible(bool visible);

    QComboBox *getTargetIPCbox() const;
    // Removes the device entries of the target combo.
    void clearTargetIPCboxes();

    // Writes ip into every multi-IP target other than the edited Corvane.
    void applyIpToOtherTargets(const QList<int> &ip);

signals:
    // The name or the port address of a Corvane changed.
    void UniverseNameChanged(int grpIndex, int fixIndex, int corIndex);
    // The target address of a Corvane was set to ip.
    void TargetIPChanged(int grpIndex, int fixIndex, int corIndex, QList<int> ip);
    // A user edit was handled.
    void settingsChanged();

private slots:
    void on_cbox_TargetIP_currentIndexChanged(int index);
    void on_txt_IP_textEdited(const QString &text);
    void on_txt_CorvaneName_textEdited(const QString &text);
    void on_sBox_Universe_valueChanged(int value);
    void on_sBox_SubNet_valueChanged(int value);
    void on_sBox_Net_valueChanged(int value);
    void on_sBox_PortNo_valueChanged(int value);
    void on_rd_byPortNumber_toggled(bool checked);

private:
    void applyAddressInputMode();
    void installDimmedDisabledStyles();
    void syncPortFromAddress();
    void showTargetAddress(const QList<int> &ip);
    // Stores an accepted address in the edited Corvane and the other multi-IP targets.
    void acceptTargetAddress(const QList<int> &ip);
    void finishUserEdit();

    QList<QPair<int, int>> m_multiIpTargets;
    std::unique_ptr<Ui::UniverseConfigWindow> ui;
    Core *m_core = nullptr; // not owned
    QLabel *m_overlay = nullptr;
    int m_groupIndex = -1;
    int m_fixtureIndex = -1;
    int m_corvaneIndex = -1;
    bool m_loading = false;
};
