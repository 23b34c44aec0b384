/*
 * Shows a small panel for choosing duration, frame rate and what happens to the program's windows,
 * then swaps it for an overlay frame that marks the rectangle to capture. The overlay's main
 * button emits captureRequested with the chosen values; the capture itself is left to whoever
 * receives that signal. Signals of the recorder given to setRecorder() lead the overlay on from
 * Starting through Recording and Saving back to Idle. Panel and overlay take turns on screen,
 * except that an overlay that is not Idle stays open when the panel is cancelled.
 */
#include "screencaptureselector.h"

#include "capture/modalgiveway.h"
#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "platform/windowplacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>

namespace ilo {

namespace {

// Qt style sheets write the namespace separator as two dashes, hence the selector in the first
// rule. The recorderHint rule depends on the object name set in the constructor. The text is read
// as Latin-1, so keep it within that set.
const char *const kPanelStyle = R"(
ilo--ScreenCaptureSelector { background: rgb(40, 40, 40); }
QLabel { background: transparent; color: white; }
QLabel#recorderHint { color: rgb(190, 190, 190); }
QGroupBox { background: transparent; border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px;
            margin-top: 10px; padding: 5px; }
QGroupBox::title { color: rgb(245, 130, 32); font-weight: bold; subcontrol-origin: margin; padding: 2px 5px; }
QPushButton { background: rgb(45, 45, 45); color: white; border: 2px solid rgba(150, 150, 150, 120);
              border-radius: 5px; padding: 5px; outline: none; }
QPushButton:hover { background: rgba(240, 130, 32, 100); }
QPushButton:pressed { background: rgba(240, 130, 32, 200); }
QSpinBox { min-width: 80px; background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold;
           border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox::up-button, QSpinBox::down-button { background: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }
QComboBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold;
            border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background: black; color: white; border: 1px solid rgb(240, 130, 32);
            selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background: rgb(0, 50, 59); border: none; width: 20px;
            border-top-right-radius: 3px; border-bottom-right-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }
)";

QFont panelFont(int points, bool bold)
{
    QFont font(QStringLiteral("Microsoft Tai Le"), points);
    font.setBold(bold);
    return font;
}

} // namespace

ScreenCaptureSelector::ScreenCaptureSelector(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    // Without this, an open panel would count as a window that keeps the application running after
    // its last main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A plain QWidget subclass does not paint its style sheet background unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground);
    m_giveWay = new ModalGiveWay(this);
    setFont(panelFont(9, false));
    setStyleSheet(QString::fromLatin1(kPanelStyle));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(10);
    // Ties the panel to its layout's size hint: the user cannot resize it, and it adapts when
    // translated texts get longer or shorter.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    m_group = new QGroupBox(this);
    m_group->setFont(panelFont(10, true));
    auto *grid = new QGridLayout(m_group);
    grid->setContentsMargins(8, 12, 8, 6);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);

    const auto rowLabel = [this] {
        auto *label = new QLabel(m_group);
        label->setFont(panelFont(9, true));
        return label;
    };
    m_durationLabel = rowLabel();
    m_fpsLabel = rowLabel();
    m_hideLabel = rowLabel();
    m_duration = new QSpinBox(m_group);
    // Whole seconds; onOverlayPrimary() turns them into milliseconds, so the range is 1000 to
    // 600000 ms.
    m_duration->setRange(1, 600);
    m_duration->setValue(60);
    m_fps = new QSpinBox(m_group);
    m_fps->setRange(1, 60);
    m_fps->setValue(30);
    m_hideMode = new QComboBox(m_group);
    // Items start without text and carry their mode as data. retranslateUi() fills the texts by
    // index, so the order of the modes must match the order used there.
    for (int mode = Minimize; mode <= None; ++mode)
        m_hideMode->addItem(QString(), mode);
    m_hideMode->setCurrentIndex(0);
    grid->addWidget(m_durationLabel, 0, 0);
    grid->addWidget(m_duration, 0, 1);
    grid->addWidget(m_fpsLabel, 1, 0);
    grid->addWidget(m_fps, 1, 1);
    grid->addWidget(m_hideLabel, 2, 0);
    grid->addWidget(m_hideMode, 2, 1);
    outer->addWidget(m_group);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("recorderHint"));
    m_hint->setWordWrap(true);
    m_hint->setFixedWidth(kHintWidth);
    outer->addWidget(m_hint);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_snapshotButton = new QPushButton(this);
    m_videoButton = new QPushButton(this);
    m_cancelButton = new QPushButton(this);
    for (QPushButton *button : {m_snapshotButton, m_videoButton, m_cancelButton}) {
        button->setFont(panelFont(9, true));
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    // Created without a parent, so it is a window of its own that stays visible while the panel is
    // hidden. The destructor must therefore delete it.
    m_overlay = new ScreenCaptureOverlay(nullptr);
    connect(m_overlay, &ScreenCaptureOverlay::primaryRequested, this, &ScreenCaptureSelector::onOverlayPrimary);
    connect(m_overlay, &ScreenCaptureOverlay::stopRequested, this, &ScreenCaptureSelector::onOverlayStop);
    connect(m_overlay, &ScreenCaptureOverlay::closeRequested, this, &ScreenCaptureSelector::onOverlayClose);
    connect(m_snapshotButton, &QPushButton::clicked, this, [this] { openOverlay(Snapshot); });
    connect(m_videoButton, &QPushButton::clicked, this, [this] { openOverlay(Video); });
    connect(m_cancelButton, &QPushButton::clicked, this, &ScreenCaptureSelector::cancelSelection);

    // Comes last because it writes to nearly all the widgets created above.
    retranslateUi();
}

ScreenCaptureSelector::~ScreenCaptureSelector()
{
    delete m_overlay;
}

void ScreenCaptureSelector::retranslateUi()
{
    setWindowTitle(tr("Screen Recorder"));
    m_group->setTitle(tr("Recording Settings"));
    m_durationLabel->setText(tr("Maximum duration:"));
    m_fpsLabel->setText(tr("Frame rate:"));
    m_hideLabel->setText(tr("ILO windows during recording:"));
    m_duration->setToolTip(tr("Video recording stops automatically when it reaches this duration."));
    m_duration->setSuffix(tr(" sec"));
    m_fps->setSuffix(tr(" FPS"));
    m_hideMode->setItemText(0, tr("Minimize"));
    m_hideMode->setItemText(1, tr("Make transparent"));
    m_hideMode->setItemText(2, tr("Leave as is"));
    m_hint->setText(tr("Choose Snapshot or Video Recording; a green frame opens.\nMove the frame with the green "
                       "button and resize it from its edges.\nThe red button takes the snapshot or starts the "
                       "recording; the square button stops it."));
    m_snapshotButton->setText(tr("Snapshot"));
    m_videoButton->setText(tr("Video Recording"));
    m_cancelButton->setText(tr("Cancel"));
}

void ScreenCaptureSelector::changeEvent(QEvent *event)
{
    // The font and style sheet calls in the constructor already send change events here, before
    // the widgets exist, so the texts may be touched for a language change alone.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Follows a new recorder and lets go of the old one. Passing the same recorder again returns
// early, which avoids doubled connections; null just detaches. The lambdas below are connected
// with this as their context, so the disconnect by receiver removes them too.
void ScreenCaptureSelector::setRecorder(ScreenCaptureRecorder *recorder)
{
    if (recorder == m_recorder)
        return;
    if (m_recorder)
        disconnect(m_recorder, nullptr, this, nullptr);
    m_recorder = recorder;
    if (!recorder)
        return;

    connect(recorder, &ScreenCaptureRecorder::captureStarted, this, [this](CaptureMode mode) {
        if (!m_overlay->isOpen())
            return;
        // A snapshot has no Recording phase and stays in Starting until it finishes, fails or is
        // cancelled.
        if (mode == Video)
            m_overlay->setState(ScreenCaptureOverlay::Recording);
        m_overlay->keepOnTop();
    });
    connect(recorder, &ScreenCaptureRecorder::progressChanged, this, [this](int elapsedMs, int totalMs) {
        if (m_overlay->isOpen())
            m_overlay->setProgress(elapsedMs, totalMs);
    });
    // Connected after the handler above, so the final progress is drawn before the state changes.
    // With a total of 60000 ms, a report of 60000 moves the overlay to Saving, as if Stop had been
    // pressed. A total of 0 means no limit is known and changes nothing.
    connect(recorder, &ScreenCaptureRecorder::progressChanged, this, [this](int elapsedMs, int totalMs) {
        if (m_overlay->isOpen() && m_overlay->state() == ScreenCaptureOverlay::Recording && totalMs > 0
            && elapsedMs >= totalMs)
            m_overlay->setState(ScreenCaptureOverlay::Saving);
    });
    connect(recorder, &ScreenCaptureRecorder::snapshotFinished, this, &ScreenCaptureSelector::finishOverlay);
    connect(recorder, &ScreenCaptureRecorder::recordingFinished, this, &ScreenCaptureSelector::finishOverlay);
    // The overlay stays open here, so the user can try again with the same rectangle.
    connect(recorder, &ScreenCaptureRecorder::captureFailed, this, [this] {
        if (m_overlay->isOpen())
            m_overlay->setState(ScreenCaptureOverlay::Idle);
    });
    connect(recorder, &ScreenCaptureRecorder::captureCancelled, this, [this] {
        if (m_overlay->isOpen())
            m_overlay->setState(ScreenCaptureOverlay::Idle);
    });
}

ScreenCaptureRecorder *ScreenCaptureSelector::recorder() const
{
    return m_recorder;
}

// Brings the panel up on the screen where the capture frame was last placed. During a capture the
// panel stays away and the overlay is raised instead, since hiding it would take away the Stop
// button.
void ScreenCaptureSelector::showSelector()
{
    if (m_overlay->isOpen() && m_overlay->state() != ScreenCaptureOverlay::Idle) {
        m_overlay->keepOnTop();
        return;
    }
    m_overlay->hide();
    // The size must be settled before placeLowOn() computes a position from it.
    adjustSize();

    QScreen *screen = QGuiApplication::screenAt(m_overlay->captureRect().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        placeLowOn(screen->availableGeometry());
    show();
    // The frame's real decorations are known once the window is exposed.
    if (!m_watchingWindow && windowHandle()) {
        // The native window exists only once the panel has been shown, hence the late
        // installation; the flag keeps it to one.
        windowHandle()->installEventFilter(this);
        m_watchingWindow = true;
    }
    raise();
    activateWindow();
    m_snapshotButton->setFocus();
}

// Guesses the decorations before the window system has reported them. Null margins mean nothing is
// known, and the caller then places the bare panel size.
QMargins ScreenCaptureSelector::expectedFrameMargins() const
{
    // The panel's own decorations once it was framed, else those of the window it belongs to.
    const auto known = [](const QWidget *window) {
        const QWindow *handle = window ? window->windowHandle() : nullptr;
        // Without a platform window there are no decorations to ask for yet.
        if (!handle || !handle->handle())
            return QMargins();
        const QMargins margins = handle->frameMargins();
        const bool valid = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0
                           && margins.bottom() >= 0;
        return valid ? margins : QMargins();
    };
    const QMargins own = known(this);
    if (!own.isNull())
        return own;
    return known(parentWidget() ? parentWidget()->window() : nullptr);
}

// Places the panel by its outer frame, first with guessed margins. A 300 by 200 panel with margins
// of 1 left, 30 top, 1 right and 1 bottom counts as 302 by 231. The area and margins are kept so
// that eventFilter() can correct the position.
void ScreenCaptureSelector::placeLowOn(const QRect &area)
{
    // move() places a window's frame; its size is the panel's with the decorations expected.
    m_lowArea = area;
    m_lowMargins = expectedFrameMargins();
    move(ilo::bottomCentred(size().grownBy(m_lowMargins), area, kBottomGap).topLeft());
    m_placeWhenFramed = true;
}

bool ScreenCaptureSelector::eventFilter(QObject *watched, QEvent *event)
{
    // Shown and framed: the real decorations may differ from the expected ones.
    if (m_placeWhenFramed && event->type() == QEvent::Expose && watched == windowHandle()
        && windowHandle()->isExposed()) {
        const QMargins margins = windowHandle()->frameMargins();
        if (margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0) {
            // Cleared at the first valid margins, so later expose events do not pull back a panel
            // the user has moved. Negative margins leave it set for the next expose event.
            m_placeWhenFramed = false;
            if (margins != m_lowMargins) {
                m_lowMargins = margins;
                move(ilo::bottomCentred(size().grownBy(margins), m_lowArea, kBottomGap).topLeft());
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

ScreenCaptureSelector::AppHideMode ScreenCaptureSelector::appHideMode() const
{
    if (!m_hideMode)
        return Minimize;
    // Reads the item's data rather than its index or its translated text.
    return AppHideMode(m_hideMode->currentData().toInt());
}

void ScreenCaptureSelector::openOverlay(CaptureMode mode)
{
    m_mode = mode;
    m_overlay->setState(ScreenCaptureOverlay::Idle);
    m_overlay->setMode(mode == Video ? ScreenCaptureOverlay::Video : ScreenCaptureOverlay::Snapshot);
    const QRect capture = m_overlay->captureRect();
    // The remembered rectangle may lie off all screens, for instance after a monitor was
    // unplugged. It is then centred on the primary screen with its size unchanged.
    if (!QGuiApplication::screenAt(capture.center())) {
        if (QScreen *primary = QGuiApplication::primaryScreen()) {
            QRect moved = capture;
            moved.moveCenter(primary->availableGeometry().center());
            m_overlay->setCaptureRect(moved);
        }
    }
    // Hiding, unlike cancelSelection(), does not emit selectionCancelled: the selection goes on in
    // the overlay.
    hide();
    m_overlay->show();
    m_overlay->keepOnTop();
}

void ScreenCaptureSelector::onOverlayPrimary()
{
    const QRect rect = m_overlay->captureRect();
    if (!rect.isValid())
        return;
    const int durationMs = m_duration->value() * 1000;
    const int fps = m_fps->value();
    const AppHideMode hide = appHideMode();
    // Set before the signal, because a directly connected receiver may start, or even fail, before
    // emit returns; setting Starting afterwards would overwrite the state that resulted.
    m_overlay->setState(ScreenCaptureOverlay::Starting);
    m_overlay->setProgress(0, m_mode == Video ? durationMs : 0);
    // The last argument tells Minimize from the rest; the other two modes both arrive as false and
    // can be told apart through appHideMode().
    emit captureRequested(m_mode, rect, durationMs, fps, hide == Minimize);
    // With no recorder attached nothing would report the end of the capture, so the overlay closes
    // at once.
    if (!m_recorder)
        finishOverlay();
}

void ScreenCaptureSelector::onOverlayStop()
{
    if (!m_recorder)
        return;
    // Comes before stop(), whose finishing signal could otherwise be followed by a stale Saving
    // state.
    m_overlay->setState(ScreenCaptureOverlay::Saving);
    m_recorder->stop();
}

// Closing the frame abandons a running capture as well. The overlay is reset and hidden here
// without waiting for captureCancelled.
void ScreenCaptureSelector::onOverlayClose()
{
    if (m_recorder && m_recorder->isBusy())
        m_recorder->cancel();
    m_overlay->setState(ScreenCaptureOverlay::Idle);
    m_overlay->hide();
    emit selectionCancelled();
}

void ScreenCaptureSelector::finishOverlay()
{
    m_overlay->setState(ScreenCaptureOverlay::Idle);
    m_overlay->hide();
}

void ScreenCaptureSelector::cancelSelection()
{
    // An overlay in the middle of a capture stays open, so that it can still be stopped from
    // there.
    if (!(m_overlay->isOpen() && m_overlay->state() != ScreenCaptureOverlay::Idle))
        m_overlay->hide();
    hide();
    emit selectionCancelled();
}

// show() and hide() both pass through here, so m_giveWay hears of each such change before it takes
// effect.
void ScreenCaptureSelector::setVisible(bool visible)
{
    if (m_giveWay)
        m_giveWay->ownerSetsVisible();
    QWidget::setVisible(visible);
}

void ScreenCaptureSelector::closeEvent(QCloseEvent *event)
{
    // Closing the window from its title bar counts as pressing Cancel.
    cancelSelection();
    event->accept();
}

} // namespace ilo

#include "moc_screencaptureselector.cpp"
