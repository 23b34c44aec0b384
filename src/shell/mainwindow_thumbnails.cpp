// Preset thumbnails of the library: made on the thumbnail pool, shown on both tiles.

#include "mainwindow.h"

#include "live/presetthumbnails.h"
#include "live/thumbnailservice.h"

#include <QPixmap>

void MainWindow::requestPresetThumbnailFromParams(const QUuid &presetId)
{
    const auto it = m_core.presetLibrary.find(presetId);
    if (it == m_core.presetLibrary.end() || !it->second || it->second->isRoot)
        return;
    ilo::ThumbnailProducer producer = ilo::presetThumbnailProducer(it->second.get());
    if (!producer)
        return;
    ThumbnailService::instance()->requestThumbnail(
        presetId, std::move(producer), this, [this, presetId](const QImage &image, const QString &path) {
            if (image.isNull())
                return;
            // The preset may have gone while the picture was made.
            const auto found = m_core.presetLibrary.find(presetId);
            if (found == m_core.presetLibrary.end() || !found->second || found->second->isRoot)
                return;
            if (!path.isEmpty()) {
                found->second->iconPath = path;
                found->second->unwrittenIcon = QImage();
            } else {
                // Its cache file could not be written: the tiles show it from memory meanwhile.
                found->second->unwrittenIcon = image;
            }
            updateAnimationButtonIcon(presetId, QPixmap::fromImage(image));
        });
}

QString MainWindow::createAndCacheThumbnail(ilo::AnimationPreset *preset)
{
    return ilo::createSmallSourceThumbnail(preset);
}
