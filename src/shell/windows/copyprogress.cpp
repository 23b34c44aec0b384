/*
 * Writes a batch of files either at once on the calling thread or, above the byte or file limit,
 * as long work behind a progress window. Both ways end in the same committed step, so the result
 * means the same whichever was taken.
 */
#include "shell/windows/copyprogress.h"

#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QDir>

namespace ilo::shell {

namespace {

struct CopyProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(CopyProgress)
};

// Rounds to the nearest megabyte: adding half of one before the shift makes 1.5 MB show as 2 and
// anything just below it as 1.
QString copiedMegabytes(qint64 bytes)
{
    return QString::number((bytes + (qint64(1) << 19)) >> 20);
}

} // namespace

bool makeCopiesWithProgress(ilo::FileBatch &batch, const QString &destination, QWidget *parent)
{
    return writeAndCommitWithProgress(batch, destination, parent, {});
}

bool writeAndCommitWithProgress(ilo::FileBatch &batch, const QString &destination, QWidget *parent,
                                const std::function<bool()> &commit)
{
    const qint64 total = batch.bytesToWrite();
    // An empty commit gives back the result of the writing; a cancelled batch never reaches
    // commit.
    const auto committed = [&batch, &commit](bool written) {
        if (!commit)
            return written;
        return !batch.cancelled() && commit();
    };
    if (total <= kCopiedAtOnceBytes && batch.filesToWrite() <= kWrittenAtOnceFiles)
        return committed(batch.copyFiles());

    ilo::forms::LongWorkTexts texts;
    texts.title = CopyProgressTexts::tr("Saving the Project");
    texts.where = CopyProgressTexts::tr("Copying the project's files into %1")
                      .arg(QDir::toNativeSeparators(destination));
    texts.count = [](qint64 done, qint64 all) {
        return CopyProgressTexts::tr("%1 of %2 MB").arg(copiedMegabytes(done), copiedMegabytes(all));
    };
    return ilo::forms::runLongWork(
        [&batch, &committed](std::atomic<qint64> &done, const std::atomic<bool> &cancel) {
            ilo::CopyWatch watch;
            watch.cancel = &cancel;
            watch.progress = [&done](qint64 bytes) { done.store(bytes); };
            return committed(batch.copyFiles(watch));
        },
        total, texts, parent);
}

} // namespace ilo::shell
