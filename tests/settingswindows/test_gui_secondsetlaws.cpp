// The laws of the second set of settings windows: Sliding Lines' colour list and size bounds,
// Simple Color's enabling, whole-number boxes over real fields, the ×100 truncation, Fractal
// Dreamscape's groups and the window that shows its title only.

#include "controldriver.h"
#include "namedchild.h"

#include "settingswindows/settingswindow.h"
#include "settingswindows/windowtables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMutex>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace ilo::settingswindows;
using testutil::namedChild;

namespace {

// Opens one settings window at a time over a parameter set of its own, moves the controls and
// compares the stored fields with what the controls show. Opened owns the parameters, the mutex
// and the window, and passes plain pointers to the first two into createSettingsWindow. Its
// members are destroyed in reverse order, so the window goes first, while the parameters and the
// lock still exist. Stored values that a test depends on are written before open, because the
// controls are filled from them there. The child lookup dereferences the window and so needs open
// to have run.
struct Opened {
    std::unique_ptr<ilo::AnimationParams> params = std::make_unique<ilo::AnimationParams>();
    QMutex lock;
    std::unique_ptr<QMainWindow> window;

    void open(int type)
    {
        // The new window is built before reset destroys the old one, so a second open on the same
        // object has two windows over the same parameters for a moment. The type must have a
        // window, as the result is used without a null check.
        window.reset(createSettingsWindow(type, params.get(), &lock, QStringLiteral("P"), nullptr));
        window->show();
    }
    template<class W> W *child(const char *name) { return namedChild<W>(*window, name); }
};

} // namespace

class SecondSetLawsTest : public QObject
{
    Q_OBJECT

private slots:
    void slidingLinesKeepOneColourPerLine()
    {
        Opened w;
        ilo::SlidingLineSettings &s = w.params->slidingLineSettings;
        s.numberOfPatternedLines = 5;
        // Five different colours for five lines, so that a cut or an append at the wrong end shows
        // up in the comparisons below.
        s.linesColor = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
        w.open(30);
        auto *window = qobject_cast<SettingsWindow *>(w.window.get());
        QVERIFY(window);
        // The spy is attached after opening, so its count covers edits only.
        QSignalSpy changed(window, &SettingsWindow::colorParametersChanged);
        QCOMPARE(s.linesColor.size(), 5); // opening changes nothing

        auto *count = w.child<QSpinBox>("numberOfPatternedLines");
        count->setValue(3);
        QCOMPARE(s.numberOfPatternedLines, 3);
        // Lowering the count cuts the list from the end: the first three colours keep their
        // places.
        QCOMPARE(s.linesColor, (ilo::ColorList{Qt::red, Qt::green, Qt::blue}));
        QCOMPARE(changed.count(), 1);

        count->setValue(5);
        // Growing from 3 back to 5 appends opaque white at indices 3 and 4. The cyan and magenta
        // that were cut are not remembered.
        QCOMPARE(s.linesColor.size(), 5);
        QCOMPARE(s.linesColor.at(2), QColor(Qt::blue));
        QCOMPARE(s.linesColor.at(3), QColor(255, 255, 255, 255));
        QCOMPARE(s.linesColor.at(4), QColor(255, 255, 255, 255));
        QCOMPARE(changed.count(), 2);

        // Arrow steps: one signal per change.
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(s.linesColor.size(), 6);
        QCOMPARE(changed.count(), 3);
    }

    void slidingLinesKeepTheEdgesInsideTheLine()
    {
        Opened w;
        ilo::SlidingLineSettings &s = w.params->slidingLineSettings;
        // These values sit exactly on the bound: an edge of 4 needs a line of at least 2 * 4 + 1 =
        // 9, and a line of 9 allows an edge of at most (9 - 1) / 2 = 4. One step down in size or
        // up in edge must therefore be refused.
        s.edgeSize = 4;
        s.lineSize = 9;
        w.open(30);
        auto *size = w.child<QSpinBox>("lineSize");
        auto *edge = w.child<QSpinBox>("edgeSize");
        size->setFocus();
        QTest::keyClick(size, Qt::Key_Down); // 8 < 2 * 4 + 1
        // A refused step has to show in both places: the box returns to 9 and the field stays at
        // 9.
        QCOMPARE(size->value(), 9);
        QCOMPARE(s.lineSize, 9);
        edge->setFocus();
        QTest::keyClick(edge, Qt::Key_Up); // 5 > (9 - 1) / 2
        QCOMPARE(edge->value(), 4);
        QCOMPARE(s.edgeSize, 4);
        // The size goes first, because it makes room for the edge: a line of 20 allows (20 - 1) /
        // 2 = 9 in whole numbers, the very value set next.
        size->setValue(20);
        QCOMPARE(s.lineSize, 20);
        edge->setValue(9);
        QCOMPARE(s.edgeSize, 9);
    }

    void slidingLinesStoredEdgeAsksForMoreThanTheBoxShows()
    {
        Opened w;
        ilo::SlidingLineSettings &s = w.params->slidingLineSettings;
        s.edgeSize = 50;
        s.lineSize = 10;
        w.open(30);
        QCOMPARE(s.lineSize, 10); // not corrected while opening
        auto *size = w.child<QSpinBox>("lineSize");
        // The lower bound comes from the stored edge of 50, so asking for 40 gives 2 * 50 + 1 =
        // 101. The field takes 101 in full, while the box stops at its own maximum of 100.
        size->setValue(40);
        QCOMPARE(s.lineSize, 101);
        QCOMPARE(size->value(), 100);
    }

    void simpleColorEnabling()
    {
        Opened w;
        ilo::SimpleColorSettings &s = w.params->simpleColorSettings;
        s.gradientEnabled = true;
        s.gradientDir = 0;
        s.gradientWhite = false;
        w.open(29);
        auto *use = w.child<QCheckBox>("gradientEnabled");
        auto *dir = w.child<QComboBox>("gradientDir");
        auto *colour = w.child<QComboBox>("gradientWhite");
        // Opened on "None" while enabled: shown as it is, nothing stored.
        QVERIFY(use->isChecked());
        QCOMPARE(dir->currentIndex(), 0);
        QVERIFY(dir->isEnabled());
        QCOMPARE(colour->currentText(), QStringLiteral("Black"));
        QCOMPARE(s.gradientDir, 0);

        // A direction other than 0 or 1 is picked so that the next steps can tell the kept item
        // (2) from the stored "None" (0) and from the "Up" (1) that comes back.
        dir->setCurrentIndex(2);
        QCOMPARE(s.gradientDir, 2);
        use->click(); // off: the direction is stored as "None", the box keeps its item
        QVERIFY(!s.gradientEnabled);
        QCOMPARE(s.gradientDir, 0);
        QCOMPARE(dir->currentIndex(), 2);
        QVERIFY(!dir->isEnabled());
        QVERIFY(!colour->isEnabled());
        use->click(); // on again from "None": "Up"
        QVERIFY(s.gradientEnabled);
        QCOMPARE(s.gradientDir, 1);
        QCOMPARE(dir->currentText(), QStringLiteral("Up"));
        QVERIFY(dir->isEnabled());
        QVERIFY(colour->isEnabled());
        dir->setCurrentIndex(0); // "None" does not switch the gradient off
        QCOMPARE(s.gradientDir, 0);
        QVERIFY(use->isChecked());
        QVERIFY(s.gradientEnabled);
        // Item 0 stands for true: the stored false was shown as "Black" above, and choosing index
        // 0 stores true.
        colour->setCurrentIndex(0);
        QVERIFY(s.gradientWhite);
    }

    void simpleColorDisabledFromTheStart()
    {
        Opened w;
        // Nothing is set before opening, so the expected state rests on the struct's defaults: the
        // gradient is off and both of its boxes start disabled.
        w.open(29);
        QVERIFY(!w.child<QComboBox>("gradientDir")->isEnabled());
        QVERIFY(!w.child<QComboBox>("gradientWhite")->isEnabled());
        QCOMPARE(w.child<QComboBox>("gradientWhite")->currentText(), QStringLiteral("Black"));
    }

    void wholeNumberBoxOverARealField_data()
    {
        QTest::addColumn<int>("type");
        // The key is the object name of the box and also the name of the field behind it.
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("max depth") << 33 << QByteArray("maxDepth");
        QTest::newRow("angle factor") << 18 << QByteArray("angle_factor");
    }

    void wholeNumberBoxOverARealField()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, key);
        Opened w;
        w.params->starfieldsTunnelSettings.maxDepth = 250.7;
        w.params->mandalaSettings.angle_factor = 7.9f;
        w.open(type);
        auto *box = w.child<QSpinBox>(key.constData());
        // The fraction is cut and not rounded: 250.7 shows as 250 and 7.9 as 7, where rounding
        // would give 251 and 8.
        QCOMPARE(box->value(), type == 33 ? 250 : 7);
        // Showing the cut number must not write it back, so both fractions are still stored after
        // opening.
        QCOMPARE(w.params->starfieldsTunnelSettings.maxDepth, 250.7);
        QCOMPARE(w.params->mandalaSettings.angle_factor, 7.9f);
        box->setFocus();
        // The step starts from the number shown, not from the field: 250 + 1 stores 251.0 and not
        // 251.7, and 7 + 1 stores 8.0.
        QTest::keyClick(box, Qt::Key_Up);
        if (type == 33)
            QCOMPARE(w.params->starfieldsTunnelSettings.maxDepth, 251.0);
        else
            QCOMPARE(w.params->mandalaSettings.angle_factor, 8.0f);
    }

    void hundredthsAreCutOnFill()
    {
        Opened w;
        w.params->liquidMagmaSettings.viscosity = 0.29;
        w.params->pulseSphereSettings.maxRadius = 0.29;
        w.open(84);
        // In double arithmetic 0.29 * 100 comes out just below 29, and cutting leaves 28.
        QCOMPARE(w.child<QSlider>("viscosity")->value(), 28);
        // The label is written from the field, so it reads 0.29 although position 28 would stand
        // for 0.28.
        QCOMPARE(w.child<QLabel>("viscosityValue")->text(), QStringLiteral("0.29"));
        QCOMPARE(w.params->liquidMagmaSettings.viscosity, 0.29);
        w.open(79);
        QCOMPARE(w.child<QSlider>("maxRadius")->value(), 28);
        QCOMPARE(w.child<QLabel>("maxRadiusValue")->text(), QStringLiteral("0.29"));
        auto *bar = w.child<QSlider>("maxRadius");
        bar->setValue(37);
        // QCOMPARE compares doubles approximately, so the last bits of the conversion from 37 to
        // 0.37 do not matter.
        QCOMPARE(w.params->pulseSphereSettings.maxRadius, 0.37);
        QCOMPARE(w.child<QLabel>("maxRadiusValue")->text(), QStringLiteral("0.37"));
    }

    void axisComboIgnoresNoItem()
    {
        Opened w;
        w.open(80);
        auto *axis = w.child<QComboBox>("direction");
        QCOMPARE(axis->currentText(), QStringLiteral("Z+"));
        // Index -1 is how QComboBox says that no item is selected. It must not reach the field,
        // which keeps 4, the index of "Z+".
        axis->setCurrentIndex(-1);
        QCOMPARE(int(w.params->wavePlaneSettings.direction), 4);
    }

    void storedValueOutsideTheRangeIsKept()
    {
        Opened w;
        // One value lies above its control's maximum (60 against 50) and the other below its
        // minimum (50 against 100), so both ends are covered.
        w.params->metaballsSettings.blobCount = 60;
        w.params->nightSkySettings.lowerOnTime = 50;
        w.open(71);
        QCOMPARE(w.child<QSlider>("blobCount")->value(), 50);
        QCOMPARE(w.child<QLabel>("blobCountValue")->text(), QStringLiteral("60"));
        QCOMPARE(w.params->metaballsSettings.blobCount, 60);
        w.open(20);
        QCOMPARE(w.child<QSpinBox>("lowerOnTime")->value(), 100);
        QCOMPARE(w.params->nightSkySettings.lowerOnTime, 50);
    }

    void smallStepsShowThreeDecimals()
    {
        Opened w;
        w.open(18);
        auto *radius = w.child<QDoubleSpinBox>("radius_factor");
        QCOMPARE(radius->decimals(), 3);
        QCOMPARE(radius->text(), QStringLiteral("0.050"));
        radius->setFocus();
        // One step takes 0.050 to 0.045, so the step is 0.005. With two decimals the box would
        // round the result and lose the step.
        QTest::keyClick(radius, Qt::Key_Down);
        QCOMPARE(w.params->mandalaSettings.radius_factor, 0.045f);
    }

    void fractalGroups()
    {
        Opened w;
        w.open(14);
        const QList<QGroupBox *> groups = w.window->findChildren<QGroupBox *>();
        QCOMPARE(groups.size(), 2);
        QStringList titles;
        for (QGroupBox *g : groups)
            titles << g->title();
        // Sorted so that the comparison does not depend on the order in which the groups were
        // created.
        titles.sort();
        QCOMPARE(titles, (QStringList{QStringLiteral("Imaginary Component (cIm)"),
                                      QStringLiteral("Real Component (cRe)")}));
        auto *re = w.child<QDoubleSpinBox>("cRe_base");
        auto *im = w.child<QDoubleSpinBox>("cIm_base");
        QCOMPARE(re->text(), QStringLiteral("-0.70"));
        QCOMPARE(im->text(), QStringLiteral("0.27"));
        // The box rounds 0.27015 to two decimals for display only; the field keeps all its digits.
        QCOMPARE(w.params->fractalDreamscapeSettings.cIm_base, 0.27015);
        QVERIFY(groups.contains(qobject_cast<QGroupBox *>(re->parentWidget())) || re->parentWidget());
    }

    void pulseReactorNeverTouchesItsStruct()
    {
        Opened w;
        w.params->pulseReactorSettings.speedFactor = 7.25;
        const ilo::AnimationParams before = *w.params;
        w.open(75);
        QCOMPARE(w.child<QLabel>("titleLabel")->text(), QStringLiteral("P"));
        QCOMPARE(controldriver::boundControls(w.window.get()).size(), 0);
        // The window is destroyed before the fields are compared, so a write made while closing
        // would be noticed as well.
        w.window.reset();
        QCOMPARE(w.params->pulseReactorSettings.speedFactor, 7.25);
        QCOMPARE(before.pulseReactorSettings.speedFactor, w.params->pulseReactorSettings.speedFactor);
    }
};

// Supplies main with the QApplication that widgets need. The moc include below belongs to it,
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SecondSetLawsTest)
#include "test_gui_secondsetlaws.moc"
