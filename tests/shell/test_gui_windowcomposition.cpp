// How the live control window reaches the screen: it stays a plain raster window, also once the
// playlist editor (a window it owns, whose monitor draws through OpenGL) was opened and closed.
// A window composed through OpenGL uploads and draws the whole window as a texture on every
// repaint of the scene carousel, which on a machine without a GPU runs in a software
// rasteriser's threads.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/monitorviewport.h"
#include "playlisteditor/previewgraphicsview.h"
#include "scheduling/window/schedulingwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>
#include <QDir>

class TestWindowComposition : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<ilo::ScriptedDialogSeam>());
    }

    void cleanup() { m_seam.reset(); }

    void theLiveWindowStaysARasterWindowAroundThePlaylistEditor()
    {
        // The monitor draws through OpenGL (where OpenGL is a software rasteriser the editor
        // chooses Qt's raster engine itself; here the OpenGL route is the one under test).
        ilo::monitor::setViewportRule(ilo::monitor::Viewport::OpenGL);
        const auto automatic = qScopeGuard(
            [] { ilo::monitor::setViewportRule(ilo::monitor::Viewport::Automatic); });
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);

        // The scheduling page of the middle panel, then its "Playlist" button.
        QTabWidget *middle = window.form()->tab_MidProfile;
        SchedulingWindow *page = window.schedulingWindow();
        for (int i = 0; i < middle->count() && !page->isVisible(); ++i)
            QTest::mouseClick(middle->tabBar(), Qt::LeftButton, {},
                              middle->tabBar()->tabRect(i).center());
        QVERIFY(page->isVisible());
        QTest::mouseClick(page->playlistButton(), Qt::LeftButton);
        PlaylistWindow *editor = page->getPlaylistWindow();
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        // The editor's monitor draws through OpenGL as asked.
        QVERIFY(qobject_cast<QOpenGLWidget *>(editor->monitorView()->viewport()));
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);

        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        window.update();
        QTest::qWait(50);
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestWindowComposition test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_windowcomposition.moc"
