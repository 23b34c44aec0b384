/*
 * Takes one render at a time through the states Running, Holding and ResultShown. begin() resets
 * the window and starts the clock and the tick timer; setProgress() and setPhase() then update it
 * while it is Running. finish() stores the result and either shows it at once or holds an early
 * success until five seconds have passed. The cancel button, reject() and the close button all end
 * in requestCancel(), which only emits a signal, so the window stays open until finish() delivers
 * the outcome.
 */
#include "playlistrenderprogresswindow.h"

#include "renderstyles.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using namespace PlaylistRenderStyle;

// The style is set on the label itself, so it wins over the white QLabel rule of the window's
// sheet. The parent owns the label.
QLabel *label(QWidget *parent, const char *style)
{
    auto *l = new QLabel(parent);
    l->setStyleSheet(QString::fromLatin1(style));
    return l;
}

} // namespace

// Qt::CustomizeWindowHint drops the default title bar buttons, so only the title and the close
// button asked for here remain.
PlaylistRenderProgressWindow::PlaylistRenderProgressWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Rendering Playlist"));
    setModal(false);
    setStyleSheet(QString::fromLatin1(kWindowStyle));
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 20, 20, 20);

    m_title = label(this, "color: rgb(240, 130, 32); font-weight: bold; font-size: 15px;");
    m_percent = label(this, "color: white; font-weight: bold; font-size: 34px;");
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setText(QStringLiteral("0%"));
    m_bar = new QProgressBar(this);
    // A thousand steps let the bar move by tenths of a percent while the number above it shows
    // whole percents.
    m_bar->setRange(0, 1000);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setStyleSheet(QString::fromLatin1(kProgressStyle));
    m_status = label(this, "color: rgb(220, 220, 220); font-weight: bold; font-size: 13px;");
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    m_frames = infoLabel(this, "label_Frames");
    m_times = infoLabel(this, "label_Times");
    m_files = label(this, "color: rgb(170, 170, 170); font-size: 11px;");
    m_files->setWordWrap(true);
    // The paths can be selected with the mouse, so the user can copy them.
    m_files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details = label(this, "color: rgb(200, 200, 200); font-size: 11px;");
    m_details->setWordWrap(true);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details->hide();

    layout->addWidget(m_title);
    layout->addWidget(m_percent);
    layout->addWidget(m_bar);
    layout->addWidget(m_status);
    auto *infoRow = new QHBoxLayout;
    infoRow->addWidget(m_frames);
    infoRow->addWidget(m_times);
    layout->addLayout(infoRow);
    layout->addWidget(m_files);
    layout->addWidget(m_details);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_openFolder = new QPushButton(tr("Open Folder"), this);
    m_close = new QPushButton(tr("Close"), this);
    m_cancel = new QPushButton(tr("Cancel Render"), this);
    for (QPushButton *button : {m_openFolder, m_close, m_cancel}) {
        button->setStyleSheet(QString::fromLatin1(kButtonStyle));
        button->setMinimumHeight(34);
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // Cancel Render during a run.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    m_openFolder->hide();
    m_close->hide();
    layout->addLayout(buttons);
    m_title->setObjectName(QStringLiteral("label_Title"));
    m_percent->setObjectName(QStringLiteral("label_Percent"));
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_status->setObjectName(QStringLiteral("label_Status"));
    m_files->setObjectName(QStringLiteral("label_Files"));
    m_details->setObjectName(QStringLiteral("label_Details"));
    m_openFolder->setObjectName(QStringLiteral("btn_OpenFolder"));
    m_close->setObjectName(QStringLiteral("btn_Close"));
    m_cancel->setObjectName(QStringLiteral("btn_CancelRender"));

    // The timer is only prepared here; begin() starts it and showResult() stops it.
    m_tick = new QTimer(this);
    m_tick->setInterval(400);
    connect(m_cancel, &QPushButton::clicked, this, &PlaylistRenderProgressWindow::requestCancel);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        if (!m_outputFolder.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_outputFolder));
    });
    connect(m_tick, &QTimer::timeout, this, &PlaylistRenderProgressWindow::tick);
}

qint64 PlaylistRenderProgressWindow::elapsed() const
{
    // A replaced clock takes precedence over the real one, and begin() does not reset it. Without
    // it, the time is 0 until begin() has started m_clock.
    if (m_clockOverride)
        return m_clockOverride();
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

void PlaylistRenderProgressWindow::begin(const QString &formatLabel, const QList<QString> &files,
                                         qint64 totalFrames, int fps)
{
    m_state = Running;
    // At least 1, because setProgress() divides by this total.
    m_totalFrames = std::max<qint64>(1, totalFrames);
    m_doneFrames = 0;
    m_fps = std::max(1, fps);
    m_phase = 0;
    m_cancelRequested = false;
    // The folder comes from the first file alone. With no files it is empty, and showResult() then
    // keeps the Open Folder button hidden.
    m_outputFolder = files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath();
    // A render writes beside its files and replaces them only at its end: one that stops
    // earlier leaves these as they were.
    m_filesThereBefore = std::any_of(files.cbegin(), files.cend(),
                                     [](const QString &file) { return QFileInfo::exists(file); });
    m_title->setText(tr("Rendering playlist as %1").arg(formatLabel));
    m_percent->setText(QStringLiteral("0%"));
    m_bar->setValue(0);
    m_status->setText(tr("Preparing render..."));
    m_files->setText(files.join(QLatin1Char('\n')));
    m_details->clear();
    m_details->hide();
    m_cancel->setEnabled(true);
    m_cancel->show();
    m_openFolder->hide();
    m_close->hide();
    // The clock starts before refreshTimes(), so the first elapsed time shown belongs to this run
    // and not to an earlier one.
    m_clock.start();
    refreshTimes();
    m_tick->start();
}

// Ignores reports outside Running, so a late one cannot change the numbers of a held or finished
// render. A total of 0 or less keeps the total already known.
void PlaylistRenderProgressWindow::setProgress(qint64 framesDone, qint64 totalFrames)
{
    if (m_state != Running)
        return;
    m_doneFrames = framesDone;
    if (totalFrames > 0)
        m_totalFrames = totalFrames;
    const double fraction = std::clamp(double(m_doneFrames) / double(m_totalFrames), 0.0, 1.0);
    // 100% appears only when every frame is done: 999 of 1000 gives 99% with the bar at 999. The
    // clamp keeps a count below zero or above the total within the bar's range.
    const int percent =
        m_doneFrames >= m_totalFrames ? 100 : std::min(99, int(100.0 * fraction));
    m_percent->setText(QStringLiteral("%1%").arg(percent));
    m_bar->setValue(int(std::lround(fraction * 1000.0)));
    refreshTimes();
}

QString PlaylistRenderProgressWindow::finalChecksText() const
{
    return tr("Final checks in progress") + QString(m_dots, QLatin1Char('.'));
}

// Phases 2 and 3 fill the bar themselves, whatever the last frame report was. An unknown phase is
// stored but leaves the texts alone; as it is not 1, the remaining time disappears at the next
// refresh.
void PlaylistRenderProgressWindow::setPhase(int phase)
{
    if (m_state != Running)
        return;
    m_phase = phase;
    switch (phase) {
    case 0:
        m_status->setText(tr("Preparing render..."));
        break;
    case 1:
        m_status->setText(tr("Rendering frames..."));
        break;
    case 2:
        m_status->setText(tr("Finalizing output files..."));
        m_percent->setText(QStringLiteral("100%"));
        m_bar->setValue(1000);
        break;
    case 3:
        m_status->setText(finalChecksText());
        m_percent->setText(QStringLiteral("100%"));
        m_bar->setValue(1000);
        break;
    default:
        break;
    }
}

void PlaylistRenderProgressWindow::tick()
{
    // Counts 0, 1, 2, 3 and back to 0, so at 400 ms a tick the dots repeat every 1.6 seconds.
    m_dots = (m_dots + 1) % 4;
    refreshTimes();
    // The status is rewritten only while the final checks text is on show; in other phases a tick
    // must not overwrite what setPhase() or requestCancel() wrote.
    if (m_state == Holding || (m_state == Running && m_phase == 3))
        m_status->setText(finalChecksText());
}

// Cuts off part seconds: 3725999 ms gives 01:02:05. From 100 hours on, the hour field simply grows
// wider.
QString PlaylistRenderProgressWindow::formatDuration(qint64 ms) const
{
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms % 3600000) / 60000;
    const qint64 seconds = (ms % 60000) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

void PlaylistRenderProgressWindow::refreshTimes()
{
    m_frames->setText(tr("Frames: %1 / %2").arg(m_doneFrames).arg(m_totalFrames));
    const qint64 e = elapsed();
    QString text = tr("Elapsed: %1").arg(formatDuration(e));
    // An estimate needs at least one finished frame, as the count is a divisor, and is shown only
    // while frames are being rendered.
    if (m_state == Running && m_phase == 1 && m_doneFrames > 0 && m_doneFrames < m_totalFrames) {
        // Average time per finished frame times the frames left: 250 of 1000 after 10000 ms is 40
        // ms each, so 750 frames need 30000 ms, shown as 00:00:30.
        const qint64 remaining =
            qint64(double(m_totalFrames - m_doneFrames) * (double(e) / double(m_doneFrames)));
        text += QStringLiteral("   ") + tr("Remaining: %1").arg(formatDuration(remaining));
    }
    m_times->setText(text);
}

// Accepts one result per run, since both branches leave Running. Failures and cancellations are
// shown without delay; only a success can be held.
void PlaylistRenderProgressWindow::finish(const PlaylistRender::Result &result)
{
    if (m_state != Running)
        return;
    m_result = result;
    const qint64 e = elapsed();
    if (result.ok && e <= 4999) {
        m_state = Holding;
        m_percent->setText(QStringLiteral("100%"));
        m_bar->setValue(1000);
        m_status->setText(finalChecksText());
        m_cancel->setEnabled(false);
        // Waits for the rest of the five seconds: a render done after 1200 ms is shown 3800 ms
        // later. The result waits in m_result meanwhile.
        QTimer::singleShot(int(5000 - e), this, &PlaylistRenderProgressWindow::showResult);
        return;
    }
    showResult();
}

void PlaylistRenderProgressWindow::showResult()
{
    if (m_state == ResultShown)
        return;
    const qint64 e = elapsed();
    // Qt's coarse timers may fire a little early. If the clock still reads 4998 ms, the call is
    // repeated 3 ms later instead of showing the result too soon.
    if (m_state == Holding && e <= 4999) {
        QTimer::singleShot(int(5001 - e), this, &PlaylistRenderProgressWindow::showResult);
        return;
    }
    // The state changes before refreshTimes(), which therefore leaves out the remaining time.
    // Stopping the timer freezes the elapsed time at its final value.
    m_state = ResultShown;
    m_tick->stop();
    refreshTimes();
    m_cancel->hide();
    m_close->show();
    // With the result on show, Enter may close the window, so this button becomes the default
    // although auto-default was switched off.
    m_close->setDefault(true);
    m_close->setFocus();
    if (m_result.ok) {
        m_title->setText(tr("Render completed"));
        const bool black = !m_result.blackBlocks.isEmpty();
        m_status->setText(black ? tr("The output was written and verified, but these blocks came "
                                     "out black because their files could not be read:")
                                : tr("The output was written and verified."));
        m_status->setStyleSheet(
            black ? QStringLiteral("color: rgb(230, 200, 120); font-weight: bold; font-size: 13px;")
                  : QStringLiteral("color: rgb(120, 220, 120); font-weight: bold; font-size: 13px;"));
        m_percent->setText(QStringLiteral("100%"));
        m_bar->setValue(1000);
        // The planned list from begin() gives way to the files the result reports.
        m_files->setText(m_result.files.join(QLatin1Char('\n')));
        // Black blocks come first, directly below the status text that announces them, then an
        // empty line, then the verification lines. Two blocks and one verification line make four
        // lines.
        QStringList details = m_result.blackBlocks;
        if (black && !m_result.verification.isEmpty())
            details.append(QString());
        details.append(m_result.verification);
        m_details->setText(details.join(QLatin1Char('\n')));
        m_details->show();
        m_openFolder->setVisible(!m_outputFolder.isEmpty());
    } else if (m_result.cancelled) {
        m_title->setText(tr("Render cancelled"));
        m_status->setText(m_filesThereBefore
                              ? tr("The render was cancelled. Nothing was written: the files "
                                   "already there are as they were.")
                              : tr("The render was cancelled. No output file was kept."));
        m_status->setStyleSheet(
            QStringLiteral("color: rgb(230, 200, 120); font-weight: bold; font-size: 13px;"));
    } else {
        // Replaced files are tested first, because the text saying that nothing was written would
        // be untrue once a file has been replaced.
        m_title->setText(tr("Render failed"));
        // The error names what a move that failed half-way had replaced already.
        m_status->setText(!m_result.replaced.isEmpty()
                              ? tr("The render could not be completed. Some files were "
                                   "replaced already; the details say which.")
                          : m_filesThereBefore
                              ? tr("The render could not be completed. Nothing was written: the "
                                   "files already there are as they were.")
                              : tr("The render could not be completed. No output file was kept."));
        m_status->setStyleSheet(
            QStringLiteral("color: rgb(240, 110, 110); font-weight: bold; font-size: 13px;"));
        m_details->setText(m_result.error);
        m_details->show();
    }
    // The texts may have grown or shrunk, so the window is fitted again. It is not modal and may
    // lie behind others, hence the raise and activation.
    adjustSize();
    raise();
    activateWindow();
}

// Emits cancelRequested() at most once per run; begin() clears the flag. The state stays Running,
// so that finish() is still accepted and can report how the render ended. While a success is held,
// a request does nothing.
void PlaylistRenderProgressWindow::requestCancel()
{
    if (m_state != Running || m_cancelRequested)
        return;
    m_cancelRequested = true;
    m_cancel->setEnabled(false);
    m_status->setText(tr("Cancelling..."));
    emit cancelRequested();
}

// QDialog calls this for the Escape key, and its own version would hide the window at once. During
// a render Escape asks for cancellation instead.
void PlaylistRenderProgressWindow::reject()
{
    if (m_state == ResultShown)
        close();
    else
        requestCancel();
}

// Does not pass the event to QDialog, whose handler would call reject() and lead back here.
void PlaylistRenderProgressWindow::closeEvent(QCloseEvent *event)
{
    if (m_state == ResultShown) {
        // closedAfterResult() is emitted from inside the close handling, so a directly connected
        // slot runs before the window is hidden.
        event->accept();
        emit closedAfterResult();
        return;
    }
    // Ignoring the event keeps the window open while the render winds down or a success is held.
    event->ignore();
    requestCancel();
}

#include "moc_playlistrenderprogresswindow.cpp"
