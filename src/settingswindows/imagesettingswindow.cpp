/*
 * Builds a small scrollable window with a title, a button and a file name label, and turns a click
 * on the button into a stored image path. The constructor runs its steps in a fixed order: the
 * widgets exist first, then the style sheet, then the parameters and the label text, and last the
 * button's connection. A picked path must pass a decoding test before anything is stored. The two
 * writes share one short lock, and the label changes after it is released.
 */
#include "imagesettingswindow.h"

#include "stylesheet.h"
#include "core/util/mediafile.h"
#include "core/util/picturefile.h"
#include "platform/dialogseam.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ilo::settingswindows {

namespace {

// Takes copies of the shared rule lists and adjusts single rules by their position, so it depends
// on the order of the rules in those lists. QString::replace leaves the text as it is when the
// searched part does not occur, so a reworded shared rule drops its adjustment here without any
// error.
QStringList imageRules()
{
    QStringList frame = baseRules();
    frame[4].replace(QStringLiteral(" }"), QStringLiteral(" padding-bottom: 5px; }"));
    QStringList spin = spinBoxRules();
    spin[0].replace(QStringLiteral("min-width: 75px;"), QStringLiteral("min-width: 70px;"));
    spin[1] = QStringLiteral("QAbstractSpinBox QLineEdit { background-color: transparent; color: rgb(250, 140, 42); padding-right: 15px; }");
    QStringList buttons = buttonRules();
    buttons[0].replace(QStringLiteral("padding: 2px;"), QStringLiteral("padding: 2px 8px;"));
    QStringList sliders = sliderRules();
    sliders[4].replace(QStringLiteral("width: 30px; height: 12px; margin-top: -6px; margin-bottom: -6px;"),
                       QStringLiteral("width: 48px; height: 12px; margin-top: -10px; margin-bottom: -10px;"));
    QStringList rules;
    // The blocks are joined in this order because, between selectors of equal weight, a later rule
    // in a Qt style sheet wins over an earlier one.
    for (const QStringList &block : {frame, spin, buttons, sliders})
        rules += block;
    return rules;
}

} // namespace

ImageSettingsWindow::ImageSettingsWindow(ImageParams *params, QMutex *lock, const QString &title,
                                         QWidget *parent)
    : QMainWindow(parent)
    , m_lock(lock)
{
    setObjectName(QStringLiteral("ImageSettingsWindow"));
    setWindowTitle(tr("Image Settings"));
    setupUI();
    applyStyles();
    setParameters(params, title);
    setupConnections();
}

ImageSettingsWindow::~ImageSettingsWindow() = default;

void ImageSettingsWindow::setupUI()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_scrollArea);
    // Created without a parent because setWidget() hands it to the scroll area, which deletes it
    // along with the window.
    m_content = new QWidget;
    m_scrollArea->setWidget(m_content);
    auto *box = new QVBoxLayout(m_content);
    box->setSpacing(12);
    box->setContentsMargins(10, 10, 10, 10);
    m_titleLabel = new QLabel(m_content);
    m_titleLabel->setWordWrap(true);
    box->addWidget(m_titleLabel);
    auto *row = new QHBoxLayout;
    m_imgPathButton = new QPushButton(tr("Change Image"), m_content);
    m_imgPathButton->setObjectName(QStringLiteral("imgPathButton"));
    m_fileNameLabel = new QLabel(m_content);
    m_fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    row->addWidget(m_imgPathButton);
    row->addWidget(m_fileNameLabel);
    row->addStretch(1);
    box->addLayout(row);
    box->addStretch(1);
}

void ImageSettingsWindow::applyStyles()
{
    // The object names are set before the sheet, so selectors that go by name match when the sheet
    // is first applied.
    m_content->setObjectName(QStringLiteral("scrollAreaContentWidget"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    setStyleSheet(composeStyleSheet(imageRules()));
}

// With null params the title is still set, while the file name label stays empty because
// updateUIFromSettings() returns early.
void ImageSettingsWindow::setParameters(ImageParams *params, const QString &title)
{
    m_params = params;
    m_titleLabel->setText(title);
    updateUIFromSettings();
}

// Shows the last path component and keeps the whole path in the tooltip: "/pics/cat.png" reads
// "cat.png". An empty path also clears the tooltip.
void ImageSettingsWindow::showPath(const QString &path)
{
    m_fileNameLabel->setText(path.isEmpty() ? tr("No image selected")
                                            : QFileInfo(path).fileName());
    m_fileNameLabel->setToolTip(path);
}

void ImageSettingsWindow::updateUIFromSettings()
{
    if (!m_params)
        return;
    showPath(m_params->imagePath);
}

void ImageSettingsWindow::setupConnections()
{
    connect(m_imgPathButton, &QPushButton::clicked, this,
            &ImageSettingsWindow::onImgPathButtonClicked);
}

void ImageSettingsWindow::onImgPathButtonClicked()
{
    if (!m_params)
        return;
    DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select an Image");
    request.filter =
        tr("Image Files (%1)").arg(ilo::media::dialogPatterns(ilo::media::MediaKind::Picture));
    const QString path = dialogs().openFileName(request);
    if (path.isEmpty())
        return; // cancelled
    // An empty result means the picture can be used. The test runs before the lock is taken, so
    // whoever else needs the mutex does not wait for the decoding or for the warning dialog.
    if (const QString problem = pictureDecodeProblem(path); !problem.isEmpty()) {
        DialogSeam::Message warning;
        warning.parent = this;
        warning.icon = DialogSeam::Icon::Warning;
        warning.title = tr("Select an Image");
        warning.text = problem;
        warning.buttons = DialogSeam::Ok;
        dialogs().message(warning);
        return; // the preset keeps its picture
    }
    {
        // QMutexLocker accepts a null mutex and then locks nothing. The inner block ends the lock
        // right after both paths are written, so a reader holding the same lock does not see one
        // updated without the other.
        QMutexLocker lock(m_lock);
        m_params->imagePath = path;
        if (m_presetParams)
            m_presetParams->imagePath = path;
    }
    showPath(path);
}

} // namespace ilo::settingswindows

#include "moc_imagesettingswindow.cpp"
