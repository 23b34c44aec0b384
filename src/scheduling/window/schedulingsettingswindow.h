#pragma once

// Edits one scheduling slot: name, colour, dates, sunset/sunrise/manual times with offsets, the
// location (country, state, city from the location database), weekdays and "Play Forever".
// Every change is written into the slot at once; the slot can be saved and opened as ".hpl".
// The location boxes show the slot's own place, as far as the list holds it; where the list does
// not hold it they show no entry (greyed text: the slot's name for it, or "No city"), because the
// sun times shown, stored and played are computed at the slot's own latitude and longitude. Only
// a city the user chooses becomes the slot's place; showing a slot stores nothing.

#include "core/model/scheduling.h"

#include <QDateTime>
#include <QMainWindow>

class Core;
class QLineEdit;
namespace Ui {
class SchedulingSettingsWindow;
}
namespace ilo::scheduling {
class LocationDatabase;
}

class SchedulingSettingsWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `locations` null: the shipped database.
    explicit SchedulingSettingsWindow(Core *core, QWidget *parent = nullptr,
                                      const ilo::scheduling::LocationDatabase *locations = nullptr);
    ~SchedulingSettingsWindow() override;

    void openForScheduling(int index);
    // The item data role of a country or state entry that holds the database's (English) name.
    static constexpr int kPlaceKeyRole = Qt::UserRole + 1;
    void setTargetSchedulingIndex(int index);
    int getTargetSchedulingIndex() const { return targetIndex; }
    QString filePath() const { return m_filePath; }
    QLineEdit *nameEditor() const { return m_nameEditor; }
    Ui::SchedulingSettingsWindow *form() const { return ui; }

    static bool effectiveStartEnd(const ilo::SchedulingSchedule &schedule, QDateTime &start,
                                  QDateTime &end);

    bool saveSchedulingSettingsToFile(const QString &path);
    bool loadSchedulingSettingsFromFile(const QString &path);
    QString ensureSchedulingsDir() const;

    void populateCountriesComboBox();
    void populateStatesComboBox(const QString &country);
    void populateCitiesComboBox(const QString &country, const QString &state);

public slots:
    void applySchedulingName(int index, const QString &stored); // the stored name; shown translated
    void on_btn_New_clicked();
    void on_btn_Open_clicked();
    void on_btn_Save_clicked();
    void on_btn_SaveAs_clicked();
    void on_btnSaveAndClose_clicked();
    void on_btnSelectColor_clicked();
    void onCountrySelected(int index);
    void onStateSelected(int index);
    void onCitySelected(int index);

signals:
    void colorChanged(SchedulingSettingsWindow *window, const QColor &color);
    void scheduleDataChanged();
    void schedulingNameChanged(int index, const QString &name);
    // "New" put the slot back to its numbered defaults.
    void schedulingReset(int index);

private:
    ilo::Scheduling_S &slot();
    // Saves the slot into its file, asking a name (or a file) when it has none. False when the
    // user cancelled or writing failed (said to the user); the slot keeps the file it had.
    bool saveToSlotFile(bool tellSuccess);
    // Before New or Open replaces the slot's settings: the text says what is replaced; Save
    // keeps them in the slot's file first, Discard lets them go. False: cancelled, or the save
    // did not happen; nothing may change.
    bool keepSettingsBeforeReplacing(const QString &title, const QString &text);
    void giveTextsRoom();
    void saveScheduleFromUI();
    void loadScheduleToUI();
    void updateUIFromLoadedData();
    void setSelectedSchedulingSettings();
    void applyColorToUI(const QColor &color);
    void setNameEditorText(const QString &name);
    void onScheduleDateChanged();
    void enforceDateRange(bool startChanged);
    void recalculateAndDisplayTimes();
    void updateSolsticeUIVisibility();
    void scheduleActiveDayChanged();
    void showDayGroups();
    void setEveryday(bool on);
    void onWeekendClicked(bool on);
    void onWeekdaysClicked(bool on);
    void onCboxAlwaysPlayClicked();
    void setPlayForeverSwitch(bool on);
    // Shows the entry whose place key (see placeKey) is text, or none (the slot's own text, or
    // none, greyed in its place).
    bool selectByText(class QComboBox *box, const QString &text, const QString &none);
    // The database's name of a country, state or city entry, whatever the entry shows.
    static QString placeKey(const class QComboBox *box, int index);
    static void fillPlaces(class QComboBox *box, const QStringList &names,
                           QString (*shown)(const QString &));
    // The slot's place as far as the list holds it: a place the list does not hold is never shown
    // as another one, since the sun times are computed for the slot's own position.
    void showSlotsLocation(const ilo::SchedulingSchedule &s);
    void fixDayMaximum(bool start);

    Ui::SchedulingSettingsWindow *ui = nullptr;
    int targetIndex = 0;
    Core *core = nullptr;
    QString m_filePath = QStringLiteral("NaN");
    bool updating = false;
    // While the window shows a slot it has just loaded: what it shows is not stored.
    bool m_loading = false;
    QLineEdit *m_nameEditor = nullptr;
    const ilo::scheduling::LocationDatabase *m_locations = nullptr;
    // The language the place boxes were filled in.
    QString m_placeLanguage;
};
