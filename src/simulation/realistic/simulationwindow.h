/*
 * Declares the window that turns colour, geometry and group feeds from the main program into a
 * rendered view, with a panel of controls beside it. The feed enters through the overrides of the
 * abstract base, while edits enter through the private slots. Parameter widgets are kept in
 * parallel arrays under one row number, and slider and spin box pairs are also listed as bindings
 * that carry their own conversion. Methods taking or returning LedSimSettings move a whole set of
 * parameters between the controls and the data side.
 */
#pragma once

// The realistic simulation window: the OpenGL view and a scrollable side panel (night cycle, the
// cluster being edited, the LED fixture and the parameter blocks). The data side lives in
// SimClusterModel, the state file in SimFixtureStateStore; this class builds and binds the
// widgets and passes the main window's feed on.

#include "simbindings.h"
#include "simclustermodel.h"
#include "simulation/abstractsimulationwindow.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>

#include <array>
#include <functional>

// Forward declarations are enough for the pointers and references used below. Types held by value,
// such as SimClusterModel, SimBindingMath and QImage, need their full headers above. Code that
// calls into a returned widget has to include that widget's own header.
class BackgroundAudioWidget;
class Core;
class NightCycleController;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QUrl;
class QVBoxLayout;
class SimFixtureStateStore;
class SimulationExportSession;
class SimulationGLWidget;

// The accessors hand out the live widgets and helpers, not copies, so a caller that changes one
// changes this window.
class SimulationWindow : public AbstractSimulationWindow
{
    Q_OBJECT

public:
    // Also the highest valid row index: the widget arrays have kRows + 1 = 44 elements, so row 43
    // can be used directly without subtracting one.
    static constexpr int kRows = 43;

    // A QSlider holds integers and a QDoubleSpinBox holds doubles, so each pair keeps its own
    // conversion by value. The two pointers refer to the widgets without owning them.
    struct ParamBinding
    {
        QSlider *slider = nullptr;
        QDoubleSpinBox *spin = nullptr;
        SimBindingMath math;
    };

    // Opens a local file with the desktop's handler; false when nothing could open it.
    using FileOpener = std::function<bool(const QUrl &)>;
    // The UI language code ("en", "tr", ...).
    using LanguageCodeProvider = std::function<QString()>;

    SimulationWindow(Core *core, QWidget *parent = nullptr);
    ~SimulationWindow() override;

    // The language of the guide; without a provider the window uses "en".
    void setLanguageCodeProvider(LanguageCodeProvider provider);
    // How the guide is opened (QDesktopServices::openUrl unless replaced).
    void setGuideOpener(FileOpener opener);
    // Where the guide is copied before opening; empty: the per-user data folder's "docs".
    void setGuideFolder(const QString &folder) { m_guideFolder = folder; }

    void setBackgroundOverlays(const QList<QImage> &images, const QList<QRectF> &rects,
                               const QList<double> &rotations, const QRectF &sceneRect) override;
    void setLedGeometry(const QList<QPolygonF> &polygons, const QRectF &sceneRect) override;
    void updateWithLedColors(const QList<QColor> &colors) override;
    void setLedChannelLayout(const QList<SimLedChannelInfo> &layout) override;
    void setLedGroups(const QList<SimLedGroupInfo> &groups) override;
    // A constant answer lets code that holds only the abstract base tell this window from one that
    // returns true.
    bool isLegacyVersion() const override { return false; }
    void writePendingFiles() override;

    // ---- for the tests and the main window ----
    SimulationGLWidget *view() const { return glView; }
    // A reference to the window's own model: it follows later changes and must not be kept after
    // the window is destroyed.
    const SimClusterModel &model() const { return m_model; }
    // The row must be 0 to 43. The array index is not checked, and the cast turns -1 into a huge
    // index. A row without a stored slider gives nullptr; the same holds for spin() and block().
    QSlider *slider(int row) const { return m_sliders[size_t(row)]; }
    QDoubleSpinBox *spin(int row) const { return m_spins[size_t(row)]; }
    QWidget *block(int row) const { return m_blocks[size_t(row)]; }
    QComboBox *combo(int row) const;
    QCheckBox *refreshLimitBox() const { return refreshLimitCheck; }
    QComboBox *clusterCombo() const { return clusterSelector; }
    QWidget *clusterRows() const { return clusterBlock; }
    QLabel *fixtureName() const { return fixtureNameLabel; }
    QLabel *loadText() const { return loadLabel; }
    QLabel *renderTime() const { return renderTimeLabel; }
    QLabel *informationPopup() const { return infoPopup; }
    QPushButton *libraryButton() const { return m_libraryButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QPushButton *saveAsButton() const { return m_saveAsButton; }
    QPushButton *copyButton() const { return copyToAllButton; }
    QAction *guideMenuAction() const { return guideAction; }
    SimFixtureStateStore *stateStore() const { return m_store; }
    // Colour lists received through updateWithLedColors since construction.
    int framesReceived() const { return m_framesReceived; }
    QAction *recordMenuAction() const { return recordAction; }
    QAction *classicMenuAction() const { return classicAction; }
    SimulationExportSession *exportSession() const { return m_export; }
    BackgroundAudioWidget *backgroundAudio() const { return backgroundAudioBox; }
    NightCycleController *nightCycleController() const { return nightCycle; }

    double paramValue(QSlider *slider) const;
    void setParamValue(QSlider *slider, double value);
    LedSimSettings controlsToSettings() const;
    // Setting a slider or spin box from code emits valueChanged just as a drag does, unless the
    // value stays the same or signals are blocked. Filling the controls can therefore re-enter
    // slots connected to them.
    void settingsToControls(const LedSimSettings &settings);

public slots:
    // "Record / Export": the export dialog (simulationwindow_export.cpp).
    void onSaveVideoTriggered();

protected:
    // Sees only events of objects this window was installed on as a filter; returning true keeps
    // an event from reaching its target.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Qt also delivers this when the window system hides the window, for example on minimising, so
    // it does not imply that the window was closed.
    void hideEvent(QHideEvent *event) override;

private slots:
    // Takes no value, so the signals of different control types can share it; the current values
    // have to be read from the widgets.
    void onControlsChanged();
    void onGroupSelectorChanged();
    void onCopyFixtureToAllGroups();
    void onOpenFixtureLibrary();
    void onResetFixture();
    void onSaveCustomFixture();
    void onOpenSimulationGuide();

private:
    // simulationwindow.cpp: layout
    QWidget *createSection(const QString &title, QVBoxLayout *&layout, bool expanded);
    QWidget *createControlBlock(const QString &caption, QSlider *slider, QDoubleSpinBox *spin,
                                const QString &info);
    // Takes a plain QWidget, so controls other than a combo box fit as well.
    QWidget *createComboBlock(const QString &caption, QWidget *control, const QString &info);
    QWidget *makeInfoButton(const QString &info);
    void buildRow(int row, QVBoxLayout *layout);
    void bindParam(QSlider *slider, QDoubleSpinBox *spin, const SimParamRow &row);
    const ParamBinding *bindingFor(const QSlider *slider) const;
    void syncSpinBoxes();
    void syncExactSpins();

    // simulationwindow_data.cpp: clusters, conversion, state, fixture
    void rebuildGroupSelector();
    void updateGroupInfoLabel();
    void loadActiveGroupToControls();
    SimClusterModel::Look lookValues() const;
    void refreshGroupRefDims();
    void pushGroupSegmentsToGl();
    void pushPhysicsToGl();
    void convertAndUpload(bool force);
    void updateLoadLabel(bool force);
    void refreshFixtureUi();
    void applyFixtureSelection(const LedFixtureSelection &selection, bool resetToDefaults);
    void loadFixtureState();
    void loadFixtureStateIfNeeded();
    QJsonObject fixtureStateJson() const;
    // simulationwindow_export.cpp: video export
    void createExportSession();
    void exportFrame(const QList<QColor> &colors);

    // Being const, it returns the composed image and cannot assign baseBackground itself.
    QImage composeBackgroundRaw(const QList<QImage> &images, const QList<QRectF> &rects,
                                const QList<double> &rotations, const QRectF &sceneRect) const;

    Core *core = nullptr;
    SimClusterModel m_model;
    SimFixtureStateStore *m_store = nullptr;
    bool controlsReady = false;
    bool applyingCluster = false;
    bool restoringState = false;
    // A default-constructed QElapsedTimer is invalid: start() must run before elapsed() gives a
    // meaningful value. This applies to loadLabelTimer too.
    QElapsedTimer m_monotonic;
    int m_framesReceived = 0;
    QElapsedTimer loadLabelTimer;

    QWidget *centralArea = nullptr;
    SimulationGLWidget *glView = nullptr;
    QLabel *infoPopup = nullptr;
    QAction *recordAction = nullptr;
    QAction *realisticAction = nullptr;
    QAction *classicAction = nullptr;
    QAction *guideAction = nullptr;
    QLabel *renderTimeLabel = nullptr;
    QWidget *clusterBlock = nullptr;
    QComboBox *clusterSelector = nullptr;
    QLabel *clusterInfoLabel = nullptr;
    QPushButton *copyToAllButton = nullptr;
    QLabel *fixtureNameLabel = nullptr;
    QLabel *fixtureInfoLabel = nullptr;
    QWidget *emitterRow = nullptr;
    QHBoxLayout *emitterRowLayout = nullptr;
    QLabel *warningLabel = nullptr;
    QLabel *loadLabel = nullptr;
    QLabel *illuminanceLabel = nullptr;
    QCheckBox *refreshLimitCheck = nullptr;
    QPushButton *m_libraryButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_saveAsButton = nullptr;
    NightCycleController *nightCycle = nullptr;
    // A null image until one is assigned.
    QImage baseBackground;
    BackgroundAudioWidget *backgroundAudioBox = nullptr;
    SimulationExportSession *m_export = nullptr;
    bool m_nightCounted = false;

    // The braces set every element to nullptr; without them the pointers would be indeterminate
    // and an unfilled row could not be recognised.
    std::array<QSlider *, kRows + 1> m_sliders{};
    std::array<QDoubleSpinBox *, kRows + 1> m_spins{};
    std::array<QWidget *, kRows + 1> m_blocks{};
    std::array<QComboBox *, kRows + 1> m_combos{};
    // Appending can move the elements, so a pointer to a binding must not be kept while more are
    // added.
    QList<ParamBinding> bindings;
    // Empty until set, and calling an empty std::function throws std::bad_function_call, so it has
    // to be tested first.
    LanguageCodeProvider m_languageCode;
    FileOpener m_guideOpener;
    QString m_guideFolder;
};
