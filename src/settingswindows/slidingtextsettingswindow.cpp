/*
 * Builds the window that edits one SlidingTextSettings struct and keeps the struct in step with
 * the controls. Construction runs in a fixed order: create the widgets, style them, fill them from
 * the struct, and only then connect the handlers. From then on a change in a control travels
 * through its handler into write(), which alters the borrowed struct under the lock. The struct
 * and the mutex are not owned and must outlive the window.
 */
#include "slidingtextsettingswindow.h"

#include "stylesheet.h"
#include "core/util/shownnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace ilo::settingswindows {

namespace {

// The shared blocks come first and the combo box and line edit rules of this window follow. The
// combo box look is spelled out here instead of being taken from comboBoxRules(), so a change
// there does not reach this window.
QStringList slidingTextRules()
{
    QStringList rules;
    for (const QStringList &block : {baseRules(), sliderRules(), spinBoxRules()})
        rules += block;
    rules << QStringLiteral("QComboBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; min-height: 20px; padding: 4px 8px; min-width: 120px; }")
          << QStringLiteral("QComboBox:focus { border: 1px solid rgb(240, 130, 32); }")
          << QStringLiteral("QComboBox::drop-down { border: none; width: 20px; subcontrol-origin: padding; subcontrol-position: top right; }")
          << QStringLiteral("QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }")
          << QStringLiteral("QComboBox QAbstractItemView { background: rgb(0, 26, 30); color: rgb(250, 140, 42); border: 1px solid rgb(240, 130, 32); border-radius: 3px; selection-background-color: rgba(240, 130, 32, 100); }")
          << QStringLiteral("QLineEdit { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px; min-height: 20px; }")
          << QStringLiteral("QLineEdit:focus { border: 1px solid rgb(240, 130, 32); }");
    rules += checkBoxRules();
    rules += buttonRules();
    return rules;
}

// Controls the data-driven window test may drive: field = value * perUnit.
void bind(QWidget *control, const char *key, double perUnit = 1.0)
{
    // The object name is the name of the settings field, which lets a control be found by its key.
    control->setObjectName(QString::fromLatin1(key));
    // The handlers do not read this property but do their own conversion, so both must agree: a
    // slider at 150 with 0.01 per unit stands for 1.5, and its handler divides by 100.
    control->setProperty("fieldPerUnit", perUnit);
}

} // namespace

SlidingTextSettingsWindow::SlidingTextSettingsWindow(SlidingTextSettings *settings, QMutex *lock,
                                                     const QString &title, QWidget *parent)
    : QMainWindow(parent)
    , m_lock(lock)
{
    setObjectName(QStringLiteral("SlidingTextSettingsWindow"));
    setWindowTitle(tr("Sliding Text Settings"));
    setupUI();
    applyStyles();
    setParameters(settings, title);
    // Connected last, because filling the controls emits their change signals. With the handlers
    // already in place, opening the window would write the values back, and an empty font family
    // would be replaced by a concrete one.
    setupConnections();
}

SlidingTextSettingsWindow::~SlidingTextSettingsWindow() = default;

void SlidingTextSettingsWindow::setupUI()
{
    auto *scroll = new QScrollArea(this);
    // The content follows the width of the viewport, which is why the horizontal scroll bar can be
    // switched off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(scroll);
    m_content = new QWidget;
    scroll->setWidget(m_content);
    m_grid = new QGridLayout(m_content);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(8);
    m_grid->setContentsMargins(10, 10, 10, 10);
    m_titleLabel = new QLabel;
    m_grid->addWidget(m_titleLabel, 0, 0, 1, 2);

    // Row 0 holds the title. The lambdas below capture this counter by reference, so the order of
    // the calls is the order on screen.
    int row = 1;
    // Adds a caption, a value label and a slider as one grid row and moves the counter on by
    // itself. The value label is named after the key, for example sizeValue.
    const auto sliderRow = [&](const QString &label, SliderRow &out, int min, int max,
                               const char *key, double perUnit) {
        out.slider = new QSlider(Qt::Horizontal, m_content);
        out.slider->setRange(min, max);
        bind(out.slider, key, perUnit);
        out.value = new QLabel(m_content);
        out.value->setObjectName(QString::fromLatin1(key) + QStringLiteral("Value"));
        auto *box = new QVBoxLayout;
        box->setSpacing(3);
        auto *head = new QHBoxLayout;
        head->addWidget(new QLabel(label, m_content));
        head->addStretch();
        head->addWidget(out.value);
        box->addLayout(head);
        box->addWidget(out.slider);
        m_grid->addLayout(box, row++, 0, 1, 2);
    };
    // Places a captioned control in the current row but leaves the counter alone, so each caller
    // advances it afterwards.
    const auto labelled = [&](const QString &label, QWidget *control, int column, int span) {
        auto *box = new QVBoxLayout;
        box->setSpacing(3);
        box->addWidget(new QLabel(label, m_content));
        box->addWidget(control);
        m_grid->addLayout(box, row, column, 1, span);
    };

    sliderRow(tr("Font Size:"), m_size, 1, 1000, "size", 1.0);
    sliderRow(tr("Cross-Axis Position (%):"), m_perpOffset, -100, 100, "perpOffset", 1.0);
    // Sliders hold whole numbers, so the scales are kept in hundredths: 10 to 1000 stands for 0.10
    // to 10.00.
    sliderRow(tr("Text Width Scale:"), m_widthScale, 10, 1000, "widthScale", 0.01);
    sliderRow(tr("Text Height Scale:"), m_heightScale, 10, 1000, "heightScale", 0.01);

    m_hueSpeed = new QDoubleSpinBox(m_content);
    m_hueSpeed->setRange(0, 50);
    m_hueSpeed->setSingleStep(1);
    bind(m_hueSpeed, "hueSpeed");
    labelled(tr("Color Change Speed:"), m_hueSpeed, 0, 1);
    ++row;

    m_font = new QFontComboBox(m_content);
    m_font->setObjectName(QStringLiteral("fontFamily"));
    labelled(tr("Font:"), m_font, 0, 2);
    ++row;

    m_screenMode = new QComboBox(m_content);
    // The position in the list is the number stored in screenMode, 0 for the loop and 1 for the
    // bounce, so the order must not change.
    for (const QString &item : {tr("Exit Screen (Loop)"), tr("Bounce Inside Screen")})
        m_screenMode->addItem(item, QVariant());
    bind(m_screenMode, "screenMode");
    labelled(tr("Screen Mode:"), m_screenMode, 0, 2);
    ++row;

    m_direction = new QComboBox(m_content);
    // QT_TR_NOOP only marks the literals for translation; tr() looks them up in the loop. The
    // index is what gets stored, so 8 means Circle Clockwise, and a new item belongs at the end to
    // keep saved numbers meaning the same.
    for (const char *item : {QT_TR_NOOP("Right to Left"), QT_TR_NOOP("Left to Right"),
                             QT_TR_NOOP("Top to Bottom"), QT_TR_NOOP("Bottom to Top"),
                             QT_TR_NOOP("Diagonal TL-BR"), QT_TR_NOOP("Diagonal TR-BL"),
                             QT_TR_NOOP("Diagonal BL-TR"), QT_TR_NOOP("Diagonal BR-TL"),
                             QT_TR_NOOP("Circle Clockwise"), QT_TR_NOOP("Circle Counter-CW"),
                             QT_TR_NOOP("Square Clockwise"), QT_TR_NOOP("Square Counter-CW")})
        m_direction->addItem(tr(item), QVariant());
    bind(m_direction, "direction");
    labelled(tr("Movement Direction:"), m_direction, 0, 2);
    ++row;

    m_pause = new QCheckBox(tr("Stop Movement"), m_content);
    bind(m_pause, "paused");
    m_grid->addWidget(m_pause, row++, 0, 1, 2);
    // Ticked means the colour cycles, that is useFixedColor is false.
    m_colorCycle = new QCheckBox(tr("Enable Dynamic Color Change"), m_content);
    // Only the name is set, without fieldPerUnit, because the tick is the reverse of the field and
    // no factor could express that.
    m_colorCycle->setObjectName(QStringLiteral("useFixedColor"));
    m_grid->addWidget(m_colorCycle, row++, 0, 1, 2);

    m_text = new QLineEdit(m_content);
    m_text->setObjectName(QStringLiteral("text"));
    labelled(tr("Display Text:"), m_text, 0, 2);
    ++row;
    // The empty row after the text field, row 12, takes all spare height and keeps the controls
    // packed at the top.
    m_grid->setRowStretch(row, 1);
}

void SlidingTextSettingsWindow::applyStyles()
{
    // These two names are the ones the id selectors in baseRules() look for; renaming either side
    // loses the content background or the title style.
    m_content->setObjectName(QStringLiteral("scrollAreaContentWidget"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    setStyleSheet(composeStyleSheet(slidingTextRules()));
}

// Meant to run before setupConnections(), since a later call would send every changed control back
// through write(). The pointer is stored first because the refill reads it.
void SlidingTextSettingsWindow::setParameters(SlidingTextSettings *settings, const QString &title)
{
    m_settings = settings;
    m_titleLabel->setText(title);
    updateUIFromSettings();
}

void SlidingTextSettingsWindow::updateUIFromSettings()
{
    // Without settings the controls keep the state setupUI() gave them.
    if (!m_settings)
        return;
    const SlidingTextSettings &s = *m_settings;
    // The value labels are set by hand in this method because the handlers that normally update
    // them are not connected yet. A slider clamps to its range, but the field itself is left
    // untouched.
    m_size.slider->setValue(s.size);
    m_size.value->setText(QString::number(s.size));
    m_perpOffset.slider->setValue(s.perpOffset);
    m_perpOffset.value->setText(QString::number(s.perpOffset));
    // The stored factor becomes hundredths, so 1.25 puts the slider at 125.
    m_widthScale.slider->setValue(int(s.widthScale * 100));
    m_widthScale.value->setText(ilo::shownNumber(s.widthScale, 2));
    m_heightScale.slider->setValue(int(s.heightScale * 100));
    m_heightScale.value->setText(ilo::shownNumber(s.heightScale, 2));
    // An empty family is the application's font; the field keeps what it holds until a pick.
    m_font->setCurrentFont(s.fontFamily.isEmpty() ? QFont() : QFont(s.fontFamily));
    m_text->setText(s.text);
    m_direction->setCurrentIndex(s.direction);
    m_screenMode->setCurrentIndex(s.screenMode);
    m_pause->setChecked(s.paused);
    m_colorCycle->setChecked(!s.useFixedColor);
    m_hueSpeed->setValue(s.hueSpeed);
}

// The single path by which the handlers reach the struct. Without settings it returns before
// locking. A null mutex is allowed, as QMutexLocker then does nothing. The change runs with the
// lock held, so it should stay short and must not call write() again, which would lock the same
// mutex twice.
void SlidingTextSettingsWindow::write(const std::function<void(SlidingTextSettings &)> &change)
{
    if (!m_settings)
        return;
    QMutexLocker lock(m_lock);
    change(*m_settings);
}

void SlidingTextSettingsWindow::setupConnections()
{
    // The label is updated after write() has released the lock, and it follows the slider even
    // when there are no settings.
    connect(m_size.slider, &QSlider::valueChanged, this, [this](int v) {
        write([v](SlidingTextSettings &s) { s.size = v; });
        m_size.value->setText(QString::number(v));
    });
    connect(m_perpOffset.slider, &QSlider::valueChanged, this, [this](int v) {
        write([v](SlidingTextSettings &s) { s.perpOffset = v; });
        m_perpOffset.value->setText(QString::number(v));
    });
    connect(m_widthScale.slider, &QSlider::valueChanged, this, [this](int v) {
        // Dividing by 100.0 rather than 100 keeps the fraction: 125 becomes 1.25, not 1.
        write([v](SlidingTextSettings &s) { s.widthScale = v / 100.0; });
        m_widthScale.value->setText(ilo::shownNumber(v / 100.0, 2));
    });
    connect(m_heightScale.slider, &QSlider::valueChanged, this, [this](int v) {
        write([v](SlidingTextSettings &s) { s.heightScale = v / 100.0; });
        m_heightScale.value->setText(ilo::shownNumber(v / 100.0, 2));
    });
    // Only the family name is stored; the size comes from its own slider.
    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        const QString family = font.family();
        write([family](SlidingTextSettings &s) { s.fontFamily = family; });
    });
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString &text) {
        write([text](SlidingTextSettings &s) { s.text = text; });
    });
    connect(m_direction, &QComboBox::currentIndexChanged, this, [this](int index) {
        write([index](SlidingTextSettings &s) { s.direction = index; });
    });
    connect(m_screenMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        write([index](SlidingTextSettings &s) { s.screenMode = index; });
    });
    connect(m_pause, &QCheckBox::toggled, this,
            [this](bool on) { write([on](SlidingTextSettings &s) { s.paused = on; }); });
    // The same inversion as in updateUIFromSettings(); the two must be changed together.
    connect(m_colorCycle, &QCheckBox::toggled, this,
            [this](bool on) { write([on](SlidingTextSettings &s) { s.useFixedColor = !on; }); });
    connect(m_hueSpeed, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { write([v](SlidingTextSettings &s) { s.hueSpeed = v; }); });
}

} // namespace ilo::settingswindows

#include "moc_slidingtextsettingswindow.cpp"
