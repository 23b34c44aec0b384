/*
 * Drives the form for adding a device through its real widgets and checks what it emits, what it
 * refuses and when it hides. Each test gets a fresh window from init, fills the fields by object
 * name, clicks a button and reads the outcome from a signal spy on addDevice or from the scripted
 * dialog seam, which records the messages the window raises. The seam has to be in place before
 * the window is built and has to outlive it, so init and cleanup work in opposite orders.
 */
#include "artnet/adddevicewindow.h"
#include "namedchild.h"

#include "platform/scripteddialogseam.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

class TestAddDeviceWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<AddDeviceWindow> window;
    // Borrowed, not owned: ownership moves to scopedSeam in init, and this pointer stays behind to
    // read the recorded messages. It is valid as long as scopedSeam lives.
    ilo::ScriptedDialogSeam *script = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> scopedSeam;

    template <typename T>
    T *child(const char *name)
    {
        return testutil::namedChild<T>(*window, name);
    }

    // Puts a complete set of values into the form. The texts are typed key by key, as a user would
    // enter them, after a clear, because keyClicks adds to whatever the field already holds. The
    // numbers are set directly, so a spin box would clamp a value outside its range.
    void fill(const QString &name, const QString &ip, int port, int universe, int bindIndex,
              bool input)
    {
        auto *nameEdit = child<QLineEdit>("txt_DeviceName");
        auto *ipEdit = child<QLineEdit>("txt_IPAddress");
        nameEdit->clear();
        ipEdit->clear();
        QTest::keyClicks(nameEdit, name);
        QTest::keyClicks(ipEdit, ip);
        child<QSpinBox>("sbox_Port")->setValue(port);
        child<QSpinBox>("sbox_UniverseNumber")->setValue(universe);
        child<QSpinBox>("sbox_BindIndex")->setValue(bindIndex);
        child<QComboBox>("cbox_IO")->setCurrentText(input ? QStringLiteral("Input")
                                                          : QStringLiteral("Output"));
    }
    // The click is delivered before this returns, so a caller can check the spy and the recorded
    // messages right away.
    void clickAdd() { QTest::mouseClick(child<QPushButton>("btn_Add"), Qt::LeftButton); }

private slots:
    void init()
    {
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr null.
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        script = seam.get();
        scopedSeam = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        window = std::make_unique<AddDeviceWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window goes first, while the seam it may still call is installed; script is nulled
        // last because its target went with the scoped seam.
        window.reset();
        scopedSeam.reset();
        script = nullptr;
    }

    void form()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Add Device"));
        auto *port = child<QSpinBox>("sbox_Port");
        QCOMPARE(port->value(), 6454);
        QCOMPARE(port->maximum(), 9999);
        auto *universe = child<QSpinBox>("sbox_UniverseNumber");
        QCOMPARE(universe->maximum(), 256);
        QCOMPARE(universe->displayIntegerBase(), 10);
        auto *bind = child<QSpinBox>("sbox_BindIndex");
        QCOMPARE(bind->displayIntegerBase(), 16);
        QCOMPARE(bind->prefix(), QStringLiteral("0x"));
        QCOMPARE(bind->maximum(), 255);
        // Qt shows this text in place of the number when the box stands at its minimum, so the
        // lowest bind index reads as a bare prefix.
        QCOMPARE(bind->specialValueText(), QStringLiteral("0x"));
        bind->setValue(255);
        QCOMPARE(bind->text(), QStringLiteral("0xff"));
        auto *io = child<QComboBox>("cbox_IO");
        QCOMPARE(io->count(), 2);
        QCOMPARE(io->itemText(0), QStringLiteral("Input"));
        QCOMPARE(io->currentText(), QStringLiteral("Output"));
        QCOMPARE(child<QLineEdit>("txt_DeviceName")->placeholderText(),
                 QStringLiteral("Enter device name..."));
    }

    void addEmitsTheValuesAndCloses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("bindIndex");
        QTest::addColumn<bool>("input");
        QTest::newRow("output") << "Node A" << "10.0.0.5" << 3 << 1 << false;
        QTest::newRow("input") << "Node B" << "10.0.0.6" << 0 << 0 << true;
        QTest::newRow("universe 256") << "N" << "10.0.0.7" << 256 << 255 << false;
        // The address check is about the number of dot-separated parts: "a.b.c.d" has four and
        // passes, and so does "10..0.5", whose second part is empty.
        QTest::newRow("parts need not be numbers") << "N" << "a.b.c.d" << 1 << 0 << false;
        QTest::newRow("empty part") << "N" << "10..0.5" << 1 << 0 << false;
        // Three spaces are not an empty name and arrive untrimmed in the signal.
        QTest::newRow("blank name is kept") << "   " << "10.0.0.5" << 1 << 0 << false;
    }
    void addEmitsTheValuesAndCloses()
    {
        QFETCH(QString, name);
        QFETCH(QString, ip);
        QFETCH(int, universe);
        QFETCH(int, bindIndex);
        QFETCH(bool, input);
        QSignalSpy spy(window.get(), &AddDeviceWindow::addDevice);
        fill(name, ip, 6454, universe, bindIndex, input);
        clickAdd();
        QCOMPARE(spy.count(), 1);
        // The arguments come in the order name, address, port, universe, bind index, input flag.
        const QList<QVariant> args = spy.takeFirst();
        QCOMPARE(args.at(0).toString(), name);
        QCOMPARE(args.at(1).toString(), ip);
        QCOMPARE(args.at(2).toInt(), 6454);
        QCOMPARE(args.at(3).toInt(), universe);
        QCOMPARE(args.at(4).toInt(), bindIndex);
        QCOMPARE(args.at(5).toBool(), input);
        QVERIFY(script->messages().isEmpty());
        QTRY_VERIFY(!window->isVisible());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "" << "10.0.0.5" << "Device Name is empty!";
        // Name and address are both bad here; the name is checked first and a single message is
        // shown.
        QTest::newRow("empty name first") << "" << "10.0.0" << "Device Name is empty!";
        QTest::newRow("three parts") << "N" << "10.0.0" << "Invalid IP format!";
        QTest::newRow("five parts") << "N" << "10.0.0.5.1" << "Invalid IP format!";
        // An empty address has no dots and so fails the same four-part rule.
        QTest::newRow("empty ip") << "N" << "" << "Invalid IP format!";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, ip);
        QFETCH(QString, message);
        QSignalSpy spy(window.get(), &AddDeviceWindow::addDevice);
        fill(name, ip, 6454, 1, 0, false);
        clickAdd();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(script->messages().size(), 1);
        QCOMPARE(script->messages().first().title, QStringLiteral("Message"));
        QCOMPARE(script->messages().first().text, message);
        QVERIFY(window->isVisible());
    }

    // Closing hides the window and keeps its fields, so a second click on Add after reopening
    // emits the same device again.
    void reopeningKeepsTheValues()
    {
        QSignalSpy spy(window.get(), &AddDeviceWindow::addDevice);
        fill(QStringLiteral("Node A"), QStringLiteral("10.0.0.5"), 7000, 9, 2, true);
        clickAdd();
        QCOMPARE(spy.count(), 1);
        QTRY_VERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(child<QLineEdit>("txt_DeviceName")->text(), QStringLiteral("Node A"));
        QCOMPARE(child<QSpinBox>("sbox_Port")->value(), 7000);
        QCOMPARE(child<QSpinBox>("sbox_UniverseNumber")->value(), 9);
        QCOMPARE(child<QComboBox>("cbox_IO")->currentText(), QStringLiteral("Input"));
        clickAdd();
        QCOMPARE(spy.count(), 2); // no duplicate check
    }

    void cancelClosesWithoutAdding()
    {
        QSignalSpy spy(window.get(), &AddDeviceWindow::addDevice);
        fill(QStringLiteral("Node A"), QStringLiteral("10.0.0.5"), 6454, 1, 0, false);
        QTest::mouseClick(child<QPushButton>("btn_Cancel"), Qt::LeftButton);
        QTRY_VERIFY(!window->isVisible());
        // The form holds values that Add would accept, so the missing signal is due to Cancel and
        // not to a refusal.
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TestAddDeviceWindow)
#include "test_gui_adddevicewindow.moc"
