/*
 * Checks the Art-Net settings window against a live Core: widget changes have to reach the Core's
 * values, and building or closing the window must not disturb them. init makes the Core first and
 * hands its pointer to the window, so cleanup destroys the window before the Core. Most effects
 * are read straight after the simulated input, either from the Core's atomics or from a spy on one
 * of the window's signals. One test also wires in a real ArtNetController to follow a refresh and
 * an adapter choice through to a second combo box.
 */
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/networkadapterexplorer.h"

#include "core/core.h"
#include "namedchild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

class TestGuiArtNetAdaptorWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Core> core;
    // Holds a plain pointer to core, so it has to be destroyed before it. Declared after core, it
    // would also go first if cleanup did not run.
    std::unique_ptr<ArtNetAdaptorWindow> window;

    template <typename T>
    T *child(const char *name) const
    {
        return testutil::namedChild<T>(*window, name);
    }

private slots:
    void init()
    {
        core = std::make_unique<Core>();
        window = std::make_unique<ArtNetAdaptorWindow>(core.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        core.reset();
    }

    void formMatchesTheDefaults()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Art-Net"));
        QCOMPARE(window->size(), QSize(273, 290));
        QVERIFY(!window->getArtNetEnableCbox()->isChecked());
        QCOMPARE(window->getFPSpinbox()->minimum(), 1);
        QCOMPARE(window->getFPSpinbox()->maximum(), 40);
        QCOMPARE(window->getFPSpinbox()->value(), 33);
        // The adapter list starts empty: the window does not look for adapters itself, it is
        // filled from outside after a refresh.
        QCOMPARE(window->getNetworkAdapterCbox()->count(), 0);
        const QStringList modes{"Dynamic Channel Mode", "512 Channel Mode", "1024 Channel Mode",
                                "2048 Channel Mode", "4096 Channel Mode"};
        QComboBox *modeBox = window->getChannelModeCbox();
        QCOMPARE(modeBox->count(), modes.size());
        // The order matters as well as the texts, because the index of the chosen item is what
        // gets stored in the Core.
        for (int i = 0; i < modes.size(); ++i)
            QCOMPARE(modeBox->itemText(i), modes.at(i));
        QCOMPARE(modeBox->currentIndex(), 0);
        QCOMPARE(child<QLabel>("label_8")->text(), QStringLiteral("Network Adapter:"));
        QCOMPARE(child<QPushButton>("btn_refresh")->geometry(), QRect(240, 80, 24, 24));
        QCOMPARE(child<QPushButton>("btn_SaveAndClose")->text(), QStringLiteral("Save and Close"));
    }

    // The three values differ from what a new form shows (33, index 0, unchecked). If setting up
    // the widgets wrote back to the Core, 12, 3 and true would be lost.
    void buildingTheFormWritesNothing()
    {
        Core other;
        other.targetFPS = 12;
        other.artnetChannelMode = 3;
        other.artnetEnabled = true;
        ArtNetAdaptorWindow quiet(&other);
        QCOMPARE(other.targetFPS.load(), 12);
        QCOMPARE(other.artnetChannelMode.load(), 3);
        QVERIFY(other.artnetEnabled.load());
    }

    void nodeNameShowsTheHostAndIsReadOnly()
    {
        auto *name = child<QLineEdit>("txt_NodeName");
        QCOMPARE(name->text(), QStringLiteral("HALVORA - ") + QHostInfo::localHostName());
        // The static helper builds the text from a given host name, so the format can be checked
        // without depending on the machine's own name.
        QCOMPARE(ArtNetAdaptorWindow::nodeNameText(QStringLiteral("STAGE1")),
                 QStringLiteral("HALVORA - STAGE1"));
        QVERIFY(name->isReadOnly());
        name->setFocus();
        // The key goes to the focused field, and the unchanged text shows that read-only really
        // blocks typing.
        QTest::keyClicks(name, "x");
        QCOMPARE(name->text(), QStringLiteral("HALVORA - ") + QHostInfo::localHostName());
    }

    void frameRateStaysInRange_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("stored");
        QTest::newRow("inside") << 25 << 25;
        // The spin box limits of 1 and 40 do the clamping: 120 becomes 40 and 0 becomes 1 before
        // the value reaches the Core. The box starts at 33, so each row changes its value.
        QTest::newRow("above") << 120 << 40;
        QTest::newRow("below") << 0 << 1;
    }
    void frameRateStaysInRange()
    {
        QFETCH(int, set);
        QFETCH(int, stored);
        window->getFPSpinbox()->setValue(set);
        QCOMPARE(core->targetFPS.load(), stored);
    }

    void frameRateFollowsTheKeyboard()
    {
        QSpinBox *box = window->getFPSpinbox();
        box->setFocus();
        // A step with the arrow key applies at once, 33 to 34, unlike typed digits, which wait for
        // the end of the typing.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(core->targetFPS.load(), 34);
        box->selectAll();
        QTest::keyClicks(box, "99");
        // 99 is above the maximum of 40. Which value the box settles on is left open here; the
        // rule is that the Core stays within 1 to 40 throughout.
        QVERIFY(core->targetFPS.load() >= 1 && core->targetFPS.load() <= 40);
    }

    // Typing "33" over "40" passes through "3": the rate applies when the typing ends (Enter, or
    // the focus leaving the box), so the output never runs at 3 frames a second on the way, which
    // left the wire silent for a third of a second.
    void aTypedRateAppliesWhenTheTypingEnds_data()
    {
        QTest::addColumn<int>("end"); // 0 Enter, 1 Tab, 2 "Save and Close", 3 the window closed
        QTest::newRow("Enter") << 0;
        QTest::newRow("focus leaves") << 1;
        QTest::newRow("Save and Close") << 2;
        QTest::newRow("window closed") << 3;
    }
    void aTypedRateAppliesWhenTheTypingEnds()
    {
        QFETCH(int, end);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QSpinBox *box = window->getFPSpinbox();
        box->setValue(40);
        QCOMPARE(core->targetFPS.load(), 40);
        // Created after setValue(40), so the spy counts what the typing causes and not the
        // preparation.
        QSignalSpy applied(box, &QSpinBox::valueChanged);
        window->activateWindow();
        // Keyboard focus works properly in an active window, and the Tab row depends on the box
        // really losing focus.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        // Selecting the text makes the first digit replace "40" instead of being added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, '3');
        QCOMPARE(core->targetFPS.load(), 40);
        QTest::keyClick(box, '3');
        QCOMPARE(core->targetFPS.load(), 40);
        // Every way the typing ends applies it: closing the window loses nothing.
        if (end == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else if (end == 1)
            QTest::keyClick(box, Qt::Key_Tab); // on to the next field
        else if (end == 2)
            QTest::mouseClick(testutil::namedChild<QPushButton>(*window, "btn_SaveAndClose"),
                              Qt::LeftButton);
        else
            window->close();
        QCOMPARE(core->targetFPS.load(), 33);
        // One change in total: neither the intermediate 3 nor a second commit, for example from
        // the focus leaving and the window closing together, may show up as another signal.
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.at(0).at(0).toInt(), 33);
    }

    void enableSwitchWritesCoreAndSignals()
    {
        QSignalSpy spy(window.get(), &ArtNetAdaptorWindow::artNetEnableChanged);
        QCheckBox *box = window->getArtNetEnableCbox();
        // The click is aimed at the left end, where the indicator is. A check box reacts on its
        // indicator and label, and the centre of a wide one can lie outside both.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        QVERIFY(core->artnetEnabled.load());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
    }

    // The device manager has its own switch for the same setting. Its changes are taken over into
    // the box and the Core without emitting artNetEnableChanged, since an echo would send the
    // change back to where it came from.
    void deviceManagerStateIsMirroredWithoutEcho()
    {
        QSignalSpy spy(window.get(), &ArtNetAdaptorWindow::artNetEnableChanged);
        window->onDeviceManagerArtnetCBoxStateChanged(true);
        QVERIFY(window->getArtNetEnableCbox()->isChecked());
        QVERIFY(core->artnetEnabled.load());
        window->onDeviceManagerArtnetCBoxStateChanged(false);
        QVERIFY(!window->getArtNetEnableCbox()->isChecked());
        QVERIFY(!core->artnetEnabled.load());
        QCOMPARE(spy.count(), 0);
        // Signals left blocked after the mirroring would silence the user's next click.
        QVERIFY(!window->getArtNetEnableCbox()->signalsBlocked());
    }

    void channelModeStoresTheIndex_data()
    {
        QTest::addColumn<int>("index");
        // The row name is the channel count of the item, the value is its position: 4096 is item
        // 4, and 4 is what the Core stores.
        QTest::newRow("4096") << 4;
        QTest::newRow("1024") << 2;
    }
    void channelModeStoresTheIndex()
    {
        QFETCH(int, index);
        QComboBox *box = window->getChannelModeCbox();
        box->setCurrentIndex(index);
        QCOMPARE(core->artnetChannelMode.load(), index);
        box->setCurrentIndex(0);
        QCOMPARE(core->artnetChannelMode.load(), 0);
    }

    void adapterChoiceIsSignalled()
    {
        QSignalSpy spy(window.get(), &ArtNetAdaptorWindow::adapterSelectionChanged);
        QComboBox *box = window->getNetworkAdapterCbox();
        box->addItems({QStringLiteral("eth0"), QStringLiteral("wlan0")});
        // Qt makes the first item added to an empty combo box current, which counts as a
        // selection; filling the list without that signal takes extra care, as the controller's
        // refresh does.
        QCOMPARE(spy.count(), 1); // the first item becomes current
        box->setCurrentIndex(1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 1);
    }

    void refreshButtonSignals()
    {
        QSignalSpy spy(window.get(), &ArtNetAdaptorWindow::refreshClicked);
        QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    // Runs the whole path: the refresh click reaches the controller, which looks up the adapters
    // and fills both combos; a later choice in this window goes through the controller into the
    // other combo.
    void refreshListsAdaptersIntoBothCombos()
    {
        ArtNetController controller(*core);
        QComboBox managerCombo;
        controller.setAdapterCombos(window->getNetworkAdapterCbox(), &managerCombo);
        connect(window.get(), &ArtNetAdaptorWindow::refreshClicked, &controller,
                &ArtNetController::onRefreshClicked);
        connect(window.get(), &ArtNetAdaptorWindow::adapterSelectionChanged, &controller,
                &ArtNetController::onAdapterChanged);
        QSignalSpy selections(window.get(), &ArtNetAdaptorWindow::adapterSelectionChanged);

        QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
        const QList<QString> names = NetworkAdapterExplorer::adapterNames();
        // The machine running the test needs at least one network adapter, otherwise the
        // comparisons below would prove nothing.
        QVERIFY(!names.isEmpty());
        // The list arrives after the click has returned, so the count is polled.
        QTRY_COMPARE(window->getNetworkAdapterCbox()->count(), names.size());
        QCOMPARE(managerCombo.count(), names.size());
        QCOMPARE(selections.count(), 0); // filling the list chooses nothing
        QVERIFY(controller.currentAdapterName().isEmpty());
        // The lookup has to be over before a list is handed in by hand, or a late result could
        // replace it.
        QTRY_VERIFY(controller.adapterExplorer()->isFinished());

        // A choice in this window is applied and shown in the device manager's combo too.
        const QList<QString> withGone = names + QList<QString>{QStringLiteral("gone0")};
        // An invented adapter is added at the end. With two real ones it gets index 2, and as the
        // machine has no such adapter its address reads 0.0.0.0.
        controller.onAdaptersUpdated(withGone);
        window->getNetworkAdapterCbox()->setCurrentIndex(int(withGone.size()) - 1);
        QCOMPARE(selections.count(), 1);
        QCOMPARE(managerCombo.currentIndex(), int(withGone.size()) - 1);
        QCOMPARE(controller.currentAdapterName(), QStringLiteral("gone0"));
        QCOMPARE(controller.adapterIpText(), QStringLiteral("0.0.0.0"));
        QVERIFY(controller.adapterChosenByUser());
    }

    void saveAndCloseOnlyHides()
    {
        window->getFPSpinbox()->setValue(20);
        window->getChannelModeCbox()->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>("btn_SaveAndClose"), Qt::LeftButton);
        // Hidden but not destroyed: the same window is shown again and still has its values.
        QVERIFY(!window->isVisible());
        window->show();
        QCOMPARE(window->getFPSpinbox()->value(), 20);
        QCOMPARE(core->targetFPS.load(), 20);
        QCOMPARE(core->artnetChannelMode.load(), 1);
        window->close(); // the title bar's close keeps the values as well
        QCOMPARE(core->targetFPS.load(), 20);
    }
};

QTEST_MAIN(TestGuiArtNetAdaptorWindow)
#include "test_gui_artnetadaptorwindow.moc"
