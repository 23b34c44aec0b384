#include "legacymigrationreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcLegacyPatch, "ilo.patch.legacy")

namespace ilo {

namespace {

constexpr int kLoadingPollMs = 200;

// The texts of this file, in the translation context "PatchWindow".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PatchWindow)
};

} // namespace

PatchMessage legacyMigrationMessage(const LegacyPatchConverter::Report &report,
                                    const QString &backupPath)
{
    QString text = Texts::tr("Patch yeni mimariye dönüştürüldü.\n\nGruplar: %1\nCorvane: %2  (eski "
                      "dosyada %3 corvane kaydı)\nFikstür: %4  (eski dosyada %5)\nPiksel: %6 LED "
                      "+ %7 kinetik\nSahne nesnesi: %8")
                       .arg(QString::number(report.groupsAfter),
                            QString::number(report.corvanesAfter),
                            QString::number(report.corvaneRecordsBefore),
                            QString::number(report.fixturesAfter),
                            QString::number(report.fixturesBefore),
                            QString::number(report.ledsAfter),
                            QString::number(report.kineticsAfter),
                            QString::number(report.sceneItemsAfter));
    if (report.fixturesSplit > 0) {
        text += Texts::tr("\n\n%1 fikstür birden fazla evrene yayıldığı için parçalara bölündü (yeni "
                   "mimaride her fikstür tek bir Corvane'e aittir).")
                    .arg(report.fixturesSplit);
    }
    if (report.corvaneRecordsMerged > 0) {
        text += Texts::tr("\n\n%1 corvane kaydı aynı Art-Net adresini (IP + Net + Subnet + Universe) "
                   "paylaştığı için tek Corvane altında birleştirildi.")
                    .arg(report.corvaneRecordsMerged);
    }
    if (!backupPath.isEmpty())
        text += Texts::tr("\n\nÖzgün dosyanın yedeği:\n%1").arg(QDir::toNativeSeparators(backupPath));
    text += Texts::tr("\n\nDönüştürülen patch henüz kaydedilmedi; eski dosyanın üzerine yazılmaması için "
               "kaydederken yeni bir ad sorulacaktır.");
    if (!report.ledsConserved())
        text += Texts::tr("\n\nDİKKAT: piksel sayısı korunmadı. Patch'i yayına almadan önce kontrol edin.");

    PatchMessage message;
    const bool warnings = report.hasWarnings();
    message.icon = warnings ? PatchMessage::Icon::Warning : PatchMessage::Icon::Information;
    message.title = warnings ? Texts::tr("Dönüşüm tamamlandı (uyarılarla)") : Texts::tr("Dönüşüm tamamlandı");
    message.text = text;
    if (!report.warnings.isEmpty())
        message.detailedText = report.warnings.join(QLatin1Char('\n'));
    message.fixedSizeOnTop = true;
    return message;
}

void reportLegacyMigration(const LegacyPatchConverter::Report &report, const QString &backupPath,
                           PatchMessageSink *sink, QObject *owner,
                           const std::function<bool()> &isLoading)
{
    for (const QString &warning : report.warnings)
        qCWarning(lcLegacyPatch).noquote() << "[LegacyPatchConverter]" << warning;
    if (!sink)
        return;

    const PatchMessage message = legacyMigrationMessage(report, backupPath);
    if (!owner || !isLoading || !isLoading()) {
        sink->showMessage(message);
        return;
    }
    auto *timer = new QTimer(owner);
    timer->setInterval(kLoadingPollMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, sink, message, isLoading] {
        if (isLoading())
            return;
        timer->stop();
        timer->deleteLater();
        sink->showMessage(message);
    });
    timer->start();
}

} // namespace ilo
