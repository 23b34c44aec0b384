// Which OpenGL renderers the monitor treats as software rasterisers (and so draws through Qt's
// raster engine instead).

#include "playlisteditor/monitorviewport.h"

#include <QTest>

// Data rows pair a renderer name with the expected verdict, and one slot passes each name to
// isSoftwareRenderer and compares. A second slot sets the viewport rule through free functions and
// reads the effect back, so the rule outlives each call and every step replaces the one before.
class TestMonitorViewport : public QObject
{
    Q_OBJECT

private slots:
    void softwareRenderers_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("classic swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("SwiftShader")
            << QByteArray("Google SwiftShader (ANGLE, Vulkan 1.3)") << true;
        QTest::newRow("Windows without a driver") << QByteArray("GDI Generic") << true;
        QTest::newRow("Windows basic display")
            << QByteArray("Microsoft Basic Render Driver") << true;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        // The name contains "LLVM" although the row expects hardware, so matching on that word
        // alone would misjudge this card.
        QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15)")
                             << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1660/PCIe/SSE2") << false;
        // With no renderer name at all the answer must be false, not software.
        QTest::newRow("none") << QByteArray() << false;
    }
    void softwareRenderers()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(ilo::monitor::isSoftwareRenderer(renderer), software);
    }

    void aChosenRouteHoldsOverTheRenderer()
    {
        using ilo::monitor::Viewport;
        ilo::monitor::setViewportRule(Viewport::OpenGL);
        QVERIFY(ilo::monitor::usesOpenGL());
        ilo::monitor::setViewportRule(Viewport::Raster);
        QVERIFY(!ilo::monitor::usesOpenGL());
        // Automatic comes last, so no forced route stays set. Only the stored rule is compared
        // here, not what usesOpenGL answers under it.
        ilo::monitor::setViewportRule(Viewport::Automatic);
        QCOMPARE(ilo::monitor::viewportRule(), Viewport::Automatic);
    }
};

QTEST_GUILESS_MAIN(TestMonitorViewport)
#include "test_monitorviewport.moc"
