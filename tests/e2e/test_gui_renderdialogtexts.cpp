// The playlist editor's render dialog shows every text whole in every language: it opens only
// for a timeline that holds a block, so it is reached here as a user reaches it (a playlist with
// one block, then Render > as HPX and Render > as MP4) and measured while it is shown.

#include "shell/mainwindow.h"

#include "core/params/rootpresets.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/render/playlistrenderdialog.h"
#include "shell/language/languagemanager.h"
#include "shell/startup/programwindows.h"

#include "textfit.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Runs one GUI scenario per pairing of language and render format, eight in all. The data function
// supplies a language code and a position in the render menu. The test then switches the language,
// builds a fresh main window, loads a one-block playlist from a temporary file and triggers the
// menu entry at that position. A text checker measures the dialog that appears, and its offenders
// decide the result.
class TestRenderDialogTexts : public QObject
{
    Q_OBJECT

private slots:
    void renderDialogShowsItsTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("format");
        for (const QString &code : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                    QStringLiteral("tr")}) {
            // The number is the entry's position in the render menu, not a format code: row "de
            // HPX" carries "de" and 0, so reordering that menu would make the row names wrong.
            QTest::newRow(qPrintable(code + QStringLiteral(" HPX"))) << code << 0;
            QTest::newRow(qPrintable(code + QStringLiteral(" MP4"))) << code << 1;
        }
    }
    void renderDialogShowsItsTextsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, format);
        // Set before the main window exists, so its windows are built with the language already
        // chosen.
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        PlaylistWindow *playlist = window.playlistWindow();
        QTRY_VERIFY(playlist->isVisible());

        // One block on the timeline, through a playlist file as a user's playlist arrives.
        ilo::AnimationBlockParams block;
        block.blockId = QUuid::createUuid();
        block.presetId = ilo::rootPresetId(QStringLiteral("Circle"));
        block.name = QStringLiteral("Circle");
        block.duration = ilo::TimeCode(4000);
        block.groupIndex = 0;
        block.layerIndex = 0;
        // Removed with its contents when the function returns, including the early return of a
        // failed QVERIFY.
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("one.hpn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{
                                     {QStringLiteral("blocks"),
                                      QJsonArray{playlist->serializeAnimationBlock(block)}}})
                       .toJson());
        // Closing flushes the buffered JSON to disk, so the load below reads the complete file.
        file.close();
        QVERIFY(playlist->loadHpnPlaylist(path));

        // Looked up by object name, which, unlike the menu's title, does not vary with the
        // language.
        auto *render = playlist->findChild<QMenuBar *>()->findChild<QMenu *>(
            QStringLiteral("menuPlaylistRender"));
        QVERIFY(render);
        // Guards at() below, which needs a valid index: format 1 takes at least two entries.
        QVERIFY(render->actions().size() > format);
        render->actions().at(format)->trigger();
        PlaylistRenderDialog *dialog = playlist->renderSetupDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        textfit::Checker checker;
        checker.checkWindow(dialog);
        // Gathers every offender first, so one failure lists them all, one per line.
        QStringList found;
        for (const textfit::Offender &offender : checker.offenders)
            found << offender.describe();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        // An empty offender list proves nothing if little was measured, so at least 11
        // measurements are required.
        QVERIFY(checker.measured > 10);
    }
};

int main(int argc, char *argv[])
{
    // Declared before the application object, so it is set up first and destroyed last.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ProgramWindows::prepareApplication();
    TestRenderDialogTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_renderdialogtexts.moc"
