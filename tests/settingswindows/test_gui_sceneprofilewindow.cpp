// The colour panel of a scene side and its colour disc, driven the way a user does: the form as
// built, targets replaced (empty, three), typing a channel, pressing inside and outside the disc,
// the colour spaces, the random pick and the saved swatches with the question before clearing.

#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "settingswindows/panels/colorpalettelabel.h"
#include "settingswindows/panels/sceneprofilewindow.h"
#include "ui_sceneprofilewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QEvent>

#include <memory>

using ilo::settingswindows::ColorTarget;
using ilo::settingswindows::colorTargetAt;

namespace {

// Returns an invalid colour when the preview has no pixmap, which equals none of the valid colours
// the tests expect, so a missing preview fails the comparison.
QColor previewColor(const SceneProfileWindow &panel)
{
    const QPixmap pixmap = panel.form()->lbl_PrevColor->pixmap();
    if (pixmap.isNull())
        return {};
    // The middle pixel is read so that a border or a blended edge cannot affect the result.
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

// Reads the three spin boxes, not the target, so comparing it with a target's colour shows whether
// panel and target agree.
QList<int> channels(const SceneProfileWindow &panel)
{
    return {panel.form()->sbox_RedCh->value(), panel.form()->sbox_GreenCh->value(),
            panel.form()->sbox_BlueCh->value()};
}

// Types a value into a channel box as a user does: select all, type, press Return.
void typeInto(QSpinBox *box, int value)
{
    // Selecting the old value first makes the digits replace it; otherwise 128 would be typed into
    // the existing 255. Return then ends the edit, so the value is committed even if the box does
    // not report each key.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// The tests hand the panel pointers to local QColor objects through colorTargetAt and then look at
// those objects to see what the panel wrote. updateTargetColors also makes the panel show the
// chosen target's colour, so a test that changes a colour directly calls it again. Each panel is
// shown and waited for first, so that mouse and key events meet a laid-out, exposed window.
class SceneProfileWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt()
    {
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        Ui::SceneProfileWindow *ui = panel.form();
        QCOMPARE(panel.objectName(), QStringLiteral("SceneProfileWindow"));
        // Index 2 is the starting colour space, which is why colourSpaces_data has no row for it.
        QCOMPARE(ui->cbox_protocol->currentIndex(), 2);
        QCOMPARE(ui->cbox_protocol->currentText(), QStringLiteral("HSV"));
        QCOMPARE(ui->cbox_protocol->count(), 8);
        QCOMPARE(ui->cbox_TargetColor->count(), 0);
        QCOMPARE(ui->cbox_TargetColor->currentIndex(), -1);
        // White is the state before the first updateTargetColors call; after a call with empty
        // lists the boxes show 0, as emptyTargetsWriteNothing checks.
        QCOMPARE(channels(panel), (QList<int>{255, 255, 255}));
        QVERIFY(ui->btn_RemoveAllColors->text().contains(QLatin1Char('\n')));
        QCOMPARE(ui->btn_SaveColor->text(), QStringLiteral("+"));
        QCOMPARE(ui->btn_RemoveColor->text(), QStringLiteral("-"));
        QVERIFY(!ui->btn_RandomColor->icon().isNull());
        QCOMPARE(ui->sbox_RedCh->width(), 51);
        // The press positions in the other tests are in the disc's own coordinates and rely on
        // this size of 130 by 130.
        QCOMPARE(panel.colorDisc()->geometry(), QRect(5, 5, 130, 130));
        QCOMPARE(panel.colorDisc()->paletteType(), ColorPaletteLabel::HSV);
        // The cast needs the palette values to run without gaps from 0 to kPaletteCount - 1. A
        // null image means that a palette's picture is missing or cannot be decoded.
        for (int i = 0; i < ColorPaletteLabel::kPaletteCount; ++i)
            QVERIFY(!QImage(ColorPaletteLabel::imagePath(ColorPaletteLabel::PaletteType(i)))
                         .isNull());
    }

    // With no targets every editing path writes nothing; black is shown.
    void emptyTargetsWriteNothing()
    {
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QColor untouched(10, 20, 30);
        // The target is given and then taken away again. If the panel kept the old pointer, one of
        // the edits below would change untouched.
        panel.updateTargetColors({QStringLiteral("A")}, {colorTargetAt(&untouched)});
        panel.updateTargetColors({}, {});
        QCOMPARE(panel.form()->cbox_TargetColor->count(), 0);
        QCOMPARE(channels(panel), (QList<int>{0, 0, 0}));
        QCOMPARE(previewColor(panel), QColor(0, 0, 0));
        // From here on each way to edit is tried once: the disc, a channel box, the save button
        // and the random pick.
        QTest::mouseClick(panel.colorDisc(), Qt::LeftButton, {}, QPoint(64, 64));
        typeInto(panel.form()->sbox_GreenCh, 128);
        QTest::mouseClick(panel.form()->btn_SaveColor, Qt::LeftButton);
        QTest::mouseClick(panel.form()->btn_RandomColor, Qt::LeftButton);
        QCOMPARE(untouched, QColor(10, 20, 30));
        // Saving with no target must not add a swatch either, not even the black that is being
        // shown.
        QVERIFY(panel.savedColors().isEmpty());
        QCOMPARE(panel.form()->cbox_SavedColors->count(), 0);
    }

    // Three targets: the first is chosen and shown, nothing is written; choosing another shows
    // its colour; typing writes an opaque colour into the chosen one only.
    void threeTargetsAndTyping()
    {
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Only b is translucent. Its alpha of 100 tells showing, which must keep it, from typing,
        // which must set it to 255.
        QColor a(200, 10, 20), b(1, 2, 3, 100), c(7, 8, 9);
        // The three targets share one QMutex, which is not recursive: code that locked a second
        // target while still holding the first would hang here.
        QMutex lock;
        panel.updateTargetColors({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                 {colorTargetAt(&a, &lock), colorTargetAt(&b, &lock),
                                  colorTargetAt(&c, &lock)});
        QCOMPARE(panel.form()->cbox_TargetColor->count(), 3);
        QCOMPARE(panel.form()->cbox_TargetColor->currentIndex(), 0);
        QCOMPARE(channels(panel), (QList<int>{200, 10, 20}));
        QCOMPARE(previewColor(panel), a);
        QCOMPARE(a, QColor(200, 10, 20));

        panel.form()->cbox_TargetColor->setCurrentIndex(1);
        QCOMPARE(panel.currentTargetIndex(), 1);
        QCOMPARE(channels(panel), (QList<int>{1, 2, 3}));
        QCOMPARE(b, QColor(1, 2, 3, 100)); // showing writes nothing
        // Only green is typed; red 1 and blue 3 stay as they were, so (1, 2, 3, 100) becomes (1,
        // 128, 3, 255).
        typeInto(panel.form()->sbox_GreenCh, 128);
        QCOMPARE(b, QColor(1, 128, 3, 255));
        QCOMPARE(previewColor(panel), QColor(1, 128, 3));
        QCOMPARE(a, QColor(200, 10, 20));
        QCOMPARE(c, QColor(7, 8, 9));
    }

    // A press inside the disc stores the colour under it; a press beyond the rim stores black;
    // a right press does nothing.
    void pressesOnTheDisc()
    {
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QColor target(1, 2, 3);
        panel.updateTargetColors({QStringLiteral("T")}, {colorTargetAt(&target)});
        ColorPaletteLabel *disc = panel.colorDisc();
        // The expected colours are read from the same picture the disc uses, with widget positions
        // taken directly as pixel positions. This holds only while the picture is drawn unscaled
        // from the widget's corner.
        const QImage picture(ColorPaletteLabel::imagePath(ColorPaletteLabel::HSV));
        // This point is (-24, 6) away from (64, 64), about 25 pixels, so it is far from the rim.
        const QPoint inside(40, 70);
        QTest::mouseClick(disc, Qt::LeftButton, {}, inside);
        // QColor's comparison also looks at the colour model, so the picture's colour is brought
        // to RGB first.
        QCOMPARE(target, picture.pixelColor(inside).toRgb());
        // A press beyond the rim stores black, so a colour other than black shows that this press
        // counted as inside.
        QVERIFY(target != QColor(0, 0, 0));
        QVERIFY(disc->markerShown());
        QCOMPARE(disc->markerPosition(), inside);
        QCOMPARE(channels(panel),
                 (QList<int>{target.red(), target.green(), target.blue()}));

        // (120, 120) lies in the widget but 79 pixels from (64, 64).
        QTest::mouseClick(disc, Qt::LeftButton, {}, QPoint(120, 120));
        QCOMPARE(target, QColor(0, 0, 0));

        // The black from the last press is replaced directly, so the target is handed over again
        // to bring the panel in step before the right press.
        target = QColor(5, 6, 7);
        panel.updateTargetColors({QStringLiteral("T")}, {colorTargetAt(&target)});
        QTest::mouseClick(disc, Qt::RightButton, {}, inside);
        QCOMPARE(target, QColor(5, 6, 7));

        // Dragging picks along the way.
        QTest::mousePress(disc, Qt::LeftButton, {}, QPoint(64, 64));
        // The event is built by hand so that it carries the held left button. A move changes no
        // button, hence NoButton first and LeftButton in the set of pressed ones. sendEvent
        // delivers it at once, so the target can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 64), disc->mapToGlobal(QPointF(30, 64)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(disc, &move);
        QCOMPARE(target, picture.pixelColor(QPoint(30, 64)).toRgb());
        QTest::mouseRelease(disc, Qt::LeftButton, {}, QPoint(30, 64));
    }

    void colourSpaces_data()
    {
        // The position in the combo box and the palette value are separate columns, so the order
        // of one does not have to match the order of the other.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("palette");
        QTest::newRow("CMY") << 0 << int(ColorPaletteLabel::CMY);
        QTest::newRow("HSL") << 1 << int(ColorPaletteLabel::HSL);
        QTest::newRow("LAB") << 3 << int(ColorPaletteLabel::LAB);
        QTest::newRow("RGB") << 4 << int(ColorPaletteLabel::RGB);
        QTest::newRow("YCbCr") << 5 << int(ColorPaletteLabel::YCbCr);
        QTest::newRow("YUV") << 6 << int(ColorPaletteLabel::YUV);
        QTest::newRow("XYZ") << 7 << int(ColorPaletteLabel::XYZ);
    }
    void colourSpaces()
    {
        QFETCH(int, index);
        QFETCH(int, palette);
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.form()->cbox_protocol->setCurrentIndex(index);
        QCOMPARE(int(panel.colorDisc()->paletteType()), palette);
        // What the disc shows is that space's picture.
        const QImage shown = panel.colorDisc()->grab().toImage();
        // The pixel (30, 64) is 34 away from (64, 64), well clear of the rim, where the picture
        // blends with the background.
        const QImage picture(ColorPaletteLabel::imagePath(ColorPaletteLabel::PaletteType(palette)));
        QCOMPARE(shown.pixelColor(30, 64).toRgb(), picture.pixelColor(30, 64).toRgb());
        // Going back to HSV shows that the switch works in both directions, and without any target
        // set.
        panel.form()->cbox_protocol->setCurrentIndex(2);
        QCOMPARE(panel.colorDisc()->paletteType(), ColorPaletteLabel::HSV);
    }

    void randomPickLandsOnTheDisc()
    {
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The pick is random, so many draws are checked. A shift below 1 on both axes moves a
        // point by less than the square root of 2, so the limit is about 66.4 from (65, 65).
        for (int i = 0; i < 200; ++i) {
            const QPoint p = panel.getRandomColorPoint();
            // Truncation to whole pixels moves a point by less than one pixel on each axis.
            QVERIFY(std::hypot(p.x() - 65, p.y() - 65) < 65.0 + std::sqrt(2.0));
        }
        QColor target(1, 2, 3);
        panel.updateTargetColors({QStringLiteral("T")}, {colorTargetAt(&target)});
        QTest::mouseClick(panel.form()->btn_RandomColor, Qt::LeftButton);
        QVERIFY(panel.colorDisc()->markerShown());
        const QPoint p = panel.colorDisc()->markerPosition();
        // The draw is centred on (65, 65) but the rim is measured from (64, 64), so a drawn point
        // can lie beyond it. For example (125, 89) is 64.6 from the first centre and 65.9 from the
        // second, and must store black.
        const bool beyond = std::hypot(p.x() - 64, p.y() - 64) > 65.0;
        const QImage picture(ColorPaletteLabel::imagePath(ColorPaletteLabel::HSV));
        // Beyond the rim black; inside the colour under the marker (the antialiased rim pixels
        // blend with the panel's background and are left out).
        if (beyond)
            QCOMPARE(target, QColor(0, 0, 0));
        else if (picture.pixelColor(p).alpha() == 255)
            QCOMPARE(target, picture.pixelColor(p).toRgb());
        // This also covers a half-transparent rim pixel, for which neither comparison above runs:
        // something must still have been written.
        QVERIFY(target != QColor(1, 2, 3));
    }

    void savedSwatches()
    {
        ilo::ScopedDialogSeam scoped(std::make_unique<ilo::ScriptedDialogSeam>());
        // The cast is unchecked and is valid only because the line above has just installed a
        // ScriptedDialogSeam as the current seam.
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        SceneProfileWindow panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QColor target(255, 0, 0);
        panel.updateTargetColors({QStringLiteral("T")}, {colorTargetAt(&target)});
        QTest::mouseClick(panel.form()->btn_SaveColor, Qt::LeftButton);
        // The colour is changed directly, so the target is handed over again; the panel has to
        // show blue before "+" saves it.
        target = QColor(0, 0, 255);
        panel.updateTargetColors({QStringLiteral("T")}, {colorTargetAt(&target)});
        QTest::mouseClick(panel.form()->btn_SaveColor, Qt::LeftButton);
        QComboBox *saved = panel.form()->cbox_SavedColors;
        QCOMPARE(saved->count(), 2);
        QCOMPARE(saved->iconSize(), QSize(80, 20));
        QCOMPARE(panel.savedColors(), (QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 255)}));
        // The swatch is 80 by 20: its middle (40, 10) has the saved colour and its corner (0, 0)
        // is black, so the colour does not reach the edge.
        const QImage swatch = saved->itemIcon(1).pixmap(80, 20).toImage();
        QCOMPARE(swatch.pixelColor(40, 10).toRgb(), QColor(0, 0, 255));
        QCOMPARE(swatch.pixelColor(0, 0).toRgb(), QColor(0, 0, 0));

        // "-" removes the swatch chosen in the box, here red at index 0. The box and savedColors()
        // must both lose the same entry, leaving blue.
        saved->setCurrentIndex(0);
        QTest::mouseClick(panel.form()->btn_RemoveColor, Qt::LeftButton);
        QCOMPARE(saved->count(), 1);
        QCOMPARE(panel.savedColors(), (QList<QColor>{QColor(0, 0, 255)}));

        // The answer is queued before the click, because the panel asks its question while it
        // handles the click.
        seam.messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(panel.form()->btn_RemoveAllColors, Qt::LeftButton);
        QCOMPARE(seam.messages().size(), 1);
        const ilo::DialogSeam::Message asked = seam.messages().at(0);
        QCOMPARE(asked.title, QStringLiteral("Confirm"));
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete all colors?"));
        // With No as the default button, simply confirming the question keeps the colours.
        QCOMPARE(asked.defaultButton, ilo::DialogSeam::No);
        QVERIFY(asked.buttons.testFlag(ilo::DialogSeam::Yes));
        QCOMPARE(asked.parent, &panel);
        QCOMPARE(saved->count(), 1);

        // The earlier No is not remembered: a new click asks again, and only Yes empties both the
        // box and the list.
        seam.messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(panel.form()->btn_RemoveAllColors, Qt::LeftButton);
        QCOMPARE(saved->count(), 0);
        QVERIFY(panel.savedColors().isEmpty());
        // Nothing left to remove: "-" does nothing.
        QTest::mouseClick(panel.form()->btn_RemoveColor, Qt::LeftButton);
        QCOMPARE(saved->count(), 0);
    }
};

// The class is defined in this source file, so its moc output has to be included below it.
QTEST_MAIN(SceneProfileWindowTest)
#include "test_gui_sceneprofilewindow.moc"
