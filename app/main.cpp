#include "dialogseam_widgets.h"

#include "core/core.h"
#include "packetlog/packetjournal.h"
#include "shell/artnetcomponents.h"
#include "shell/audioreactioncomponents.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    // Video playback uses Qt's FFmpeg media backend; the GStreamer one is not used here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());

    Core core;
    PacketLog::PacketJournal journal;
    core.packetJournal = &journal;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Halvora ILO"));
    window.resize(1280, 800);

    auto *artNet = new ArtNetComponents(core, &window);
    QMenu *artNetMenu = window.menuBar()->addMenu(QStringLiteral("Art-Net"));
    artNetMenu->addAction(QStringLiteral("Device Manager"), artNet,
                          &ArtNetComponents::showDeviceManager);
    artNetMenu->addAction(QStringLiteral("Art-Net Configuration"), artNet,
                          &ArtNetComponents::showAdaptorWindow);
    artNetMenu->addAction(QStringLiteral("Art-Net Record"), artNet,
                          &ArtNetComponents::showRecordWindow);
    artNet->start();
    (new AudioReactionComponents(core, &window))->start(); // levels stay 0 without sound

    window.show();
    const int result = QApplication::exec();
    // The Art-Net socket and windows go before the journal and the state they point at.
    delete artNet;
    core.packetJournal = nullptr;
    return result;
}
