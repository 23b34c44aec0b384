// The four interface languages as a user meets them: a language chosen through Tools > Languages
// is told in the language in force and installed at the next start, and a main window opened
// then shows translated menus, view buttons
// and library tabs, a translated patch editor (its item tree too) and Qt's own translated
// buttons. Every window the program opens, walked in English and in each language, shows no
// text left in English but names; no literal of the sources reaches the user without tr(); the
// Fixture window's "Add and Close" says the same on every open; the documentation names the menu
// entries as the menus show them. The catalogues themselves are read as files: no entry may be
// unfinished, empty or lose one of its %1 arguments, and none of the sources' texts may be
// missing from them.

#include "patcheditor/patchwindow.h"
#include "shell/appoptions.h"
#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "artnet/devicemanagerwindow.h"
#include "core/params/presets.h"
#include "packetlog/packetjournal.h"
#include "packetlog/window/packetlogwindow.h"
#include "fixtures/ledfixturelibrary.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/nightconverterdialog.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/timelineheader.h"
#include "scheduling/locationdatabase.h"
#include "scheduling/placenames.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "settingswindows/windowtables.h"
#include "shell/artnetcomponents.h"
#include "shell/windows/feedbackwindow.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/nightcycle/nightconversiondialog.h"
#include "shell/language/languagemanager.h"
#include "artnet/artnetadaptorwindow.h"
#include "shell/mainwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/realistic/simbindings.h"
#include "simulation/realistic/simulationwindow.h"

#include "dialogseam_widgets.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "../common/catalogue.h"
#include "../common/closewindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkInterface>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QTest>
#include <QDir>
#include <QHostInfo>
#include <QIODevice>
#include <QRegularExpressionMatchIterator>

#include <functional>
#include <map>

namespace {

using testutil::CatalogueEntry;
using testutil::readCatalogue;

QStringList menuBarTitles(MainWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

QStringList groupBoxTitles(QWidget *widget)
{
    QStringList titles;
    for (const QGroupBox *box : widget->findChildren<QGroupBox *>())
        titles << box->title();
    return titles;
}

// The texts of the window's buttons (the view buttons are labels), labels and menus.
QStringList shownTexts(QWidget &window)
{
    QStringList texts;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QMenu *menu : window.findChildren<QMenu *>())
        texts << menu->title();
    return texts;
}

QStringList tabTexts(QWidget &window)
{
    QStringList texts;
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    return texts;
}

QAction *languageEntry(MainWindow &window, const QString &code)
{
    for (QAction *action : window.languageActions()->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

QStringList arguments(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%L?\\d{1,2}")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// ---- every window in every language ------------------------------------------------------

// One text a window shows, and where.
struct ShownText {
    QString where;
    QString text;
};

QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// Gathers what windows show: titles, labels, buttons, group boxes, every tab, combo box items,
// placeholders, spin box prefixes and suffixes, header sections, tool tips, menu entries and
// the messages, file dialogs and questions the program asked through the dialog seam.
class TextCollector
{
public:
    QList<ShownText> texts;

    void add(const QString &where, const QString &text)
    {
        if (!text.trimmed().isEmpty())
            texts.append({where, text});
    }

    // The window as it shows now, then each other page of its tab widgets in turn.
    void window(QWidget *window, const QString &step)
    {
        QCoreApplication::processEvents();
        const QString base = step + QLatin1String(" | ") + nameOf(window);
        if (window->isWindow())
            add(base + QLatin1String(" [title]"), window->windowTitle());
        visible(window, base);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (!tabs->isVisibleTo(window))
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                visible(tabs->widget(i), base + QLatin1String(" / ") + nameOf(tabs->widget(i)));
            }
            tabs->setCurrentIndex(current);
        }
        for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
            actions(bar->actions(), base + QLatin1String(" [menu]"));
    }

    void actions(const QList<QAction *> &list, const QString &where)
    {
        for (const QAction *action : list) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString here = where + QLatin1String(" > ") + nameOf(action);
            add(here, action->text());
            if (action->menu())
                actions(action->menu()->actions(), here);
        }
    }

    void seam(const ilo::ScriptedDialogSeam &seam, const QString &step)
    {
        using Kind = ilo::ScriptedDialogSeam::Record::Kind;
        for (const ilo::ScriptedDialogSeam::Record &record : seam.records) {
            const QString where = step + QLatin1String(" | dialog");
            if (record.kind == Kind::Message) {
                add(where + QLatin1String(" [title]"), record.message.title);
                add(where + QLatin1String(" [text]"), record.message.text);
                add(where + QLatin1String(" [informative]"), record.message.informativeText);
            } else if (record.kind == Kind::TextInput) {
                add(where + QLatin1String(" [title]"), record.text.title);
                add(where + QLatin1String(" [label]"), record.text.label);
            } else if (record.kind != Kind::ColorChoice && record.kind != Kind::ChoiceMessage) {
                add(where + QLatin1String(" [caption]"), record.file.caption);
                add(where + QLatin1String(" [filter]"), record.file.filter);
            }
        }
    }

private:
    void visible(QWidget *root, const QString &base)
    {
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *widget : widgets) {
            if (widget != root && !widget->isVisibleTo(root->window()))
                continue;
            const QString where = base + QLatin1String(" / ") + nameOf(widget);
            add(where + QLatin1String(" [tool tip]"), widget->toolTip());
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                add(where, label->text());
            else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                add(where, button->text());
            else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
                add(where, box->title());
            else if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
                add(where + QLatin1String(" [placeholder]"), line->placeholderText());
                // A name the window proposes ("animation_record") is shown in the language
                // too; the field of a spin box or a combo box shows what those show.
                if (!qobject_cast<const QAbstractSpinBox *>(line->parentWidget())
                    && !qobject_cast<const QComboBox *>(line->parentWidget())
                    && !QDir::isAbsolutePath(line->text()))
                    add(where + QLatin1String(" [text]"), line->text());
            }
            if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    add(where + QStringLiteral(" [item %1]").arg(i), combo->itemText(i));
            }
            if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    add(where + QStringLiteral(" [tab %1]").arg(i), tabs->tabText(i));
            }
            if (const auto *spin = qobject_cast<const QSpinBox *>(widget)) {
                add(where + QLatin1String(" [prefix]"), spin->prefix());
                add(where + QLatin1String(" [suffix]"), spin->suffix());
                add(where + QLatin1String(" [special]"), spin->specialValueText());
            } else if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(widget)) {
                add(where + QLatin1String(" [prefix]"), spin->prefix());
                add(where + QLatin1String(" [suffix]"), spin->suffix());
                add(where + QLatin1String(" [special]"), spin->specialValueText());
            }
            // The playlist timeline paints its layer names beside the tracks.
            if (const auto *layers = qobject_cast<const TimelineHeader *>(widget)) {
                const QStringList tracks = layers->tracks();
                for (int i = 0; i < tracks.size(); ++i)
                    add(where + QStringLiteral(" [track %1]").arg(i), tracks.at(i));
            }
            if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
                if (header->model() && header->orientation() == Qt::Horizontal) {
                    for (int i = 0; i < header->count(); ++i)
                        add(where + QStringLiteral(" [section %1]").arg(i),
                            header->model()->headerData(i, Qt::Horizontal).toString());
                }
            }
        }
    }
};

// The program's windows, opened one after another as a user reaches them (the welcome window,
// the main window and its panels, every window of its menus, the patch editor with the windows
// it opens, the playlist editor, the scheduling, simulation and night conversion windows, the
// modal options and automatic shifting dialogs, the Network Log with its discard question, and
// every animation's settings window), in the language that is set.
QList<ShownText> tourTheWindows(const QString &projectFolder, QStringList *dataNames)
{
    auto seamOwner = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *seam = seamOwner.get();
    ilo::ScopedDialogSeam scope(std::move(seamOwner));
    TextCollector collect;
    const auto keepOnly = [](const QList<QWidget *> &keep) { testutil::closeWindowsBut(keep); };
    const auto shownWindows = [](const QList<QWidget *> &skip) {
        QList<QWidget *> shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !skip.contains(window) && !qobject_cast<QMenu *>(window)
                && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup)
                shown << window;
        }
        return shown;
    };
    {
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        MainWindow &window = program.mainWindow();
        welcome.show();
        if (!QTest::qWaitForWindowExposed(&welcome))
            return {};
        collect.window(&welcome, QStringLiteral("welcome"));
        QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
        collect.window(&welcome, QStringLiteral("welcome, new project"));
        welcome.hide();

        // A project with a name of its own, so that titles carry it (a name is the same in
        // every language).
        const QString name = QStringLiteral("Winter Stage");
        if (!window.createNewProject(name, QDir(projectFolder).filePath(name)))
            return {};
        *dataNames << name << QDir::toNativeSeparators(QDir(projectFolder).filePath(name));
        for (const QNetworkInterface &adapter : QNetworkInterface::allInterfaces())
            *dataNames << adapter.humanReadableName() << adapter.name();
        for (const LanguageManager::Language &language : LanguageManager::available())
            *dataNames << language.nativeName;
        for (const auto &[id, preset] : window.core().presetLibrary)
            *dataNames << preset->name;
        for (const ilo::Group &group : std::as_const(window.core().groups))
            *dataNames << group.name;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        Ui::MainWindow *ui = window.form();
        collect.window(&window, QStringLiteral("main window"));
        const QList<QWidget *> keep{&window};

        struct Step {
            QString name;
            std::function<void()> open;
        };
        const QList<Step> steps{
            {QStringLiteral("about"), [&] { ui->actionAbout->trigger(); }},
            {QStringLiteral("release notes"), [&] { ui->actionRelease_Notes->trigger(); }},
            {QStringLiteral("art-net configuration"), [&] { ui->actionArt_Net_Configuration->trigger(); }},
            {QStringLiteral("device manager"), [&] { ui->actionDevice_Manager->trigger(); }},
            {QStringLiteral("add device"),
             [&] {
                 ui->actionDevice_Manager->trigger();
                 if (auto *add = window.artNet()->deviceManager()->findChild<QPushButton *>(
                         QStringLiteral("btn_AddManualDevice")))
                     QTest::mouseClick(add, Qt::LeftButton);
             }},
            {QStringLiteral("record"), [&] { window.artNet()->recordWindow()->show(); }},
            {QStringLiteral("period planner"), [&] { window.periodPlannerAction()->trigger(); }},
            {QStringLiteral("patch editor"), [&] { ui->actionPatch_Editor->trigger(); }},
            {QStringLiteral("new patch"), [&] { ui->actionNew_Patch->trigger(); }},
            {QStringLiteral("fixture window"),
             [&] {
                 ui->actionPatch_Editor->trigger();
                 if (auto *add = window.patchWindow()->findChild<QPushButton *>(QStringLiteral("btn_AddFixture")))
                     QTest::mouseClick(add, Qt::LeftButton);
             }},
            {QStringLiteral("corvane window"),
             [&] {
                 ui->actionPatch_Editor->trigger();
                 if (auto *add = window.patchWindow()->findChild<QPushButton *>(QStringLiteral("btn_AddCorvane")))
                     QTest::mouseClick(add, Qt::LeftButton);
             }},
            {QStringLiteral("playlist editor"), [&] { QTest::mouseClick(window.playlistButton(), Qt::LeftButton); }},
            {QStringLiteral("scheduling overview"), [&] { window.showSchedulingInfo(); }},
            {QStringLiteral("scheduling settings"),
             [&] {
                 SchedulingSettingsWindow *settings = window.schedulingInfoWindow()->settingsWindow();
                 settings->openForScheduling(0);
                 // City names are names. A country or state is shown in the language wherever
                 // the system's place-name catalogue of that language has it; only those it
                 // lacks stay as the database names them.
                 if (const auto *cities = settings->findChild<QComboBox *>(QStringLiteral("cbox_Cities")))
                     for (int i = 0; i < cities->count(); ++i)
                         *dataNames << cities->itemText(i);
                 using ilo::scheduling::PlaceNames;
                 if (PlaceNames::language() != QLatin1String("en")) {
                     for (const auto &[name, shown] :
                          {std::pair{"cbox_Countries", &PlaceNames::country},
                           std::pair{"cbox_States", &PlaceNames::state}}) {
                         const auto *places = settings->findChild<QComboBox *>(QLatin1String(name));
                         for (int i = 0; places && i < places->count(); ++i) {
                             const QString key = places->itemData(i, SchedulingSettingsWindow::kPlaceKeyRole).toString();
                             if (shown(key) == key)
                                 *dataNames << places->itemText(i);
                         }
                     }
                 }
             }},
            {QStringLiteral("feedback"),
             [&] {
                 auto *feedback = new FeedBackWindow(&window);
                 feedback->setAttribute(Qt::WA_DeleteOnClose);
                 feedback->setWindowFlag(Qt::Window);
                 feedback->show();
             }},
        };
        for (const Step &step : steps) {
            step.open();
            QCoreApplication::processEvents();
            for (QWidget *shown : shownWindows(keep))
                collect.window(shown, step.name);
            keepOnly(keep);
        }

        // The Network Log, capturing, and its question before a capture is dropped.
        window.showPacketLogWindow();
        PacketLog::PacketLogWindow *log = window.packetLogWindow();
        collect.window(log, QStringLiteral("network log"));
        if (auto *start = log->findChild<QPushButton *>(QStringLiteral("btnStart")))
            QTest::mouseClick(start, Qt::LeftButton);
        const QByteArray poll("Art-Net\0\0\x20\0\x0e\0\0", 14);
        window.core().packetJournal->logSend(QHostAddress(QStringLiteral("127.0.0.1")), 6454,
                                             poll.constData(), int(poll.size()), poll.size());
        if (!QTest::qWaitFor([&] { return window.core().packetJournal->hasUnsavedData(); }, 10000))
            return {};
        collect.window(log, QStringLiteral("network log, capturing"));
        seam->messageAnswers.enqueue(ilo::DialogSeam::Cancel);
        if (auto *fresh = log->findChild<QPushButton *>(QStringLiteral("btnNew")))
            QTest::mouseClick(fresh, Qt::LeftButton);
        if (auto *stop = log->findChild<QPushButton *>(QStringLiteral("btnStop")))
            QTest::mouseClick(stop, Qt::LeftButton);
        keepOnly(keep);

        // Modal dialogs, read while they run.
        const auto modal = [&](const QString &step, const std::function<void()> &open) {
            auto *timer = new QTimer;
            timer->setInterval(50);
            QObject::connect(timer, &QTimer::timeout, timer, [&collect, step, timer] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog || !dialog->isVisible())
                    return;
                timer->stop();
                collect.window(dialog, step);
                dialog->close();
            });
            timer->start();
            open();
            delete timer;
        };
        modal(QStringLiteral("options"), [&] { window.optionsAction()->trigger(); });
        modal(QStringLiteral("auto-shift"), [&] { ui->btn_Loop->click(); });
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        if (auto *render = window.playlistWindow()->findChild<QMenu *>(QStringLiteral("menuPlaylistRender"))) {
            if (!render->actions().isEmpty())
                render->actions().first()->trigger();
            for (QWidget *shown : shownWindows(keep))
                collect.window(shown, QStringLiteral("render dialog"));
        }
        keepOnly(keep);

        {
            SimulationWindow simulation(&window.core());
            simulation.show();
            collect.window(&simulation, QStringLiteral("simulation"));
            // A product's description is the library's data; the fixture's name is shown in
            // the language where the library's words make it (the generic fixtures).
            const LedFixtureProfile profile =
                LedFixtureLibrary::instance().resolve(LedFixtureLibrary::defaultSelection());
            *dataNames << profile.description;
        }
        {
            SimulationWindowLegacy simulation(&window.core());
            simulation.show();
            collect.window(&simulation, QStringLiteral("classic simulation"));
            simulation.exportSession()->openDialog();
            for (QWidget *shown : shownWindows({&window, &simulation}))
                collect.window(shown, QStringLiteral("simulation export"));
            keepOnly(keep);
        }
        {
            NightConversionDialog night;
            night.setupInfo(QStringLiteral("Winter Stage.png"), QString(), QString());
            // The service's estimate, worded in English as the service words it.
            night.setEstimateText(QStringLiteral("about 2 min"));
            night.show();
            collect.window(&night, QStringLiteral("night conversion"));
            night.showProgressPage();
            collect.window(&night, QStringLiteral("night conversion progress"));
            night.forceClose();
        }
        ui->actionPatch_Editor->trigger();
        PatchWindow *patch = window.patchWindow();
        {
            LedSettingsWindow led(nullptr, &window.core().groups);
            led.show();
            collect.window(&led, QStringLiteral("led settings"));
        }
        patch->imageAdjuster()->show();
        collect.window(patch->imageAdjuster(), QStringLiteral("image adjuster"));
        keepOnly({&window, patch});
        if (auto *preview = patch->findChild<QPushButton *>(QStringLiteral("btn_3DPreview"))) {
            QTest::mouseClick(preview, Qt::LeftButton);
            for (QWidget *shown : shownWindows({&window, patch}))
                collect.window(shown, QStringLiteral("3d preview"));
        }
        keepOnly(keep);

        // Every animation's settings window, as the left settings area shows it.
        QScrollArea *area = ui->scrArea_LeftAnimationWindow;
        QWidget *previous = area->takeWidget();
        for (const ilo::settingswindows::SettingsWindowEntry &entry :
             ilo::settingswindows::settingsWindowTable()) {
            ilo::AnimationParams params;
            params.type = entry.type;
            const QString title = ilo::animationNameFromType(entry.type);
            *dataNames << title;
            // Placed as the side's editor is: made in the area, put there, then made a widget,
            // so that its controls are styled once; deleted where it stands (taken out first,
            // it would be styled again as a window of its own).
            QMainWindow *settings = entry.create(&params, nullptr, title, area);
            if (!settings)
                continue;
            area->setWidget(settings);
            settings->setWindowFlags(Qt::Widget);
            settings->show();
            collect.window(settings, QStringLiteral("settings of %1").arg(QLatin1String(entry.className)));
            delete settings;
        }
        if (previous)
            area->setWidget(previous);
        collect.seam(*seam, QStringLiteral("messages"));
        keepOnly({});
    }
    return collect.texts;
}

// What Qt's own dialogs show as the program opens them through its dialog seam (the program's
// real seam: a file dialog to open, one to save, one for a folder, and the colour dialog), read
// while each runs: the texts TextCollector gathers, and every cell of the file dialogs' lists
// once they have listed `folder` (a sub-folder and a file in it). Each dialog is then closed.
QList<ShownText> toolkitDialogTexts(const QString &folder)
{
    const ilo::ScopedDialogSeam real(std::make_unique<WidgetsDialogSeam>());
    TextCollector collect;
    const auto read = [&collect](const QString &step, const std::function<void()> &open) {
        bool seen = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() || seen)
                return;
            seen = true;
            timer.stop();
            // The file lists fill from a thread of their own.
            const QList<QAbstractItemView *> views = dialog->findChildren<QAbstractItemView *>();
            const auto listed = [&views] {
                for (const QAbstractItemView *view : views) {
                    if (view->isVisible() && view->model() && view->model()->rowCount(view->rootIndex()) >= 2)
                        return true;
                }
                return views.isEmpty();
            };
            if (!QTest::qWaitFor(listed, 5000))
                collect.add(step, QStringLiteral("the file lists did not fill"));
            QTest::qWait(200); // the type and size of each entry follow the names
            collect.window(dialog, step);
            for (const QAbstractItemView *view : views) {
                const QAbstractItemModel *model = view->model();
                if (!view->isVisibleTo(dialog) || !model)
                    continue;
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                        collect.add(step + QStringLiteral(" | %1 [cell %2,%3]").arg(nameOf(view)).arg(row).arg(column),
                                    model->index(row, column, view->rootIndex()).data().toString());
            }
            dialog->close();
        });
        timer.start();
        open();
        if (!seen)
            collect.add(step, QStringLiteral("the dialog did not open as a window of the program"));
    };
    ilo::DialogSeam::FileRequest file;
    file.caption = QStringLiteral("Winter Stage");
    file.directory = folder;
    read(QStringLiteral("open file"), [&] { ilo::dialogs().openFileName(file); });
    read(QStringLiteral("open files"), [&] { ilo::dialogs().openFileNames(file); });
    read(QStringLiteral("save file"), [&] { ilo::dialogs().saveFileName(file); });
    read(QStringLiteral("folder"), [&] { ilo::dialogs().existingDirectory(file); });
    ilo::DialogSeam::ColorRequest colour;
    colour.title = file.caption;
    colour.initial = Qt::red;
    read(QStringLiteral("colour"), [&] { ilo::dialogs().colorChoice(colour); });
    colour.showAlpha = true;
    read(QStringLiteral("colour with alpha"), [&] { ilo::dialogs().colorChoice(colour); });
    return collect.texts;
}

// The catalogue of a language in the source tree.
QString cataloguePath(const QString &code)
{
    return QStringLiteral(ILO_SOURCE_DIR "/translations/halvora_%1.ts").arg(code);
}

// A text of a catalogue as a whole-text pattern in which each %1 argument stands for `stand`.
QRegularExpression argumentPattern(const QString &text, const QString &stand)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral("\\\\?%L?\\d+")), stand);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The texts a catalogue keeps as they are in its language: what is listed as the same there.
QSet<QString> sameInCatalogue(const QString &code)
{
    QSet<QString> same;
    QString language;
    QString error;
    for (const CatalogueEntry &entry : readCatalogue(
             cataloguePath(code), &language, &error)) {
        if (entry.forms.value(0) == entry.source)
            same.insert(entry.source);
    }
    return same;
}

// Names, units and notations that are the same in every language.
const char *const kSameEverywhere[] = {"Halvora ILO", "Halvora", "ILO", "Art-Net", "ArtDmx", "sRGB",
                                       "RGB", "CW", "WW", "LED", "DMX", "FPS", "fps", "px", "mm",
                                       "ms", "cd/m²", "Hz"};

// One pattern that finds any of the names, or one of kSameEverywhere, as a whole word; longer
// names first, so that a name inside another is not taken out alone.
QRegularExpression namesPattern(QStringList names)
{
    for (const char *same : kSameEverywhere)
        names << QString::fromUtf8(same);
    names.removeAll(QString());
    names.removeDuplicates();
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList escaped;
    for (const QString &name : std::as_const(names)) {
        if (!name.trimmed().isEmpty())
            escaped << QRegularExpression::escape(name);
    }
    return QRegularExpression(QStringLiteral("(?<!\\w)(?:%1)(?!\\w)").arg(escaped.join(QLatin1Char('|'))));
}

// Whether a shown text still holds words once markup, numbers and names are taken out. A text
// shortened with "…" (at its end, or in its middle as the library tiles shorten names) is a
// name when a name begins and ends with what it shows around the "…".
bool holdsWords(QString text, const QStringList &names, const QRegularExpression &namePattern)
{
    const int ellipsis = text.indexOf(QChar(0x2026));
    if (ellipsis > 0 && text.indexOf(QChar(0x2026), ellipsis + 1) < 0) {
        const QString start = text.left(ellipsis);
        const QString end = text.mid(ellipsis + 1);
        for (const QString &name : names) {
            if (name.size() > start.size() + end.size() && name.startsWith(start)
                && name.endsWith(end))
                return false;
        }
    }
    text.replace(namePattern, QStringLiteral(" "));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>|&[a-zA-Z]+;|%L?\\d+")));
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// What the catalogue of a language shows: every translation that differs from its source, as
// a pattern in which the %1 arguments stand for any text. A shown text one of them matches is a
// translation, even when an English text elsewhere reads the same ("Version: 3.1" in German).
QList<QRegularExpression> translatedPatterns(const QString &code)
{
    QList<QRegularExpression> patterns;
    QString language;
    QString error;
    for (const CatalogueEntry &entry : readCatalogue(
             cataloguePath(code), &language, &error)) {
        for (const QString &form : entry.forms) {
            if (form == entry.source || form.trimmed().isEmpty())
                continue;
            patterns << argumentPattern(form, QStringLiteral(".*"));
        }
    }
    return patterns;
}

// The texts the translator's tables keep as they are in every language (translations/tables/
// verbatim.tsv: style sheets, addresses, the form's placeholders), as "context\tsource" and,
// for rows of every context, "\tsource".
QSet<QString> verbatimTexts()
{
    QSet<QString> texts;
    QFile file(QStringLiteral(ILO_SOURCE_DIR "/translations/tables/verbatim.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    const QString all = QString::fromUtf8(file.readAll());
    for (const QString &line : all.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString row = line;
        row.replace(QLatin1String("\\n"), QLatin1String("\n"));
        texts.insert(row.section(QLatin1Char('\t'), 0, 1));
    }
    return texts;
}

// The texts a language keeps as English writes them, as reviewed (translations/tables/
// kept-in-english.tsv), as "context\tsource".
QSet<QString> keptInEnglish(const QString &code)
{
    QSet<QString> texts;
    QFile file(QStringLiteral(ILO_SOURCE_DIR "/translations/tables/kept-in-english.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3 || fields.at(0) != code)
            continue;
        QString source = fields.at(2);
        source.replace(QLatin1String("\\n"), QLatin1String("\n"));
        texts.insert(fields.at(1) + QLatin1Char('\t') + source);
    }
    return texts;
}

// The words in Latin letters that the translations of a language write on purpose: those of
// every translation that differs from its source (style sheets and addresses stay as they are).
QSet<QString> latinWordsOfTranslations(const QString &code)
{
    QSet<QString> words;
    QString language;
    QString error;
    const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
    for (const CatalogueEntry &entry : readCatalogue(cataloguePath(code), &language, &error)) {
        for (const QString &form : entry.forms) {
            if (form == entry.source)
                continue;
            QRegularExpressionMatchIterator it = word.globalMatch(form);
            while (it.hasNext())
                words.insert(it.next().captured(0));
        }
    }
    return words;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
    }

    void cleanupTestCase() { LanguageManager::instance()->setLanguage(QStringLiteral("en")); }

    void windowsSpeakTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nativeName");
        QTest::addColumn<QStringList>("menus");       // File, Help, then Tools > Languages
        QTest::addColumn<QStringList>("patchBoxes");  // the patch editor's View and Tools boxes
        QTest::addColumn<QString>("changedTitle");    // the message after the switch
        QTest::addColumn<QString>("cancel");          // Qt's own Cancel button
        // The main window's Front and Record buttons and its Tools menu, the library's Basic and
        // Imported tabs, and the root text of the patch editor's item tree.
        QTest::addColumn<QStringList>("mainTexts");
        QTest::addColumn<QStringList>("libraryTabs");
        QTest::addColumn<QString>("treeHeader");
        QTest::newRow("de") << "de" << "Deutsch" << QStringList{"Datei", "Hilfe", "Sprachen"}
                            << QStringList{"Ansicht", "Werkzeuge"} << QString::fromUtf8("Sprache geändert")
                            << "Abbrechen" << QStringList{"Vorne", "Aufnahme", "Werkzeuge"}
                            << QStringList{"Basis", "Importiert"} << "Gruppen / Corvanes / Fixtures";
        QTest::newRow("es") << "es" << QString::fromUtf8("Español")
                            << QStringList{"Archivo", "Ayuda", "Idiomas"}
                            << QStringList{"Vista", "Herramientas"} << "Idioma cambiado" << "Cancelar"
                            << QStringList{"Frontal", "Grabar", "Herramientas"}
                            << QStringList{QString::fromUtf8("Básico"), "Importados"}
                            << "Grupos / Corvanes / Fixtures";
        QTest::newRow("ja") << "ja" << QString::fromUtf8("日本語")
                            << QStringList{QString::fromUtf8("ファイル"), QString::fromUtf8("ヘルプ"),
                                           QString::fromUtf8("言語")}
                            << QStringList{QString::fromUtf8("表示"), QString::fromUtf8("ツール")}
                            << QString::fromUtf8("言語を変更しました") << QString::fromUtf8("キャンセル")
                            << QStringList{QString::fromUtf8("前面"), QString::fromUtf8("録画"),
                                           QString::fromUtf8("ツール")}
                            << QStringList{QString::fromUtf8("基本"), QString::fromUtf8("インポート")}
                            << QString::fromUtf8("グループ / Corvane / 灯体");
        QTest::newRow("tr") << "tr" << QString::fromUtf8("Türkçe")
                            << QStringList{"Dosya", QString::fromUtf8("Yardım"), "Diller"}
                            << QStringList{QString::fromUtf8("Görünüm"), QString::fromUtf8("Araçlar")}
                            << QString::fromUtf8("Dil değiştirildi") << QString::fromUtf8("İptal")
                            << QStringList{QString::fromUtf8("Ön"), QString::fromUtf8("Kayıt"),
                                           QString::fromUtf8("Araçlar")}
                            << QStringList{"Temel", QString::fromUtf8("İçe aktarılan")}
                            << QString::fromUtf8("Gruplar / Corvane'ler / Fikstürler");
    }

    void windowsSpeakTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, nativeName);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, patchBoxes);
        QFETCH(QString, changedTitle);
        QFETCH(QString, cancel);
        QFETCH(QStringList, mainTexts);
        QFETCH(QStringList, libraryTabs);
        QFETCH(QString, treeHeader);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());

        QStringList englishMenus;
        {
            // English first, switched through the menu as a user does.
            MainWindow window;
            englishMenus = menuBarTitles(window);
            QVERIFY(englishMenus.contains(QStringLiteral("File")));
            QVERIFY(englishMenus.contains(QStringLiteral("Help")));
            QVERIFY(groupBoxTitles(window.patchWindow()).contains(QStringLiteral("Tools")));
            QAction *entry = languageEntry(window, code);
            QVERIFY(entry);
            QCOMPARE(entry->text(), nativeName);
            entry->trigger();
        }
        // The choice waits for the next start; the message speaks the language in force.
        QCOMPARE(LanguageManager::instance()->currentCode(), QStringLiteral("en"));
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().first().title, QStringLiteral("Language changed"));
        QVERIFY(seam.messages().first().text.contains(nativeName));

        // The next start installs it.
        LanguageManager::instance()->applyStartupLanguage();
        QCOMPARE(LanguageManager::instance()->currentCode(), code);
        QVERIFY(LanguageManager::instance()->programTranslator());
        QVERIFY2(LanguageManager::instance()->toolkitTranslator(),
                 "Qt's own catalogue (qtbase_*.qm, package qt6-translations-l10n) is missing");
        QCOMPARE(QCoreApplication::translate("MainWindow", "Language changed"), changedTitle);

        // A main window opened now: its menus and its patch editor are translated.
        MainWindow window;
        const QStringList titles = menuBarTitles(window);
        QCOMPARE(titles.size(), englishMenus.size());
        QVERIFY2(titles.contains(menus[0]), qPrintable(titles.join(QLatin1Char('|'))));
        QVERIFY2(titles.contains(menus[1]), qPrintable(titles.join(QLatin1Char('|'))));
        QVERIFY(!titles.contains(QStringLiteral("File")));
        QVERIFY(!titles.contains(QStringLiteral("Help")));
        const auto *languages = window.findChild<QMenu *>(QStringLiteral("menuLanguages"));
        QVERIFY(languages);
        QCOMPARE(languages->title(), menus[2]);
        const QStringList boxes = groupBoxTitles(window.patchWindow());
        for (const QString &title : patchBoxes)
            QVERIFY2(boxes.contains(title), qPrintable(boxes.join(QLatin1Char('|'))));
        QVERIFY(!boxes.contains(QStringLiteral("Tools")));

        // The texts the main window and the patch editor set up in code follow too.
        const QStringList shown = shownTexts(window);
        for (const QString &text : mainTexts)
            QVERIFY2(shown.contains(text), qPrintable(text + QLatin1String(" not in ") + shown.join(QLatin1Char('|'))));
        for (const char *english : {"Front", "Record", "Hide\nBackground", "Tools"})
            QVERIFY2(!shown.contains(QLatin1String(english)), english);
        // The auto start entries, whose check mark the window sets in code.
        window.refreshAutoStartMenuState();
        for (const char *name : {"actionEnable_Auto_Start", "actionDisable_Auto_Start"}) {
            const auto *action = window.findChild<QAction *>(QLatin1String(name));
            QVERIFY(action);
            QVERIFY2(!action->text().contains(QLatin1String("Auto Start")), qPrintable(action->text()));
        }
        const QStringList tabs = tabTexts(window);
        for (const QString &text : libraryTabs)
            QVERIFY2(tabs.contains(text), qPrintable(tabs.join(QLatin1Char('|'))));
        QVERIFY(!tabs.contains(QStringLiteral("2D Anim")));
        const auto *tree = window.patchWindow()->findChild<QTreeWidget *>(QStringLiteral("groupsTree"));
        QVERIFY(tree);
        QCOMPARE(tree->headerItem()->text(0), treeHeader);

        // Qt's own texts follow: a message box's standard button.
        QMessageBox box(QMessageBox::Question, changedTitle, changedTitle,
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    }

    void cataloguesAreComplete_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"de", "es", "ja", "tr"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void cataloguesAreComplete()
    {
        QFETCH(QString, code);
        QString language;
        QString error;
        const QList<CatalogueEntry> entries = readCatalogue(
            cataloguePath(code), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(language, code);
        QVERIFY(entries.size() > 1000);
        QStringList faults;
        int translated = 0;
        for (const CatalogueEntry &entry : entries) {
            const QString where = entry.context + QLatin1String(": ") + entry.source.left(60);
            if (!entry.type.isEmpty())
                faults << QStringLiteral("%1 (%2)").arg(where, entry.type);
            for (const QString &form : entry.forms) {
                if (form.trimmed().isEmpty() && !entry.source.trimmed().isEmpty())
                    faults << where + QLatin1String(" (empty)");
                else if (arguments(form) != arguments(entry.source))
                    faults << where + QLatin1String(" (arguments differ)");
            }
            if (entry.forms.value(0) != entry.source)
                ++translated;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
        // Style sheets, numbers and names stay as they are; the texts do not.
        QVERIFY2(translated > entries.size() * 2 / 3, qPrintable(QString::number(translated)));
    }

    // A label that starts with a number in it ("Render: 0.00 ms") and is then updated from a
    // text with an argument ("Render: %1 ms") reads the same in both: the first text must be one
    // the translation of the update could have made. (The Turkish render time went back to
    // English on its first update.)
    void firstTextAndItsUpdatesSayTheSame_data() { cataloguesAreComplete_data(); }

    void firstTextAndItsUpdatesSayTheSame()
    {
        QFETCH(QString, code);
        QString language;
        QString error;
        const QList<CatalogueEntry> entries = readCatalogue(
            cataloguePath(code), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRegularExpression argument(QStringLiteral("%L?\\d+"));
        // Where an argument stands, the first text shows a number or dashes.
        const QString number = QStringLiteral("(?:[-+]?[0-9][0-9.,:]*|-+|\u2014)");
        QStringList faults;
        int pairs = 0;
        for (const CatalogueEntry &update : entries) {
            if (!update.source.contains(argument) || update.forms.isEmpty())
                continue;
            const QRegularExpression first = argumentPattern(update.source, number);
            const QRegularExpression translated = argumentPattern(update.forms.value(0), QStringLiteral(".*"));
            for (const CatalogueEntry &entry : entries) {
                if (entry.context != update.context || entry.source.contains(argument)
                    || !first.match(entry.source).hasMatch())
                    continue;
                ++pairs;
                if (!translated.match(entry.forms.value(0)).hasMatch())
                    faults << QStringLiteral("%1: \"%2\" -> \"%3\", but \"%4\" -> \"%5\"")
                                  .arg(entry.context, entry.source, entry.forms.value(0),
                                       update.source, update.forms.value(0));
            }
        }
        QVERIFY(pairs > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Japanese writes no English words: a text its catalogue keeps as it is in English may hold
    // names, units and abbreviations only ("Live Screen" stayed English in the Media menu). Words
    // in capitals (DMX, TOV6S) are names of their own.
    void japaneseKeepsNoEnglishWords()
    {
        QString language;
        QString error;
        const QList<CatalogueEntry> entries = readCatalogue(cataloguePath(QStringLiteral("ja")),
                                                            &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList keep;
        for (const char *same : kSameEverywhere)
            keep << QString::fromUtf8(same);
        // The program's names and its short column titles ("Gr: 1, Fx: 2, Cor: 3", "12 ch").
        keep << QStringLiteral("Corvane") << QStringLiteral("ch") << QStringLiteral("Gr")
             << QStringLiteral("Fx") << QStringLiteral("Cor");
        // The version's own title ("Halvora Ilo - V2.1 (beta)").
        keep << QStringLiteral("Halvora Ilo") << QStringLiteral("beta");
        const QRegularExpression names = namesPattern(keep);
        const QSet<QString> verbatim = verbatimTexts();
        QVERIFY(!verbatim.isEmpty());
        const QRegularExpression styleSheet(QStringLiteral("[{};]|:\\s*rgba?\\("));
        const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
        QStringList english;
        for (const CatalogueEntry &entry : entries) {
            if (entry.forms.value(0) != entry.source || entry.source.contains(styleSheet)
                || verbatim.contains(entry.context + QLatin1Char('\t') + entry.source)
                || verbatim.contains(QLatin1Char('\t') + entry.source)
                || entry.source.contains(QLatin1Char('@')) || entry.source.startsWith(QLatin1String("www.")))
                continue;
            QString text = entry.source;
            text.replace(names, QStringLiteral(" "));
            if (text.contains(word))
                english << entry.context + QLatin1String(": ") + entry.source;
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    // A text a catalogue keeps as English writes it is one the translator chose to keep (a name
    // of the trade, a unit, a word the language has taken over): every such entry is listed in
    // translations/tables/kept-in-english.tsv, and every row there is still such an entry. A
    // text no one translated yet shows up here ("Live Screen" stayed English in Turkish).
    void textsKeptInEnglishAreReviewed_data() { cataloguesAreComplete_data(); }

    void textsKeptInEnglishAreReviewed()
    {
        QFETCH(QString, code);
        QString language;
        QString error;
        const QList<CatalogueEntry> entries = readCatalogue(cataloguePath(code), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QSet<QString> verbatim = verbatimTexts();
        QVERIFY(!verbatim.isEmpty());
        const QSet<QString> reviewed = keptInEnglish(code);
        QVERIFY(!reviewed.isEmpty());
        const QRegularExpression styleSheet(QStringLiteral("[{};]|:\\s*rgba?\\("));
        const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        QStringList unreviewed;
        QSet<QString> kept;
        for (const CatalogueEntry &entry : entries) {
            if (entry.forms.size() != 1 || entry.forms.first() != entry.source
                || !entry.source.contains(word) || entry.source.contains(styleSheet)
                || entry.source.contains(QLatin1Char('@')) || entry.source.startsWith(QLatin1String("www."))
                || verbatim.contains(entry.context + QLatin1Char('\t') + entry.source)
                || verbatim.contains(QLatin1Char('\t') + entry.source))
                continue;
            const QString key = entry.context + QLatin1Char('\t') + entry.source;
            kept.insert(key);
            if (!reviewed.contains(key))
                unreviewed << QStringLiteral("[%1] %2: \"%3\"").arg(code, entry.context, entry.source);
        }
        QStringList stale;
        for (const QString &row : reviewed) {
            if (!kept.contains(row))
                stale << row;
        }
        QVERIFY2(unreviewed.isEmpty(),
                 qPrintable(QStringLiteral("kept in English, not reviewed:\n") + unreviewed.join(QLatin1Char('\n'))));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("reviewed rows no entry keeps:\n") + stale.join(QLatin1Char('\n'))));
    }

    // A picture's direction is a way to go, not a face of a box: the animation settings' "Left"
    // and "Right" are not the 3D view's faces (左面, "left face").
    void directionsAreNotFaces_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("face");
        QTest::newRow("ja left") << "ja" << "Left" << QString::fromUtf8("左面");
        QTest::newRow("ja right") << "ja" << "Right" << QString::fromUtf8("右面");
        QTest::newRow("ja top") << "ja" << "Top" << QString::fromUtf8("上面");
        QTest::newRow("ja bottom") << "ja" << "Bottom" << QString::fromUtf8("下面");
    }
    void directionsAreNotFaces()
    {
        QFETCH(QString, code);
        QFETCH(QString, source);
        QFETCH(QString, face);
        QString language;
        QString error;
        const QList<CatalogueEntry> entries = readCatalogue(cataloguePath(code), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QString direction;
        QString faceButton;
        for (const CatalogueEntry &entry : entries) {
            if (entry.source != source)
                continue;
            if (entry.context == QLatin1String("AnimationSettings"))
                direction = entry.forms.value(0);
            else if (entry.context == QLatin1String("MainWindow"))
                faceButton = entry.forms.value(0);
        }
        QCOMPARE(faceButton, face);
        QVERIFY(!direction.isEmpty());
        QVERIFY2(!direction.contains(QString::fromUtf8("面")), qPrintable(direction));
    }

    // The schedule settings window is titled with what it is (not a placeholder of its form), in
    // every language.
    void scheduleSettingsWindowSaysWhatItIs_data() { cataloguesAreComplete_data(); }

    void scheduleSettingsWindowSaysWhatItIs()
    {
        QFETCH(QString, code);
        Core core;
        QString english;
        {
            SchedulingSettingsWindow window(&core);
            english = window.windowTitle();
        }
        QVERIFY2(!english.trimmed().isEmpty() && english != QLatin1String("MainWindow"),
                 qPrintable(english));
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        auto backToEnglish = qScopeGuard(
            [] { LanguageManager::instance()->setLanguage(QStringLiteral("en")); });
        SchedulingSettingsWindow window(&core);
        QVERIFY(!window.windowTitle().trimmed().isEmpty());
        QVERIFY2(window.windowTitle() != english, qPrintable(window.windowTitle()));
    }

    // Texts kept in tables (the simulation panels' captions, choices and info texts, the record
    // window's tool tips) are in the catalogue and shown in the chosen language.
    void tablesOfTextsSpeakTheChosenLanguage()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("de")));
        auto backToEnglish = qScopeGuard(
            [] { LanguageManager::instance()->setLanguage(QStringLiteral("en")); });
        Core core;
        SimulationWindow simulation(&core);
        QStringList labels;
        for (const QLabel *label : simulation.findChildren<QLabel *>())
            labels << label->text();
        QStringList items;
        for (const QComboBox *box : simulation.findChildren<QComboBox *>())
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
        for (const char *german : {"W-Chip-Farbtemperatur", "Belichtung", "Pixelabstand"})
            QVERIFY2(labels.contains(QString::fromUtf8(german)), german);
        for (const char *english : {"W Chip CCT", "Exposure", "Pixel Pitch"})
            QVERIFY2(!labels.contains(QLatin1String(english)), english);
        QVERIFY2(items.contains(QStringLiteral("Punkt (radial)")), qPrintable(items.join(u'|')));
        QVERIFY(!items.contains(QStringLiteral("Dot (Radial)")));
        // The info pop-ups' texts, as the window looks them up.
        for (const SimParamRow &row : SimParamTable::rows()) {
            if (*row.info == '\0')
                continue;
            const QString shown = QCoreApplication::translate("SimulationWindow", row.info);
            QVERIFY2(shown != QString::fromUtf8(row.info), row.info);
        }

        // The classic simulation's slider titles.
        SimulationWindowLegacy classic(&core);
        QStringList titles;
        for (const QLabel *label : classic.findChildren<QLabel *>())
            titles << label->text();
        for (const char *german : {"Kerngröße", "Lichtleistung"})
            QVERIFY2(titles.contains(QString::fromUtf8(german)), qPrintable(titles.join(u'|')));

        // The record window's long tool tips, kept in tables as well.
        ArtNetRecordWindow record(&core);
        const auto *length = record.findChild<QComboBox *>(QStringLiteral("cBox_LengthMode"));
        const auto *gps = record.findChild<QCheckBox *>(QStringLiteral("chBox_GpsSync"));
        QVERIFY(length && gps);
        QVERIFY2(length->toolTip().startsWith(QStringLiteral("Dauer:")), qPrintable(length->toolTip()));
        QVERIFY2(!gps->toolTip().contains(QStringLiteral("the devices synchronize")),
                 qPrintable(gps->toolTip()));
    }

    // Every window in every language: a text a window shows (title, label, button, tab, item,
    // tool tip, menu entry, message) that is the same as in English fails, unless the catalogue
    // keeps it as it is in that language or it is a name (of the project and its folder, a group,
    // a preset, a font). Run alone, it lists every such text of every window at once.
    void everyWindowSpeaksTheLanguage_data() { cataloguesAreComplete_data(); }

    void everyWindowSpeaksTheLanguage()
    {
        QFETCH(QString, code);
        QVERIFY(m_shows.isValid());
        // Each walk makes its project afresh at the same place, so titles with its path compare.
        const auto walk = [this](QStringList *names) {
            QDir(m_shows.filePath(QStringLiteral("Winter Stage"))).removeRecursively();
            return tourTheWindows(m_shows.path(), names);
        };
        if (m_english.isEmpty()) {
            QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
            for (const ShownText &shown : walk(&m_names))
                m_english.insert(shown.text);
            QVERIFY(m_english.size() > 1000);
        }
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        QStringList names = m_names;
        const QList<ShownText> shown = walk(&names);
        QVERIFY(shown.size() > 1000);
        names << QFontDatabase::families();
        // Names in fields: the node name this computer answers polls with, the text the Sliding
        // Text animation scrolls until the user types another.
        names << ArtNetAdaptorWindow::nodeNameText(QHostInfo::localHostName())
              << QStringLiteral("Halvora ILOv2.0");
        const QRegularExpression namePattern = namesPattern(names);
        QVERIFY2(namePattern.isValid(), qPrintable(namePattern.errorString()));
        const QSet<QString> same = sameInCatalogue(code);
        const QList<QRegularExpression> translated = translatedPatterns(code);
        const auto isTranslation = [&translated](const QString &text) {
            return std::any_of(translated.cbegin(), translated.cend(),
                               [&text](const QRegularExpression &p) { return p.match(text).hasMatch(); });
        };
        QStringList english;
        QSet<QString> seen;
        for (const ShownText &text : shown) {
            if (!m_english.contains(text.text) || same.contains(text.text) || seen.contains(text.text)
                || !holdsWords(text.text, names, namePattern) || isTranslation(text.text))
                continue;
            seen.insert(text.text);
            english << QStringLiteral("[%1] %2: \"%3\"").arg(code, text.where, text.text);
        }
        // Japanese has no words in Latin letters of its own: a shown text that is no English
        // text as a whole may still carry English words into a Japanese one ("推定時間: about
        // 2 min"). A word in Latin letters is kept where a Japanese translation of the catalogue
        // writes it on purpose (AI, IP, Corvane) or where it is a name.
        if (code == QLatin1String("ja")) {
            const QSet<QString> kept = latinWordsOfTranslations(code);
            // Version numbers ("3.1.0-rv039"), time zones ("Etc/UTC") and paths are no words.
            const QRegularExpression notWords(QStringLiteral("\\S*[0-9/]\\S*"));
            const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
            const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-zA-Z]+;|%L?\\d+"));
            for (const ShownText &text : shown) {
                if (m_english.contains(text.text) || seen.contains(text.text))
                    continue;
                QString rest = text.text;
                rest.replace(namePattern, QStringLiteral(" "));
                rest.remove(markup);
                rest.remove(notWords);
                QStringList strangers;
                QRegularExpressionMatchIterator it = word.globalMatch(rest);
                while (it.hasNext()) {
                    const QString found = it.next().captured(0);
                    if (found.size() > 1 && !kept.contains(found))
                        strangers << found;
                }
                if (strangers.isEmpty())
                    continue;
                seen.insert(text.text);
                english << QStringLiteral("[%1] %2: \"%3\" (%4)")
                               .arg(code, text.where, text.text, strangers.join(QLatin1Char(' ')));
            }
        }
        for (const QString &line : english)
            qWarning().noquote() << line;
        QVERIFY2(english.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts are shown in English (listed above)").arg(english.size())));
    }

    // Qt's own dialogs (to open and save files, to choose a folder or a colour) speak the
    // language too: none of their texts is the one they show in English, but the names of
    // the folder's entries, its path, numbers and units. (The file dialog's list called a
    // folder "Folder" in Spanish, Japanese and Turkish: Qt's catalogues of those languages
    // lack the text.)
    void toolkitDialogsSpeakTheLanguage_data() { cataloguesAreComplete_data(); }

    void toolkitDialogsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Shows"))));
        {
            QFile notes(folder.filePath(QStringLiteral("stage.hproj")));
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("{}");
        }
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
        QSet<QString> english;
        for (const ShownText &shown : toolkitDialogTexts(folder.path()))
            english.insert(shown.text);
        QVERIFY(english.size() > 20);
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        // Names: the caption, the folder's entries and paths, the colour's value and the "OK"
        // every language writes. What the system's locale writes (the entries' sizes and
        // dates, a file type's description) is the computer's, not the interface's.
        QStringList names{QStringLiteral("Winter Stage"), QStringLiteral("Shows"),
                          QStringLiteral("stage.hproj"), QStringLiteral("stage"),
                          QStringLiteral("hproj"), QFileInfo(folder.path()).fileName(),
                          folder.path(), QDir::toNativeSeparators(folder.path()),
                          QDir::homePath(), QFileInfo(QDir::homePath()).fileName(),
                          QDir::rootPath(), QStringLiteral("#ff0000"),
                          QStringLiteral("OK"), QStringLiteral("HTML")};
        const QLocale system = QLocale::system();
        for (int month = 1; month <= 12; ++month)
            names << system.monthName(month, QLocale::ShortFormat) << system.monthName(month, QLocale::LongFormat);
        for (const QFileInfo &entry : QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            names << QMimeDatabase().mimeTypeForFile(entry).comment();
            if (entry.isFile())
                names << system.formattedDataSize(entry.size());
        }
        const QRegularExpression namePattern = namesPattern(names);
        // A text Qt's own catalogue of the language keeps as English writes it is its
        // translators' choice ("Name" in German), as the program's own catalogue keeps some.
        const QTranslator *qt = LanguageManager::instance()->toolkitTranslator();
        QVERIFY(qt);
        const auto keptByQt = [qt](const QString &text) {
            const QByteArray source = text.toUtf8();
            for (const char *context : {"QFileDialog", "QFileSystemModel", "QColorDialog",
                                        "QAbstractFileIconProvider", "QPlatformTheme"}) {
                if (qt->translate(context, source.constData()) == text)
                    return true;
            }
            return false;
        };
        QStringList inEnglish;
        QSet<QString> seen;
        for (const ShownText &shown : toolkitDialogTexts(folder.path())) {
            if (shown.text == QLatin1String("the dialog did not open as a window of the program")) {
                inEnglish << QStringLiteral("[%1] %2: %3").arg(code, shown.where, shown.text);
                continue;
            }
            if (!english.contains(shown.text) || seen.contains(shown.text)
                || !holdsWords(shown.text, names, namePattern) || keptByQt(shown.text))
                continue;
            seen.insert(shown.text);
            inEnglish << QStringLiteral("[%1] %2: \"%3\"").arg(code, shown.where, shown.text);
        }
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        for (const QString &line : inEnglish)
            qWarning().noquote() << line;
        QVERIFY2(inEnglish.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts are shown in English (listed above)").arg(inEnglish.size())));
    }

    // Every country of the location database is shown in the language: by the system's
    // iso-codes catalogue where it has the name, else by the program's own catalogue (a name
    // the language writes as English does is one the catalogue keeps on purpose). Every state
    // the system's catalogue can name is shown by that name, also where the database adds the
    // subdivision's type to it ("Adıyaman Province" for iso-codes' "Adıyaman", a province).
    // The expectations are read from iso-codes' own files here.
    void placeNamesSpeakTheLanguage_data() { cataloguesAreComplete_data(); }

    void placeNamesSpeakTheLanguage()
    {
        QFETCH(QString, code);
        using ilo::scheduling::LocationDatabase;
        using ilo::scheduling::PlaceNames;
        const QString messages = QStringLiteral("/usr/share/locale/%1/LC_MESSAGES/").arg(code);
        const QHash<QString, QString> isoCountries =
            ilo::scheduling::readGettextCatalogue(messages + QStringLiteral("iso_3166-1.mo"));
        const QHash<QString, QString> isoStates =
            ilo::scheduling::readGettextCatalogue(messages + QStringLiteral("iso_3166-2.mo"));
        if (isoCountries.isEmpty() || isoStates.isEmpty())
            QSKIP("the system's iso-codes catalogues are not installed (package iso-codes)");
        // iso-codes' subdivisions with their types, as "name with type" -> iso-codes' name.
        QFile list(QStringLiteral("/usr/share/iso-codes/json/iso_3166-2.json"));
        QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
        QHash<QString, QStringList> typedForms;
        for (const QJsonValue &value :
             QJsonDocument::fromJson(list.readAll()).object().value(QStringLiteral("3166-2")).toArray()) {
            const QString name = value.toObject().value(QStringLiteral("name")).toString();
            const QString type = value.toObject().value(QStringLiteral("type")).toString();
            typedForms[name + QLatin1Char(' ') + type] << name;
            typedForms[type + QStringLiteral(" of ") + name] << name;
        }
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        QCOMPARE(PlaceNames::language(), code);
        const QSet<QString> kept = keptInEnglish(code);
        const LocationDatabase &places = LocationDatabase::shipped();
        QVERIFY(places.countries().size() > 200);
        QStringList faults;
        int states = 0;
        int typed = 0;
        for (const QString &country : places.countries()) {
            const QString shown = PlaceNames::country(country);
            const bool keptAsIs = isoCountries.value(country) == country
                                  || kept.contains(QStringLiteral("PlaceNames\t") + country);
            if (shown == country && !keptAsIs)
                faults << QStringLiteral("[%1] country \"%2\" is shown in English").arg(code, country);
            for (const QString &state : places.states(country)) {
                ++states;
                QString expected = isoStates.value(state);
                if (expected.isEmpty()) {
                    QSet<QString> named;
                    for (const QString &name : typedForms.value(state))
                        if (isoStates.contains(name))
                            named.insert(isoStates.value(name));
                    if (named.size() == 1) {
                        expected = *named.cbegin();
                        ++typed;
                    }
                }
                if (!expected.isEmpty() && PlaceNames::state(state) != expected)
                    faults << QStringLiteral("[%1] %2: state \"%3\" is shown as \"%4\", its catalogue names it \"%5\"")
                                  .arg(code, country, state, PlaceNames::state(state), expected);
            }
        }
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        QVERIFY(states > 3000);
        QVERIFY(typed > 50);
        for (const QString &line : faults.mid(0, 40))
            qWarning().noquote() << line;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 places not shown in the language (the first listed above)")
                                                  .arg(faults.size())));
    }

    // The schedule settings window lists the cities of every state of every country in the
    // alphabetical order of the interface language, as it lists the countries and states.
    void cityListsAreInTheLanguagesOrder_data() { cataloguesAreComplete_data(); }

    void cityListsAreInTheLanguagesOrder()
    {
        QFETCH(QString, code);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        Core core;
        SchedulingSettingsWindow settings(&core, nullptr);
        settings.openForScheduling(0);
        auto *countries = settings.findChild<QComboBox *>(QStringLiteral("cbox_Countries"));
        auto *states = settings.findChild<QComboBox *>(QStringLiteral("cbox_States"));
        auto *cities = settings.findChild<QComboBox *>(QStringLiteral("cbox_Cities"));
        QVERIFY(countries && states && cities);
        QVERIFY(countries->count() > 200);
        QCollator order{QLocale(code)};
        QStringList faults;
        int lists = 0;
        const auto checkCities = [&](const QString &where) {
            ++lists;
            for (int i = 1; i < cities->count(); ++i) {
                if (order.compare(cities->itemText(i - 1), cities->itemText(i)) > 0) {
                    faults << QStringLiteral("[%1] %2: \"%3\" before \"%4\"")
                                  .arg(code, where, cities->itemText(i - 1), cities->itemText(i));
                    return;
                }
            }
        };
        for (int country = 0; country < countries->count(); ++country) {
            countries->setCurrentIndex(-1);
            countries->setCurrentIndex(country);
            if (states->isHidden()) {
                checkCities(countries->itemText(country));
                continue;
            }
            for (int state = 0; state < states->count(); ++state) {
                states->setCurrentIndex(-1);
                states->setCurrentIndex(state);
                checkCities(countries->itemText(country) + QLatin1String(" / ") + states->itemText(state));
            }
        }
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        QVERIFY(lists > 3000);
        for (const QString &line : faults.mid(0, 20))
            qWarning().noquote() << line;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 city lists out of order (the first listed above)")
                                                  .arg(faults.size())));
    }

    // Save Custom Fixture proposes its name wholly in the language (the series it is saved
    // from and the suffix, as the catalogue translates each), and what it stores is English:
    // the proposal taken as offered is stored as "<series> (custom)" under the brand "Custom",
    // and every language shows it in its own words. (Japanese offered "Ideal sRGB (classic
    // look) (カスタム)" and stored it so.)
    void aCustomFixtureIsStoredInOneLanguage_data() { cataloguesAreComplete_data(); }

    void aCustomFixtureIsStoredInOneLanguage()
    {
        QFETCH(QString, code);
        class TakingTheProposal : public ilo::ScriptedDialogSeam
        {
        public:
            QString offered;
            std::optional<QString> textInput(const TextRequest &request) override
            {
                offered = request.text;
                return request.text;
            }
        };
        auto owner = std::make_unique<TakingTheProposal>();
        TakingTheProposal *seam = owner.get();
        ilo::ScopedDialogSeam scope(std::move(owner));
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        LedFixtureLibrary &library = LedFixtureLibrary::instance();
        const QString series = library.resolve(LedFixtureLibrary::defaultSelection()).series;
        // The words of the catalogue, read from the file.
        QString language;
        QString error;
        QHash<QString, QString> data;
        for (const CatalogueEntry &entry : readCatalogue(cataloguePath(code), &language, &error))
            if (entry.context == QLatin1String("LedLibraryData"))
                data.insert(entry.source, entry.forms.value(0));
        QVERIFY2(data.contains(series) && data.contains(QStringLiteral(" (custom)")), qPrintable(series));
        const QString inTheLanguage = data.value(series) + data.value(QStringLiteral(" (custom)"));
        QString id;
        {
            Core core;
            SimulationWindow simulation(&core);
            QPushButton *save = nullptr;
            for (QPushButton *button : simulation.findChildren<QPushButton *>())
                if (button->toolTip() == QCoreApplication::translate("SimulationWindow", "Save the current parameters as a custom fixture"))
                    save = button;
            QVERIFY(save);
            const QList<LedFixtureEntry> before = library.entries();
            save->click();
            QCOMPARE(seam->offered, inTheLanguage);
            for (const LedFixtureEntry &entry : library.entries())
                if (entry.isUser && std::none_of(before.cbegin(), before.cend(),
                                                 [&](const LedFixtureEntry &e) { return e.id == entry.id; }))
                    id = entry.id;
        }
        QVERIFY(!id.isEmpty());
        // As the user library file holds it.
        QFile file(library.userLibraryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject stored;
        for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("fixtures")).toArray())
            if (value.toObject().value(QStringLiteral("id")).toString() == id)
                stored = value.toObject();
        file.close();
        QCOMPARE(stored.value(QStringLiteral("series")).toString(), series + QStringLiteral(" (custom)"));
        QCOMPARE(stored.value(QStringLiteral("brand")).toString(), QStringLiteral("Custom"));
        // Every language shows it in its own words.
        for (const char *other : {"de", "es", "ja", "tr"}) {
            QVERIFY(LanguageManager::instance()->setLanguage(QLatin1String(other)));
            QHash<QString, QString> words;
            for (const CatalogueEntry &entry : readCatalogue(cataloguePath(QLatin1String(other)), &language, &error))
                if (entry.context == QLatin1String("LedLibraryData"))
                    words.insert(entry.source, entry.forms.value(0));
            LedFixtureSelection selection;
            selection.fixture = id;
            const LedFixtureProfile profile = library.resolve(selection);
            QCOMPARE(profile.displayName().left(words.value(QStringLiteral("Custom")).size()),
                     words.value(QStringLiteral("Custom")));
            QVERIFY2(profile.displayName().contains(words.value(series) + words.value(QStringLiteral(" (custom)"))),
                     qPrintable(profile.displayName()));
        }
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        QVERIFY(library.removeUserEntry(id));
    }

    // No text reaches the user without tr(): the source scan of tools/find_untranslated_texts.py
    // (literals handed to titles, labels, buttons, tool tips, tabs, menus, headers, items and the
    // dialog seam's messages; the windows above cannot open every message) lists nothing but the
    // texts reviewed in tools/untranslated-texts-reviewed.tsv.
    void sourcesHandTheirTextsToTr()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess scan;
        scan.start(python, {QStringLiteral(ILO_SOURCE_DIR "/tools/find_untranslated_texts.py")});
        QVERIFY(scan.waitForFinished(120000));
        const QString listed = QString::fromUtf8(scan.readAllStandardOutput()).trimmed();
        QVERIFY2(scan.exitCode() == 0 && listed.isEmpty(), qPrintable(listed));
    }

    // The Fixture window's "Add & Close" button says the same thing on its first open and after
    // a close, in every language.
    void addAndCloseSaysTheSameEachTime_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de") << "de" << QString::fromUtf8("Hinzufügen, fertig");
        QTest::newRow("es") << "es" << QString::fromUtf8("Añadir y cerrar");
        QTest::newRow("ja") << "ja" << QString::fromUtf8("追加して閉じる");
        QTest::newRow("tr") << "tr" << QString::fromUtf8("Ekle ve Kapat");
    }

    void addAndCloseSaysTheSameEachTime()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        MainWindow window;
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *patch = window.patchWindow();
        auto *add = patch->findChild<QPushButton *>(QStringLiteral("btn_AddFixture"));
        QVERIFY(add);
        QStringList texts;
        for (int open = 0; open < 2; ++open) {
            QTest::mouseClick(add, Qt::LeftButton);
            QWidget *fixture = patch->fixtureDefinitionWindow();
            QVERIFY(fixture);
            QTRY_VERIFY(fixture->isVisible());
            auto *button = fixture->findChild<QPushButton *>(QStringLiteral("btn_AddnClose"));
            QVERIFY(button);
            QString text = button->text();
            // A narrow window breaks the text onto two lines; the words stay the same.
            texts << text.replace(QStringLiteral("&&"), QStringLiteral("&"))
                             .replace(QLatin1Char('\n'), QLatin1Char(' '));
            fixture->close();
            QTRY_VERIFY(!fixture->isVisible());
        }
        QCOMPARE(texts, QStringList({shown, shown}));
    }

    // The user documentation names menu entries as the English menus show them: every
    // "Menu > Entry" of the README and docs/features.md is an entry of that menu.
    void documentationNamesTheMenuEntries()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        MainWindow window;
        const auto plain = [](QString text) {
            text.remove(QLatin1Char('&'));
            return text.remove(QStringLiteral("...")).trimmed();
        };
        std::map<QString, QStringList> menus; // menu title -> its entries, sub-menus included
        const std::function<void(const QString &, const QList<QAction *> &)> gather =
            [&](const QString &title, const QList<QAction *> &actions) {
                for (const QAction *action : actions) {
                    if (action->isSeparator())
                        continue;
                    menus[title] << plain(action->text());
                    if (action->menu())
                        gather(title, action->menu()->actions());
                }
            };
        for (const QMenuBar *bar : window.findChildren<QMenuBar *>()) {
            for (const QAction *action : bar->actions()) {
                if (action->menu())
                    gather(plain(action->text()), action->menu()->actions());
            }
        }
        QVERIFY(menus.count(QStringLiteral("Tools")));
        const QRegularExpression path(QStringLiteral(
            "([A-Z][\\w-]*(?: [A-Z][\\w-]*)*) > ([A-Z0-9][\\w.-]*(?: [A-Z0-9][\\w.-]*)*)"));
        QStringList wrong;
        int named = 0;
        for (const char *document : {"README.md", "docs/features.md"}) {
            QFile file(QStringLiteral(ILO_SOURCE_DIR "/") + QLatin1String(document));
            QVERIFY2(file.open(QIODevice::ReadOnly), document);
            const QString text = QString::fromUtf8(file.readAll()).remove(QStringLiteral("**"));
            QRegularExpressionMatchIterator it = path.globalMatch(text);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                // The menu's name is the last words before ">" ("Open Patch > Patch Editor").
                QStringList words = match.captured(1).split(QLatin1Char(' '));
                auto menu = menus.end();
                while (!words.isEmpty() && menu == menus.end()) {
                    menu = menus.find(words.join(QLatin1Char(' ')));
                    words.removeFirst();
                }
                ++named;
                QString entry = match.captured(2);
                while (entry.endsWith(QLatin1Char('.')))
                    entry.chop(1); // the end of a sentence
                if (menu == menus.end() || !menu->second.contains(entry))
                    wrong << QLatin1String(document) + QLatin1String(": ") + match.captured(0);
            }
        }
        QVERIFY(named >= 10);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The catalogues hold every text of the sources: lupdate, run on copies, neither warns nor
    // adds an entry (a new text would arrive unfinished).
    void cataloguesCoverTheSources_data() { cataloguesAreComplete_data(); }

    void cataloguesCoverTheSources()
    {
        QFETCH(QString, code);
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("halvora_%1.ts").arg(code));
        QVERIFY(QFile::copy(cataloguePath(code), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(ILO_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral(ILO_SOURCE_DIR "/src"),
                       QStringLiteral(ILO_SOURCE_DIR "/app"), QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QString warnings = QString::fromLocal8Bit(lupdate.readAllStandardError()).trimmed();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
        QString language;
        QString error;
        QStringList fresh;
        for (const CatalogueEntry &entry : readCatalogue(copy, &language, &error)) {
            if (!entry.type.isEmpty())
                fresh << entry.context + QLatin1String(": ") + entry.source.left(60);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(fresh.isEmpty(), qPrintable(QStringLiteral("run tools/update-translations.sh and fill:\n")
                                             + fresh.mid(0, 20).join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir m_shows;
    QSet<QString> m_english; // every text the windows show in English
    QStringList m_names;     // names met on the English walk
};

int main(int argc, char *argv[])
{
    // The main window binds 0.0.0.0:6454; its settings go to a folder of this test's own.
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents/IloV2")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_translations.moc"
