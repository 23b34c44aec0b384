#pragma once

// What the screen-capture tests share: the recorder wired to its panel as the main window wires
// it, and the frames of a recorded video decoded again by the real ffmpeg.

#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace capturetestkit {

// The panel's request starts the recorder with the panel's choices, its files going to folder.
inline void wireAsOwner(ilo::ScreenCaptureSelector &panel, ilo::ScreenCaptureRecorder &recorder,
                        const QString &folder)
{
    using ilo::ScreenCaptureSelector;
    panel.setRecorder(&recorder);
    QObject::connect(&panel, &ScreenCaptureSelector::captureRequested, &recorder,
                     [&panel, &recorder, folder](ScreenCaptureSelector::CaptureMode mode, const QRect &rect,
                                                 int durationMs, int fps, bool) {
                         ilo::ScreenCaptureRecorder::Request request;
                         request.mode = mode;
                         request.region = rect;
                         request.maxDurationMs = durationMs;
                         request.fps = fps;
                         request.hideMode = panel.appHideMode();
                         request.outputDirectory = folder;
                         recorder.start(request);
                     });
}

// Every frame of the video as RGB pictures of size.
inline QList<QImage> decodeFrames(const QString &path, const QSize &size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                            QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                                            QStringLiteral("rgb24"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000))
        return {};
    const QByteArray data = ffmpeg.readAllStandardOutput();
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    QList<QImage> frames;
    for (qsizetype offset = 0; offset + frameBytes <= data.size(); offset += frameBytes) {
        const QImage frame(reinterpret_cast<const uchar *>(data.constData() + offset), size.width(), size.height(),
                           size.width() * 3, QImage::Format_RGB888);
        frames.append(frame.copy());
    }
    return frames;
}

} // namespace capturetestkit
