/*
 * Makes the numbered copy of an old patch file and turns the converter's report into one message
 * for the user. The two steps are joined by the caller, which passes the path or failure from the
 * backup on to the report. Warnings go to the log at once, whereas the message may wait on a timer
 * until a project has finished loading. The waiting message is a finished copy, so the report it
 * was built from may be gone by then.
 */
#include "legacymigrationreport.h"

#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcLegacyPatch, "ilo.patch.legacy", QtWarningMsg)

namespace ilo {

namespace {

constexpr int kLoadingPollMs = 200;
// The backup names run from ".bak" through ".bak2" ... to this number.
constexpr int kLastBackupNumber = 999;

// The texts of this file, in the translation context "PatchWindow".
struct Texts {
    // Gives the free functions below a static tr(), which they lack because they belong to no
    // QObject class.
    Q_DECLARE_TR_FUNCTIONS(PatchWindow)
};

} // namespace

LegacyBackup backUpLegacyPatch(const QString &path)
{
    LegacyBackup backup;
    QString candidate = path + QStringLiteral(".bak");
    // Stops at the first unused name: with ".bak" and ".bak2" present, candidate ends as ".bak3".
    for (int counter = 2; QFileInfo::exists(candidate) && counter <= kLastBackupNumber; ++counter)
        candidate = path + QStringLiteral(".bak%1").arg(counter);
    // The loop also ends when the counter runs out, with candidate at the last name whether or not
    // it is taken, so the name is tested again here.
    if (QFileInfo::exists(candidate)) {
        // Older copies are never replaced: the user makes room by moving or deleting some.
        const QString name = QFileInfo(path).fileName();
        backup.failure = Texts::tr("%1.bak to %1.bak%2 exist already; move or delete some of "
                                   "them to have a new copy made")
                             .arg(name)
                             .arg(kLastBackupNumber);
        return backup;
    }
    QString reason;
    if (!copyFileSafely(path, candidate, &reason)) {
        backup.failure = reason;
        return backup;
    }
    backup.path = candidate;
    return backup;
}

PatchMessage legacyMigrationMessage(const LegacyPatchConverter::Report &report,
                                    const QString &backupPath, const QString &backupFailure)
{
    QString text = Texts::tr("The patch was converted to the new layout.\n\nGroups: %1\nCorvanes: %2  "
                             "(%3 Corvane records in the old file)\nFixtures: %4  (%5 in the old "
                             "file)\nPixels: %6 LEDs + %7 kinetics\nScene items: %8")
                       .arg(QString::number(report.groupsAfter),
                            QString::number(report.corvanesAfter),
                            QString::number(report.corvaneRecordsBefore),
                            QString::number(report.fixturesAfter),
                            QString::number(report.fixturesBefore),
                            QString::number(report.ledsAfter),
                            QString::number(report.kineticsAfter),
                            QString::number(report.sceneItemsAfter));
    // The paragraphs from here on are added when they apply, so a plain conversion shows the
    // counts and the note about saving.
    if (report.fixturesSplit > 0) {
        text += Texts::tr("\n\n%1 fixture(s) spanning more than one universe were split into parts "
                          "(in the new layout every fixture belongs to one Corvane).")
                    .arg(report.fixturesSplit);
    }
    if (report.corvaneRecordsMerged > 0) {
        text += Texts::tr("\n\n%1 Corvane records sharing one Art-Net address (IP + Net + Subnet + "
                          "Universe) were merged under one Corvane.")
                    .arg(report.corvaneRecordsMerged);
    }
    // A written backup takes precedence; with both strings empty the message says nothing about a
    // backup.
    if (!backupPath.isEmpty())
        text += Texts::tr("\n\nBackup of the original file:\n%1").arg(QDir::toNativeSeparators(backupPath));
    else if (!backupFailure.isEmpty())
        text += Texts::tr("\n\nThe backup of the original file could not be written: %1")
                    .arg(backupFailure);
    text += Texts::tr("\n\nThe converted patch is not saved yet; saving it asks for a new name so "
                      "that the old file is not overwritten.");
    if (!report.ledsConserved())
        text += Texts::tr("\n\nWARNING: the pixel count was not kept. Check the patch before using "
                          "it in a show.");

    PatchMessage message;
    // True for a changed pixel count as well as for listed warnings, so icon and title agree with
    // the paragraph added above.
    const bool warnings = report.hasWarnings();
    message.icon = warnings ? PatchMessage::Icon::Warning : PatchMessage::Icon::Information;
    message.title = warnings ? Texts::tr("Conversion finished (with warnings)")
                             : Texts::tr("Conversion finished");
    message.text = text;
    if (!report.warnings.isEmpty())
        message.detailedText = report.warnings.join(QLatin1Char('\n'));
    message.fixedSizeOnTop = true;
    return message;
}

void reportLegacyMigration(const LegacyPatchConverter::Report &report, const QString &backupPath,
                           PatchMessageSink *sink, QObject *owner,
                           const std::function<bool()> &isLoading, const QString &backupFailure)
{
    // Logged before the sink is tested, so the warnings reach the log even when there is nowhere
    // to show a message.
    for (const QString &warning : report.warnings)
        qCWarning(lcLegacyPatch).noquote() << "[LegacyPatchConverter]" << warning;
    if (!sink)
        return;

    const PatchMessage message = legacyMigrationMessage(report, backupPath, backupFailure);
    // Without an owner there is nothing to bind the timer's life to, and without isLoading nothing
    // to wait for; both cases show the message before returning.
    if (!owner || !isLoading || !isLoading()) {
        sink->showMessage(message);
        return;
    }
    auto *timer = new QTimer(owner);
    timer->setInterval(kLoadingPollMs);
    // message and isLoading are captured by value and outlive this call; sink is captured as a
    // bare pointer.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, sink, message, isLoading] {
        if (isLoading())
            return;
        // Stopping first prevents a second showing if showMessage runs an event loop of its own.
        // deleteLater is used because the timer is still emitting the signal that runs this
        // lambda, whose captures are needed on the next line.
        timer->stop();
        timer->deleteLater();
        sink->showMessage(message);
    });
    timer->start();
}

} // namespace ilo
