#include "shell/windows/copyprogress.h"

#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <thread>

namespace ilo::shell {

namespace {

struct CopyProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(CopyProgress)
};

// How long copies run before the window shows them, and how often it looks again.
constexpr int kCopyWindowDelayMs = 400;
constexpr int kCopyWindowTickMs = 50;

QString copiedMegabytes(qint64 bytes)
{
    return QString::number((bytes + (qint64(1) << 19)) >> 20);
}

// The window: where the files go, how far they got, and Cancel. Closing it (its close button,
// Escape) cancels too.
class CopyProgressWindow : public QDialog
{
public:
    CopyProgressWindow(const QString &destination, qint64 total, std::atomic<bool> &cancel,
                       QWidget *parent)
        : QDialog(parent), m_total(total), m_cancel(cancel)
    {
        setObjectName(QLatin1String(kCopyProgressWindowName));
        setWindowTitle(CopyProgressTexts::tr("Saving the Project"));
        setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(this);
        auto *where = new QLabel(CopyProgressTexts::tr("Copying the project's files into %1")
                                     .arg(QDir::toNativeSeparators(destination)),
                                 this);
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
        showCopied(0);
    }

    void showCopied(qint64 copied)
    {
        m_bar->setValue(m_total > 0 ? int(copied * 1000 / m_total) : 0);
        m_count->setText(CopyProgressTexts::tr("%1 of %2 MB").arg(copiedMegabytes(copied),
                                                                  copiedMegabytes(m_total)));
    }

    void reject() override
    {
        // The copy stops at its next piece; the window goes when it has.
        m_cancel.store(true);
        m_cancelButton->setEnabled(false);
        m_count->setText(CopyProgressTexts::tr("Cancelling..."));
    }

private:
    qint64 m_total;
    std::atomic<bool> &m_cancel;
    QProgressBar *m_bar = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace

bool makeCopiesWithProgress(ilo::FileBatch &batch, const QString &destination, QWidget *parent)
{
    const qint64 total = batch.bytesToCopy();
    if (total <= kCopiedAtOnceBytes)
        return batch.copyFiles();

    std::atomic<bool> cancel{false};
    std::atomic<qint64> copied{0};
    std::atomic<bool> done{false};
    bool ok = false;
    QEventLoop loop;
    ilo::CopyWatch watch;
    watch.cancel = &cancel;
    watch.progress = [&copied](qint64 bytes) { copied.store(bytes); };
    std::thread worker([&] {
        ok = batch.copyFiles(watch);
        done.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    std::unique_ptr<CopyProgressWindow> window;
    QElapsedTimer running;
    running.start();
    QTimer tick;
    tick.setInterval(kCopyWindowTickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done.load())
            return;
        if (!window && running.elapsed() >= kCopyWindowDelayMs) {
            window = std::make_unique<CopyProgressWindow>(destination, total, cancel, parent);
            window->show();
        }
        if (window && !cancel.load())
            window->showCopied(copied.load());
    });
    tick.start();
    if (!done.load())
        loop.exec();
    worker.join();
    tick.stop();
    window.reset();
    return ok;
}

} // namespace ilo::shell
