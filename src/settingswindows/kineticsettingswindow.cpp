/*
 * Turns a list of cell descriptions into a grid of spin boxes, each tied to one value through the
 * cell's read and write functions. All the work happens during construction: boxes are created,
 * filled from read, and only then connected to write. From then on a user's change goes from the
 * box's signal through the lock into the settings. The box list runs parallel to the cell list,
 * and both later loops rely on the shared index.
 */
#include "kineticsettingswindow.h"

#include "kineticgrid.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QSpinBox>

#include <memory>

namespace ilo::settingswindows {

KineticSettingsWindow::KineticSettingsWindow(const char *className, const QString &windowTitle,
                                             std::vector<BoundKineticCell> cells, QMutex *lock,
                                             const QString &title, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(windowTitle);
    setupUI(cells, lock, title);
    applyStyles();
}

KineticSettingsWindow::~KineticSettingsWindow() = default;

void KineticSettingsWindow::setupUI(const std::vector<BoundKineticCell> &cells, QMutex *lock,
                                    const QString &title)
{
    kineticEmbedSettingsGrid(this, &m_scrollArea, &m_content, &m_grid, &m_titleLabel);
    m_titleLabel->setText(title);
    // Row 0 already holds the title label.
    int row = 1;
    int column = 0;
    for (const BoundKineticCell &cell : cells) {
        // The label in the chosen language, as the other settings windows show theirs.
        const QString label =
            QCoreApplication::translate("AnimationSettings", cell.label.toUtf8().constData());
        QAbstractSpinBox *box = nullptr;
        if (cell.kind == KineticCellLook::Int) {
            QSpinBox *spin = nullptr;
            // The bounds are stored as doubles and lose their fraction here, so 2.9 becomes 2.
            kineticAddIntSpinBoxCell(m_grid, row, column, label, m_content, int(cell.minimum),
                                     int(cell.maximum), &spin);
            box = spin;
        } else {
            QDoubleSpinBox *spin = nullptr;
            if (cell.kind == KineticCellLook::Angle) {
                kineticAddAngleSpinBoxCell(m_grid, row, column, label, m_content, &spin);
            } else {
                kineticAddFloatSpinBoxCell(m_grid, row, column, label, m_content,
                                           cell.maximum, &spin);
                // The float helper starts at 0 and uses four decimals, so a narrowed cell replaces
                // both afterwards. The step stays at the helper's maximum / 500, which is 0.02 for
                // a maximum of 10.
                if (cell.narrowed) {
                    spin->setMinimum(cell.minimum);
                    spin->setMaximum(cell.maximum);
                    spin->setDecimals(2);
                }
            }
            box = spin;
        }
        box->setObjectName(QString::fromLatin1(cell.key));
        box->setProperty("fieldPerUnit", 1.0);
        m_spinBoxes.push_back(box);
    }
    // Moves past a half-filled row so the stretch goes to an empty one. Three cells end at row 2,
    // column 1, and the stretch lands on row 3; four cells end at row 3, column 0, and it lands
    // there too.
    if (column != 0)
        ++row;
    m_grid->setRowStretch(row, 1);

    // Fill with every box's signals blocked, then connect: building writes nothing.
    {
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QAbstractSpinBox *box : m_spinBoxes)
            blockers.push_back(std::make_unique<QSignalBlocker>(box));
        // A spin box clamps what it is given, so a stored value outside the range appears at the
        // nearest bound while the setting itself stays unchanged. A cell without a read function
        // keeps the box's initial value.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].read)
                continue;
            if (auto *spin = qobject_cast<QSpinBox *>(m_spinBoxes[i]))
                spin->setValue(int(cells[i].read()));
            else
                static_cast<QDoubleSpinBox *>(m_spinBoxes[i])->setValue(cells[i].read());
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::function<void(double)> write = cells[i].write;
        if (!write)
            continue;
        // Captures its own copy of the write function, because the cell list is gone once the
        // constructor returns. The mutex is captured as a pointer and must outlive the window.
        const auto store = [write, lock](double value) {
            QMutexLocker locker(lock);
            write(value);
        };
        // The two box classes have different valueChanged signals, so the real type decides which
        // one to connect. The int value converts to the double that the store expects.
        if (auto *spin = qobject_cast<QSpinBox *>(m_spinBoxes[i]))
            connect(spin, &QSpinBox::valueChanged, this, store);
        else
            connect(static_cast<QDoubleSpinBox *>(m_spinBoxes[i]), &QDoubleSpinBox::valueChanged,
                    this, store);
    }
}

void KineticSettingsWindow::applyStyles()
{
    m_content->setObjectName(QStringLiteral("scrollAreaContentWidget"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    setStyleSheet(kineticSettingsStandardStyleSheet());
}

} // namespace ilo::settingswindows
