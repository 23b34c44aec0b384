#pragma once

// A new project made the way a user makes one when the program starts without a project: New
// project in the welcome window, the name typed, the folder picked with the folder dialog (the
// scripted seam answers it), Create. Returns once the main window is shown and exposed, with the
// welcome window gone; on a failure the calling test has failed (check
// QTest::currentTestFailed()).

#include "platform/scripteddialogseam.h"
#include "shell/mainwindow.h"
#include "shell/welcome/openwindow.h"
#include "shell/startup/programwindows.h"

#include "ui_openwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace welcomeproject {

inline void create(ProgramWindows &program, ilo::ScriptedDialogSeam &seam, const QString &name,
                   const QString &folder)
{
    OpenWindow &welcome = program.welcomeWindow();
    MainWindow &window = program.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));
    Ui::OpenWindow *start = welcome.form();
    QTest::mouseClick(start->pushButton, Qt::LeftButton);
    QTest::keyClicks(start->txt_ProjectName, name);
    seam.fileAnswers.enqueue({folder});
    QTest::mouseClick(welcome.findChild<QToolButton *>(QStringLiteral("toolButton")), Qt::LeftButton);
    QCOMPARE(start->txt_Directory->text(), folder);
    QTest::mouseClick(start->btn_Create, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    QTRY_VERIFY(!welcome.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace welcomeproject
