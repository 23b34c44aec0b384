#pragma once

// The window of a still-image side: shows the chosen file's name and picks another through the
// dialog seam. The path goes into the side's image parameters and, because the render pass reads
// the image preset's own path, into that preset's parameters as well, both under the parameter
// lock.

#include "core/params/animationparams.h"

#include <QMainWindow>

class QLabel;
class QMutex;
class QPushButton;
class QScrollArea;

namespace ilo::settingswindows {

class ImageSettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // params may be null (the button then opens nothing); lock guards the writes (may be null).
    ImageSettingsWindow(ImageParams *params, QMutex *lock, const QString &title,
                        QWidget *parent = nullptr);
    ~ImageSettingsWindow() override;

    // The image preset's parameters, which a chosen path also goes to (null: none).
    void setPresetParams(ImageParams *presetParams) { m_presetParams = presetParams; }

private:
    void setupUI();
    void applyStyles();
    void setParameters(ImageParams *params, const QString &title);
    void updateUIFromSettings();
    void setupConnections();
    void onImgPathButtonClicked();
    void showPath(const QString &path);

    ImageParams *m_params = nullptr;
    ImageParams *m_presetParams = nullptr;
    QMutex *m_lock = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_imgPathButton = nullptr;
    QLabel *m_fileNameLabel = nullptr;
};

} // namespace ilo::settingswindows
