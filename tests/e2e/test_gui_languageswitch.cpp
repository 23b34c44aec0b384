// A language chosen in Tools > Languages while the program runs: no window mixes two languages.
// The program's windows are built as main builds them, in English or in German, and the main
// window, the patch editor, the Device Manager and the Record window are open when the other
// language is chosen. Then every path that makes texts while a window exists runs: the Device
// Manager's lists refilled, the Record window's counters, the patch editor shown again (its
// title) and given a fixture, an OSC message (a real datagram to port 8000) that puts another
// animation on a side and so builds its settings panel anew, and windows opened for the first
// time afterwards. Every text each window shows (title, labels, buttons, group boxes, tabs, list
// items, cells, headers, menus, tool tips) is looked up in the German catalogue: none is the
// other language's. The next start speaks the chosen language.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "live/scenebuttoncontainer.h"
#include "osc/oscdecoder.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/language/languagemanager.h"

#include "../common/catalogue.h"
#include "../common/namedchild.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <set>

using testutil::namedChild;

namespace {

// The texts of one language that the other never shows: whole texts, and texts with arguments
// as patterns ("Dauer: %1").
class ForeignTexts
{
public:
    // German, or English with `english` set: the texts of the German catalogue that differ
    // between the two languages and are no text of the other language.
    ForeignTexts(bool english, QString *error)
    {
        QString language;
        const QList<testutil::CatalogueEntry> entries = testutil::readCatalogue(
            QStringLiteral(ILO_SOURCE_DIR "/translations/halvora_de.ts"), &language, error);
        std::set<QString> sources;
        std::set<QString> translations;
        for (const testutil::CatalogueEntry &entry : entries) {
            sources.insert(entry.source);
            for (const QString &form : entry.forms)
                translations.insert(form);
        }
        for (const testutil::CatalogueEntry &entry : entries) {
            for (const QString &form : entry.forms) {
                if (form.isEmpty() || form == entry.source)
                    continue;
                const QString text = english ? entry.source : form;
                if ((english ? translations : sources).count(text) == 0)
                    add(text);
            }
        }
    }

    // The foreign text `text` is or holds; empty when there is none.
    QString foreignIn(const QString &text) const
    {
        if (m_whole.count(text))
            return text;
        for (const Pattern &pattern : m_patterns) {
            if (text.contains(pattern.longestPiece) && pattern.expression.match(text).hasMatch())
                return pattern.source;
        }
        return {};
    }

private:
    struct Pattern {
        QString source;
        QString longestPiece;
        QRegularExpression expression;
    };

    void add(const QString &text)
    {
        static const QRegularExpression argument(QStringLiteral("%L?\\d{1,2}|%n"));
        if (!text.contains(argument)) {
            // Words of one or two letters ("OK", "An") say nothing about a language.
            if (text.trimmed().size() > 2)
                m_whole.insert(text);
            return;
        }
        const QStringList pieces = text.split(argument);
        QString longest;
        QStringList escaped;
        for (const QString &piece : pieces) {
            if (piece.trimmed().size() > longest.trimmed().size())
                longest = piece;
            escaped << QRegularExpression::escape(piece);
        }
        // A pattern made mostly of arguments ("%1 (%2)") matches anything.
        if (longest.trimmed().size() < 4)
            return;
        m_patterns.push_back({text, longest,
                              QRegularExpression(QStringLiteral("^") + escaped.join(QStringLiteral(".*"))
                                                 + QStringLiteral("$"),
                                                 QRegularExpression::DotMatchesEverythingOption)});
    }

    std::set<QString> m_whole;
    std::vector<Pattern> m_patterns;
};

// Every text a window shows or shows on a click: its title, labels, buttons, group boxes, tabs,
// list entries, cells and headers, place holders, menus and tool tips.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        texts << widget->toolTip();
        if (const auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *box = qobject_cast<QGroupBox *>(widget))
            texts << box->title();
        else if (const auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        if (const auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (const auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (const auto *menu = qobject_cast<QMenu *>(widget)) {
            texts << menu->title();
            for (const QAction *action : menu->actions())
                texts << action->text() << action->toolTip();
        }
        if (const auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < std::min(model->rowCount(), 200); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString()
                          << model->index(row, column).data(Qt::ToolTipRole).toString();
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

QString nameOf(const QWidget *window)
{
    return QStringLiteral("%1 \"%2\"").arg(window->objectName().isEmpty()
                                              ? QString::fromLatin1(window->metaObject()->className())
                                              : window->objectName(),
                                          window->windowTitle());
}

QAction *languageEntry(MainWindow &window, const QString &code)
{
    for (QAction *action : window.languageActions()->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

// Devices as a rig has them, both directions, so that the Device Manager's lists show cells
// made in code ("Output", "Input").
void fillDeviceTable(MainWindow &window)
{
    QList<ilo::DeviceManagerEntry> rows;
    for (const bool input : {false, true}) {
        ilo::DeviceManagerEntry row;
        row.isAddedDev = true;
        row.port = 6454;
        row.name = input ? QStringLiteral("Truss West In") : QStringLiteral("Stage Left Node");
        row.ip = input ? QStringLiteral("10.99.0.21") : QStringLiteral("10.99.0.22");
        row.universeNumber = input ? 2 : 1;
        row.bindIndex = 0;
        row.isInput = input;
        row.ch_Lenght = 512;
        rows << row;
    }
    {
        const QMutexLocker locker(&window.core().deviceTableMutex);
        window.core().devices = rows;
    }
    DeviceManagerWindow *devices = window.artNet()->deviceManager();
    devices->updateDevicesTableWidget();
    devices->updateAddedDevicesTableWidget();
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
    }

    void everyWindowKeepsOneLanguage_data()
    {
        QTest::addColumn<QString>("startedIn");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("English, German chosen") << "en" << "de";
        QTest::newRow("German, English chosen") << "de" << "en";
    }
    void everyWindowKeepsOneLanguage()
    {
        QFETCH(QString, startedIn);
        QFETCH(QString, chosen);
        QString error;
        const ForeignTexts foreign(chosen == QLatin1String("en"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const ForeignTexts native(startedIn == QLatin1String("en"), &error);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        // The program starts in `startedIn`.
        QSettings(QStringLiteral("Halvora"), QStringLiteral("ILO"))
            .setValue(QStringLiteral("ui/language"), startedIn);
        LanguageManager::instance()->applyStartupLanguage();
        QCOMPARE(LanguageManager::instance()->currentCode(), startedIn);

        QStringList mixed;
        QStringList silent; // windows that show nothing of the language the program started in
        QString speaking;   // the language in force after the choice
        {
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            MainWindow &window = program.mainWindow();
            program.welcomeWindow().hide();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Ui::MainWindow *ui = window.form();
            // A new patch, whose group 1 the remote command below reaches.
            ui->actionNew_Patch->trigger();
            PatchStartWindow *newPatch = window.patchStartWindow();
            QTRY_VERIFY(newPatch->isVisible());
            seam.messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(namedChild<QPushButton>(*newPatch, "btn_Create"), Qt::LeftButton);
            PatchWindow *editor = window.patchWindow();
            QTRY_VERIFY(editor->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
            QTRY_VERIFY(fixtures->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
            ui->actionDevice_Manager->trigger();
            window.artNet()->recordWindow()->show();

            // The other language is chosen.
            QAction *entry = languageEntry(window, chosen);
            QVERIFY(entry);
            entry->trigger();
            QVERIFY(!seam.messages().isEmpty());
            QVERIFY(entry->isChecked());
            QCOMPARE(QSettings(QStringLiteral("Halvora"), QStringLiteral("ILO"))
                         .value(QStringLiteral("ui/language"))
                         .toString(),
                     chosen);

            // The paths that make texts while their windows exist.
            fillDeviceTable(window);
            window.artNet()->recordWindow()->updateStats();
            QVERIFY(editor->close());
            ui->actionPatch_Editor->trigger();
            QTRY_VERIFY(editor->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
            QTRY_VERIFY(fixtures->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
            // Closing hands the patch to live control; the editor shows again afterwards.
            QVERIFY(editor->close());
            QTRY_VERIFY(!editor->isVisible());
            QTRY_VERIFY(ui->tabWidget->count() >= 2);
            ui->tabWidget->setCurrentIndex(1);
            QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
            // A remote command puts Fade Pulse (type 4) on the left side of group 1's scene 1.
            QWidget *before = window.sideEditor(true);
            QUdpSocket controller;
            const QByteArray message = ilo::osc::encodeMessage(
                "/ilo/group/1/scene/1/side/0/type/4/parameters/speedFactor", {{'f', 2.0f, 0, {}}});
            QCOMPARE(controller.writeDatagram(message, QHostAddress::LocalHost, 8000), message.size());
            QTRY_VERIFY_WITH_TIMEOUT(window.sideEditor(true) && window.sideEditor(true) != before, 10000);
            ui->actionPatch_Editor->trigger();
            QTRY_VERIFY(editor->isVisible());
            // Windows opened for the first time after the choice.
            ui->actionArt_Net_Configuration->trigger();
            ui->actionNetwork_Log->trigger();
            QCoreApplication::processEvents();

            // Names the project holds are shown as they are stored, in any language.
            QStringList names;
            for (const auto &slot : window.core().schedulings)
                names << slot.name;
            for (const auto &group : window.core().groups)
                names << group.name;
            // The Languages menu names every language in its own words, in every window.
            for (const LanguageManager::Language &language : LanguageManager::available())
                names << language.nativeName;
            for (QWidget *shown : QApplication::topLevelWidgets()) {
                if (!windowtour::isTourWindow(shown))
                    continue;
                QStringList texts = textsOf(shown);
                for (const QString &name : names)
                    texts.removeAll(name);
                bool speaksItsLanguage = false;
                for (const QString &text : texts) {
                    const QString found = foreign.foreignIn(text);
                    if (!found.isEmpty())
                        mixed << QStringLiteral("%1: \"%2\" (%3)").arg(nameOf(shown), text, found);
                    speaksItsLanguage = speaksItsLanguage || !native.foreignIn(text).isEmpty();
                }
                if (!speaksItsLanguage)
                    silent << nameOf(shown);
            }
            speaking = LanguageManager::instance()->currentCode();
            windowtour::closeAllBut({});
        }
        mixed.removeDuplicates();
        QVERIFY2(mixed.isEmpty(), qPrintable(QStringLiteral("texts in the other language:\n")
                                             + mixed.join(QLatin1Char('\n'))));
        QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("windows in the other language: ")
                                              + silent.join(QStringLiteral(", "))));
        QCOMPARE(speaking, startedIn);

        // The next start speaks the chosen language.
        LanguageManager::instance()->applyStartupLanguage();
        QCOMPARE(LanguageManager::instance()->currentCode(), chosen);
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        MainWindow &window = program.mainWindow();
        QVERIFY(languageEntry(window, chosen)->isChecked());
        bool speaksTheChosenLanguage = false;
        QStringList texts = textsOf(&window);
        for (const auto &slot : window.core().schedulings)
            texts.removeAll(slot.name);
        for (const LanguageManager::Language &language : LanguageManager::available())
            texts.removeAll(language.nativeName);
        for (const QString &text : texts) {
            QVERIFY2(native.foreignIn(text).isEmpty(), qPrintable(text));
            speaksTheChosenLanguage = speaksTheChosenLanguage || !foreign.foreignIn(text).isEmpty();
        }
        QVERIFY(speaksTheChosenLanguage);
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestLanguageSwitch test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_languageswitch.moc"
