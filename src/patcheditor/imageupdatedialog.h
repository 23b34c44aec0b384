#pragma once

// The modal "Update Image" dialog: lists the background images of the patch and lets the user
// re-adjust each from its source picture, or replace the source, with a live preview. It changes
// nothing itself; the patch editor applies pendingEdits() after the dialog was accepted.

#include "imageoverlayitem.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;

class ImageUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    using PendingEdit = ImagePendingEdit;

    ImageUpdateDialog(const QList<ImageOverlayItem *> &items, ImageOverlayItem *preselect,
                      QWidget *parent = nullptr);
    ~ImageUpdateDialog() override;

    // The edits that change something: other adjustments than the item's, or a new source.
    QList<PendingEdit> pendingEdits() const;

    // "16:9" for sizes whose reduced sides are at most 64, else the ratio with three decimals;
    // "-" for a side that is not positive.
    static QString aspectText(const QSize &size);

private slots:
    void onListSelectionChanged();
    void onBrowseClicked();
    void onSliderChanged(int value);
    void onResetClicked();

private:
    void setupUI();
    void populateList(ImageOverlayItem *preselect);
    ImageOverlayItem *currentItem() const;
    PendingEdit &editFor(ImageOverlayItem *item);
    void loadSelectedIntoUi();
    ilo::ImageAdjustmentSettings settingsFromSliders() const;
    void applySettingsToSliders(const ilo::ImageAdjustmentSettings &settings);
    void captureUiIntoPending();
    // Takes a slider change whose preview is still waiting into its item's edit at once.
    void takeWaitingSliderEdit();
    void refreshPreview();

    QList<ImageOverlayItem *> items;
    QHash<ImageOverlayItem *, PendingEdit> edits;
    QHash<ImageOverlayItem *, QImage> sourceImages;
    QListWidget *listWidget = nullptr;
    QLineEdit *sourcePathEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QLabel *previewLabel = nullptr;
    QLabel *infoLabel = nullptr;
    QPushButton *resetButton = nullptr;
    std::array<QSlider *, 9> sliders{};
    QHash<QSlider *, QLabel *> valueLabels;
    QTimer *previewTimer = nullptr;
    // The item whose settings the sliders show (the list's selection may already be another).
    ImageOverlayItem *uiItem = nullptr;
    bool loading = false;
};
