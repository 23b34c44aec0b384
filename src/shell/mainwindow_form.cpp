// The main window's form beyond the Designer file: font fallbacks, the panel stacks, the
// resolution and effect choices and the buttons beside the scene carousel.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/facedirectionbutton.h"
#include "live/scenecarouselview.h"
#include "live/speedwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/startup/programfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Builds the window parts made in code and answers their controls. The set-up methods need the
// generated form, and the button column also needs the carousel, whose top edge it follows, and
// the Art-Net helper its buttons call. Afterwards the slots pass each choice on: resolution
// through applyRenderResolution, transition and crossfader straight into Core, tab changes to the
// middle stack. Hiding the background keeps one flag, from which both the button and the carousel
// are set.
const QString unclickedButtonStyle = QStringLiteral(
    "QPushButton { background-color: rgb(60, 60, 60); color: rgb(255,255,255); "
    "border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px; }"
    "QPushButton:disabled { color: rgb(110, 110, 110); }");

// The render resolutions the window offers, in menu order.
struct ResolutionChoice {
    const char *text;
    ilo::RenderResolution resolution;
};
// The order matters: the first row becomes the current item as soon as the list is filled, and so
// the resolution the program starts with.
const ResolutionChoice kResolutions[] = {
    {"480p (640x480)", ilo::RenderResolution(0)},   {"720p (1280x720)", ilo::RenderResolution(1)},
    {"1080p (1920x1080)", ilo::RenderResolution(2)}, {"2K (2560x1440)", ilo::RenderResolution(3)},
    {"4K (3840x2160)", ilo::RenderResolution(4)},
};

} // namespace

void MainWindow::installFontSubstitutes()
{
    // The families the form names are mapped to the program's built-in font.
    Startup::registerProgramFonts();
}

void MainWindow::setupPanels()
{
    setupSidePanelStacks();
    m_speedWindow = new SpeedWindow(&m_core, this);
    // Made in the scroll area that shows it: its pages are styled once, in their place.
    m_middleStack = new QStackedWidget(ui->scr_AreaProfileMid->viewport());
    // Added first, so the speed window is page 0. on_tab_MidProfile_currentChanged uses the tab's
    // index directly as the page index, so the pages must be added in the order of the tabs.
    m_middleStack->addWidget(m_speedWindow);
    initializePlaylistEditor();
    ui->scr_AreaProfileMid->setWidget(m_middleStack);
    setupWhiteChannelPanel();
}

void MainWindow::fillResolutionChoices()
{
    // The first item becomes current and its slot stores 640 x 480 in Core.
    for (const ResolutionChoice &choice : kResolutions)
        ui->cbox_Resolution->addItem(QLatin1String(choice.text),
                                     QVariant::fromValue(choice.resolution));
}

void MainWindow::on_cbox_Resolution_currentIndexChanged(int index)
{
    // An index of -1, as an emptied list reports, gives an invalid QVariant, and the stored
    // resolution then stays as it is.
    const QVariant data = ui->cbox_Resolution->itemData(index);
    if (!data.isValid())
        return;
    applyRenderResolution(data.value<ilo::RenderResolution>());
}

void MainWindow::on_comboBox_currentIndexChanged(int index)
{
    // An index that is no valid transition is dropped, and the effect stored before stays in
    // force.
    if (ilo::isValidTransition(index))
        m_core.crossfadeEffect.store(index);
}

void MainWindow::on_horizontalSlider_valueChanged(int value)
{
    // The automatic fade arrives here too: onUpdateFadeBarValue moves the slider, and its change
    // of value stores the new position in Core.
    m_core.crossfaderValue.store(value);
    ui->horizontalSlider->update();
}

void MainWindow::on_tab_MidProfile_currentChanged(int index)
{
    // The tab widget can report a change before setupPanels has made the stack, and -1 when it has
    // no tab.
    if (m_middleStack && index >= 0 && index < m_middleStack->count())
        m_middleStack->setCurrentIndex(index);
}

void MainWindow::initializeFaceButtons()
{
    const int top = m_carousel->y();
    // Button k carries entry k of Core's face table, under the face's name in the chosen language.
    static const char *const kFaceNames[6] = {QT_TR_NOOP("Front"), QT_TR_NOOP("Back"),
                                              QT_TR_NOOP("Top"),   QT_TR_NOOP("Bottom"),
                                              QT_TR_NOOP("Left"),  QT_TR_NOOP("Right")};
    // Buttons 0 to 5 form the left column at a pitch of 40 pixels, so id 3 sits at top + 120. Only
    // id 0 starts as clicked.
    for (int id = 0; id < 6; ++id) {
        auto *button = new FaceDirectionButton(id, this);
        button->setText(tr(kFaceNames[id]));
        button->setGeometry(338, top + 40 * id, 71, 40);
        button->setClickedState(id == 0);
        m_faceButtons[size_t(id)] = button;
    }
    auto makeFace = [this, top](int id, const QString &text, int y) {
        auto *button = new FaceDirectionButton(id, this);
        button->setText(text);
        button->setGeometry(860, top + y, 70, 40);
        return button;
    };
    m_faceButtons[6] = makeFace(kSceneVision2DId, QStringLiteral("2D"), 0);
    m_faceButtons[6]->setClickedState(true);
    m_faceButtons[7] = makeFace(kSceneVision3DId, QStringLiteral("3D"), 40);
    m_faceButtons[8] = makeFace(kHideBackgroundId, tr("Hide\nBackground"), 160);
    connect(m_faceButtons[8], &FaceDirectionButton::clicked, this,
            &MainWindow::onHideBackgroundButtonClicked);

    // The plain buttons fill the gaps between the face buttons of the right column: those take
    // offsets 0, 40 and 160, these 80, 120 and 200. The font is copied from button 6, which must
    // therefore exist first.
    auto makeButton = [this, top](const QString &text, int y) {
        auto *button = new QPushButton(text, this);
        button->setStyleSheet(unclickedButtonStyle);
        button->setFont(m_faceButtons[6]->font());
        button->setGeometry(860, top + y, 70, 40);
        return button;
    };
    m_recordButton = makeButton(tr("Record"), 80);
    m_artNetButton = makeButton(tr(" Art-Net "), 120);
    m_simulationButton = makeButton(tr("Simulation"), 200);
    connect(m_recordButton, &QPushButton::clicked, m_artNet, &ArtNetComponents::showRecordWindow);
    connect(m_artNetButton, &QPushButton::clicked, m_artNet, &ArtNetComponents::showAdaptorWindow);
}

void MainWindow::onHideBackgroundButtonClicked()
{
    applyBackgroundHidden(!m_backgroundHidden);
}

void MainWindow::applyBackgroundHidden(bool hidden)
{
    // The flag is the state and the button only mirrors it, so a call from elsewhere leaves both
    // agreeing. The button is found by its id, and slots not yet filled are passed over, which
    // lets this run before initializeFaceButtons.
    m_backgroundHidden = hidden;
    for (FaceDirectionButton *button : m_faceButtons) {
        if (button && button->id() == kHideBackgroundId)
            button->setClickedState(hidden);
    }
    if (m_carousel)
        m_carousel->setBackgroundVisibleForAll(!hidden);
}
