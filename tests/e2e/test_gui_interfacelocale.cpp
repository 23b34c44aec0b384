// The program shows numbers, dates, sizes and file types in one convention, its interface
// language's, whatever the system's is. CTest runs it on a German system (LC_ALL de_DE): with an
// English interface the file dialog shows English dates, sizes and file types, and with every
// interface language every number the windows of the menus and every animation's settings
// window show (labels, buttons, number fields) is written with that language's decimal mark,
// never one beside the other ("1.00" beside "1,00"). The Spanish interface names the
// scheduling page's playlist button and the speed sliders in Spanish.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include "dialogseam_widgets.h"

#include "core/params/presets.h"
#include "live/speedwindow.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/window/schedulingwindow.h"
#include "settingswindows/windowtables.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"

#include "../common/namedchild.h"
#include "windowtour.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// A decimal number standing alone: not part of a version, an address, a date or a time.
const QRegularExpression &decimalNumber()
{
    // The lookarounds let a match start and end only where no digit or separator adjoins it.
    // "1.00" matches and captures "." as its mark, while "1.2.3" gives nothing: "1.2" is followed
    // by a point and "2.3" is preceded by one. A number with both marks, such as "1,234.5", is
    // passed over for the same reason. The pattern is static, so it is compiled once.
    static const QRegularExpression pattern(
        QStringLiteral("(?<![\\d.,:/-])\\d+([.,])\\d+(?![\\d.,:/-])"));
    return pattern;
}

// Every decimal mark the shown texts of the window use, with where it stands.
void marksIn(QWidget *root, const QString &step, QStringList *found)
{
    // Each entry starts with the one-character mark and a "|", for example ".|main window: QLabel
    // name "1.00"". numbersAreShownOneWay tests that prefix and cuts two characters off, so the
    // format and that test must change together.
    const auto look = [&](QWidget *widget, const QString &text) {
        // findChildren also returns widgets on hidden pages, whose texts nobody sees at this
        // moment.
        if (!widget->isVisible())
            return;
        for (auto it = decimalNumber().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            *found << QStringLiteral("%1|%2: %3 %4 \"%5\"")
                          .arg(match.captured(1), step,
                               QLatin1String(widget->metaObject()->className()),
                               widget->objectName(), match.captured(0));
        }
    };
    // findChildren leaves out the widget it is called on, so the root is appended to be looked at
    // too.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>() << root;
    // A spin box is read through its own text, which includes prefix and suffix. Its inner line
    // edit matches none of the three kinds, so the same number is not recorded twice.
    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            look(label, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            look(button, button->text());
        else if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
            look(box, box->text());
    }
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each language starts from empty
// settings and leaves English behind, even when the row fails.
class TestInterfaceLocale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A system locale other than the interface's is what gives the later comparisons their
        // meaning. A failure here makes Qt Test skip the remaining tests instead of letting them
        // run under the wrong locale.
        QVERIFY2(QLocale::system().name() == QLatin1String("de_DE"),
                 qPrintable(QLocale::system().name()));
    }
    void init() { QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear(); }
    // The language manager is a single instance shared by all tests, so a language set in one
    // would otherwise carry over into the next.
    void cleanup() { QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en"))); }

    void theFileDialogSpeaksTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pngType");
        // What shared-mime-info calls a PNG picture in each language.
        QTest::newRow("English") << "en" << "PNG image";
        // In this row interface and system agree, so it cannot tell the two apart; the checks
        // against the system's texts at the end of the test leave it out.
        QTest::newRow("German") << "de" << "PNG-Bild";
        QTest::newRow("Spanish") << "es" << "imagen PNG";
        QTest::newRow("Turkish") << "tr" << "PNG görüntüsü";
    }

    void theFileDialogSpeaksTheInterfacesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, pngType);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("show.png"));
        QImage image(64, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        const qint64 bytes = QFileInfo(picture).size();
        // Day and month differ and the hour is past noon, so the conventions come apart: US
        // English puts the month first and writes 2:05 PM, German puts the day first and writes
        // 14:05.
        const QDateTime stamp(QDate(2025, 3, 7), QTime(14, 5));
        {
            // The time can be set only on an open file, and ReadWrite keeps its content, so the
            // size read above still holds. The inner scope closes the file before the dialog lists
            // it.
            QFile file(picture);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        // The language's conventions, from Qt's own tables.
        const QLocale expected = language == QLatin1String("en")
                                     ? QLocale(QLocale::English, QLocale::UnitedStates)
                                     : QLocale(language);

        ilo::ScopedDialogSeam seam(std::make_unique<WidgetsDialogSeam>());
        QStringList row;
        QString failure;
        // Opening the dialog blocks in its own event loop, so the inspection is queued first and
        // runs inside that loop. It captures locals by reference, which works because this
        // function is still waiting in openFileName meanwhile.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                // A QVERIFY in here would return from the lambda alone, so the reason is stored
                // and checked once the dialog has closed.
                failure = QStringLiteral("no file dialog");
                return;
            }
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (!view) {
                failure = QStringLiteral("no detail view");
                dialog->reject();
                return;
            }
            (void)QTest::qWaitFor([&] {
                // The dialog's file model fills in asynchronously, so the root and its row count
                // are read afresh at each poll.
                const QModelIndex root = view->rootIndex();
                for (int r = 0; r < view->model()->rowCount(root); ++r) {
                    if (view->model()->index(r, 0, root).data().toString() != QLatin1String("show.png"))
                        continue;
                    // What the dialog's cells show: its delegate's text.
                    if (!view->itemDelegate()
                        || view->itemDelegate()->objectName() != QLatin1String("interfaceLocaleColumns"))
                        return false;
                    // An earlier poll may have stored four texts with the date still empty;
                    // without clearing, the row would grow to eight.
                    row.clear();
                    // The columns are name, size, type and modification date, in that order; the
                    // comparisons below use the same indexes.
                    for (int c = 0; c < 4; ++c)
                        row << fileDialogShownText(view->model()->index(r, c, root));
                    return !row.at(3).isEmpty();
                }
                return false;
            }, 10000);
            // Runs after a timeout as well, otherwise openFileName would never return. A file that
            // was never found leaves the row empty, and the size check below reports it.
            dialog->reject();
        });
        ilo::DialogSeam::FileRequest request;
        request.caption = QStringLiteral("Open Picture");
        request.directory = folder.path();
        request.filter = QStringLiteral("Pictures (*.png)");
        QVERIFY(ilo::dialogs().openFileName(request).isEmpty());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(row.size(), 4);
        QCOMPARE(row.at(1), expected.formattedDataSize(bytes));
        QCOMPARE(row.at(2), pngType);
        QCOMPARE(row.at(3), expected.toString(stamp, QLocale::ShortFormat));
        // Guards against an expected text that happens to equal the system's, with which the
        // comparisons above would pass without proving anything.
        if (language != QLatin1String("de")) {
            QVERIFY(row.at(2) != QLatin1String("PNG-Bild"));
            QVERIFY(row.at(3) != QLocale::system().toString(stamp, QLocale::ShortFormat));
        }
    }

    void numbersAreShownOneWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mark");
        QTest::newRow("English") << "en" << ".";
        QTest::newRow("German") << "de" << ",";
        QTest::newRow("Spanish") << "es" << ",";
        QTest::newRow("Japanese") << "ja" << ".";
        QTest::newRow("Turkish") << "tr" << ",";
    }

    // Gathers the marks of all windows first and judges them at the end, so that one run lists
    // each number written with the wrong mark.
    void numbersAreShownOneWay()
    {
        QFETCH(QString, language);
        QFETCH(QString, mark);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        QStringList marks;
        {
            MainWindow window;
            window.resize(1280, 736);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QList<QWidget *> keep{&window};
            marksIn(&window, QStringLiteral("main window"), &marks);
            for (const windowtour::Step &step : windowtour::menuSteps(window)) {
                step.open();
                QCoreApplication::processEvents();
                for (QWidget *shown : QApplication::topLevelWidgets()) {
                    // The main window was read before the tour and stays open throughout; reading
                    // it again at each step would only repeat its entries.
                    if (shown != &window && windowtour::isTourWindow(shown))
                        marksIn(shown, step.name, &marks);
                }
                // Closing the step's windows keeps them from being read again under the next
                // step's name.
                windowtour::closeAllBut(keep);
            }
            // Every animation's settings window, as the left settings area shows it.
            QScrollArea *area = window.form()->scrArea_LeftAnimationWindow;
            // takeWidget hands over ownership without deleting, so the area's own content survives
            // the loop and can be put back afterwards.
            QWidget *previous = area->takeWidget();
            for (const ilo::settingswindows::SettingsWindowEntry &entry :
                 ilo::settingswindows::settingsWindowTable()) {
                // The settings window receives a pointer to these parameters, so it has to be
                // deleted within the same pass, before they go out of scope.
                ilo::AnimationParams params;
                params.type = entry.type;
                QMainWindow *settings =
                    entry.create(&params, nullptr, ilo::animationNameFromType(entry.type), area);
                if (!settings)
                    continue;
                area->setWidget(settings);
                // A QMainWindow is a window of its own by default; as a plain widget it is
                // embedded in the area. Changing the flags can hide a widget, so show() has to
                // come after this.
                settings->setWindowFlags(Qt::Widget);
                settings->show();
                QCoreApplication::processEvents();
                marksIn(settings, QLatin1String(entry.className), &marks);
                // Taking the widget out ends the area's ownership, which makes the delete here the
                // only one.
                delete area->takeWidget();
            }
            if (previous)
                area->setWidget(previous);
            windowtour::closeAllBut({});
        }
        QStringList other;
        for (const QString &found : std::as_const(marks)) {
            // With the mark "," an entry beginning ".|" fails the test and is listed without those
            // two characters, leaving the step, the widget and the number.
            if (!found.startsWith(mark + QLatin1Char('|')))
                other << found.mid(2);
        }
        // Without a minimum, a tour that opened nothing or read no numbers would pass with an
        // empty list of offenders.
        QVERIFY2(marks.size() > 10, qPrintable(QString::number(marks.size())));
        QVERIFY2(other.isEmpty(), qPrintable(other.join(QLatin1Char('\n'))));
    }

    // The Spanish interface names the scheduling page's playlist button and the speed sliders
    // in Spanish.
    void spanishNamesThePlaylistAndTheSpeed()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("es")));
        ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *playlist = window.findChild<QPushButton *>(QStringLiteral("btnPlaylist"));
        QVERIFY(playlist);
        // (Short: the button is narrow.)
        QCOMPARE(playlist->text(), QStringLiteral("Lista"));
        QVERIFY(window.speedWindow());
        QStringList texts;
        for (QLabel *label : window.speedWindow()->findChildren<QLabel *>())
            texts << label->text();
        // (Shortened: the sliders' column is narrow.)
        QVERIFY2(texts.contains(QStringLiteral("Veloc.")), qPrintable(texts.join(" | ")));
        // One translated label satisfies the check above, so this one makes sure that no other
        // label still reads "Tempo".
        QVERIFY2(!texts.contains(QStringLiteral("Tempo")), qPrintable(texts.join(" | ")));
    }
};

int main(int argc, char *argv[])
{
    // Declared before the application so that it outlives it. The variables are set before Qt
    // starts, so settings and data go to this folder and init() clears only the settings kept
    // there.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    // The tests close every window and go on, which would otherwise ask the application to quit in
    // between.
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestInterfaceLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_interfacelocale.moc"
