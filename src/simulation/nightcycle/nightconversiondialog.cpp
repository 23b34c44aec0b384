/*
 * Shows a modal dialog with two pages for one conversion: the first takes the quality choice, the
 * second shows progress. It does no conversion itself but emits startRequested and
 * cancelRequested, and its owner reports back through the setters until setFinished or forceClose
 * ends the run. m_running, m_finished and m_cancelling hold the state: during a run reject and
 * closeEvent turn closing into a cancel request, and after the end late reports are ignored.
 * setupInfo readies the dialog for the next source.
 */
#include "simulation/nightcycle/nightconversiondialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The #header, #hint and #warn rules take effect through the object names that buildUi gives the
// labels, so both have to change together.
const char kStyle[] =
    "QDialog { background-color: rgb(40,40,40); color: rgb(255,255,255); }"
    "QGroupBox { background: transparent;            border: 2px solid rgba(150, 150, 150, 150);"
    "            border-radius: 3px; margin-top: 10px; padding: 5px; }"
    "QGroupBox::title { color: rgb(245, 130, 32); font-weight: bold;                   "
    "subcontrol-origin: margin; padding: 2px 5px; }"
    "QLabel { color: rgb(255,255,255); background: transparent; }"
    "QLabel#header { color: rgb(255,255,255); font-weight: bold; }"
    "QLabel#hint { color: rgb(170,170,170); }"
    "QLabel#warn { color: rgb(245, 130, 32); font-weight: bold; }"
    "QRadioButton { color: rgb(255,255,255); background: transparent;               spacing: 5px; "
    "padding: 3px; }"
    "QRadioButton::indicator { width: 15px; height: 15px;                          border: 1px "
    "solid rgba(240, 130, 32, 255);                          border-radius: 8px; background: "
    "rgb(0, 26, 30); }"
    "QRadioButton::indicator:checked { background: rgb(245, 130, 32);                          "
    "        border: 3px solid rgb(245, 130, 32); }"
    "QRadioButton:disabled { color: rgb(120,120,120); }"
    "QProgressBar { border: 1px solid rgb(100, 100, 100); border-radius: 3px;               "
    "text-align: center; background-color: rgb(0, 26, 30);               color: "
    "rgb(255,255,255); }"
    "QProgressBar::chunk { background-color: rgb(245, 130, 32); }"
    "QPushButton { background: rgb(0, 26, 30); color: rgb(255,255,255);              border: 1px "
    "solid rgb(240, 130, 32); border-radius: 5px;              padding: 6px 15px; font-weight: "
    "bold; min-width: 74px; }"
    "QPushButton:hover:enabled { background: rgba(240, 130, 32, 50); }"
    "QPushButton:pressed { background: rgba(240, 130, 32, 100); }"
    "QPushButton:disabled { background-color: #222; color: #555;                       border: "
    "1px solid #444; }";

// Set on single buttons, where it wins over kStyle for the properties it names; rounded corners
// and padding still come from kStyle.
const char kPrimary[] =
    "QPushButton { background-color: rgb(240, 130, 32); color: white;              border: 1px "
    "solid rgb(240, 130, 32); }"
    "QPushButton:hover:enabled { background-color: rgb(255, 150, 50); }"
    "QPushButton:disabled { background-color: #222; color: #555;                       border: "
    "1px solid #444; }";

} // namespace

NightConversionDialog::NightConversionDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Night Cycle Conversion"));
    setModal(true);
    setMinimumWidth(460);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // applyStyle uses m_start and m_ok, so the widgets have to exist first.
    buildUi();
    applyStyle();
}

void NightConversionDialog::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);

    auto *info = new QWidget(m_pages);
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(16, 16, 16, 16);
    infoLayout->setSpacing(10);
    m_header = new QLabel(info);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setWordWrap(true);
    auto *group = new QGroupBox(tr("Quality"), info);
    auto *groupLayout = new QVBoxLayout(group);
    m_fast = new QRadioButton(tr("Fast  -  matches the simulation background (recommended)"), group);
    m_fast->setChecked(true);
    m_native = new QRadioButton(tr("Native  -  full source resolution, archival quality (slower)"),
                                group);
    groupLayout->addWidget(m_fast);
    groupLayout->addWidget(m_native);
    m_quality = new QButtonGroup(this);
    m_quality->setExclusive(true);
    m_quality->addButton(m_fast);
    m_quality->addButton(m_native);
    m_estimate = new QLabel(info);
    m_estimate->setObjectName(QStringLiteral("hint"));
    m_warning = new QLabel(info);
    m_warning->setObjectName(QStringLiteral("warn"));
    m_warning->setWordWrap(true);
    m_warning->hide();
    m_infoCancel = new QPushButton(tr("Cancel"), info);
    m_start = new QPushButton(tr("Start"), info);
    m_start->setDefault(true);
    infoLayout->addWidget(m_header);
    infoLayout->addWidget(group);
    infoLayout->addWidget(m_estimate);
    infoLayout->addWidget(m_warning);
    infoLayout->addStretch();
    auto *infoButtons = new QHBoxLayout;
    infoButtons->addStretch();
    infoButtons->addWidget(m_infoCancel);
    infoButtons->addWidget(m_start);
    infoLayout->addLayout(infoButtons);
    // The order of adding fixes the indexes: this page is 0 and the progress page 1, and setupInfo
    // and showProgressPage switch by these numbers.
    m_pages->addWidget(info);

    auto *progressPage = new QWidget(m_pages);
    auto *progressLayout = new QVBoxLayout(progressPage);
    progressLayout->setContentsMargins(16, 16, 16, 16);
    progressLayout->setSpacing(12);
    m_status = new QLabel(tr("Starting..."), progressPage);
    m_status->setWordWrap(true);
    // A fixed height keeps the bar in its place when the status changes between one and two lines.
    m_status->setFixedHeight(38);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_bar = new QProgressBar(progressPage);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    m_detail = new QLabel(progressPage);
    m_detail->setObjectName(QStringLiteral("hint"));
    m_detail->setWordWrap(true);
    m_detail->setFixedHeight(16);
    m_progressCancel = new QPushButton(tr("Cancel"), progressPage);
    m_ok = new QPushButton(tr("OK"), progressPage);
    m_ok->setEnabled(false);
    progressLayout->addWidget(m_status);
    progressLayout->addWidget(m_bar);
    progressLayout->addWidget(m_detail);
    progressLayout->addStretch();
    auto *progressButtons = new QHBoxLayout;
    progressButtons->addStretch();
    progressButtons->addWidget(m_progressCancel);
    progressButtons->addWidget(m_ok);
    progressLayout->addLayout(progressButtons);
    m_pages->addWidget(progressPage);

    connect(m_start, &QPushButton::clicked, this, &NightConversionDialog::onStart);
    connect(m_infoCancel, &QPushButton::clicked, this, &NightConversionDialog::reject);
    connect(m_progressCancel, &QPushButton::clicked, this, &NightConversionDialog::onProgressCancel);
    connect(m_ok, &QPushButton::clicked, this, &NightConversionDialog::accept);
}

void NightConversionDialog::applyStyle()
{
    setStyleSheet(QString::fromLatin1(kStyle));
    m_start->setStyleSheet(QString::fromLatin1(kPrimary));
    m_ok->setStyleSheet(QString::fromLatin1(kPrimary));
}

bool NightConversionDialog::barBusy() const
{
    // Qt shows a moving busy bar when minimum and maximum are both 0, so the range itself holds
    // this state and no separate flag can disagree with it.
    return m_bar->minimum() == 0 && m_bar->maximum() == 0;
}

void NightConversionDialog::setBarBusy(bool busy)
{
    // A value such as 40 lies outside 0 to 0 and resets the bar, so it does not come back with the
    // range 0 to 100; the next setPercent fills the bar again.
    if (busy)
        m_bar->setRange(0, 0);
    else
        m_bar->setRange(0, 100);
}

void NightConversionDialog::onStart()
{
    m_running = true;
    // The page is cleaned before the signal, so what a directly connected slot reports, even a
    // quick failure through setFinished, is not wiped.
    showProgressPage();
    emit startRequested();
}

void NightConversionDialog::onProgressCancel()
{
    // The cancel button, Esc and the title bar all lead here during a run, and the flag keeps a
    // second cancelRequested from going out.
    if (m_cancelling)
        return;
    m_cancelling = true;
    m_progressCancel->setEnabled(false);
    m_status->setText(tr("Cancelling, please wait..."));
    setBarBusy(true);
    emit cancelRequested();
}

void NightConversionDialog::setupInfo(const QString &sourceName, const QString &downloadText,
                                      const QString &estimate)
{
    m_pages->setCurrentIndex(0);
    m_running = false;
    m_finished = false;
    m_cancelling = false;
    m_start->setEnabled(true);
    m_progressCancel->setEnabled(true);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    // Lets a negative percent show the busy bar again until the first real value arrives.
    m_determinate = false;
    m_detail->clear();
    m_detail->hide();
    m_header->setText(tr("Generate a 12-hour night cycle for:\n%1").arg(sourceName));
    setEstimateText(estimate);
    // An empty downloadText means that no download is announced. In the button text below, "&&"
    // shows a single &, as one alone would mark a shortcut key.
    if (downloadText.isEmpty()) {
        m_warning->hide();
        m_start->setText(tr("Start"));
    } else {
        m_warning->setText(tr("First-time setup: about %1 of AI models will be downloaded.\nThis "
                              "happens only once and requires an internet connection.")
                               .arg(downloadText));
        m_warning->show();
        m_start->setText(tr("Download && Start"));
    }
}

void NightConversionDialog::setEstimateText(const QString &estimate)
{
    m_estimate->setText(estimate.isEmpty()
                            ? QString()
                            : tr("Estimated time: %1").arg(shownEstimate(estimate)));
}

QString NightConversionDialog::shownEstimate(const QString &serviceText)
{
    // The service words its estimate in English ("about 2 min"); a time in that form is said in
    // the program's language, any other text is shown as it came.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(about\\s+)?(\\d+(?:\\.\\d+)?)\\s*(s|sec|seconds?|min|minutes?|h|hours?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // "about 2 min" gives "about ", "2" and "min" and is shown through tr("about %1 min"); "90
    // seconds" becomes "90 s". "2 to 3 min" does not match and passes unchanged.
    const QRegularExpressionMatch match = form.match(serviceText);
    if (!match.hasMatch())
        return serviceText;
    const bool about = !match.captured(1).isEmpty();
    const QString amount = match.captured(2);
    // The first letter is enough, because the pattern lets only words for seconds, minutes and
    // hours through; what is neither s nor m is h.
    const QChar unit = match.captured(3).at(0).toLower();
    if (unit == QLatin1Char('s'))
        return about ? tr("about %1 s").arg(amount) : tr("%1 s").arg(amount);
    if (unit == QLatin1Char('m'))
        return about ? tr("about %1 min").arg(amount) : tr("%1 min").arg(amount);
    return about ? tr("about %1 h").arg(amount) : tr("%1 h").arg(amount);
}

int NightConversionDialog::selectedLongSide() const
{
    // 0 stands for the full source resolution; otherwise the long side is 2048.
    return m_native->isChecked() ? 0 : 2048;
}

void NightConversionDialog::showProgressPage()
{
    // Every run starts from a clean page, also in a dialog reused after a finished or failed
    // run; while it runs, closing the dialog cancels it.
    m_running = true;
    m_finished = false;
    m_cancelling = false;
    m_determinate = false;
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_status->clear();
    m_detail->clear();
    m_detail->hide();
    m_pages->setCurrentIndex(1);
    m_ok->setEnabled(false);
    m_ok->setDefault(false);
    m_progressCancel->setEnabled(true);
}

void NightConversionDialog::setStatusText(const QString &text)
{
    // A report that arrives after the run has ended must not replace the final text.
    if (!m_finished)
        m_status->setText(text);
}

void NightConversionDialog::setDetailText(const QString &text)
{
    if (m_finished || text.isEmpty()) {
        m_detail->clear();
        m_detail->hide();
        return;
    }
    m_detail->setText(text);
    m_detail->show();
}

void NightConversionDialog::setPercent(double percent)
{
    if (m_finished)
        return;
    // A negative percent means progress of unknown size. It shows the busy bar only before the
    // first real value of a run; after that the bar is left as it is.
    if (percent < 0) {
        if (!m_determinate && !barBusy())
            setBarBusy(true);
        return;
    }
    m_determinate = true;
    if (barBusy())
        setBarBusy(false);
    // Clamped, then rounded to the nearest whole number: 42.6 gives 43, 42.4 gives 42, and 120
    // gives 100.
    const int value = int(qBound(0.0, percent, 100.0) + 0.5);
    if (value != m_bar->value())
        m_bar->setValue(value);
}

void NightConversionDialog::setFinished(bool ok, const QString &text)
{
    m_finished = true;
    m_running = false;
    m_detail->clear();
    m_detail->hide();
    if (barBusy())
        setBarBusy(false);
    // Only success fills the bar; after a failure or a cancel it gets no new value. The range is
    // back at 0 to 100 by now, so 100 means full.
    if (ok)
        m_bar->setValue(100);
    m_status->setText(text);
    m_ok->setEnabled(true);
    m_ok->setDefault(true);
    m_progressCancel->setEnabled(false);
}

void NightConversionDialog::forceClose()
{
    m_finished = true;
    m_running = false;
    m_cancelling = false;
    if (m_bar && barBusy())
        setBarBusy(false);
    // The base class is called directly, so the dialog closes even in the middle of a run and no
    // cancelRequested goes out.
    QDialog::reject();
}

void NightConversionDialog::reject()
{
    // Esc and the Cancel button of the first page arrive here. During a run the call only asks for
    // a cancel and returns with the dialog still open.
    if (m_running && !m_finished) {
        if (!m_cancelling)
            onProgressCancel();
        return;
    }
    QDialog::reject();
}

void NightConversionDialog::closeEvent(QCloseEvent *event)
{
    // ignore() keeps the window open when its close button is used during a run, so the owner can
    // still report the end in it.
    if (m_running && !m_finished) {
        event->ignore();
        if (!m_cancelling)
            onProgressCancel();
        return;
    }
    QDialog::closeEvent(event);
}

#include "moc_nightconversiondialog.cpp"
