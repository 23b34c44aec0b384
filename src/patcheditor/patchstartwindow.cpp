/*
 * Turns the form's name and device into a Choices record and announces it by signal. Create runs
 * in a fixed order: input checks, the question to the user, filling m_choices, create(), then
 * hiding. A failed check or a No returns before anything is stored, so the earlier choices survive
 * and the window stays open. Copying the record into Core is a separate static step that the
 * receiver takes when it is ready.
 */
#include "patchstartwindow.h"

#include "ui_patchstartwindow.h"
#include "forms/keyboardrules.h"

#include "core/core.h"
#include "platform/dialogseam.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

PatchStartWindow::PatchStartWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::PatchStartWindow), core(core)
{
    ui->setupUi(this);
    // Return presses the window's one action, Escape its Cancel.
    ilo::forms::markDefaultButton(ui->btn_Create);
    ilo::forms::markCancelButton(ui->btn_Cancel);
}

PatchStartWindow::~PatchStartWindow()
{
    delete ui;
}

// The combo's order differs from the device codes: entry 3 gives 4 and entry 7 gives 3. An empty
// selection has index -1 and gives -1.
int PatchStartWindow::deviceForIndex(int index)
{
    if (index < 0 || index >= int(kDeviceByIndex.size()))
        return -1;
    return kDeviceByIndex[size_t(index)];
}

QString PatchStartWindow::targetPatchLocation() const
{
    const QString folder = core ? core->projectFolder : QString();
    // The text "NaN" counts as no open project, just like an empty folder.
    if (!folder.isEmpty() && folder != QLatin1String("NaN"))
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool PatchStartWindow::isProjectCreatable()
{
    if (ui->txt_ProjectName->text().trimmed().isEmpty()) {
        Core::ShowMessage(tr("Project name cannot be empty!"));
        return false;
    }
    // The folder must exist already; nothing here creates it.
    if (!QFileInfo(targetPatchLocation()).isDir()) {
        Core::ShowMessage(tr("The system cannot find the path specified"));
        return false;
    }
    return true;
}

void PatchStartWindow::on_btn_Create_clicked()
{
    if (!isProjectCreatable())
        return;
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Warning!");
    question.text = tr("The current patch will be saved and closed.\nAre you sure you want to continue?");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    // No is the default, so a stray Return does not close the open patch.
    question.defaultButton = ilo::DialogSeam::No;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes)
        return;

    m_location = targetPatchLocation();
    m_choices.projectName = ui->txt_ProjectName->text();
    m_choices.location = m_location;
    m_choices.device = deviceForIndex(ui->cbox_Device->currentIndex());
    m_choices.protocol = protocol;
    m_choices.channelLimit = quint16(kNewPatchChannelLimit);
    // Emitted after every choice is stored, because a directly connected slot reads choices()
    // during this call.
    emit create();
    hide();
}

void PatchStartWindow::applyTo(Core &core, const Choices &choices)
{
    // Held over all the writes, so a thread taking the same lock sees the old set or the new one,
    // not a mix.
    QMutexLocker lock(&core.parameterMutex);
    ilo::CurrentPatchProjectParams &params = core.currentPatchProjectParams;
    params.projectName = choices.projectName;
    params.location = choices.location;
    if (choices.device >= 0)
        params.device = choices.device;
    params.protocol = choices.protocol;
    params.selectedChLimit = choices.channelLimit;
}

void PatchStartWindow::on_btn_Cancel_clicked()
{
    emit cancelled();
    hide();
}

void PatchStartWindow::closeEvent(QCloseEvent *event)
{
    // hide() sends no close event, so Create and Cancel do not come through here and cancelled()
    // is not emitted after a Create.
    emit cancelled();
    QMainWindow::closeEvent(event);
}

#include "moc_patchstartwindow.cpp"
