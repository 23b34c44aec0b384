#pragma once

// The window in which the user sets up an offline render of the playlist: format, file name and
// folder, record length, DMX channel mode, the picture of a video and the two synchronised
// recording variants. It previews the frame count, rate and duration, checks the choices, asks
// before existing files would be replaced and hands one request to the playlist editor. It
// renders nothing and writes no file.

#include "playlist/render/renderjob.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <utility>

class Core;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

class PlaylistRenderDialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit PlaylistRenderDialog(Core *core, QWidget *parent = nullptr);

    // The file name proposed for a render of a playlist that was never saved, in the language
    // the user reads (only proposed, never matched).
    static QString defaultFileName();

    // Fills the dialog for its next showing: the format to preselect, the timeline length in
    // seconds, the playlist groups (index in Core's group list, display name) and the file name
    // proposed while the user has not typed one.
    void prepare(PlaylistRender::Format format, double seconds,
                 const QList<std::pair<int, QString>> &groups, const QString &defaultName);

    // The folder the outputs go to while the user has not chosen one (the open project's).
    void setDefaultLocation(const QString &folder);

    // The frame count the current choices give.
    qint64 targetFrames() const;

signals:
    // Emitted once per accepted start, after the dialog has hidden itself.
    void renderRequested(const PlaylistRender::RenderRequest &request);

public slots:
    void onRenderButtonClicked();
    void onSelectLocationClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitWidthToTexts();
    bool recordingFormatChosen() const;
    void refreshSyncBoxAvailability();
    void confirmSyncBox(QCheckBox *box, const QString &question);
    void updateFormatState();
    void updateLengthMode();
    void updateTargetPreview();
    void refuse(const QString &text);
    // The group names the job will name per-group files after, in video content list order.
    QStringList perGroupFileNames() const;
    void setupUi();
    void applyStyles();

    Core *core = nullptr;
    QComboBox *formatList = nullptr;
    QLineEdit *fileNameEdit = nullptr;
    QLineEdit *locationEdit = nullptr;
    QToolButton *browseButton = nullptr;
    QComboBox *lengthModeList = nullptr;
    QSpinBox *lengthValueBox = nullptr;
    QComboBox *channelModeList = nullptr;
    QComboBox *videoContentList = nullptr;
    QLabel *durationLabel = nullptr;
    QLabel *rateLabel = nullptr;
    QLabel *targetLabel = nullptr;
    QCheckBox *gpsBox = nullptr;
    QCheckBox *tovBox = nullptr;
    QPushButton *startButton = nullptr;
    QList<QLabel *> fieldLabels;
    double timelineSeconds = 0.0;
    bool fileNameEdited = false;
    bool locationChosen = false;
};
