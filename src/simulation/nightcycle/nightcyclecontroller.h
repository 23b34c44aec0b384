#pragma once

// The night cycle of a simulation window: the side-panel block (check box, time slider, clock),
// the frame folder beside the patch with its source manifest, the Oklab frame cache and blending,
// and the conversion flow through the local AI service (install on first use, convert, export).

#include "simulation/nightcycle/nightcycletuning.h"
#include "simulation/nightcycle/oklab.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <atomic>

class Core;
class IloServiceClient;
class IloServiceInstaller;
class NightConversionDialog;
class QCheckBox;
class QLabel;
class QSlider;
class QTimer;
class QWidget;
template <typename T> class QFutureWatcher;

class NightCycleController : public QObject
{
    Q_OBJECT

public:
    using OklabFrame = ilo::OklabFrame;

    static constexpr int kFrameCount = 12;
    static constexpr int kSliderMax = 660;
    static constexpr int kComposeWidth = 1920;
    static constexpr const char *kManifestName = "nightcycle_source.json";

    NightCycleController(Core *core, QWidget *panel, QObject *parent = nullptr,
                         const ilo::NightCycleTuning &tuning = ilo::NightCycleTuning());
    ~NightCycleController() override;

    QWidget *createUiBlock();
    void setOverlayContext(const QList<QImage> &images, const QList<QRectF> &rects,
                           const QList<double> &rotations, const QRectF &sceneRect);

    // Blending
    QImage backgroundForMinutes(int minutes);
    bool isActive() const;
    int currentMinutes() const;
    void prepareFramesAsync(const QList<QString> &paths);
    void clearFrames();
    void cancelFrameBuild();
    // The frame file of each slot as last installed.
    QList<QString> framePaths() const;
    // Frames stored since the last reset (the background job adds to it).
    int loadedCount() const { return m_loadedCount.load(); }

    // Frame store
    QString framesFolderPath() const;
    static QString sourceFingerprint(const QString &path);
    void writeSourceManifest(const QString &folder);
    bool manifestMatches(const QString &folder) const;
    bool loadExistingFrames();
    bool resolveLegacyPatchImage();
    QString sourceImagePath() const;

    static QString humanDuration(qint64 ms);

signals:
    void backgroundChanged(const QImage &image);
    void busyChanged(bool busy);
    void deactivated();

private slots:
    void onCheckboxToggled(bool checked);
    void onSliderChanged(int minutes);
    void onServiceEvent(const QJsonObject &event);
    void tickStallWatch();

private:
    // Flow
    bool validatePrerequisites(QString *error);
    void beginServiceInstall();
    void ensureInstaller();
    bool removeInstalledService();
    void ensureDialog();
    void beginConversionFlow();
    void startConversion();
    void startStallWatch();
    void stopStallWatch();
    void handleCancelled();
    void abortFlow(const QString &message, bool showBox);
    void onInstallerFinished(bool success, const QString &error);
    void onServiceIncompatible(const QString &reason);
    void onCancelRequested();
    void endFlow();
    void uncheckBox(bool storeDisabled);
    // False once the user switched the night cycle off: a step that finishes later (an update
    // check, an install, a conversion) then starts and activates nothing.
    bool switchedOn() const;
    QString settingsPath() const;
    void storeSetting(const QString &key, const QVariant &value);

    // Frames
    void finishWithFrames(const QList<QString> &paths);
    void ensureFrame(int slot);
    bool buildFrame(const QString &path, OklabFrame &frame) const;
    QImage composeWithNightFrame(const QImage &nightImage) const;
    void emitBlended(int minutes);
    int currentSlotIndex() const;
    void setSliderEnabled(bool enabled);
    void updateSliderUi(int minutes);

    Core *m_core = nullptr;
    QWidget *m_panel = nullptr;
    ilo::NightCycleTuning m_tuning;
    QWidget *m_block = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_clock = nullptr;
    IloServiceClient *m_client = nullptr;
    IloServiceInstaller *m_installer = nullptr;
    QPointer<NightConversionDialog> m_dialog;
    QTimer *m_stallTimer = nullptr;
    QElapsedTimer m_runClock;
    QElapsedTimer m_eventClock;
    bool m_flowRunning = false;
    bool m_cancelRequested = false;

    QList<OklabFrame> m_frames;
    QList<QString> m_buildPaths;
    mutable QMutex m_framesMutex;
    std::atomic<int> m_generation{0};
    std::atomic<int> m_readyCounter{0};
    std::atomic<int> m_loadedCount{0};
    bool m_active = false;
    QFutureWatcher<void> *m_loader = nullptr;
    QList<QImage> m_overlayImages;
    QList<QRectF> m_overlayRects;
    QList<double> m_overlayRotations;
    QRectF m_sceneRect;
    int m_nightOverlayIndex = -1;
};
