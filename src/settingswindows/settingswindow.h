#pragma once

// The frame every table-built settings window shares: a scroll area with a grid, a title label
// showing the preset's name, the controls of the window's rows, and one style sheet. Each change
// of a control is written at once into the borrowed settings struct under the parameter lock;
// there is no apply step and the window emits nothing.

#include "settingsrows.h"

#include <QMainWindow>
#include <QMutexLocker>

#include <memory>

class QGridLayout;
class QLabel;
class QScrollArea;

namespace ilo::settingswindows {

// A row bound to one struct: read and write are empty when the window has no settings.
struct BoundRow : RowLook {
    BoundRow() = default;
    explicit BoundRow(const RowLook &look) : RowLook(look) {}

    std::function<double()> read;
    std::function<void(double)> write;
};

// A window's look with what binding it to one settings struct adds.
struct BoundWindow : WindowLook {
    std::vector<BoundRow> rows;
    std::function<void()> fillWrite;
    QMutex *lock = nullptr;
};

class SettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `window.lock` guards every write (null: writes unguarded, for structs nobody else reads).
    SettingsWindow(BoundWindow window, const QString &title, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    bool hasSettings() const { return m_hasSettings; }
    // The control of the row that edits `key`, or null.
    QWidget *control(const QByteArray &key) const;
    template<class W> W *control(const QByteArray &key) const
    {
        return qobject_cast<W *>(control(key));
    }
    // Runs the handler of the row that edits `key` with its control's current value.
    void runHandler(const QByteArray &key);
    // The value of the field that the row of `key` edits (0 without settings).
    double fieldValue(const QByteArray &key) const;

signals:
    // The number of line colours changed (only the Sliding Lines window emits it).
    void colorParametersChanged();

private:
    void setupUI();
    void applyStyles();
    void setParameters(const QString &title);
    void updateUIFromSettings();
    void setupConnections();
    QWidget *createControl(BoundRow &row);
    void onControlChanged(std::size_t index, double value);
    void showValueLabel(std::size_t index);
    double controlValue(std::size_t index) const;

    BoundWindow m_window;
    bool m_hasSettings = false;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_titleLabel = nullptr;
    std::vector<QWidget *> m_controls;    // one per row
    std::vector<QLabel *> m_valueLabels;  // one per row; null except for sliders
};

// The part of a bound window that does not depend on the settings struct: everything but the
// rows' reads and writes and the fill's write.
BoundWindow bindLook(const WindowLook &look, QMutex *lock);

// Binds a window table to `settings`, the struct the table was made for (may be null).
BoundWindow bindWindow(const WindowTable &table, void *settings, QMutex *lock);

} // namespace ilo::settingswindows
