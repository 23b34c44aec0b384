// A control the program widens for its text keeps off its neighbours: every label, button and
// box that grew (the welcome window, the main window and every window of its menus, each tab of
// their tab widgets, in English and in every language whose catalogue translates something)
// covers no sibling it did not cover at the place its form gave it, and a left-aligned or
// centred one keeps its form's left edge wherever growing to the right covers nothing (the main
// window's "Hide Background" stays beside the carousel, where the buttons of its column start).

#include "shell/startup/programwindows.h"

#include "ui_openwindow.h"

#include "live/facedirectionbutton.h"
#include "live/scenecarouselview.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"
#include "shell/startup/textroom.h"
#include "shell/welcome/openwindow.h"

#include "windowtour.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

QStringList languagesWithTranslations()
{
    QStringList codes{QStringLiteral("en")};
    for (const LanguageManager::Language &language : LanguageManager::available()) {
        if (language.code == QLatin1String("en"))
            continue;
        QTranslator translator;
        if (translator.load(QStringLiteral("%1/halvora_%2.qm")
                                .arg(LanguageManager::instance()->catalogueFolder(), language.code))
            && !translator.isEmpty())
            codes << language.code;
    }
    return codes;
}

QString nameOf(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                       : widget->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text.simplified());
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class Tour
{
public:
    explicit Tour(QString language) : m_language(std::move(language)) {}

    void scanOpenWindows(const QString &step)
    {
        QCoreApplication::processEvents();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!windowtour::isTourWindow(window))
                continue;
            // The pass reads the geometry the show laid out; a window still not exposed after
            // the pause is read as it stands.
            (void)QTest::qWaitForWindowExposed(window, 2000);
            // The pass runs once the window's own show handling is over.
            QCoreApplication::processEvents();
            scanWindow(window, step);
        }
    }

    QStringList offenders() const { return QStringList(m_lines.cbegin(), m_lines.cend()); }
    int widened() const { return m_widened.size(); }

private:
    void scanWindow(QWidget *window, const QString &step)
    {
        check(window, step);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible() || tabs->count() < 2)
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                check(window, step);
            }
            tabs->setCurrentIndex(current);
            QCoreApplication::processEvents();
        }
    }

    void check(QWidget *window, const QString &step)
    {
        // Where each control that grew stood in its form, read once for this pass.
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        QHash<const QWidget *, QRect> grownFrom;
        for (const QWidget *widget : widgets) {
            const QRect before = Startup::placeBeforeTextRoom(widget);
            if (before.isValid())
                grownFrom.insert(widget, before);
        }
        // The place the form gave a widget: where it stood before it grew, else where it is.
        const auto formPlace = [&grownFrom](const QWidget *widget) {
            return grownFrom.value(widget, widget->geometry());
        };
        for (QWidget *widget : widgets) {
            const QRect before = grownFrom.value(widget);
            if (!before.isValid() || !widget->isVisible() || !widget->parentWidget())
                continue;
            m_widened.insert(widget);
            const QRect now = widget->geometry();
            for (const QObject *object : widget->parentWidget()->children()) {
                const auto *sibling = qobject_cast<const QWidget *>(object);
                if (!sibling || sibling == widget || sibling->isWindow() || !sibling->isVisible())
                    continue;
                const QRect siblingThen = formPlace(sibling);
                if (siblingThen.contains(before) || sibling->geometry().contains(now))
                    continue; // a panel behind the control, or an overlay over it
                if ((siblingThen & before).isEmpty() && !(sibling->geometry() & now).isEmpty()) {
                    m_lines.insert(QStringLiteral("[%1] %2 | %3 in %4 of %5: %6 grew to %7 over %8 at %9")
                                       .arg(m_language, step, nameOf(widget),
                                            nameOf(widget->parentWidget()),
                                            QString::fromLatin1(window->metaObject()->className()),
                                            describe(before),
                                            describe(now), nameOf(sibling),
                                            describe(sibling->geometry())));
                }
            }
        }
    }

    QString m_language;
    QSet<QString> m_lines;
    QSet<const QWidget *> m_widened;
};

} // namespace

class TestWidenedNoNeighbour : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<ilo::ScriptedDialogSeam>());
    }
    void cleanup()
    {
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        m_seamScope.reset();
    }

    void widenedControlsCoverNoNewNeighbour_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : languagesWithTranslations())
            QTest::newRow(qPrintable(code)) << code;
    }
    void widenedControlsCoverNoNewNeighbour()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        Tour tour(language);
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        MainWindow &window = program.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        tour.scanOpenWindows(QStringLiteral("welcome"));
        QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
        tour.scanOpenWindows(QStringLiteral("welcome, new project"));
        welcome.hide();

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        tour.scanOpenWindows(QStringLiteral("main window"));

        // The button under the 3D button's column: it grew for its two-line text, to the right.
        FaceDirectionButton *hide = nullptr;
        for (FaceDirectionButton *button : window.faceButtons()) {
            if (button && button->id() == MainWindow::kHideBackgroundId)
                hide = button;
        }
        QVERIFY(hide);
        QWidget *carousel = window.findChild<SceneCarouselView *>();
        QVERIFY(carousel);
        const QRect carouselPlace = carousel->geometry();
        QStringList hideButton;
        if (!(hide->geometry() & carouselPlace).isEmpty())
            hideButton << QStringLiteral("Hide Background at %1 over the carousel at %2")
                              .arg(describe(hide->geometry()), describe(carouselPlace));
        if (hide->x() != window.faceButtons()[7]->x())
            hideButton << QStringLiteral("Hide Background starts at x = %1, its column at %2")
                              .arg(hide->x()).arg(window.faceButtons()[7]->x());

        const QList<QWidget *> keep{&window};
        for (const windowtour::Step &step : windowtour::menuSteps(window)) {
            step.open();
            tour.scanOpenWindows(step.name);
            windowtour::closeAllBut(keep);
        }
        QVERIFY2(tour.widened() > 0, "no control grew: the walk measured nothing");
        qInfo("%s: %d controls grew for their texts", qPrintable(language), tour.widened());
        const QStringList offenders = hideButton + tour.offenders();
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
        windowtour::closeAllBut({});
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestWidenedNoNeighbour test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_widenednoneighbour.moc"
