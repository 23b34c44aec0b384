/*
 * Builds the realistic LED simulation window and keeps its controls, the model's LedSimSettings
 * and the GL view's fields in step. A moved slider or changed combo runs onControlsChanged(),
 * which reads the controls into settings, passes them to engine, clusters and view, and schedules
 * a save. settingsToControls() goes the other way with signals blocked. Both address parameters by
 * row number, counted from 1, which also indexes the widget arrays. The flags controlsReady,
 * applyingCluster and restoringState decide how much of a change is processed, so they have to be
 * set around the calls they protect.
 */
#include "simulationwindow.h"

#include "simfixturestatestore.h"
#include "simulation/export/backgroundaudiowidget.h"
#include "simulation/nightcycle/nightcyclecontroller.h"
#include "simsettingsjson.h"
#include "simulationglwidget.h"
#include "core/util/shownnumber.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The side panel's vertical scroll bar (its style sheet's width).
constexpr int kSideScrollBarWidth = 9;

// Keeps a scroll area that scrolls only downwards as wide as its content needs, whenever the
// content's layout changes (rows filled from the model, sections opened, another language).
// The follower is the area's child, and the content goes with the area's children: while the
// area is taken down it is no longer a scroll area, and the content's last events are left alone.
class ContentWidthFollower : public QObject
{
public:
    // The area must already have its content widget, because the constructor dereferences it for
    // the event filter and for the first fit.
    ContentWidthFollower(QScrollArea *area, int minimum) : QObject(area), m_minimum(minimum)
    {
        area->widget()->installEventFilter(this);
        fit(area);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // LayoutRequest arrives when the content's layout was invalidated; Show covers content
        // whose size was not settled while it was hidden.
        if (event->type() != QEvent::LayoutRequest && event->type() != QEvent::Show)
            return false;
        if (auto *area = qobject_cast<QScrollArea *>(parent()); area && watched == area->widget())
            fit(area);
        // The event is only observed. Returning true would keep the content from laying itself
        // out.
        return false;
    }

private:
    void fit(QScrollArea *area) const
    {
        // The scroll bar's width is added to the content's need: content of 270 gives 279, while
        // content of 240 gives 249 and is raised to a minimum of 260.
        area->setMinimumWidth(
            std::max(m_minimum, area->widget()->minimumSizeHint().width() + kSideScrollBarWidth));
    }

    int m_minimum;
};

// The -4px margin lets the 14px handle overlap the 6px groove on both sides: 6 + 2 * 4 = 14.
const char *const kSliderStyle =
    "QSlider { background: transparent; }"
    "QSlider::groove:horizontal { height: 6px; background: #333; border-radius: 3px; }"
    "QSlider::sub-page:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
    "stop:0 #e18210, stop:1 #ffaa00); border-radius: 3px; }"
    "QSlider::handle:horizontal { background: #fff; width: 14px; height: 14px; "
    "border: 1px solid #5c5c5c; margin: -4px 0; border-radius: 7px; }"
    "QSlider::handle:horizontal:hover { background: #ffcc00; }";

// Both page parts are transparent so that the groove's colour gradient stays visible along the
// full width, whatever the handle's position.
const char *const kWhiteBalanceStyle =
    "QSlider { background: transparent; }"
    "QSlider::groove:horizontal { height: 6px; border-radius: 3px; background: "
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ff8a1e, stop:0.5625 #f4f4f4, stop:1 #5a9bff); }"
    "QSlider::sub-page:horizontal, QSlider::add-page:horizontal { background: transparent; }"
    "QSlider::handle:horizontal { background: #fff; width: 14px; height: 14px; "
    "border: 1px solid #5c5c5c; margin: -4px 0; border-radius: 7px; }"
    "QSlider::handle:horizontal:hover { background: #ffcc00; }";

const char *const kSpinStyle =
    "QDoubleSpinBox { background: #1b1b1b; color: #e18210; font-weight: bold; font-size: 11px; "
    "border: 1px solid #3c3c3c; border-radius: 3px; padding: 1px 2px; "
    "selection-background-color: #e18210; selection-color: #101010; }"
    "QDoubleSpinBox:hover { border-color: #6d6d6d; }"
    "QDoubleSpinBox:focus { border-color: #e18210; }"
    "QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { background: black; width: 14px; "
    "border-radius: 2px; }"
    "QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background: rgb(255, 150, 50); }"
    "QDoubleSpinBox::up-button:pressed, QDoubleSpinBox::down-button:pressed { background: rgb(225, 110, 10); }"
    "QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 8px; height: 8px; }"
    "QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 8px; height: 8px; }";

const char *const kComboStyle =
    "QComboBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); border: 1px solid rgb(100, "
    "100, 100); border-radius: 3px; padding: 2px; font-weight: bold;}QComboBox QAbstractItemView { "
    "background: #1b1b1b; color: #dddddd; selection-background-color: #e18210; selection-color: "
    "#101010; }";

const char *const kCheckStyle =
    "QCheckBox { color: #cccccc; font-weight: bold; font-size: 11px; }QCheckBox::indicator { "
    "width: 13px; height: 13px; }QCheckBox::indicator:unchecked { border: 1px solid #666; "
    "background: #1c1c1c; border-radius: 2px; }QCheckBox::indicator:checked { border: 1px solid "
    "#e18210; background: #e18210; border-radius: 2px; }";

const char *const kCaptionStyle = "color: #cccccc; font-weight: bold; font-size: 11px;";

const char *const kButtonStyle =
    "QPushButton { background: #1b1b1b; color: #dddddd; border: 1px solid #e18210; border-radius: "
    "3px; padding: 3px 6px; font-size: 11px; font-weight: bold; }QPushButton:hover { background: "
    "rgba(225,130,16,60); }QPushButton:pressed { background: rgba(225,130,16,110); }";

const char *const kMenuStyle =
    "QMenu { background-color: #2b2b2b; color: white; } QMenu::item:selected { background-color: "
    "#e18210; }";

// The text is an untranslated literal, passed to tr() when the box is filled. The data is an
// invalid QVariant in rows that are identified by index.
struct ComboItem
{
    const char *text;
    QVariant data;
};

// Rows 7, 8 and 25 carry no data: controlsToSettings() takes their index, so the order of their
// entries is part of the stored meaning and must not change. Rows 4, 6 and 10 are found by data
// and may be reordered, except that their first entry is also the fallback for an unknown value.
QList<ComboItem> comboItems(int row)
{
    // The texts are shown translated (the window's context); the data is what is stored.
    switch (row) {
    case 4:
        return {{QT_TRANSLATE_NOOP("SimulationWindow", "Off (white chip dark)"),
                 QStringLiteral("none")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Min RGB (Smart White)"),
                 QStringLiteral("min_rgb")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Energy swap (RGB → W)"),
                 QStringLiteral("energy_swap")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Luma"), QStringLiteral("luma")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Average"), QStringLiteral("average")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Median"), QStringLiteral("median")}};
    case 6:
        // The data is an int because controlsToSettings() reads this row with toInt(), unlike the
        // string rows.
        return {{QT_TRANSLATE_NOOP("SimulationWindow", "8-bit (256 steps)"), 8},
                {QT_TRANSLATE_NOOP("SimulationWindow", "12-bit (4,096 steps)"), 12},
                {QT_TRANSLATE_NOOP("SimulationWindow", "16-bit (65,536 steps)"), 16}};
    case 7:
        return {{QT_TRANSLATE_NOOP("SimulationWindow", "Dot (Radial)"), {}},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Linear (Rectangular)"), {}}};
    case 8:
        return {{QT_TRANSLATE_NOOP("SimulationWindow", "Direct view (emissive)"), {}},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Wash / graze (lights the facade)"), {}},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Hybrid (both)"), {}}};
    case 10:
        return {{QT_TRANSLATE_NOOP("SimulationWindow", "Classic (legacy look)"),
                 QStringLiteral("generic")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Clear / direct view"),
                 QStringLiteral("clear")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Optic lens"), QStringLiteral("lens")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Flat opal"), QStringLiteral("flat_opal")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Square diffuser"),
                 QStringLiteral("square")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Radius diffuser"),
                 QStringLiteral("radius")},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Round dome / neon"),
                 QStringLiteral("round_dome")}};
    case 25:
        return {{QT_TRANSLATE_NOOP("SimulationWindow", "Single feed (start of run)"), {}},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Fed from both ends"), {}},
                {QT_TRANSLATE_NOOP("SimulationWindow", "Power injected (no drop)"), {}}};
    default:
        return {};
    }
}

} // namespace

// Builds menus, side panel and view first, and only then opens the control handlers and loads the
// saved state. Handlers connected on the way can fire while widgets are still being made, so the
// order of the last steps matters.
SimulationWindow::SimulationWindow(Core *coreState, QWidget *parent)
    : AbstractSimulationWindow(parent), core(coreState)
{
    m_monotonic.start();
    // Created before the rows because the check box handler set up in buildRow() uses it. It
    // receives a function instead of data, so the state can be collected at the time it is needed.
    m_store = new SimFixtureStateStore(core, [this]() { return fixtureStateJson(); }, this);

    centralArea = new QWidget(this);
    centralArea->setStyleSheet(QStringLiteral("background-color: #101010;"));
    glView = new SimulationGLWidget(this);

    // A tool tip window is top-level, so the popup can reach beyond the side panel without being
    // clipped.
    infoPopup = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    infoPopup->setStyleSheet(QStringLiteral(
        "background-color: #f2f2f2; color: #111; border: 1px solid #e18210; padding: 5px; "
        "border-radius: 3px; font-weight: bold; font-size: 11px;"));
    infoPopup->setWordWrap(true);
    infoPopup->setMaximumWidth(320);
    infoPopup->hide();

    auto *bar = new QMenuBar(this);
    bar->setStyleSheet(QStringLiteral("QMenuBar { background-color: #2b2b2b; color: white; } "
                                      "QMenuBar::item:selected { background-color: #e18210; }"));
    QMenu *exportMenu = bar->addMenu(tr("Export"));
    recordAction = exportMenu->addAction(tr("Record / Export"));
    connect(recordAction, &QAction::triggered, this, &SimulationWindow::onSaveVideoTriggered);
    QMenu *versionMenu = bar->addMenu(tr("Version"));
    auto *versions = new QActionGroup(this);
    versions->setExclusive(true);
    realisticAction = versionMenu->addAction(tr("Realistic (New)"));
    realisticAction->setCheckable(true);
    realisticAction->setChecked(true);
    classicAction = versionMenu->addAction(tr("Classic (Legacy)"));
    classicAction->setCheckable(true);
    versions->addAction(realisticAction);
    versions->addAction(classicAction);
    // The window only announces the wish to switch; whoever is connected to the signal has to
    // replace it.
    connect(classicAction, &QAction::triggered, this, [this]() { emit switchVersionRequested(true); });
    QMenu *helpMenu = bar->addMenu(tr("Help"));
    guideAction = helpMenu->addAction(tr("Simulation Guide"));
    guideAction->setShortcut(QKeySequence::HelpContents);
    connect(guideAction, &QAction::triggered, this, &SimulationWindow::onOpenSimulationGuide);
    for (QMenu *menu : {exportMenu, versionMenu, helpMenu})
        menu->setStyleSheet(QString::fromLatin1(kMenuStyle));
    setMenuBar(bar);
    setCentralWidget(centralArea);

    renderTimeLabel = new QLabel(tr("Render: 0.00 ms"));
    renderTimeLabel->setStyleSheet(QStringLiteral("color: #777; font-size: 10px; margin-top: 10px;"));
    renderTimeLabel->setAlignment(Qt::AlignCenter);
    connect(glView, &SimulationGLWidget::frameRendered, this, [this](double ms) {
        renderTimeLabel->setText(tr("Render: %1 ms").arg(ilo::shownNumber(ms, 2)));
    });

    auto *mainRow = new QHBoxLayout;
    mainRow->setContentsMargins(0, 0, 0, 0);
    mainRow->setSpacing(0);

    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("simSidePanel"));
    side->setStyleSheet(QStringLiteral(
        "QWidget#simSidePanel { background-color: #2b2b2b; border-left: 2px solid #111; }"));
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(10, 10, 10, 10);
    sideLayout->setSpacing(5);

    nightCycle = new NightCycleController(core, this, this);
    sideLayout->addWidget(nightCycle->createUiBlock());
    backgroundAudioBox = new BackgroundAudioWidget(this, nullptr);
    sideLayout->addWidget(backgroundAudioBox);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("background-color: #3a3a3a; max-height: 1px; border: none;"));
    sideLayout->addWidget(line);
    connect(nightCycle, &NightCycleController::backgroundChanged, glView,
            &SimulationGLWidget::setBackground);
    // Puts the original picture back once the night cycle has ended. A null base background is
    // skipped, which leaves the view showing what it has.
    connect(nightCycle, &NightCycleController::deactivated, this, [this]() {
        if (!baseBackground.isNull())
            glView->setBackground(baseBackground);
    });
    // Suspends repainting of the view while the night cycle is busy and allows it again
    // afterwards.
    connect(nightCycle, &NightCycleController::busyChanged, this,
            [this](bool busy) { glView->setUpdatesEnabled(!busy); });

    clusterBlock = new QWidget;
    auto *clusterLayout = new QVBoxLayout(clusterBlock);
    clusterLayout->setContentsMargins(0, 0, 0, 6);
    clusterLayout->setSpacing(4);
    auto *clusterCaption = new QLabel(tr("CLUSTER BEING EDITED"));
    clusterCaption->setStyleSheet(QStringLiteral("color: #e18210; font-weight: bold; font-size: 11px;"));
    clusterSelector = new QComboBox;
    clusterSelector->setStyleSheet(QString::fromLatin1(kComboStyle));
    // The data -1 marks the entry that addresses all clusters together. Adding the first item
    // moves the index from -1 to 0 and emits currentIndexChanged, so the handler is connected only
    // further down.
    clusterSelector->addItem(tr("All Clusters  (edit together)"), -1);
    clusterInfoLabel = new QLabel;
    clusterInfoLabel->setWordWrap(true);
    clusterInfoLabel->setStyleSheet(QStringLiteral("color: #9a9a9a; font-size: 10px;"));
    copyToAllButton = new QPushButton(tr("Copy this fixture to all clusters"));
    copyToAllButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: #1b1b1b; color: #ffffff; border: 1px solid #e18210; "
        "border-radius: 4px; padding: 4px 8px; font-size: 10px; }QPushButton:hover { background: "
        "rgba(225,130,16,60); }QPushButton:disabled { color: #666; border-color: #444; }"));
    copyToAllButton->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(clusterCaption), static_cast<QWidget *>(clusterSelector),
                       static_cast<QWidget *>(clusterInfoLabel), static_cast<QWidget *>(copyToAllButton)})
        clusterLayout->addWidget(w);
    clusterBlock->hide();
    sideLayout->addWidget(clusterBlock);
    connect(clusterSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SimulationWindow::onGroupSelectorChanged);
    connect(copyToAllButton, &QPushButton::clicked, this, &SimulationWindow::onCopyFixtureToAllGroups);

    QVBoxLayout *fixtureLayout = nullptr;
    sideLayout->addWidget(createSection(tr("LED FIXTURE"), fixtureLayout, true));
    fixtureNameLabel = new QLabel;
    fixtureNameLabel->setWordWrap(true);
    fixtureNameLabel->setStyleSheet(QStringLiteral("color: #e18210; font-weight: bold; font-size: 12px;"));
    fixtureInfoLabel = new QLabel;
    fixtureInfoLabel->setWordWrap(true);
    fixtureInfoLabel->setStyleSheet(QStringLiteral("color: #9a9a9a; font-size: 10px;"));
    emitterRow = new QWidget;
    emitterRowLayout = new QHBoxLayout(emitterRow);
    emitterRowLayout->setContentsMargins(0, 2, 0, 2);
    emitterRowLayout->setSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    m_libraryButton = new QPushButton(tr("Library…"));
    m_libraryButton->setToolTip(tr("Pick the fixture or pixel IC used on site"));
    m_resetButton = new QPushButton(tr("Reset"));
    m_resetButton->setToolTip(tr("Restore the selected fixture's parameters"));
    m_saveAsButton = new QPushButton(tr("Save as…"));
    m_saveAsButton->setToolTip(tr("Save the current parameters as a custom fixture"));
    for (QPushButton *b : {m_libraryButton, m_resetButton, m_saveAsButton}) {
        b->setStyleSheet(QString::fromLatin1(kButtonStyle));
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
    }
    connect(m_libraryButton, &QPushButton::clicked, this, &SimulationWindow::onOpenFixtureLibrary);
    connect(m_resetButton, &QPushButton::clicked, this, &SimulationWindow::onResetFixture);
    connect(m_saveAsButton, &QPushButton::clicked, this, &SimulationWindow::onSaveCustomFixture);
    warningLabel = new QLabel;
    warningLabel->setWordWrap(true);
    warningLabel->setStyleSheet(QStringLiteral(
        "color: #ffb347; font-size: 10px; background: rgba(225,130,16,25); border: 1px solid "
        "rgba(225,130,16,90); border-radius: 3px; padding: 4px;"));
    loadLabel = new QLabel;
    loadLabel->setWordWrap(true);
    loadLabel->setStyleSheet(QStringLiteral("color: #8fd18f; font-size: 10px;"));
    illuminanceLabel = new QLabel;
    illuminanceLabel->setWordWrap(true);
    illuminanceLabel->setStyleSheet(QStringLiteral("color: #9ecbff; font-size: 10px;"));
    fixtureLayout->addWidget(fixtureNameLabel);
    fixtureLayout->addWidget(fixtureInfoLabel);
    fixtureLayout->addWidget(emitterRow);
    fixtureLayout->addLayout(buttons);
    fixtureLayout->addWidget(warningLabel);
    fixtureLayout->addWidget(loadLabel);
    fixtureLayout->addWidget(illuminanceLabel);

    // The parameter sections, in table order.
    QVBoxLayout *sectionLayout = nullptr;
    // Counts parameter rows only. A heading does not advance it, so the first parameter is 1 even
    // though a heading precedes it.
    int number = 0;
    // The table has to begin with a section, because sectionLayout stays null until
    // createSection() sets it and buildRow() adds to it without a test.
    for (const SimParamRow &row : SimParamTable::rows()) {
        if (row.kind == SimParamRow::Section) {
            // Compared with the untranslated caption, so this section starts folded in every
            // language.
            const bool expanded = qstrcmp(row.caption, "ELECTRICAL & ENVIRONMENT") != 0;
            sideLayout->addWidget(createSection(tr(row.caption), sectionLayout, expanded));
            continue;
        }
        buildRow(++number, sectionLayout);
    }

    sideLayout->addStretch();
    sideLayout->addWidget(renderTimeLabel);

    auto *scroll = new QScrollArea;
    scroll->setWidget(side);
    // Lets the scroll area stretch the panel to its own width; otherwise the panel would keep its
    // size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel scrolls only downwards: it is as wide as its widest row needs (beside the
    // vertical scroll bar), so no caption or button is cut at the right edge.
    new ContentWidthFollower(scroll, 260);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background-color: #2b2b2b; border: none; }QScrollBar:vertical { background: "
        "#2b2b2b; width: 9px; margin: 0; }QScrollBar::handle:vertical { background: #4a4a4a; "
        "min-height: 24px; border-radius: 4px; }QScrollBar::handle:vertical:hover { background: "
        "#e18210; }QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; "
        "}QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    scroll->setObjectName(QStringLiteral("simSideScroll"));

    // Runs after all rows are in the panel, as findChildren() sees only existing widgets. A
    // control added later would need the same treatment, or the wheel would change its value.
    const QList<QWidget *> descendants = side->findChildren<QWidget *>();
    for (QWidget *w : descendants) {
        if (qobject_cast<QAbstractSlider *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QComboBox *>(w)) {
            // StrongFocus accepts focus by Tab and click but not by wheel, so scrolling across the
            // panel does not move the keyboard focus.
            w->setFocusPolicy(Qt::StrongFocus);
            w->installEventFilter(this);
        }
    }

    // Stretch factors 1 and 4 give the view about four fifths of the width, as long as the panel's
    // minimum width allows it.
    mainRow->addWidget(scroll, 1);
    mainRow->addWidget(glView, 4);
    centralArea->setLayout(mainRow);

    setWindowTitle(tr("LED Simulation"));
    resize(1280, 800);
    // Until now onControlsChanged() returned at once, since it reads fixed rows that may not have
    // existed yet. It has to be set before loadFixtureState(), or control changes made while
    // loading would be dropped.
    controlsReady = true;
    createExportSession();
    loadFixtureState();
}

SimulationWindow::~SimulationWindow()
{
    // The store flushes a pending save while the clusters still exist.
    delete m_store;
    // writePendingFiles() tests this pointer, so it does nothing once the store is deleted.
    m_store = nullptr;
}

void SimulationWindow::writePendingFiles()
{
    if (m_store)
        m_store->flushPendingSave();
}

// Returns null for a row outside the table. The upper bound is inclusive because rows count from
// 1, which makes kRows itself a valid index.
QComboBox *SimulationWindow::combo(int row) const
{
    return row >= 0 && row <= kRows ? m_combos[size_t(row)] : nullptr;
}

// Returns the whole section and hands back, through the layout reference, the layout inside its
// foldable part; the caller adds rows there and the section to its own layout.
QWidget *SimulationWindow::createSection(const QString &title, QVBoxLayout *&layout, bool expanded)
{
    auto *section = new QWidget;
    auto *outer = new QVBoxLayout(section);
    outer->setContentsMargins(0, 6, 0, 2);
    outer->setSpacing(2);
    auto *header = new QToolButton;
    // Qt reads a single & in button text as a shortcut mark and hides it. Doubled, "ELECTRICAL &
    // ENVIRONMENT" shows its ampersand.
    header->setText(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
    header->setCheckable(true);
    header->setChecked(expanded);
    header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet(QStringLiteral(
        "QToolButton { color: #e18210; background: transparent; border: none; border-bottom: 1px "
        "solid #3a3a3a; font-weight: bold; font-size: 11px; padding: 3px 0px; text-align: left; "
        "}QToolButton:hover { color: #ffaa00; }"));
    auto *content = new QWidget;
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    content->setVisible(expanded);
    // The content is the connection's context object, so the connection ends with it and the
    // lambda cannot touch a deleted widget through a late toggle.
    connect(header, &QToolButton::toggled, content, [header, content](bool on) {
        content->setVisible(on);
        header->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    });
    outer->addWidget(header);
    outer->addWidget(content);
    return section;
}

// The help text is shown only while the button is held down: pressed fills and opens the shared
// popup, released hides it.
QWidget *SimulationWindow::makeInfoButton(const QString &info)
{
    auto *button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(14, 14);
    button->setIcon(QIcon(QStringLiteral(":/icons/information.png")));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::pressed, this, [this, button, info]() {
        infoPopup->setText(info);
        // The popup is one label shared by all rows, so it has to be resized for each new text
        // before it is shown.
        infoPopup->adjustSize();
        // The popup is a top-level window and is placed in screen coordinates, 5 pixels to the
        // right of the button.
        infoPopup->move(button->mapToGlobal(QPoint(button->width() + 5, 0)));
        infoPopup->show();
    });
    connect(button, &QPushButton::released, infoPopup, &QLabel::hide);
    return button;
}

// Puts the info button and caption on one line and the slider with its number box below. Adding
// the two controls to the layout makes them children of the returned block.
QWidget *SimulationWindow::createControlBlock(const QString &caption, QSlider *sliderWidget,
                                              QDoubleSpinBox *spinWidget, const QString &info)
{
    auto *blockWidget = new QWidget;
    auto *layout = new QVBoxLayout(blockWidget);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setSpacing(2);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(5);
    header->addWidget(makeInfoButton(info));
    auto *label = new QLabel(caption);
    label->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    header->addWidget(label);
    header->addStretch();
    auto *controls = new QHBoxLayout;
    controls->setSpacing(5);
    sliderWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    controls->addWidget(sliderWidget);
    controls->addWidget(spinWidget);
    layout->addLayout(header);
    layout->addLayout(controls);
    return blockWidget;
}

QWidget *SimulationWindow::createComboBlock(const QString &caption, QWidget *control,
                                            const QString &info)
{
    auto *blockWidget = new QWidget;
    auto *layout = new QVBoxLayout(blockWidget);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setSpacing(2);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(5);
    header->addWidget(makeInfoButton(info));
    // A control that shows its own caption, such as the check box, goes on the info button's line
    // and needs no second line.
    if (caption.isEmpty()) {
        header->addWidget(control, 1);
        layout->addLayout(header);
        return blockWidget;
    }
    auto *label = new QLabel(caption);
    label->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    header->addWidget(label);
    header->addStretch();
    layout->addLayout(header);
    layout->addWidget(control);
    return blockWidget;
}

// Creates the widgets of one parameter row, connects them and records them under the row number,
// which is how the settings functions find them again. The number has to exist in the table, as
// the row pointer is dereferenced directly.
void SimulationWindow::buildRow(int number, QVBoxLayout *layout)
{
    const SimParamRow &row = *SimParamTable::row(number);
    const QString info = tr(row.info);
    QWidget *blockWidget = nullptr;
    if (row.kind == SimParamRow::Combo) {
        auto *box = new QComboBox;
        for (const ComboItem &item : comboItems(number))
            box->addItem(tr(item.text), item.data);
        box->setStyleSheet(QString::fromLatin1(kComboStyle));
        // Connected after the box is filled, so the index change caused by the first item does not
        // reach the handler.
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &SimulationWindow::onControlsChanged);
        m_combos[size_t(number)] = box;
        blockWidget = createComboBlock(tr(row.caption), box, info);
    } else if (row.kind == SimParamRow::Check) {
        // There is a single member for the check box, so a second Check row in the table would
        // overwrite the pointer to the first.
        refreshLimitCheck = new QCheckBox(tr(row.caption));
        refreshLimitCheck->setStyleSheet(QString::fromLatin1(kCheckStyle));
        // This option bypasses onControlsChanged(): it is not part of LedSimSettings, so resetting
        // the refresh clock and saving is enough.
        connect(refreshLimitCheck, &QCheckBox::toggled, this, [this]() {
            m_model.invalidateRefreshClock();
            m_store->scheduleSave();
        });
        blockWidget = createComboBlock(QString(), refreshLimitCheck, info);
    } else {
        auto *sliderWidget = new QSlider(Qt::Horizontal);
        sliderWidget->setRange(row.minimum, row.maximum);
        sliderWidget->setStyleSheet(QString::fromLatin1(number == 32 ? kWhiteBalanceStyle : kSliderStyle));
        // Row 32 is the camera white balance, whose range is wide in relation to one unit; arrow
        // keys move it by 10.
        if (number == 32)
            sliderWidget->setSingleStep(10);
        // Has to precede bindParam(), which sets the number box from the slider's position at that
        // moment.
        if (row.kind == SimParamRow::Direct)
            sliderWidget->setValue(row.start);
        auto *spinWidget = new QDoubleSpinBox;
        bindParam(sliderWidget, spinWidget, row);
        // Connected after the start value is set, so building a row does not announce a change.
        connect(sliderWidget, &QSlider::valueChanged, this, &SimulationWindow::onControlsChanged);
        m_sliders[size_t(number)] = sliderWidget;
        m_spins[size_t(number)] = spinWidget;
        blockWidget = createControlBlock(tr(row.caption), sliderWidget, spinWidget, info);
    }
    m_blocks[size_t(number)] = blockWidget;
    layout->addWidget(blockWidget);
}

// Ties a number box to its slider. The slider holds the position and binding.math translates
// between position and shown value, so the box's range and start value are computed from the
// slider, which must have its range by now.
void SimulationWindow::bindParam(QSlider *sliderWidget, QDoubleSpinBox *spinWidget, const SimParamRow &row)
{
    ParamBinding binding;
    binding.slider = sliderWidget;
    binding.spin = spinWidget;
    binding.math = SimBindingMath::make(row.squareLaw, row.range, row.divisor);
    // Comes before range and value, because QDoubleSpinBox rounds both to the decimals in force
    // when they are set.
    spinWidget->setDecimals(row.decimals);
    spinWidget->setSingleStep(row.step);
    spinWidget->setSuffix(QString::fromUtf8(row.suffix));
    spinWidget->setRange(binding.math.value(sliderWidget->minimum(), sliderWidget->maximum()),
                         binding.math.value(sliderWidget->maximum(), sliderWidget->maximum()));
    spinWidget->setValue(binding.math.value(sliderWidget->value(), sliderWidget->maximum()));
    // Without keyboard tracking a typed number takes effect on Enter or when the box loses focus.
    // Otherwise typing 1500 would apply 1, 15 and 150 on the way.
    spinWidget->setKeyboardTracking(false);
    spinWidget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spinWidget->setFixedWidth(84);
    spinWidget->setStyleSheet(QString::fromLatin1(kSpinStyle));
    bindings.append(binding);
    // The lambda keeps the index, not a pointer or reference, because appending further bindings
    // can move the list's storage.
    const int index = int(bindings.size()) - 1;
    connect(spinWidget, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, index](double value) {
                const ParamBinding &b = bindings.at(index);
                // raw() can give a position outside the slider's range, so the result is limited
                // to its ends.
                const int position = std::clamp(b.math.raw(value, b.slider->maximum()),
                                                b.slider->minimum(), b.slider->maximum());
                // Typed values reach onControlsChanged() through the slider's valueChanged signal.
                // The way back, in syncSpinBoxes(), blocks the box's signals, so the two do not
                // call each other in a circle.
                if (position != b.slider->value())
                    b.slider->setValue(position);
            });
}

// Finds the binding by a linear search and returns null for a slider without one. The pointer
// refers into the list and is valid only until another binding is appended.
const SimulationWindow::ParamBinding *SimulationWindow::bindingFor(const QSlider *sliderWidget) const
{
    for (const ParamBinding &b : bindings) {
        if (b.slider == sliderWidget)
            return &b;
    }
    return nullptr;
}

// Gives the value in the unit of the number box. A null slider yields 0, and a slider without a
// binding yields its bare position.
double SimulationWindow::paramValue(QSlider *sliderWidget) const
{
    if (!sliderWidget)
        return 0.0;
    const ParamBinding *b = bindingFor(sliderWidget);
    return b ? b->math.value(sliderWidget->value(), sliderWidget->maximum()) : sliderWidget->value();
}

// Moves a slider without running its handlers. The number box is not touched here; it follows when
// onControlsChanged() next calls the sync functions.
void SimulationWindow::setParamValue(QSlider *sliderWidget, double value)
{
    if (!sliderWidget)
        return;
    const ParamBinding *b = bindingFor(sliderWidget);
    // Without a binding the value is itself the position and is rounded: 12.6 becomes 13.
    const int raw = b ? b->math.raw(value, sliderWidget->maximum()) : int(std::round(value));
    const QSignalBlocker block(sliderWidget);
    sliderWidget->setValue(std::clamp(raw, sliderWidget->minimum(), sliderWidget->maximum()));
}

// Starts from a copy of the current settings, so fields that have no control keep their values,
// and then overwrites the fields that do. Changes nothing in the window or the model.
LedSimSettings SimulationWindow::controlsToSettings() const
{
    LedSimSettings s = m_model.currentSettings;
    // Hands the stored value to the binding together with the slider's position and limits, since
    // a slider can express only whole steps. A row without a binding returns the plain position.
    auto exact = [this](int row, double v) {
        QSlider *sl = m_sliders[size_t(row)];
        const ParamBinding *b = bindingFor(sl);
        if (!b)
            return double(sl->value());
        return b->math.exact(v, sl->value(), sl->minimum(), sl->maximum());
    };
    // The index is the meaning here: entry 1 of row 7 is the linear type. A box without a
    // selection has index -1, which counts as a dot here and is raised to 0 for the optical and
    // feed modes.
    s.linear = m_combos[7]->currentIndex() == 1;
    s.opticalMode = std::max(0, m_combos[8]->currentIndex());
    s.diffuser = m_combos[10]->currentData().toString();
    s.internalWhite = m_combos[4]->currentData().toString();
    s.bitDepth = m_combos[6]->currentData().toInt();
    s.feedMode = std::max(0, m_combos[25]->currentIndex());
    // The setting is a fraction while the control shows percent: 0.35 goes in as 35 and comes back
    // divided by 100.
    s.diffuserTransmittance = exact(21, 100.0 * s.diffuserTransmittance) / 100.0;
    // Rounded to a whole number and kept at 1 or more, since a pixel without LEDs has no meaning
    // for the count.
    s.ledsPerPixel = std::max(1, int(std::lround(exact(11, s.ledsPerPixel))));
    s.pixelPitchMm = exact(12, s.pixelPitchMm);
    s.luminanceNits = exact(13, s.luminanceNits);
    s.fluxLm = exact(14, s.fluxLm);
    s.beamH = exact(15, s.beamH);
    s.beamV = exact(16, s.beamV);
    s.washSmooth = exact(9, s.washSmooth);
    s.edgeSoftness = exact(17, s.edgeSoftness);
    s.setbackMm = exact(18, s.setbackMm);
    s.aimTiltDeg = exact(19, s.aimTiltDeg);
    s.aimDirDeg = exact(20, s.aimDirDeg);
    // A value of zero or less is left alone. settingsToControls() then shows a substitute such as
    // 6500 on the slider, and without this test that substitute would be stored as a real colour
    // temperature.
    if (s.wCct > 0)
        s.wCct = exact(1, s.wCct);
    if (s.cwCct > 0)
        s.cwCct = exact(2, s.cwCct);
    if (s.wwCct > 0)
        s.wwCct = exact(3, s.wwCct);
    s.gamma = exact(5, s.gamma);
    s.binningPct = exact(29, s.binningPct);
    s.ambientC = exact(27, s.ambientC);
    s.ageHours = exact(28, s.ageHours);
    s.cameraWbK = exact(32, s.cameraWbK);
    s.shutterMs = exact(33, s.shutterMs);
    return s;
}

// Shows the given settings in the controls and makes them the model's current ones. All signals
// are blocked, so neither engine nor view learns of it; the caller has to run onControlsChanged()
// for that.
void SimulationWindow::settingsToControls(const LedSimSettings &s)
{
    applyingCluster = true;
    // Stored exactly as given, before the sliders round anything. controlsToSettings() later
    // starts from this copy and can compare it with the slider positions.
    m_model.currentSettings = s;
    // An index outside the list selects the nearest entry: 5 in a list of three selects index 2,
    // and -1 selects 0.
    auto setIndex = [](QComboBox *box, int index) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(std::clamp(index, 0, box->count() - 1));
    };
    // Data that is not in the list, for example an unknown diffuser name, selects the first entry.
    auto setData = [](QComboBox *box, const QVariant &data) {
        const QSignalBlocker block(box);
        const int index = box->findData(data);
        box->setCurrentIndex(index >= 0 ? index : 0);
    };
    setIndex(m_combos[7], s.linear ? 1 : 0);
    setIndex(m_combos[8], s.opticalMode);
    setIndex(m_combos[25], s.feedMode);
    setData(m_combos[10], s.diffuser);
    setData(m_combos[4], s.internalWhite);
    // The box offers only 8, 12 and 16, so the stored depth is first passed through
    // grayscaleDepthFor() before it is looked up.
    setData(m_combos[6], SimParamTable::grayscaleDepthFor(s.bitDepth));
    setParamValue(m_sliders[21], 100.0 * s.diffuserTransmittance);
    setParamValue(m_sliders[11], double(s.ledsPerPixel));
    setParamValue(m_sliders[12], s.pixelPitchMm);
    setParamValue(m_sliders[13], s.luminanceNits);
    setParamValue(m_sliders[14], s.fluxLm);
    setParamValue(m_sliders[15], s.beamH);
    setParamValue(m_sliders[16], s.beamV);
    setParamValue(m_sliders[9], s.washSmooth);
    setParamValue(m_sliders[17], s.edgeSoftness);
    setParamValue(m_sliders[18], s.setbackMm);
    setParamValue(m_sliders[19], s.aimTiltDeg);
    setParamValue(m_sliders[20], s.aimDirDeg);
    // The sliders need some position even when a colour temperature is not set, so a substitute is
    // shown. The model keeps the zero.
    setParamValue(m_sliders[1], s.wCct > 0 ? s.wCct : 6500);
    setParamValue(m_sliders[2], s.cwCct > 0 ? s.cwCct : 6500);
    setParamValue(m_sliders[3], s.wwCct > 0 ? s.wwCct : 2700);
    setParamValue(m_sliders[5], s.gamma);
    setParamValue(m_sliders[29], s.binningPct);
    setParamValue(m_sliders[27], s.ambientC);
    setParamValue(m_sliders[28], s.ageHours);
    setParamValue(m_sliders[32], s.cameraWbK);
    setParamValue(m_sliders[33], s.shutterMs);
    // Cleared outright, not restored to its earlier value. A caller that wants the flag during a
    // following onControlsChanged() has to set it again after this call.
    applyingCluster = false;
}

// The central update, run for each slider or combo change. It copies the look to the view, the
// settings to the model and engine, then refreshes clusters, labels and number boxes, redraws, and
// schedules a save unless a cluster is being applied.
void SimulationWindow::onControlsChanged()
{
    if (!controlsReady)
        return;
    const LedSimSettings s = controlsToSettings();
    auto pos = [this](int row) { return m_sliders[size_t(row)]->value(); };
    // For sliders with a square-law response; the scale is passed along with position and maximum.
    auto square = [this](int row, float scale) {
        return SimBindingMath::viewSquare(m_sliders[size_t(row)]->value(),
                                          m_sliders[size_t(row)]->maximum(), scale);
    };
    glView->bloom = square(37, 10.0f);
    glView->diffuserTransmittance = float(s.diffuserTransmittance);
    // Positions are whole numbers, so fractions are stored in fixed steps: 250 means 0.25 here,
    // and 220 in the gamma row below means 2.2.
    glView->surfaceDirt = float(pos(30)) / 1000.0f;
    glView->ledType = s.linear ? 1 : 0;
    glView->glare = square(38, 1.0f);
    glView->noise = square(39, 0.5f);
    glView->gamma = float(pos(36)) / 100.0f;
    glView->blackLevel = pos(35);
    glView->aberration = square(40, 10.0f);
    glView->vignette = square(41, 1.0f);
    glView->distortion = square(42, 1.0f);
    glView->exposure = float(pos(31)) / 1000.0f;
    glView->persistence = float(pos(43)) / 1000.0f;
    glView->coreSize = float(pos(22)) / 1000.0f;
    glView->haloSpread = float(pos(23)) / 10.0f;
    glView->uniformity = float(pos(24)) / 1000.0f;
    glView->bleach = float(pos(34)) / 1000.0f;

    // Model and engine have to hold the new settings before the cluster, segment and physics steps
    // below, which are called without arguments.
    m_model.currentSettings = s;
    m_model.mainEngine.setSettings(s);
    // The fixture counts as modified when its settings differ from the defaults of the engine's
    // current profile. While a cluster's values are being applied the flag is left as it is.
    if (!applyingCluster)
        m_model.fixtureModified = SimSettingsJson::fixtureSettingsDiffer(
            LedSimEngine::defaultSettings(m_model.mainEngine.profile(), s), s);
    // A change is copied to the clusters only when neither flag is set. Otherwise, values just
    // loaded into the controls would be written back over the clusters they came from.
    if (!applyingCluster && !restoringState)
        m_model.storeControlsToGroups(lookValues());
    // Follows the store step so that the cluster engines are configured from the new values, and
    // comes before the segments are pushed to the view.
    m_model.configureGroupEngines();
    pushGroupSegmentsToGl();
    pushPhysicsToGl();
    refreshFixtureUi();
    convertAndUpload(true);
    // The order matters: the first call sets the boxes to the value of the slider step, the second
    // replaces it with the stored value where that is finer. Reversed, the finer digits would be
    // lost.
    syncSpinBoxes();
    syncExactSpins();
    glView->update();
    // Showing another cluster's values changes nothing worth saving.
    if (!applyingCluster)
        m_store->scheduleSave();
}

// Brings the number boxes in line with the slider positions, including sliders moved with signals
// blocked.
void SimulationWindow::syncSpinBoxes()
{
    for (const ParamBinding &b : qAsConst(bindings)) {
        const double v = b.math.value(b.slider->value(), b.slider->maximum());
        // qFuzzyCompare() compares relative to the smaller number and is useless at zero, hence
        // the 1.0 added to both sides. Equal values are skipped to avoid needless updates of the
        // box.
        if (qFuzzyCompare(b.spin->value() + 1.0, v + 1.0))
            continue;
        // An unblocked box would send the value back to the slider and could move it by a step
        // through rounding.
        const QSignalBlocker block(b.spin);
        b.spin->setValue(v);
    }
}

// Shows stored values that are finer than a slider step, so that the box does not present the
// rounded step as the setting.
void SimulationWindow::syncExactSpins()
{
    const LedSimSettings &s = m_model.currentSettings;
    const std::pair<int, double> rows[] = {
        {1, s.wCct},          {2, s.cwCct},       {3, s.wwCct},          {5, s.gamma},
        {9, s.washSmooth},    {11, double(s.ledsPerPixel)}, {12, s.pixelPitchMm},
        {13, s.luminanceNits}, {14, s.fluxLm},    {15, s.beamH},         {16, s.beamV},
        {17, s.edgeSoftness}, {18, s.setbackMm},  {19, s.aimTiltDeg},    {20, s.aimDirDeg},
        {28, s.ageHours},     {29, s.binningPct}, {33, s.shutterMs},
    };
    for (const auto &[row, value] : rows) {
        // Rows 1 to 3 are the colour temperatures, where zero or less means not set; the box then
        // keeps the substitute shown by the slider.
        if (row <= 3 && value <= 0)
            continue;
        QSlider *sl = m_sliders[size_t(row)];
        const ParamBinding *b = bindingFor(sl);
        if (!b || !b->spin)
            continue;
        // The stored value is shown only if it falls on the slider's present position. If raw()
        // puts 10.4 on position 10 and the slider stands there, the box reads 10.4; with the
        // slider elsewhere, the box keeps the slider's value.
        if (std::clamp(b->math.raw(value, sl->maximum()), sl->minimum(), sl->maximum()) == sl->value()) {
            const QSignalBlocker block(b->spin);
            b->spin->setValue(value);
        }
    }
}

// Keeps the mouse wheel from changing sliders, boxes and combos while the panel is being scrolled.
// Other events go to the base class.
bool SimulationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel
        && (qobject_cast<QAbstractSlider *>(watched) || qobject_cast<QAbstractSpinBox *>(watched)
            || qobject_cast<QComboBox *>(watched))) {
        // Returning true keeps the event from the control, and leaving it ignored makes Qt offer
        // it to the parent widgets, so the scroll area still scrolls.
        event->ignore();
        return true;
    }
    return AbstractSimulationWindow::eventFilter(watched, event);
}

#include "moc_simulationwindow.cpp"
