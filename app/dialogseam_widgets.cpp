#include "dialogseam_widgets.h"

#include "forms/roomfortexts.h"
#include "platform/dialogstartfolder.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QStyledItemDelegate>
#include <QLocale>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QThread>

#include <algorithm>

namespace {

// Dialogs exist only on the GUI thread; a call from another thread waits there for the answer
// instead of creating widgets where they would crash.
template<typename F>
auto onGuiThread(F work) -> decltype(work())
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return work();
    decltype(work()) result{};
    QMetaObject::invokeMethod(
        app, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
}

QMessageBox::Icon toIcon(ilo::DialogSeam::Icon icon)
{
    switch (icon) {
    case ilo::DialogSeam::Icon::NoIcon:
        return QMessageBox::NoIcon;
    case ilo::DialogSeam::Icon::Information:
        return QMessageBox::Information;
    case ilo::DialogSeam::Icon::Question:
        return QMessageBox::Question;
    case ilo::DialogSeam::Icon::Warning:
        return QMessageBox::Warning;
    case ilo::DialogSeam::Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A style sheet may let buttons shrink below their text ("min-width: 0px"), and the box's own
// layout then squeezes them into whatever width its texts leave. A row of room below the last
// one, as wide as the requested minimum and at least as wide as the buttons' row wants, keeps
// every button whole in every language.
void keepButtonsWhole(QMessageBox &box, int minimumWidth)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *buttonRow = box.findChild<QDialogButtonBox *>();
    if (!grid || !buttonRow)
        return;
    box.ensurePolished();
    for (QAbstractButton *button : buttonRow->buttons())
        button->ensurePolished();
    if (buttonRow->layout())
        buttonRow->layout()->invalidate();
    const int width = std::max(minimumWidth, buttonRow->sizeHint().width());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The program's own file and colour dialogs, never the platform's: a platform dialog is no
// window of the program, so the rule that keeps dialogs in sight with their windows
// (forms/dialogsinsight.h) cannot see it, and a window manager minimises it away with its window.
constexpr QFileDialog::Options kFileDialogOptions = QFileDialog::DontUseNativeDialog;

// The file dialog's sizes and dates in the conventions of the interface's language (the
// default locale the language manager sets): Qt's file model writes them in the system's, so a
// German computer would show German dates in an English interface. The types follow the default
// locale by themselves. A delegate of the dialog's views, so the model the dialog reads typed
// names against stays its own.
class InterfaceLocaleColumns : public QStyledItemDelegate
{
public:
    explicit InterfaceLocaleColumns(QObject *parent) : QStyledItemDelegate(parent)
    {
        setObjectName(QStringLiteral("interfaceLocaleColumns"));
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString shown = fileDialogShownText(index);
        if (!shown.isNull())
            option->text = shown;
    }
};

// One file dialog of the program: what the user chose, nothing when the dialog was cancelled.
QStringList runFileDialog(const ilo::DialogSeam::FileRequest &request, QFileDialog::FileMode mode,
                          QFileDialog::AcceptMode accept, QFileDialog::Options extra = {})
{
    QFileDialog dialog(request.parent, request.caption, ilo::dialogStartPath(request),
                       request.filter);
    dialog.setOptions(kFileDialogOptions | extra);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    if (request.selectedFilter && !request.selectedFilter->isEmpty())
        dialog.selectNameFilter(*request.selectedFilter);
    dialog.setItemDelegate(new InterfaceLocaleColumns(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (request.selectedFilter)
        *request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

} // namespace

QString fileDialogShownText(const QModelIndex &index)
{
    const auto *files = qobject_cast<const QFileSystemModel *>(index.model());
    if (!files || !index.isValid())
        return {};
    switch (index.column()) {
    case 1:
        return files->isDir(index) ? QString()
                                   : QLocale().formattedDataSize(files->size(index));
    case 3:
        return QLocale().toString(files->lastModified(index), QLocale::ShortFormat);
    default:
        return index.data().toString();
    }
}

// The seam's button values are those of QMessageBox::StandardButton.
static_assert(unsigned(ilo::DialogSeam::Ok) == unsigned(QMessageBox::Ok));
static_assert(unsigned(ilo::DialogSeam::Yes) == unsigned(QMessageBox::Yes));
static_assert(unsigned(ilo::DialogSeam::No) == unsigned(QMessageBox::No));
static_assert(unsigned(ilo::DialogSeam::Cancel) == unsigned(QMessageBox::Cancel));
static_assert(unsigned(ilo::DialogSeam::Save) == unsigned(QMessageBox::Save));
static_assert(unsigned(ilo::DialogSeam::Discard) == unsigned(QMessageBox::Discard));
static_assert(unsigned(ilo::DialogSeam::Close) == unsigned(QMessageBox::Close));
static_assert(unsigned(ilo::DialogSeam::Apply) == unsigned(QMessageBox::Apply));
static_assert(unsigned(ilo::DialogSeam::Reset) == unsigned(QMessageBox::Reset));

ilo::DialogSeam::Button WidgetsDialogSeam::message(const Message &request)
{
    return onGuiThread([&request] {
        QMessageBox box(toIcon(request.icon), request.title, request.text,
                        QMessageBox::StandardButtons(int(request.buttons.toInt())), request.parent);
        if (!request.informativeText.isEmpty())
            box.setInformativeText(request.informativeText);
        if (!request.detailedText.isEmpty())
            box.setDetailedText(request.detailedText);
        if (request.defaultButton != NoButton)
            box.setDefaultButton(QMessageBox::StandardButton(unsigned(request.defaultButton)));
        if (request.stayOnTop)
            box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        // A short text makes a box narrower than its title needs in a title bar ("Me...je").
        keepButtonsWhole(box, ilo::forms::titleBarRoom(&box));
        return Button(unsigned(box.exec()));
    });
}

QString WidgetsDialogSeam::openFileName(const FileRequest &request)
{
    return onGuiThread([&request] {
        return runFileDialog(request, QFileDialog::ExistingFile, QFileDialog::AcceptOpen).value(0);
    });
}

QStringList WidgetsDialogSeam::openFileNames(const FileRequest &request)
{
    return onGuiThread([&request] {
        return runFileDialog(request, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
    });
}

QString WidgetsDialogSeam::saveFileName(const FileRequest &request)
{
    return onGuiThread([&request] {
        return runFileDialog(request, QFileDialog::AnyFile, QFileDialog::AcceptSave).value(0);
    });
}

QString WidgetsDialogSeam::existingDirectory(const FileRequest &request)
{
    return onGuiThread([&request] {
        return runFileDialog(request, QFileDialog::Directory, QFileDialog::AcceptOpen,
                             QFileDialog::ShowDirsOnly)
            .value(0);
    });
}

std::optional<QString> WidgetsDialogSeam::textInput(const TextRequest &request)
{
    return onGuiThread([&request]() -> std::optional<QString> {
        QInputDialog dialog(request.parent);
        dialog.setWindowTitle(request.title);
        dialog.setLabelText(request.label);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Normal);
        dialog.setTextValue(request.text);
        // The box alone is narrower than a title such as "Save Custom Fixture" needs in the
        // title bar, which would shorten it in the middle. The dialog makes its layout, which
        // sets its width from its items, on first use of its buttons: made here, so that the
        // title's room is held in that layout.
        dialog.okButtonText();
        ilo::forms::keepTitleWhole(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    });
}

std::optional<QColor> WidgetsDialogSeam::colorChoice(const ColorRequest &request)
{
    return onGuiThread([&request]() -> std::optional<QColor> {
        QColorDialog::ColorDialogOptions options = QColorDialog::DontUseNativeDialog;
        if (request.showAlpha)
            options |= QColorDialog::ShowAlphaChannel;
        const QColor color =
            QColorDialog::getColor(request.initial, request.parent, request.title, options);
        if (!color.isValid())
            return std::nullopt;
        return color;
    });
}

int WidgetsDialogSeam::choiceMessage(const ChoiceMessage &request)
{
    return onGuiThread([&request] {
        QMessageBox box(toIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                        request.parent);
        if (!request.informativeText.isEmpty())
            box.setInformativeText(request.informativeText);
        if (!request.styleSheet.isEmpty())
            box.setStyleSheet(request.styleSheet);
        if (request.stayOnTop)
            box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        QList<QPushButton *> buttons;
        for (const QString &text : request.buttonTexts)
            buttons.append(box.addButton(text, QMessageBox::ActionRole));
        if (request.defaultIndex >= 0 && request.defaultIndex < buttons.size())
            box.setDefaultButton(buttons.at(request.defaultIndex));
        if (request.escapeIndex >= 0 && request.escapeIndex < buttons.size())
            box.setEscapeButton(buttons.at(request.escapeIndex));
        keepButtonsWhole(box, request.minimumWidth);
        box.exec();
        const int index = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
        return index >= 0 ? index : request.escapeIndex;
    });
}
