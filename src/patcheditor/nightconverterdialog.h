#pragma once

// The "Image Adjuster": nine sliders act on a picture of the installation, the result is
// previewed, and the user either exports it at full size or hands it to the patch editor as a
// new background image ("Use This Image"). The processing itself is ilo::adjustImage.
//
// Files are written through the staged writer (saveImageFile). "Use This Image" never replaces an
// existing file (its own input included): when the name is taken it writes "name_2.png",
// "name_3.png", ...

#include "patch/patchdocument.h"

#include <QDialog>
#include <QImage>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

class NightConverterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NightConverterDialog(QWidget *parent = nullptr);

    // The folder "Use This Image" writes to (the temporary folder when empty or not creatable).
    void setOutputDirectory(const QString &folder);
    QString outputDirectory() const { return outputFolder; }
    // The picture that loadInitialImage loads.
    void setInputImagePath(const QString &path) { inputImagePath = path; }
    void loadInitialImage(const ilo::ImageAdjustmentSettings &settings = {});
    void applySettings(const ilo::ImageAdjustmentSettings &settings);
    ilo::ImageAdjustmentSettings getFinalSettings() const;
    QString getFinalImagePath() const { return finalImagePath; }
    QString getExportedPath() const { return exportedPath; }
    QString getInputImagePath() const { return inputImagePath; }
    QImage adjustedImage() const { return adjusted; }

    static QImage processImage(const QImage &source, int brightness, int contrast,
                               int saturation, int temperature, int tint, int highlights,
                               int shadows, int vibrance, int gamma);

signals:
    void useThisImageClicked(QImage image);

public slots:
    void processAndDisplay();

private slots:
    void onBrowseClicked();
    void onUseImageClicked();
    void onExportClicked();

private:
    void setupUI();
    void showWarning(const QString &text, bool critical = false);

    QLineEdit *pathEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QLabel *previewLabel = nullptr;
    std::array<QSlider *, 9> sliders{};
    std::array<QLabel *, 9> valueLabels{};
    QPushButton *useButton = nullptr;
    QPushButton *exportButton = nullptr;
    QTimer *debounceTimer = nullptr;

    QImage loaded;
    QImage adjusted;
    QString inputImagePath;
    QString finalImagePath;
    QString exportedPath;
    QString outputFolder;
};
