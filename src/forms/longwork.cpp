#include "forms/longwork.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <thread>

namespace ilo::forms {

namespace {

// The texts of the window's own (the callers give the rest).
struct CopyProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(CopyProgress)
};

// How long work runs before the window shows it, and how often it looks again.
constexpr int kWindowDelayMs = 400;
constexpr int kWindowTickMs = 50;
// What the event loop returns when the window shows: input goes to it from then on.
constexpr int kWindowShown = 1;

// The window: where the work goes, how far it got, and Cancel. Closing it (its close button,
// Escape) cancels too.
class LongWorkWindow : public QDialog
{
public:
    LongWorkWindow(const LongWorkTexts &texts, qint64 total, std::atomic<bool> &cancel,
                   QWidget *parent)
        : QDialog(parent), m_texts(texts), m_total(total), m_cancel(cancel)
    {
        setObjectName(QLatin1String(kLongWorkWindowName));
        setWindowTitle(texts.title);
        setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(this);
        auto *where = new QLabel(texts.where, this);
        where->setWordWrap(true);
        layout->addWidget(where);
        m_bar = new QProgressBar(this);
        m_bar->setRange(0, 1000);
        layout->addWidget(m_bar);
        m_count = new QLabel(this);
        m_count->setObjectName(QStringLiteral("copyCount"));
        layout->addWidget(m_count);
        auto *buttons = new QDialogButtonBox(this);
        m_cancelButton = buttons->addButton(CopyProgressTexts::tr("Cancel"),
                                            QDialogButtonBox::RejectRole);
        m_cancelButton->setObjectName(QStringLiteral("cancelCopy"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        setMinimumWidth(420);
        showDone(0);
    }

    void showDone(qint64 done)
    {
        m_bar->setValue(m_total > 0 ? int(std::min(done, m_total) * 1000 / m_total) : 0);
        if (m_texts.count)
            m_count->setText(m_texts.count(done, m_total));
    }

    void reject() override
    {
        // The work stops soon; the window goes when it has.
        m_cancel.store(true);
        m_cancelButton->setEnabled(false);
        m_count->setText(CopyProgressTexts::tr("Cancelling..."));
    }

private:
    LongWorkTexts m_texts;
    qint64 m_total;
    std::atomic<bool> &m_cancel;
    QProgressBar *m_bar = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace

bool runLongWork(const std::function<bool(std::atomic<qint64> &, const std::atomic<bool> &)> &work,
                 qint64 total, const LongWorkTexts &texts, QWidget *parent, bool *cancelled)
{
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
    std::atomic<bool> finished{false};
    bool ok = false;
    QEventLoop loop;
    std::thread worker([&] {
        ok = work(done, cancel);
        finished.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    std::unique_ptr<LongWorkWindow> window;
    QElapsedTimer running;
    running.start();
    QTimer tick;
    tick.setInterval(kWindowTickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (finished.load())
            return;
        if (!window && running.elapsed() >= kWindowDelayMs) {
            window = std::make_unique<LongWorkWindow>(texts, total, cancel, parent);
            window->show();
            loop.exit(kWindowShown);
        }
        if (window && !cancel.load())
            window->showDone(done.load());
    });
    tick.start();
    // Until the window shows, the user's input waits; then it goes to the window (modal).
    if (!finished.load() && loop.exec(QEventLoop::ExcludeUserInputEvents) == kWindowShown
        && !finished.load())
        loop.exec();
    worker.join();
    tick.stop();
    window.reset();
    if (cancelled)
        *cancelled = cancel.load();
    return ok;
}

} // namespace ilo::forms
