/*
 * Edits a ColorWipeSettings struct in place: each control's handler writes its field at once,
 * under the mutex handed to the constructor, with no separate apply step. With multi-layer off,
 * one panel edits the struct's own direction, wait time and switches; with it on, that panel is
 * hidden and a group of controls is made for each layer shown. The struct is the single source for
 * the form, so handlers that change the layout write first and then rebuild from it. The window
 * keeps a bare pointer to the struct, which must stay valid for as long as the controls can be
 * used.
 */
#include "colorwipesettingswindow.h"

#include "stylesheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace ilo::settingswindows {

namespace {

// The wipe directions in the chosen language, in the order of the stored direction numbers.
QStringList translatedNames(std::initializer_list<const char *> names)
{
    // The names are looked up anew at each call, in the context that QT_TRANSLATE_NOOP gives them
    // below.
    QStringList out;
    for (const char *name : names)
        out << QCoreApplication::translate("ColorWipeSettingsWindow", name);
    return out;
}

// The position in this list is the stored direction number, from 0 to 7. Reordering it would
// change the meaning of values already stored; a new direction belongs at the end, here and in the
// short list.
QStringList directionNames()
{
    return translatedNames({QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Left to Right"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Right to Left"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Top to Bottom"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Bottom to Top"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Top-Left to Bot-Right"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Bot-Right to Top-Left"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Top-Right to Bot-Left"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Bot-Left to Top-Right")});
}

// Must match directionNames() entry for entry, as a layer stores the index too; only the four
// diagonals are worded shorter.
QStringList shortDirectionNames()
{
    return translatedNames({QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Left to Right"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Right to Left"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Top to Bottom"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "Bottom to Top"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "TL to BR"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "BR to TL"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "TR to BL"),
                            QT_TRANSLATE_NOOP("ColorWipeSettingsWindow", "BL to TR")});
}

ValueRange colourWipeSpan(double minimum, double maximum)
{
    ValueRange range;
    range.minimum = minimum;
    range.maximum = maximum;
    return range;
}

// The key is also the name under which offers() lists the field, so the two have to be kept in
// step.
void tagField(QWidget *widget, const char *key)
{
    widget->setObjectName(QString::fromLatin1(key));
    widget->setProperty("fieldPerUnit", 1.0);
}

} // namespace

// The limits come from the constants that bound the spin boxes, and the highest direction from the
// list itself: 8 names give 0 to 7. Switches count as 0 or 1.
FieldOffers ColorWipeSettingsWindow::offers()
{
    return {{"multiLayerEnabled", colourWipeSpan(0, 1)},
            {"layerCount", colourWipeSpan(1, kMaxLayers)},
            {"direction", colourWipeSpan(0, double(directionNames().size() - 1))},
            {"waitTime", colourWipeSpan(0.0, kMaxWaitSeconds)},
            {"lock", colourWipeSpan(0, 1)},
            {"randomColor", colourWipeSpan(0, 1)}};
}

// The order matters: setupUI makes the widgets that the later steps use, and the handlers are
// connected last, so the first filling of the controls does not run them.
ColorWipeSettingsWindow::ColorWipeSettingsWindow(ColorWipeSettings *settings, QMutex *lock,
                                                 const QString &title, QWidget *parent)
    : QMainWindow(parent)
    , m_lock(lock)
{
    setObjectName(QStringLiteral("ColorWipeSettingsWindow"));
    setWindowTitle(tr("Color Wipe Settings"));
    setupUI();
    applyStyles();
    setParameters(settings, title);
    setupConnections();
}

ColorWipeSettingsWindow::~ColorWipeSettingsWindow() = default;

// Holds the mutex just for the change. A change must not call write() or rebuildDynamicUI()
// itself: QMutex is not recursive by default, and a second lock on the same thread would hang.
// Without settings the edit is dropped.
template<class F> void ColorWipeSettingsWindow::write(F &&change)
{
    if (!m_settings)
        return;
    QMutexLocker locker(m_lock);
    change(*m_settings);
}

void ColorWipeSettingsWindow::setupUI()
{
    m_scrollArea = new QScrollArea(this);
    // The content follows the width of the view, which matters as there is no horizontal scroll
    // bar to reach what lies beyond it.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_scrollArea);
    m_content = new QWidget;
    m_scrollArea->setWidget(m_content);
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(10, 10, 10, 10);
    m_grid->setVerticalSpacing(10);
    m_titleLabel = new QLabel;
    m_grid->addWidget(m_titleLabel, 0, 0, 1, 2);

    m_multiLayerCheck = new QCheckBox(tr("Enable Multi-Layer"), m_content);
    tagField(m_multiLayerCheck, "multiLayerEnabled");
    m_layerCountSpin = new QSpinBox(m_content);
    tagField(m_layerCountSpin, "layerCount");
    // The box clamps what it is given to this range, so a stored count of 0 is shown as 1.
    m_layerCountSpin->setRange(1, kMaxLayers);
    m_layerCountSpin->setSingleStep(1);
    m_grid->addWidget(m_multiLayerCheck, 1, 0);
    m_grid->addWidget(m_layerCountSpin, 1, 1);

    // These controls share one container, so rebuildDynamicUI can hide or show them with one call.
    m_singlePanel = new QWidget(m_content);
    auto *single = new QGridLayout(m_singlePanel);
    single->setContentsMargins(0, 0, 0, 0);
    m_directionCombo = new QComboBox(m_singlePanel);
    tagField(m_directionCombo, "direction");
    m_directionCombo->addItems(directionNames());
    m_waitTimeSpin = new QDoubleSpinBox(m_singlePanel);
    tagField(m_waitTimeSpin, "waitTime");
    m_waitTimeSpin->setRange(0.0, kMaxWaitSeconds);
    m_waitTimeSpin->setSingleStep(0.1);
    m_lockCheck = new QCheckBox(tr("Lock When Finished"), m_singlePanel);
    tagField(m_lockCheck, "lock");
    m_randomColorCheck = new QCheckBox(tr("Randomize Color Every Cycle"), m_singlePanel);
    tagField(m_randomColorCheck, "randomColor");
    single->addWidget(new QLabel(tr("Direction:"), m_singlePanel), 0, 0);
    single->addWidget(m_directionCombo, 0, 1);
    single->addWidget(new QLabel(tr("Wait Time (s):"), m_singlePanel), 1, 0);
    single->addWidget(m_waitTimeSpin, 1, 1);
    single->addWidget(m_lockCheck, 2, 0, 1, 2);
    single->addWidget(m_randomColorCheck, 3, 0, 1, 2);
    m_grid->addWidget(m_singlePanel, 2, 0, 1, 2);

    // Stays empty here; rebuildDynamicUI fills it with a group for each layer.
    m_layerPanel = new QWidget(m_content);
    m_layerPanel->setObjectName(QStringLiteral("layerPanel"));
    m_layerLayout = new QVBoxLayout(m_layerPanel);
    m_layerLayout->setContentsMargins(0, 0, 0, 0);
    m_grid->addWidget(m_layerPanel, 3, 0, 1, 2);
    // Row 4 holds nothing and takes the spare height, which keeps the rows above it together at
    // the top.
    m_grid->setRowStretch(4, 1);
}

// The label's rule selects by object name, so the name set here and the one in the rule must be
// the same.
void ColorWipeSettingsWindow::applyStyles()
{
    m_content->setObjectName(QStringLiteral("scrollAreaContentWidget"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    QStringList rules = baseRules();
    // Replaces the fifth of the base rules by position: baseRules() must return at least five, and
    // a change of their order there would make this line overwrite a different rule.
    rules[4] = QStringLiteral("QLabel#titleLabel { color: rgb(240, 130, 32); background: transparent; font-size: 13pt; font-weight: bold; }");
    rules << QStringLiteral("QGroupBox { color: rgb(240, 130, 32); border: 1px solid rgb(100, 100, 100); border-radius: 5px; margin-top: 10px; font-weight: bold; }")
          << QStringLiteral("QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; padding: 0 3px; }")
          << QStringLiteral("QComboBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; min-height: 20px; }")
          << QStringLiteral("QComboBox QAbstractItemView { background: rgb(0, 26, 30); color: white; selection-background-color: rgb(240, 130, 32); }");
    rules += spinBoxRules().mid(0, 2);
    rules += checkBoxRules();
    // Set on the window, the sheet also reaches children made later, such as the layer groups of
    // each rebuild.
    setStyleSheet(composeStyleSheet(rules));
}

// Can be called again to point the form at another struct. With null the title changes, the
// controls keep what they show, and edits go nowhere.
void ColorWipeSettingsWindow::setParameters(ColorWipeSettings *settings, const QString &title)
{
    m_settings = settings;
    m_titleLabel->setText(title);
    updateUIFromSettings();
}

void ColorWipeSettingsWindow::updateUIFromSettings()
{
    if (!m_settings)
        return;
    {
        // The handlers of these two boxes would each rebuild the layer groups, and the count box
        // would store its clamped value over one from outside its range. The signals stay blocked
        // for this block, and one rebuild follows at the end.
        const QSignalBlocker multi(m_multiLayerCheck);
        const QSignalBlocker count(m_layerCountSpin);
        m_multiLayerCheck->setChecked(m_settings->multiLayerEnabled);
        m_layerCountSpin->setValue(m_settings->layerCount);
    }
    m_directionCombo->setCurrentIndex(m_settings->direction);
    m_lockCheck->setChecked(m_settings->lock);
    m_randomColorCheck->setChecked(m_settings->randomColor);
    m_waitTimeSpin->setValue(m_settings->waitTime);
    rebuildDynamicUI();
}

void ColorWipeSettingsWindow::setupConnections()
{
    // The rebuild comes after write() has returned: it reads the new value from the struct and may
    // take the mutex itself.
    connect(m_multiLayerCheck, &QCheckBox::stateChanged, this, [this](int state) {
        write([state](ColorWipeSettings &s) { s.multiLayerEnabled = state == Qt::Checked; });
        rebuildDynamicUI();
    });
    connect(m_layerCountSpin, &QSpinBox::valueChanged, this, [this](int count) {
        write([count](ColorWipeSettings &s) { s.layerCount = count; });
        rebuildDynamicUI();
    });
    connect(m_directionCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when it has no current item; that is no direction and is not
        // stored.
        if (index >= 0)
            write([index](ColorWipeSettings &s) { s.direction = index; });
    });
    connect(m_waitTimeSpin, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        write([seconds](ColorWipeSettings &s) { s.waitTime = seconds; });
    });
    connect(m_lockCheck, &QCheckBox::stateChanged, this, [this](int state) {
        write([state](ColorWipeSettings &s) { s.lock = state == Qt::Checked; });
    });
    connect(m_randomColorCheck, &QCheckBox::stateChanged, this, [this](int state) {
        write([state](ColorWipeSettings &s) { s.randomColor = state == Qt::Checked; });
    });
}

// Discards the layer groups and makes them again from the struct. No edit is lost, because the
// handlers have already stored each one. The list is never shortened here: going from 5 layers to
// 3 and back to 5 brings the old values of layers 4 and 5 back.
void ColorWipeSettingsWindow::rebuildDynamicUI()
{
    if (!m_settings)
        return;
    // takeAt() hands over the layout item but not its widget, so each is disposed of separately.
    // deleteLater() waits for the event loop; hiding the widget first keeps the old group from
    // showing beside the new ones until then.
    while (QLayoutItem *item = m_layerLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The layers stay in the struct while multi-layer is off and show again when it is switched
    // on.
    if (!m_settings->multiLayerEnabled) {
        m_singlePanel->show();
        return;
    }
    m_singlePanel->hide();
    // A count from a file may lie outside the box's range; the editor never shows or appends more
    // than the box allows, and the field keeps its value until the box is edited.
    const int shown = std::clamp(m_settings->layerCount, 1, kMaxLayers);
    // Fills the list up with default layers: 2 stored and 4 shown appends 2. The mutex is held
    // because appending may move the elements, and it is released before the widgets are made.
    if (m_settings->layers.size() < shown) {
        QMutexLocker locker(m_lock);
        while (m_settings->layers.size() < shown)
            m_settings->layers.append(ColorWipeLayer());
    }
    for (int i = 0; i < shown; ++i) {
        // A copy fills the controls, and their signals are connected further down, so the filling
        // writes nothing back.
        const ColorWipeLayer layer = m_settings->layers.at(i);
        auto *group = new QGroupBox(tr("Layer %1").arg(i + 1), m_layerPanel);
        // The group's name counts from 1, so element 0 is layer1. The controls inside carry the
        // same names in each group and have to be looked up from their group.
        group->setObjectName(QStringLiteral("layer%1").arg(i + 1));
        auto *grid = new QGridLayout(group);
        auto *direction = new QComboBox(group);
        direction->setObjectName(QStringLiteral("layerDirection"));
        direction->addItems(shortDirectionNames());
        direction->setCurrentIndex(layer.direction);
        auto *randomDir = new QCheckBox(tr("Random Direction"), group);
        randomDir->setObjectName(QStringLiteral("layerRandomDir"));
        randomDir->setChecked(layer.randomDir);
        auto *waitTime = new QDoubleSpinBox(group);
        waitTime->setObjectName(QStringLiteral("layerWaitTime"));
        waitTime->setRange(0.0, kMaxWaitSeconds);
        waitTime->setSingleStep(0.1);
        waitTime->setValue(layer.waitTime);
        // Each handler writes element i of this struct's own list.
        const auto writeLayer = [this, i](auto change) {
            // The index is kept rather than a reference to the layer, which would dangle once the
            // list reallocates. The bounds check covers a list that has become shorter than when
            // the group was made, for instance after a switch to another struct. Taking change by
            // reference is fine, as write() runs it before returning.
            write([i, &change](ColorWipeSettings &s) {
                if (i < s.layers.size())
                    change(s.layers[i]);
            });
        };
        // The handlers copy writeLayer, which itself ends with this turn of the loop.
        connect(direction, &QComboBox::currentIndexChanged, this, [writeLayer](int index) {
            if (index >= 0)
                writeLayer([index](ColorWipeLayer &l) { l.direction = index; });
        });
        connect(randomDir, &QCheckBox::stateChanged, this, [writeLayer](int state) {
            writeLayer([state](ColorWipeLayer &l) { l.randomDir = state == Qt::Checked; });
        });
        connect(waitTime, &QDoubleSpinBox::valueChanged, this, [writeLayer](double seconds) {
            writeLayer([seconds](ColorWipeLayer &l) { l.waitTime = seconds; });
        });
        grid->addWidget(new QLabel(tr("Direction:"), group), 0, 0);
        grid->addWidget(direction, 0, 1);
        grid->addWidget(randomDir, 1, 0, 1, 2);
        grid->addWidget(new QLabel(tr("Wait Time (s):"), group), 2, 0);
        grid->addWidget(waitTime, 2, 1);
        m_layerLayout->addWidget(group);
    }
}

} // namespace ilo::settingswindows

#include "moc_colorwipesettingswindow.cpp"
