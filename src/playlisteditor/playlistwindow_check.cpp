// The preview's check of its blocks' files: the timeline's pictures and videos go through the one
// playlist check (playlist/playlistcheck.h), as the scheduled show's and the render's do. A block
// whose file cannot be shown draws nothing in the preview, and so nothing on the outputs the
// preview drives, as a render draws nothing for it; a line over the monitor names the block and
// its file until the file can be shown again.

#include "playlistwindow.h"

#include "previewgraphicsview.h"

#include <QLabel>

namespace {

// Looked at again at most this often while the preview runs; every change of the timeline looks
// at once.
constexpr qint64 kRecheckMs = 1000;

} // namespace

bool PlaylistWindow::checkPreviewMedia(bool now)
{
    if (!core)
        return false;
    if (!now && previewVerdictAge.isValid() && previewVerdictAge.elapsed() < kRecheckMs)
        return false;
    previewVerdictAge.start();
    ilo::playlistcheck::Verdict verdict =
        ilo::playlistcheck::checkTimeline(playlistSettings.blocks, core->presetLibrary);
    verdict.file = currentPlaylistPath;
    const bool changed = verdict.blockLines() != previewVerdict.blockLines();
    const bool silentChanged = verdict.silentBlocks() != previewSilentBlocks;
    previewVerdict = verdict;
    previewSilentBlocks = previewVerdict.silentBlocks();
    if (changed)
        showPreviewVerdict();
    return silentChanged;
}

void PlaylistWindow::showPreviewVerdict()
{
    if (!previewView)
        return;
    if (!previewMediaNotice) {
        previewMediaNotice = new QLabel(previewView);
        previewMediaNotice->setObjectName(QStringLiteral("previewMediaNotice"));
        previewMediaNotice->setStyleSheet(QStringLiteral(
            "QLabel { background: rgba(0, 0, 0, 200); color: rgb(255, 90, 70); font-weight: bold; "
            "font-size: 11px; padding: 3px; }"));
        previewMediaNotice->setWordWrap(true);
        previewMediaNotice->hide();
    }
    const QStringList lines = previewVerdict.blockLines();
    if (lines.isEmpty()) {
        previewMediaNotice->clear();
        previewMediaNotice->setToolTip(QString());
        previewMediaNotice->hide();
        return;
    }
    previewMediaNotice->setText(lines.size() == 1
                                    ? tr("A block shows nothing. %1").arg(lines.first())
                                    : tr("%1 blocks show nothing. The first: %2")
                                          .arg(lines.size())
                                          .arg(lines.first()));
    previewMediaNotice->setToolTip(tr("These blocks show nothing, here, on the outputs and in a "
                                      "render, until their files can be shown:")
                                   + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    placePreviewNotice();
    previewMediaNotice->show();
    previewMediaNotice->raise();
}

void PlaylistWindow::placePreviewNotice()
{
    if (!previewMediaNotice || !previewView)
        return;
    // Along the monitor's bottom edge, as wide as the monitor, as high as its text needs.
    const int width = std::max(40, previewView->width() - 4);
    const int height = std::min(previewView->height() / 2,
                                std::max(previewMediaNotice->heightForWidth(width),
                                         previewMediaNotice->sizeHint().height()));
    previewMediaNotice->setGeometry(2, std::max(0, previewView->height() - height - 2), width,
                                    height);
}
