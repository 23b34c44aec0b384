/*
 * Builds a settings window from a table of rows and keeps its controls and the settings struct in
 * step. bindWindow turns each row's field into read and write closures over one struct; the
 * constructor then creates and places the controls, styles them, fills them and connects them
 * last. From then on a change of a control passes through onControlChanged, which writes the field
 * under the mutex, refreshes the value label and runs the row's hook. Rows, controls and value
 * labels share one index. Without a struct the window still shows and hooks still run, but no
 * field is stored.
 */
#include "settingswindow.h"

#include "stylesheet.h"
#include "core/util/shownnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ilo::settingswindows {

namespace {

// A label, check box, group title or list item of the window tables in the chosen language.
QString shown(const QString &text)
{
    // The lookup happens at run time in one fixed context; a text with no translation there is
    // shown as the table wrote it.
    return QCoreApplication::translate("AnimationSettings", text.toUtf8().constData());
}

// Formats a slider's field for its label: 'd' rounds to a whole number (2.5 gives 3), 'g' keeps
// six significant digits (1234.5678 gives 1234.57 with the locale's decimal sign), and other
// formats use `precision`.
QString valueText(double value, char format, int precision)
{
    switch (format) {
    case 'd':
        return QString::number(qint64(std::lround(value)));
    case 'g': {
        // Shown the interface's way, as the rows' number fields show theirs.
        QLocale locale;
        // Changes this local copy only; the application's default locale keeps its digit grouping.
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return locale.toString(value, 'g', 6);
    }
    default:
        return ilo::shownNumber(value, precision);
    }
}

// The value a combo box row stores for item `index`: the item's value, or the index itself.
double comboValue(const BoundRow &row, int index)
{
    // Items past the end of itemValues fall back to their index, and so does -1, the index of a
    // box with no current item.
    if (index >= 0 && std::size_t(index) < row.itemValues.size())
        return row.itemValues[std::size_t(index)];
    return index;
}

} // namespace

// Copies the look and leaves the rows empty. Only the mutex's pointer is kept, so the mutex must
// outlive the window; with a null pointer QMutexLocker locks nothing.
BoundWindow bindLook(const WindowLook &look, QMutex *lock)
{
    BoundWindow w;
    static_cast<WindowLook &>(w) = look;
    w.lock = lock;
    return w;
}

// Ties a table to one struct. Without settings the read and write closures stay empty, which the
// window later tests to tell whether there is anything to show or store.
BoundWindow bindWindow(const WindowTable &table, void *settings, QMutex *lock)
{
    BoundWindow w = bindLook(table, lock);
    w.rows.reserve(table.rows.size());
    for (const TableRow &row : table.rows) {
        BoundRow &bound = w.rows.emplace_back(row);
        if (settings) {
            // The closures hold their own copy of the field but only the address of the settings,
            // so the table may go away after binding while the struct must outlive the window.
            bound.read = [settings, field = row.field] { return field.read(settings); };
            bound.write = [settings, field = row.field](double v) { field.store(settings, v); };
        }
    }
    if (settings && table.fillWrite)
        w.fillWrite = [settings, fill = table.fillWrite] { fill(settings); };
    return w;
}

// The order of the calls matters: styling and filling need the controls that setupUI makes, and
// connecting comes last so that the fill does not trigger writes.
SettingsWindow::SettingsWindow(BoundWindow window, const QString &title, QWidget *parent)
    : QMainWindow(parent)
    , m_window(std::move(window))
{
    setObjectName(QString::fromLatin1(m_window.className));
    // "<animation> Settings": the animation keeps its name, the rest follows the language.
    static const QString kSuffix = QStringLiteral(" Settings");
    // "Rain Settings" loses its suffix and puts "Rain" into the translated pattern; a title
    // without that suffix is translated as a whole.
    const QString &named = m_window.windowTitle;
    setWindowTitle(named.endsWith(kSuffix) ? tr("%1 Settings").arg(named.chopped(kSuffix.size()))
                                           : shown(named));
    if (m_window.fixedSize.isValid())
        setFixedSize(m_window.fixedSize);
    // The first row can speak for the whole table because bindWindow binds either all rows or
    // none.
    m_hasSettings = !m_window.rows.empty() ? bool(m_window.rows.front().read) : false;
    setupUI();
    applyStyles();
    setParameters(title);
    setupConnections();
}

SettingsWindow::~SettingsWindow() = default;

// Finds the first row with this key and returns the control at the same index, or null when no row
// has it, so callers must check.
QWidget *SettingsWindow::control(const QByteArray &key) const
{
    for (std::size_t i = 0; i < m_window.rows.size(); ++i) {
        if (m_window.rows[i].key == key)
            return m_controls[i];
    }
    return nullptr;
}

// Reads the struct, not the control, and takes no lock. An unknown key or an unbound row gives
// 0.0, which looks the same as a stored zero.
double SettingsWindow::fieldValue(const QByteArray &key) const
{
    for (const BoundRow &row : m_window.rows) {
        if (row.key == key && row.read)
            return row.read();
    }
    return 0.0;
}

// Acts as if the user had just set the control to what it shows now: the write, the label and the
// hook all run, for each row with this key. The caller must not hold the mutex, because
// onControlChanged locks it.
void SettingsWindow::runHandler(const QByteArray &key)
{
    for (std::size_t i = 0; i < m_window.rows.size(); ++i) {
        if (m_window.rows[i].key == key)
            onControlChanged(i, controlValue(i));
    }
}

// Makes the row's control with its limits and its value before the fill. Ranges are set before
// values because a spin box clamps a value to the range it has at that moment.
QWidget *SettingsWindow::createControl(BoundRow &row)
{
    QWidget *widget = nullptr;
    switch (row.control) {
    case Control::SpinBox: {
        auto *box = new QSpinBox(m_content);
        if (row.minimum && row.maximum)
            box->setRange(int(*row.minimum), int(*row.maximum));
        if (row.step)
            box->setSingleStep(int(*row.step));
        if (row.initial)
            box->setValue(int(*row.initial));
        widget = box;
        break;
    }
    case Control::DoubleSpinBox: {
        auto *box = new QDoubleSpinBox(m_content);
        // Decimals come first because the box rounds its limits and value to them: at the default
        // of two, a minimum of 0.001 would turn into 0.
        if (row.decimals >= 0)
            box->setDecimals(row.decimals);
        if (row.minimum && row.maximum)
            box->setRange(*row.minimum, *row.maximum);
        if (row.step)
            box->setSingleStep(*row.step);
        if (row.initial)
            box->setValue(*row.initial);
        widget = box;
        break;
    }
    case Control::CheckBox:
        widget = new QCheckBox(shown(row.checkText.isEmpty() ? row.label : row.checkText), m_content);
        break;
    case Control::ComboBox: {
        auto *box = new QComboBox(m_content);
        for (int i = 0; i < row.items.size(); ++i) {
            // The value is also kept as item data, which the fill searches to find the item for a
            // stored value.
            if (std::size_t(i) < row.itemValues.size())
                box->addItem(shown(row.items.at(i)), row.itemValues[std::size_t(i)]);
            else
                box->addItem(shown(row.items.at(i)));
        }
        widget = box;
        break;
    }
    case Control::Slider: {
        auto *bar = new QSlider(Qt::Horizontal, m_content);
        bar->setRange(int(row.minimum.value_or(0)), int(row.maximum.value_or(99)));
        widget = bar;
        break;
    }
    }
    widget->setObjectName(QString::fromLatin1(row.key));
    // Tells code that has only the widget how to convert: a slider with scale 100 carries 0.01, so
    // position 25 stands for 0.25 in the field.
    widget->setProperty("fieldPerUnit", row.perUnit);
    return widget;
}

// Lays the rows out in table order. `row` and `column` mark the next free cell, starting below the
// title in row 0; each placement moves them on, so reordering the table moves the controls.
void SettingsWindow::setupUI()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_scrollArea);
    m_content = new QWidget;
    m_scrollArea->setWidget(m_content);
    m_grid = new QGridLayout(m_content);
    const bool sliders = m_window.layout == Layout::SliderRows;
    const int columns = sliders ? 3 : m_window.columns;
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(sliders ? 15 : 8);
    const int margin = sliders ? 15 : 10;
    m_grid->setContentsMargins(margin, margin, margin, margin);
    m_titleLabel = new QLabel;
    m_grid->addWidget(m_titleLabel, 0, 0, 1, columns);

    int row = 1;
    int column = 0;
    // Steps to the next cell and wraps at the last column: with three columns, column 2 is
    // followed by column 0 of the next row.
    const auto advance = [&] {
        column = (column + 1) % columns;
        if (column == 0)
            ++row;
    };
    // Leaves a partly filled row so that the next control starts on a fresh one; at column 0 it
    // does nothing, which avoids an empty row.
    const auto closeRow = [&] {
        if (column != 0) {
            ++row;
            column = 0;
        }
    };
    QGridLayout *bottom = nullptr;
    QHBoxLayout *pair = nullptr;
    struct Group {
        QString title;
        QGridLayout *grid;
        int rows;
    };
    std::vector<Group> groups;

    m_controls.reserve(m_window.rows.size());
    // Stays null for rows other than slider rows, and showValueLabel skips those.
    m_valueLabels.assign(m_window.rows.size(), nullptr);
    for (std::size_t i = 0; i < m_window.rows.size(); ++i) {
        BoundRow &desc = m_window.rows[i];
        QWidget *widget = createControl(desc);
        m_controls.push_back(widget);
        // A cell with its own position neither uses nor moves the running cell, so the automatic
        // cells around it flow as if it were absent.
        const bool fixed = desc.row >= 0 && desc.place == Place::Cell;
        const int atRow = fixed ? desc.row : row;
        const int atColumn = fixed ? desc.column : column;
        switch (desc.place) {
        case Place::Cell:
            if (desc.bare) {
                m_grid->addWidget(widget, atRow, atColumn, 1, 1, desc.alignment);
            } else {
                auto *box = new QVBoxLayout;
                box->setSpacing(3);
                box->addWidget(new QLabel(shown(desc.label), m_content));
                box->addWidget(widget);
                m_grid->addLayout(box, atRow, atColumn);
            }
            if (!fixed)
                advance();
            break;
        // Opens a pair without advancing, since the second control goes into the same cell.
        // PairSecond then moves on, so the two rows belong directly after each other in the table.
        case Place::PairFirst: {
            auto *box = new QVBoxLayout;
            box->setSpacing(3);
            box->addWidget(new QLabel(shown(desc.label), m_content));
            pair = new QHBoxLayout;
            pair->setSpacing(5);
            pair->addWidget(widget);
            box->addLayout(pair);
            m_grid->addLayout(box, row, column);
            break;
        }
        case Place::PairSecond:
            if (pair) {
                pair->addWidget(new QLabel(QStringLiteral("-"), m_content));
                pair->addWidget(widget);
                pair = nullptr;
            }
            advance();
            break;
        case Place::FullWidth:
            closeRow();
            m_grid->addWidget(widget, row, 0, 1, desc.span > 0 ? desc.span : columns);
            ++row;
            break;
        case Place::Bottom:
            // The first bottom row creates the shared grid beneath a stretched empty row, which
            // pushes it to the window's lower edge. Later bottom rows only add to it, at positions
            // counted within that grid.
            if (!bottom) {
                closeRow();
                m_grid->setRowStretch(row, 1);
                ++row;
                bottom = new QGridLayout;
                bottom->setContentsMargins(0, 0, 0, 0);
                bottom->setSpacing(5);
                if (m_window.bottomColumnStretch >= 0)
                    bottom->setColumnStretch(m_window.bottomColumnStretch, 1);
                m_grid->addLayout(bottom, row, 0, 1, columns);
                ++row;
            }
            bottom->addWidget(widget, desc.row, desc.column);
            break;
        case Place::SliderRow: {
            auto *box = new QVBoxLayout;
            box->setSpacing(5);
            auto *head = new QHBoxLayout;
            head->addWidget(new QLabel(shown(desc.label), m_content));
            head->addStretch();
            auto *value = new QLabel(desc.initialText, m_content);
            // The label is named after its slider, so a row with key "speed" gets a label called
            // "speedValue".
            value->setObjectName(QString::fromLatin1(desc.key + "Value"));
            m_valueLabels[i] = value;
            head->addWidget(value);
            box->addLayout(head);
            box->addWidget(widget);
            m_grid->addLayout(box, row, 0, 1, 3);
            ++row;
            break;
        }
        case Place::Beside:
            closeRow();
            m_grid->addWidget(new QLabel(shown(desc.label), m_content), row, 0);
            m_grid->addWidget(widget, row, 1);
            ++row;
            break;
        case Place::Grouped: {
            // Groups are matched by their untranslated title. The first row of a group decides
            // where the box stands; the positions given by later rows of that group are not used.
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const Group &g) { return g.title == desc.group; });
            if (it == groups.end()) {
                auto *box = new QGroupBox(shown(desc.group), m_content);
                groups.push_back({desc.group, new QGridLayout(box), 0});
                it = groups.end() - 1;
                m_grid->addWidget(box, desc.row, desc.column);
                // Moves automatic placement below the box: a box at row 2 while the running row is
                // 1 makes the next free row 3. A running row already further down stays.
                row = std::max(row, desc.row + 1);
                column = 0;
            }
            it->grid->addWidget(new QLabel(shown(desc.label), m_content), it->rows, 0);
            it->grid->addWidget(widget, it->rows, 1);
            ++it->rows;
            break;
        }
        case Place::AxisRow: {
            auto *box = new QVBoxLayout;
            box->addWidget(new QLabel(shown(desc.label), m_content));
            box->addWidget(widget);
            m_grid->addLayout(box, row, 0, 1, 3);
            ++row;
            break;
        }
        }
    }
    // Chooses what takes the spare height: the row the table names, no row at all, or by default
    // an empty row under the content, which keeps the controls together at the top. With a bottom
    // grid the default is skipped, as its own stretched row is already there.
    if (m_window.stretchRow >= 0) {
        m_grid->setRowStretch(m_window.stretchRow, 1);
    } else if (m_window.stretchRow == kNoStretch) {
        // spare height is shared by the grid's rows
    } else if (!bottom) {
        if (sliders) {
            m_grid->setRowStretch(row + 1, 1);
        } else {
            // After this `row` is the first empty row, even when the last row of cells was only
            // partly filled.
            closeRow();
            m_grid->setRowStretch(row, 1);
        }
    }
}

void SettingsWindow::applyStyles()
{
    // The object names are set before the style sheet so that rules selecting by these ids find
    // their widgets.
    m_content->setObjectName(QStringLiteral("scrollAreaContentWidget"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    setStyleSheet(composeStyleSheet(m_window.style));
}

void SettingsWindow::setParameters(const QString &title)
{
    m_titleLabel->setText(title);
    updateUIFromSettings();
    // Runs even without settings, when the fill itself has returned early, so it must cope with
    // controls that still show their initial values.
    if (m_window.afterFill)
        m_window.afterFill(*this);
}

// Reads the field back instead of using the control's value, so the label shows what a row's own
// write really stored. Without settings the label keeps its initial text.
void SettingsWindow::showValueLabel(std::size_t index)
{
    const BoundRow &row = m_window.rows[index];
    if (m_valueLabels[index] && row.read)
        m_valueLabels[index]->setText(valueText(row.read(), row.format, row.precision));
}

void SettingsWindow::updateUIFromSettings()
{
    // Controls keep the values createControl gave them, and neither the fill write nor the handler
    // below runs.
    if (!m_hasSettings)
        return;
    // The controls are not connected yet, so the fill writes nothing back.
    for (std::size_t i = 0; i < m_window.rows.size(); ++i) {
        const BoundRow &row = m_window.rows[i];
        const double value = row.read();
        QWidget *widget = m_controls[i];
        switch (row.control) {
        case Control::SpinBox:
            // A field of 250.7 shows as 250 when truncated and as 251 otherwise.
            static_cast<QSpinBox *>(widget)->setValue(row.truncateShown ? int(value)
                                                                        : int(std::lround(value)));
            break;
        case Control::DoubleSpinBox:
            static_cast<QDoubleSpinBox *>(widget)->setValue(row.roundShown ? std::round(value)
                                                                           : value);
            break;
        case Control::CheckBox:
            static_cast<QCheckBox *>(widget)->setChecked(value != 0.0);
            break;
        case Control::ComboBox: {
            auto *box = static_cast<QComboBox *>(widget);
            // With item values the stored number is looked up among the item data; if no item
            // matches, findData gives -1 and the box is left without a current item.
            box->setCurrentIndex(row.itemValues.empty() ? int(value) : box->findData(value));
            break;
        }
        case Control::Slider:
            // Cut toward zero: 0.257 stands at 25, its label still shows the field.
            static_cast<QSlider *>(widget)->setValue(int(value * row.scale));
            showValueLabel(i);
            break;
        }
    }
    if (m_window.fillWrite) {
        // The lock ends with this block, before the handler below runs, because that handler takes
        // the same mutex and would otherwise wait for itself.
        QMutexLocker lock(m_window.lock);
        m_window.fillWrite();
    }
    if (!m_window.handlerAfterFill.isEmpty())
        runHandler(m_window.handlerAfterFill);
}

// Gives the value in the same form the change signals pass on, so a slider returns its position
// and not the field; onControlChanged does the division by the scale.
double SettingsWindow::controlValue(std::size_t index) const
{
    QWidget *widget = m_controls[index];
    switch (m_window.rows[index].control) {
    case Control::SpinBox:
        return static_cast<QSpinBox *>(widget)->value();
    case Control::DoubleSpinBox:
        return static_cast<QDoubleSpinBox *>(widget)->value();
    case Control::CheckBox:
        return static_cast<QCheckBox *>(widget)->isChecked() ? 1.0 : 0.0;
    case Control::ComboBox:
        return comboValue(m_window.rows[index], static_cast<QComboBox *>(widget)->currentIndex());
    case Control::Slider:
        return static_cast<QSlider *>(widget)->value();
    }
    return 0.0;
}

// The handlers capture the row's index, so the rows and controls must keep their order and number
// once this has run.
void SettingsWindow::setupConnections()
{
    for (std::size_t i = 0; i < m_window.rows.size(); ++i) {
        QWidget *widget = m_controls[i];
        switch (m_window.rows[i].control) {
        case Control::SpinBox:
            connect(static_cast<QSpinBox *>(widget), &QSpinBox::valueChanged, this,
                    [this, i](int v) { onControlChanged(i, v); });
            break;
        case Control::DoubleSpinBox:
            connect(static_cast<QDoubleSpinBox *>(widget), &QDoubleSpinBox::valueChanged, this,
                    [this, i](double v) { onControlChanged(i, v); });
            break;
        case Control::CheckBox:
            // True only for the checked state.
            connect(static_cast<QCheckBox *>(widget), &QCheckBox::stateChanged, this,
                    [this, i](int state) { onControlChanged(i, state == Qt::Checked ? 1.0 : 0.0); });
            break;
        case Control::ComboBox:
            connect(static_cast<QComboBox *>(widget), &QComboBox::currentIndexChanged, this,
                    [this, i](int index) {
                        if (index >= 0) // no current item: nothing to store
                            onControlChanged(i, comboValue(m_window.rows[i], index));
                    });
            break;
        case Control::Slider:
            connect(static_cast<QSlider *>(widget), &QSlider::valueChanged, this,
                    [this, i](int position) { onControlChanged(i, position); });
            break;
        }
    }
}

// Carries one change of a control to the struct. An unbound row skips the write and the label but
// still runs its hook.
void SettingsWindow::onControlChanged(std::size_t index, double value)
{
    const BoundRow &row = m_window.rows[index];
    if (row.write) {
        {
            // Held for the write alone. The label and the hook come after the unlock, so a hook
            // may call runHandler, which locks again.
            QMutexLocker lock(m_window.lock);
            // A slider at 25 with scale 100 stores 0.25, while the hook below still receives 25.
            row.write(row.control == Control::Slider ? value / row.scale : value);
        }
        showValueLabel(index);
    }
    if (row.after)
        row.after(*this, value);
}

} // namespace ilo::settingswindows

#include "moc_settingswindow.cpp"
