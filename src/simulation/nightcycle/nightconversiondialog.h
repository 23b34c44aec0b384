#pragma once

// The modal window of a night-cycle run: an information page (quality choice, Start) and a
// progress page (status, bar, detail, Cancel, OK). It shows what the controller tells it and
// reports Start and Cancel; while a started conversion runs, closing it means cancelling.

#include <QDialog>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class NightConversionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NightConversionDialog(QWidget *parent = nullptr);

    void setupInfo(const QString &sourceName, const QString &downloadText, const QString &estimate);
    void setEstimateText(const QString &estimate);
    // The service's estimate as the dialog shows it: "about 2 min" in the program's language.
    static QString shownEstimate(const QString &serviceText);
    int selectedLongSide() const;
    // Starts a run on the progress page: the last run's text, bar and end are cleared.
    void showProgressPage();
    void setStatusText(const QString &text);
    void setDetailText(const QString &text);
    void setPercent(double percent);
    void setFinished(bool ok, const QString &text);
    void forceClose();

    void reject() override;

signals:
    void startRequested();
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void applyStyle();
    void onStart();
    void onProgressCancel();
    bool barBusy() const;
    void setBarBusy(bool busy);

    QStackedWidget *m_pages = nullptr;
    QLabel *m_header = nullptr;
    QRadioButton *m_fast = nullptr;
    QRadioButton *m_native = nullptr;
    QButtonGroup *m_quality = nullptr;
    QLabel *m_estimate = nullptr;
    QLabel *m_warning = nullptr;
    QPushButton *m_infoCancel = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_detail = nullptr;
    QPushButton *m_progressCancel = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_running = false;
    bool m_finished = false;
    bool m_cancelling = false;
    bool m_determinate = false;
};
