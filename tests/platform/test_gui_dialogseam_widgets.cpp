// The program's own seam implementation lives with the program; it is compiled in here.
#include "../../app/dialogseam_widgets.cpp"

#include "core/core.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class TestGuiDialogSeamWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showMessageIsModalOnTop();
    void questionReturnsClickedButton_data();
    void questionReturnsClickedButton();
    void messageFromWorkerThreadShownOnGuiThread();

private:
    // Runs handle on the message box as soon as it is shown.
    void whenBoxShown(std::function<void(QMessageBox *)> handle);
};

void TestGuiDialogSeamWidgets::initTestCase()
{
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
}

void TestGuiDialogSeamWidgets::whenBoxShown(std::function<void(QMessageBox *)> handle)
{
    auto *poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll, handle] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        handle(box);
    });
    poll->start();
}

void TestGuiDialogSeamWidgets::showMessageIsModalOnTop()
{
    QString title, text;
    bool onTop = false;
    bool modal = false;
    bool hasOk = false;
    whenBoxShown([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        modal = box->isModal();
        hasOk = box->button(QMessageBox::Ok) != nullptr;
        if (hasOk)
            box->button(QMessageBox::Ok)->click();
        else
            box->reject();
    });
    Core::ShowMessage(QStringLiteral("Schedule saved."));
    QCOMPARE(title, QStringLiteral("Message"));
    QCOMPARE(text, QStringLiteral("Schedule saved."));
    QVERIFY(onTop);
    QVERIFY(modal);
    QVERIFY(hasOk);
}

void TestGuiDialogSeamWidgets::questionReturnsClickedButton_data()
{
    QTest::addColumn<unsigned>("click");
    QTest::newRow("yes") << unsigned(QMessageBox::Yes);
    QTest::newRow("no") << unsigned(QMessageBox::No);
    QTest::newRow("cancel") << unsigned(QMessageBox::Cancel);
}

void TestGuiDialogSeamWidgets::questionReturnsClickedButton()
{
    QFETCH(unsigned, click);
    whenBoxShown([click](QMessageBox *box) {
        if (QAbstractButton *button = box->button(QMessageBox::StandardButton(click)))
            button->click();
        else
            box->reject();
    });
    ilo::DialogSeam::Message m;
    m.icon = ilo::DialogSeam::Icon::Question;
    m.title = QStringLiteral("Close");
    m.text = QStringLiteral("Do you want to save changes?");
    m.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel;
    m.defaultButton = ilo::DialogSeam::Yes;
    QCOMPARE(unsigned(ilo::dialogs().message(m)), click);
}

void TestGuiDialogSeamWidgets::messageFromWorkerThreadShownOnGuiThread()
{
    QThread *boxThread = nullptr;
    whenBoxShown([&boxThread](QMessageBox *box) {
        boxThread = box->thread();
        box->accept();
    });
    std::atomic<bool> answered{false};
    std::unique_ptr<QThread> worker(QThread::create([&answered] {
        Core::ShowMessage(QStringLiteral("Export finished."));
        answered = true;
    }));
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(answered.load(), 10000);
    QVERIFY(worker->wait(10000));
    QCOMPARE(boxThread, QCoreApplication::instance()->thread());
}

QTEST_MAIN(TestGuiDialogSeamWidgets)
#include "test_gui_dialogseam_widgets.moc"
