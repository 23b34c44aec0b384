// The timeline's widgets on their own: ruler ticks and scrubbing, the header's add-layer row,
// the effect palette's columns, and the block item's data, menu and edge zones.

#include "playlisteditor/clockglyphs.h"
#include "playlisteditor/effectpanel.h"
#include "playlisteditor/laidouttexts.h"
#include "playlisteditor/timelineblockitem.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelinelines.h"
#include "playlisteditor/timelineview.h"

#include "engine/playlist/blockeffects.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <QTextLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// A timeline view of `scene` showing it from x = `from` on (as its scroll bar would), laid out as a
// shown view is but never on a screen, repainting only `part` of its viewport: the picture of the
// viewport, black where it was not repainted.
QImage repaintedPart(QGraphicsScene &scene, int from, const QSize &size, const QRegion &part)
{
    // The view is local and dies before the caller's scene does. The scene stays the caller's,
    // since setScene() does not take ownership.
    TimelineView view;
    view.setScene(&scene);
    // Scroll bars or a frame would take room from the viewport. Without them it is exactly `size`,
    // and scene x = `from` falls on viewport x = 0.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size);
    // The scene rectangle is as large as the view, so there is nothing left to scroll and `from`
    // alone decides what is seen.
    view.setSceneRect(from, 0, size.width(), size.height());
    // This has to be set before show(), which then lays the view out without putting a window on
    // the screen.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QImage picture(view.viewport()->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    // render() puts the region's top left at the offset: so the region lands where it is shown.
    view.viewport()->render(&picture, part.boundingRect().topLeft(), part);
    return picture;
}

// Sends the event directly, so the widget has handled it by the time this returns and the caller
// can check the result at once.
void press(QWidget *w, const QPoint &pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(pos), w->mapToGlobal(QPointF(pos)),
                      Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(w, &event);
}

void release(QWidget *w, const QPoint &pos)
{
    // The button that changed is the left one, but the buttons still held are none, as in a real
    // release.
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(pos), w->mapToGlobal(QPointF(pos)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Puts every text of the timeline's block in another "language".
class BracketedLanguage : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty, and installing an empty one does not
    // tell the program of a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here", so Qt falls back to the source text and the
        // texts of all other classes stay as they are.
        if (qstrcmp(context, "TimelineBlockItem") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
};

} // namespace

// The program's bold sans font, from the program's own files.
bool loadProgramFont()
{
    // The static makes the font load once per run, however many tests ask for it, and a failure is
    // remembered as well. addApplicationFont() gives -1 on failure and needs the application
    // object to exist.
    static const bool loaded =
        QFontDatabase::addApplicationFont(
            QStringLiteral(ILO_SOURCE_DIR "/resources/fonts/LiberationSans-Bold.ttf"))
        >= 0;
    return loaded;
}

// The drawing tests take a reference from Qt itself (a plain item, a QPainter call or a text
// layout) or from a whole repaint, and ask for the same pixels, bounds or glyphs. So a custom item
// may be faster than Qt's, but must not look different. The widget and block tests set values
// directly or send made-up events, then read the state back or count signals with QSignalSpy. Each
// test builds its own widgets and scenes, so none depends on what another left behind.
class TestTimelineWidgets : public QObject
{
    Q_OBJECT

private slots:
    // A layer separator is drawn only where a repaint exposes it, and its dots stay where they
    // are in the scene: the part a repaint gives is what a whole repaint gives there, and its
    // dots are those of the plain line at the scene's start, wherever the view is scrolled (Qt's
    // own clipped line restarts its dots at the view's edge, which after a scroll that moves the
    // pixels already shown leaves a seam).
    void trackLineKeepsItsDotsInTheScene_data()
    {
        // The dots repeat every 3 px, so scroll positions 1200, 1201 and 1202 cover each phase a
        // repaint can begin in.
        QTest::addColumn<int>("scrolled");
        QTest::addColumn<QRect>("exposed");
        QTest::newRow("the line's start") << 0 << QRect(0, 0, 300, 20);
        QTest::newRow("scrolled to a dot") << 1200 << QRect(0, 0, 300, 20);
        QTest::newRow("one pixel on") << 1201 << QRect(0, 0, 300, 20);
        QTest::newRow("two pixels on") << 1202 << QRect(0, 0, 300, 20);
        QTest::newRow("a strip inside") << 2001 << QRect(77, 0, 13, 20);
        // The strip starts at scene x = 15001 + 151 = 15152, which is 2 past a multiple of 3, and
        // so holds one dot that is not at its edge.
        QTest::newRow("a strip three pixels wide") << 15001 << QRect(151, 0, 3, 20);
        // 15001 + 152 = 15153 is a multiple of 3, so the single pixel of this strip is a dot and
        // must be lit.
        QTest::newRow("a pixel wide strip on a dot") << 15001 << QRect(152, 0, 1, 20);
        // The view shows 29800 to 30100 and the line ends at 30000, so only the first 200 pixels
        // are compared with the dots.
        QTest::newRow("past the line's end") << 29800 << QRect(0, 0, 300, 20);
    }
    void trackLineKeepsItsDotsInTheScene()
    {
        QFETCH(int, scrolled);
        QFETCH(QRect, exposed);
        const QLineF line(0, 10, 30000, 10);
        const QPen dotted(QColor(160, 160, 160), 1, Qt::DotLine);
        // The scene owns the item and deletes it on return, so every call needs a new one. The
        // picture is cropped to `part`, which makes its x = 0 the left edge of the exposed part.
        auto draw = [&](QGraphicsItem *item, int from, const QRect &part) {
            QGraphicsScene scene(0, 0, 30000, 20);
            scene.addItem(item);
            return repaintedPart(scene, from, QSize(300, 20), part).copy(part);
        };
        auto *plain = new QGraphicsLineItem(line);
        plain->setPen(dotted);
        // The plain line at scroll 0 is the reference for where the dots belong.
        const QImage start = draw(plain, 0, QRect(0, 0, 300, 20));
        const QImage part = draw(new TimelineTrackLine(line, dotted), scrolled, exposed);
        // The strip repainted alone must equal the same strip cut out of a full repaint. Otherwise
        // a partial repaint would leave a visible seam.
        QCOMPARE(part, draw(new TimelineTrackLine(line, dotted), scrolled, QRect(0, 0, 300, 20))
                           .copy(exposed));
        const int period = 3;
        bool lit = false;
        for (int x = 0; x < exposed.width(); ++x) {
            const int sceneX = scrolled + exposed.left() + x;
            if (sceneX >= 30000) // the end pixel is Qt's to round
                break;
            // The reference is read one period in, at pixels 3 to 5, to keep clear of the line's
            // very start. For the strip at 2001 + 77 = 2078, 2078 % 3 = 2, so its first pixel is
            // compared with pixel 5.
            const QRgb expected = start.pixel(sceneX % period + period, 10);
            QCOMPARE(part.pixel(x, 10), expected);
            lit = lit || expected != qRgb(0, 0, 0);
        }
        // At least one dot must have been seen while the part starts on the line. Without this,
        // two pictures with no line at all would pass.
        QCOMPARE(lit, scrolled + exposed.left() < 30000);
        // Only about the exposed part is drawn.
        const QRectF seen(scrolled + exposed.left(), 0, exposed.width(), 20);
        // The two spare pixels are less than one period of 3, enough to move the start back to the
        // beginning of a dot. For the strip 3 px wide, at most 5 px of the 30000 may be drawn.
        QVERIFY(TimelineTrackLine::exposedPart(line, dotted, seen).length()
                <= exposed.width() + 2);
        // A wider pen's dots reach beyond their period's start: such a line is drawn whole.
        QCOMPARE(TimelineTrackLine::exposedPart(line, QPen(Qt::gray, 3, Qt::DotLine), seen), line);
    }

    // The play cursor's line, clipped to its own rectangle, gives the plain line's pixels when
    // the view repaints the cursor's old and new places together.
    void cursorLineDrawsWhatAPlainLineDraws_data()
    {
        // The rows put the line on a whole pixel, between two pixels and at the very edge of the
        // view, where part of its width falls outside.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("scrolled");
        QTest::newRow("whole pixel") << 1130.0 << 1000;
        QTest::newRow("between pixels") << 1130.4 << 1000;
        QTest::newRow("at the view's left edge") << 1000.0 << 1000;
        QTest::newRow("unscrolled") << 57.7 << 0;
    }
    void cursorLineDrawsWhatAPlainLineDraws()
    {
        QFETCH(double, x);
        QFETCH(int, scrolled);
        auto draw = [&](QGraphicsLineItem *item) {
            QGraphicsScene scene(0, 0, 30000, 231);
            item->setPen(QPen(QColor(255, 0, 0, 200), 1));
            item->setLine(x, 0, x, 231);
            scene.addItem(item);
            // This translucent rectangle lies over the line from y = 20 to 70, so the comparison
            // also covers how the line blends with an item drawn after it.
            scene.addRect(QRectF(x - 40, 20, 80, 50), Qt::NoPen, QColor(60, 60, 60, 200));
            // For x = 1130.4 scrolled by 1000 this is 130: the region is then 127 to 133 around
            // the line and 70 to 77 for its other place. std::max keeps the second strip inside
            // the view when the line is near the left edge.
            const int at = int(x) - scrolled;
            const QRegion placesOfTheCursor =
                QRegion(at - 3, 0, 7, 231) + QRegion(std::max(0, at - 60), 0, 8, 231);
            return repaintedPart(scene, scrolled, QSize(300, 231), placesOfTheCursor);
        };
        const QImage expected = draw(new QGraphicsLineItem);
        // Pixels that were not repainted stay black, so this shows that the reference was painted
        // where the line stands. At y = 100 the rectangle is out of the way.
        QVERIFY(expected.pixelColor(int(x) - scrolled, 100).red() > 150);
        QCOMPARE(draw(new TimelineCursorLine), expected);
    }

    // The cursor line's bounding rectangle is the plain line item's, to the last bit, whatever
    // the line and its pen: it decides what the view repaints and where the line is clipped.
    void cursorLineHasThePlainLinesBounds_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QPen>("pen");
        const QPen cursor(QColor(255, 0, 0, 200), 1);
        QTest::newRow("cursor at a whole pixel") << QLineF(1130, 0, 1130, 231) << cursor;
        QTest::newRow("cursor between pixels") << QLineF(1130.4, 0, 1130.4, 231) << cursor;
        QTest::newRow("cursor on a half pixel") << QLineF(2047.5, 0, 2047.5, 231) << cursor;
        // Half a pixel to each side of this x gives 16383.47 and 16384.47, on either side of 16384
        // = 2^14, where the spacing of doubles changes. The edges round differently there, so a
        // width taken as right minus left need not be exactly the pen's 1.
        QTest::newRow("cursor where the edges round")
            << QLineF(16383.972945214859, 0, 16383.972945214859, 183) << cursor;
        QTest::newRow("cursor far along") << QLineF(29999.123456789, 0, 29999.123456789, 231)
                                          << cursor;
        // The same case for a pen of 1.5: the edges at about 16383.11 and 16384.61 again lie on
        // both sides of 2^14.
        QTest::newRow("wide pen") << QLineF(16383.864185186192, 0, 16383.864185186192, 229)
                                  << QPen(Qt::red, 1.5);
        // The line runs from bottom to top, so taking its first point as the top would give a
        // negative height.
        QTest::newRow("upside down") << QLineF(300.3, 231, 300.3, 0) << cursor;
        QTest::newRow("slanted") << QLineF(10, 0, 40, 231) << cursor;
        QTest::newRow("flat cap") << QLineF(77.7, 0, 77.7, 231)
                                  << QPen(Qt::red, 2, Qt::SolidLine, Qt::FlatCap);
        QTest::newRow("round cap") << QLineF(77.7, 0, 77.7, 231)
                                   << QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap);
        QTest::newRow("dashed") << QLineF(77.7, 0, 77.7, 231) << QPen(Qt::red, 1, Qt::DashLine);
        QPen cosmetic(Qt::red, 2);
        cosmetic.setCosmetic(true);
        QTest::newRow("cosmetic") << QLineF(77.7, 0, 77.7, 231) << cosmetic;
        // A pen of width 0 adds nothing to the line's bounds, so those of this vertical line have
        // no width at all.
        QTest::newRow("hairline") << QLineF(77.7, 0, 77.7, 231) << QPen(Qt::red, 0);
    }
    void cursorLineHasThePlainLinesBounds()
    {
        QFETCH(QLineF, line);
        QFETCH(QPen, pen);
        QGraphicsLineItem plain(line);
        plain.setPen(pen);
        // The cursor line gets its pen and line through setters after construction, so its bounds
        // must follow both changes.
        TimelineCursorLine cursor;
        cursor.setPen(pen);
        cursor.setLine(line);
        const QRectF expected = plain.boundingRect();
        const QRectF got = cursor.boundingRect();
        // Exactly, not within QCOMPARE's tolerance for floating-point numbers.
        QVERIFY(got.left() == expected.left());
        QVERIFY(got.top() == expected.top());
        QVERIFY(got.width() == expected.width());
        QVERIFY(got.height() == expected.height());
    }

    // A ruler label drawn from its kept layout has the pixels QPainter::drawText gives at the
    // same baseline, and drawing it again lays nothing out anew.
    void laidOutTextDrawsWhatDrawTextDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("baseline");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("ruler label") << QStringLiteral("00:05") << QPointF(12, 19) << 8 << false;
        QTest::newRow("ruler label, later") << QStringLiteral("09:58") << QPointF(311, 19) << 8
                                            << false;
        QTest::newRow("fractional baseline") << QStringLiteral("01:17") << QPointF(40.4, 18.6)
                                             << 8 << false;
        QTest::newRow("bold, smaller") << QStringLiteral("10:00") << QPointF(3, 21) << 7 << true;
        QTest::newRow("larger") << QStringLiteral("00:00:42") << QPointF(5, 25) << 10 << true;
        QTest::newRow("letters") << QStringLiteral("Target Group: Bench") << QPointF(2, 20) << 8
                                 << false;
    }
    void laidOutTextDrawsWhatDrawTextDraws()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, baseline);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        // It lives outside the paint function, so what the first drawing laid out is still there
        // for the second.
        LaidOutTexts kept;
        // The function reads `font` by reference, so the change of size further down takes effect
        // in later calls.
        const auto paint = [&](const std::function<void(QPainter &)> &draw) {
            QImage image(360, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(43, 43, 43));
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(QColor(150, 150, 150));
            draw(painter);
            return image;
        };
        const QImage expected = paint([&](QPainter &p) { p.drawText(baseline, text); });
        // The reference must differ from an empty picture, or a text that draws nothing would
        // count as a match.
        QVERIFY(expected != paint([](QPainter &) {}));
        QCOMPARE(paint([&](QPainter &p) { kept.draw(p, baseline, text); }), expected);
        // The second call draws from the kept layout and must give the same pixels. The size of 1
        // checked next shows that the repeated text added no second entry.
        QCOMPARE(paint([&](QPainter &p) { kept.draw(p, baseline, text); }), expected);
        QCOMPARE(kept.size(), 1);
        // Another font lays the texts out anew.
        font.setPointSize(pointSize + 3);
        // The same text at 3 points more: a layout kept from the old font would still draw the
        // smaller glyphs.
        const QImage larger = paint([&](QPainter &p) { p.drawText(baseline, text); });
        QCOMPARE(paint([&](QPainter &p) { kept.draw(p, baseline, text); }), larger);
    }

    // The cursor's time text has the plain simple text item's bounds and pixels (at the
    // cursor's opacity, wherever it stands), and a text set again is not laid out again.
    void cursorTextDrawsWhatASimpleTextItemDraws_data()
    {
        // The data slot runs before the test itself, so the font is there when the rows name it.
        // If it cannot be loaded, the test fails here and not later with a puzzling difference in
        // pixels.
        QVERIFY(loadProgramFont());
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("pos");
        const QString arial = QStringLiteral("Arial");
        // The program's own font, whose digits kern ("11").
        const QString program = QStringLiteral("Liberation Sans");
        QTest::newRow("start") << arial << QStringLiteral("00:00:00") << QPointF(5, 0);
        QTest::newRow("between pixels") << arial << QStringLiteral("01:07:93") << QPointF(3355.37, 0);
        QTest::newRow("far along") << arial << QStringLiteral("09:59:99") << QPointF(29996.81, 0.4);
        QTest::newRow("every digit, first half") << arial << QStringLiteral("12:34:56") << QPointF(71.25, 0);
        QTest::newRow("every digit, second half") << arial << QStringLiteral("78:90:81") << QPointF(512.9, 0);
        QTest::newRow("narrow and wide neighbours") << arial << QStringLiteral("11:41:17") << QPointF(8.6, 0);
        QTest::newRow("not only clock characters") << arial << QStringLiteral("00:01.5") << QPointF(5, 0);
        QTest::newRow("program font, start") << program << QStringLiteral("00:00:00") << QPointF(5, 0);
        QTest::newRow("program font, kerned ones") << program << QStringLiteral("11:11:11") << QPointF(40.3, 0);
        QTest::newRow("program font, every digit") << program << QStringLiteral("12:34:56") << QPointF(71.25, 0);
        QTest::newRow("program font, the others") << program << QStringLiteral("78:90:17") << QPointF(512.9, 0.4);
        // A line break makes the item's bounds two lines high, so they cannot be worked out from a
        // single line's height.
        QTest::newRow("two lines") << arial << QStringLiteral("00:12\n34") << QPointF(40.5, 2);
        QTest::newRow("empty") << arial << QString() << QPointF(5, 0);
    }
    void cursorTextDrawsWhatASimpleTextItemDraws()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QPointF, pos);
        QFont font(family, 10);
        font.setWeight(QFont::Bold);
        // The text is set by a callback once the item is in the scene, as happens to a cursor
        // already on show. A changed text then has to update the bounds that the scene knows.
        const auto draw = [&](QGraphicsItem *item, const std::function<void()> &setText) {
            QGraphicsScene scene(0, 0, 30000, 60);
            scene.addRect(QRectF(pos.x() - 20, 10, 90, 30), Qt::NoPen, QColor(60, 60, 60, 200));
            item->setOpacity(0.6);
            // This keeps the text above the translucent rectangle, so its opacity of 0.6 blends
            // with both the rectangle and the background.
            item->setZValue(1001);
            scene.addItem(item);
            setText();
            item->setPos(pos);
            QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(40, 40, 40));
            QPainter painter(&image);
            // The source starts on a whole pixel and has the size of the target, so nothing is
            // scaled and the fraction of the position survives. For x = 3355.37 it starts at 3345
            // and the text stands at 10.37 in the picture.
            scene.render(&painter, QRectF(0, 0, 120, 60),
                         QRectF(std::floor(pos.x()) - 10, 0, 120, 60));
            // Painting has to be finished before the image is handed out.
            painter.end();
            return std::make_pair(item->boundingRect(), image);
        };
        auto *plain = new QGraphicsSimpleTextItem;
        plain->setBrush(Qt::white);
        plain->setFont(font);
        const auto expected = draw(plain, [&] { plain->setText(text); });
        auto *cursor = new TimelineCursorText;
        cursor->setBrush(Qt::white);
        cursor->setFont(font);
        // The item goes with its scene inside draw(), so its text is read while it is there.
        QString shown;
        const auto got = draw(cursor, [&] {
            // Another text goes in first, so anything kept from it, such as its glyphs or bounds,
            // would show up in the comparison.
            cursor->setText(QStringLiteral("99:99:99"));
            cursor->setText(text);
            shown = cursor->text();
        });
        // Only the empty text may have empty bounds. This keeps the next comparison from matching
        // two items that both failed to lay out their text.
        QCOMPARE(expected.first.isEmpty(), text.isEmpty());
        QCOMPARE(got.first, expected.first);
        QCOMPARE(got.second, expected.second);
        QCOMPARE(shown, text);
    }

    // In the play cursor's font a clock's text is put together from its glyphs: the glyph run
    // and width a one-line layout of the text gives, without laying it out; any other text is
    // left to the layout.
    void clockGlyphsAreTheLayoutsGlyphs_data()
    {
        QVERIFY(loadProgramFont());
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::newRow("cursor font, start") << QStringLiteral("Arial") << 10 << true
                                            << QStringLiteral("00:00:00");
        // This text has all ten digits and the colon, so a wrong glyph or advance for any of them
        // shows in this row.
        QTest::newRow("cursor font, every digit")
            << QStringLiteral("Arial") << 10 << true << QStringLiteral("12:34:56:78:90");
        QTest::newRow("cursor font, narrow ones") << QStringLiteral("Arial") << 10 << true
                                                  << QStringLiteral("11:11:17");
        QTest::newRow("regular, large") << QStringLiteral("Arial") << 23 << false
                                        << QStringLiteral("09:59:99");
        QTest::newRow("program font, kerned ones")
            << QStringLiteral("Liberation Sans") << 10 << true << QStringLiteral("11:11:17:71");
        QTest::newRow("program font, every digit")
            << QStringLiteral("Liberation Sans") << 10 << true << QStringLiteral("12:34:56:78:90");
        // The space and the letter are no clock characters, so the whole text is refused even
        // though it begins like a clock.
        QTest::newRow("other characters") << QStringLiteral("Arial") << 10 << true
                                          << QStringLiteral("0:01 s");
        QTest::newRow("empty") << QStringLiteral("Arial") << 10 << true << QString();
    }
    void clockGlyphsAreTheLayoutsGlyphs()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFont font(family, pointSize);
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        const ClockGlyphs clock(font);
        // Everything below relies on the font giving usable clock glyphs.
        QVERIFY(clock.usable());

        QGlyphRun run;
        // -1 is a width that no text has, so it later shows whether compose() touched the value.
        qreal width = -1.0;
        const bool composed = clock.compose(text, &run, &width);
        // The emptiness is tested on its own because std::all_of is true for an empty text, which
        // compose() must refuse.
        const bool clockText = !text.isEmpty()
            && std::all_of(text.cbegin(), text.cend(),
                           [](QChar c) { return ClockGlyphs::slot(c) >= 0; });
        QCOMPARE(composed, clockText);
        if (!composed) {
            // A refused text leaves the caller's width as it was.
            QCOMPARE(width, -1.0);
            return;
        }
        // The reference is one line with no width limit, placed at (0, 0), so its glyph positions
        // can be compared directly with the composed ones.
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        const QList<QGlyphRun> expected = layout.glyphRuns();
        // A second run would mean that some characters came from another font, and then comparing
        // only the first would miss part of the text.
        QCOMPARE(expected.size(), 1);
        QCOMPARE(run.glyphIndexes(), expected.first().glyphIndexes());
        QCOMPARE(run.positions(), expected.first().positions());
        QCOMPARE(run.rawFont(), expected.first().rawFont());
        QCOMPARE(width, line.naturalTextWidth());
        QCOMPARE(clock.lineHeight(), line.height());
    }

    // A block repainted in a strip (as the play cursor repaints it) gives the pixels a whole
    // repaint gives there, where the strip crosses its icon and titles and far from them.
    void blockStripIsWhatAWholeRepaintShows_data()
    {
        // The strips are in the viewport's pixels. In the last row, x = 120 scrolled by 2000 is
        // 2120 in the scene, where the block goes on but its titles are far behind.
        QTest::addColumn<int>("scrolled");
        QTest::addColumn<QRect>("strip");
        QTest::newRow("over the icon") << 0 << QRect(10, 0, 15, 60);
        QTest::newRow("over the titles' start") << 0 << QRect(60, 0, 15, 60);
        QTest::newRow("over the group title's end") << 0 << QRect(150, 0, 40, 60);
        QTest::newRow("just past the titles") << 0 << QRect(200, 0, 15, 60);
        QTest::newRow("far along") << 2000 << QRect(120, 0, 15, 60);
    }
    void blockStripIsWhatAWholeRepaintShows()
    {
        QFETCH(int, scrolled);
        QFETCH(QRect, strip);
        QPixmap icon(64, 64);
        icon.fill(QColor(40, 160, 220));
        // Every call builds its own scene and block, so nothing left by the whole repaint can help
        // the strip. The new id each time does not matter to the picture.
        const auto draw = [&](const QRegion &part) {
            QGraphicsScene scene(0, 0, 30000, 60);
            // A block 30000 px long goes far beyond the 300 px view, like a long clip on a zoomed
            // timeline.
            auto *block = new TimelineBlockItem(QUuid::createUuid(),
                                                QStringLiteral("A block with a long title"), icon,
                                                30000, 50);
            block->setGroupName(QStringLiteral("Bench"));
            block->setPos(0, 5);
            scene.addItem(block);
            return repaintedPart(scene, scrolled, QSize(300, 60), part);
        };
        const QImage whole = draw(QRect(0, 0, 300, 60));
        // Outside the strip the first picture is black, so both are cut to the strip before they
        // are compared.
        QCOMPARE(draw(strip).copy(strip), whole.copy(strip));
    }

    // The chosen steps leave 50, 20, 75 and 30 px between labels. In the last two rows the next
    // smaller step of these would leave only 15 px: 1 s at 15 px/s, or 5 s at 3 px/s.
    void rulerInterval_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("interval");
        QTest::newRow("50 px/s labels every second") << 50.0 << 1.0;
        QTest::newRow("20 px/s still every second") << 20.0 << 1.0;
        QTest::newRow("15 px/s every 5 s") << 15.0 << 5.0;
        QTest::newRow("3 px/s every 10 s") << 3.0 << 10.0;
    }
    void rulerInterval()
    {
        QFETCH(double, scale);
        QFETCH(double, interval);
        QCOMPARE(TimelineRuler::majorInterval(scale), interval);
    }

    // Scrubbing at 50 px/s: snap times within 10 px win; else whole ticks within 2.5 px.
    void rulerScrub_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("cursor");
        QTest::addColumn<bool>("snapped");
        // x = 159 is 3.18 s, 9 px from the snap time at 3 s. That is within 10 px, so the cursor
        // goes there and counts as snapped.
        QTest::newRow("near a block edge") << 3 * 50 + 9 << false << 3.0 << true;
        // With Shift the snap times are left out, and 9 px is too far from the tick at 3 s as
        // well, so 3.18 stays.
        QTest::newRow("shift ignores block edges") << 3 * 50 + 9 << true << 3.18 << false;
        // x = 102 is 2 px from the tick at 2 s and moves onto it. Landing on a tick does not count
        // as snapped.
        QTest::newRow("2.04 s lands on the tick") << 102 << false << 2.0 << false;
        // x = 105 is 5 px from the tick, more than the 2.5 px allowed.
        QTest::newRow("2.1 s stays") << 105 << false << 2.1 << false;
        // The position is 20 px from zero, beyond the snap distance. It is first held at 0 and
        // then meets the snap time there, so it counts as snapped.
        QTest::newRow("left of zero snaps to 0") << -20 << false << 0.0 << true;
        QTest::newRow("far from everything") << 5 * 50 + 20 << false << 5.4 << false;
    }
    void rulerScrub()
    {
        QFETCH(int, x);
        QFETCH(bool, shift);
        QFETCH(double, cursor);
        QFETCH(bool, snapped);
        // No scale is set, so the rows' 50 px/s is what a new ruler starts with.
        TimelineRuler ruler;
        ruler.resize(800, 30);
        ruler.setSnapTimes({0.0, 3.0, 8.0});
        // The cursor starts at 7 s, which no row expects, so a press that does nothing cannot
        // pass.
        ruler.setCursorPos(7.0);
        QSignalSpy snaps(&ruler, &TimelineRuler::cursorSnapChanged);
        press(&ruler, QPoint(x, 10), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(qAbs(ruler.getCursorPos() - cursor) < 1e-9);
        QCOMPARE(ruler.isSnapped(), snapped);
        if (snapped) {
            QCOMPARE(snaps.count(), 1);
            QCOMPARE(snaps.first().at(0).toBool(), true);
        }
        release(&ruler, QPoint(x, 10));
        QVERIFY(!ruler.isSnapped());
        // The last signal must say false also in the rows that never snapped, so a release has to
        // send it in every case. Listeners can rely on it to clear their snap mark.
        QCOMPARE(snaps.last().at(0).toBool(), false);
    }

    // Setting the position the ruler already has sends nothing. A position below zero becomes 0,
    // and the signal carries that corrected value, not the one asked for.
    void rulerCursor()
    {
        TimelineRuler ruler;
        QSignalSpy moved(&ruler, &TimelineRuler::cursorPositionChanged);
        ruler.setCursorPos(0.0);
        QCOMPARE(moved.count(), 0);
        ruler.setCursorPos(4.5);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().first().toDouble(), 4.5);
        ruler.setCursorPos(-3.0);
        QCOMPARE(ruler.getCursorPos(), 0.0);
        QCOMPARE(moved.last().first().toDouble(), 0.0);
        // The ruler was never resized here, so the height of 30 is its own.
        QCOMPARE(ruler.height(), 30);
    }

    // Rows are counted from the bottom: the presses at y = 375, 325, 275 and 225 are 50 px apart
    // and hit layer 1, layer 2, the row for adding and the empty space above it. Only the third
    // may ask for a layer.
    void headerAddsALayerFromItsTopRow()
    {
        TimelineHeader header;
        header.resize(200, 400);
        // The virtual height equals the widget's height, so the rows stand at the positions the
        // presses assume.
        header.setVirtualHeight(400);
        header.addTrack(QStringLiteral("Layer 1"));
        header.addTrack(QStringLiteral("Layer 2"));
        QSignalSpy add(&header, &TimelineHeader::sigAddLayerRequested);
        press(&header, QPoint(50, 375)); // layer 1
        press(&header, QPoint(50, 325)); // layer 2
        QCOMPARE(add.count(), 0);
        press(&header, QPoint(50, 275)); // the row above the top layer
        QCOMPARE(add.count(), 1);
        press(&header, QPoint(50, 225));
        QCOMPARE(add.count(), 1);
        // The new name goes in front of the last one, not at the end.
        header.insertTrackBeforeLast(QStringLiteral("X"));
        QCOMPARE(header.tracks(), QStringList({"Layer 1", "X", "Layer 2"}));
        header.clearTracks();
        // With no tracks there is no last one to go before, so the name simply becomes the only
        // track.
        header.insertTrackBeforeLast(QStringLiteral("Y"));
        QCOMPARE(header.tracks(), QStringList{"Y"});
        QCOMPARE(header.width(), 200);
    }

    // Files dragged in as URLs must not reach the timeline's signals, while a drag with text must.
    // The events go straight to the viewport, since that is the widget a scroll area gets its
    // drags on.
    void viewHandsOnTextDropsOnly()
    {
        QGraphicsScene scene(0, 0, 1000, 500);
        TimelineView view;
        view.setScene(&scene);
        view.resize(400, 300);
        QSignalSpy dropped(&view, &TimelineView::itemDropped);
        QSignalSpy hovered(&view, &TimelineView::dragHovered);
        QMimeData urls;
        urls.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.png"))});
        QDragMoveEvent urlMove(QPoint(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &urlMove);
        QDropEvent urlDrop(QPointF(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &urlDrop);
        QCOMPARE(hovered.count(), 0);
        QCOMPARE(dropped.count(), 0);
        QMimeData text;
        text.setText(QStringLiteral("{id}|Name"));
        QDragEnterEvent enter(QPoint(20, 30), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &enter);
        // A real drag only goes on to a widget that has accepted its entering, so without this the
        // view would get no moves and no drop.
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(20, 30), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        QCOMPARE(hovered.count(), 1);
        // The hover signal gives the position in the viewport's own coordinates, as they came with
        // the event.
        QCOMPARE(hovered.first().at(1).toPoint(), QPoint(20, 30));
        QDropEvent drop(QPointF(21, 31), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &drop);
        QCOMPARE(dropped.count(), 1);
        // The text is handed on unchanged, so splitting it at the bar is left to the receiver.
        QCOMPARE(dropped.first().at(0).toString(), QStringLiteral("{id}|Name"));
    }

    // Two tiles of 68 px need 136 px, yet a width of 151 still gives one column, so the space
    // around the tiles counts as well. At 50 px, less than one tile, there is still one column and
    // never zero.
    void effectPanelColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("300") << 300 << 4;
        QTest::newRow("160") << 160 << 2;
        QTest::newRow("151") << 151 << 1;
        QTest::newRow("50") << 50 << 1;
    }
    void effectPanelColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        EffectPanel panel;
        panel.resize(width, 300);
        // The panel is never shown, so the layout is asked for directly.
        panel.layoutTiles();
        QCOMPARE(panel.columnCount(), columns);
        QCOMPARE(panel.tileCount(), int(BlockEffects::catalogue().size()));
        QCOMPARE(EffectPanel::effectDuration(), 1.0);
        // An empty catalogue gives no tiles, and then there is no first one to look at.
        if (panel.tileCount() > 0) {
            QCOMPARE(panel.tile(0)->size(), QSize(68, 80));
            QCOMPARE(panel.tile(0)->toolTip(), BlockEffects::catalogue().first().name);
        }
    }

    void blockItemData()
    {
        TimelineBlockItem item(QUuid::createUuid(), QStringLiteral("Clip"), QPixmap(), 100, 50);
        QCOMPARE(item.type(), QGraphicsItem::UserType + 1);
        QCOMPARE(item.boundingRect(), QRectF(0, 0, 100, 50));
        // The peaks are scaled so that the largest becomes 1: with a maximum of 2, the values 0, 2
        // and 1 become 0, 1 and 0.5.
        item.setAudioData(QString(), 4.0, {0.0, 2.0, 1.0}, 50.0);
        QVERIFY(item.isAudio());
        QCOMPARE(item.peaks(), QList<double>({0.0, 1.0, 0.5}));
        // The maximum is 0 here, so there is nothing to scale by and the zeros must come back as
        // they are, not as the result of a division by zero.
        item.setVideoData(4.0, {0.0, 0.0}, 50.0);
        QVERIFY(item.isVideo());
        QVERIFY(item.isAudio()); // flags are never cleared
        QCOMPARE(item.peaks(), QList<double>({0.0, 0.0}));
        item.setSize(120, 30);
        QCOMPARE(item.boundingRect(), QRectF(0, 0, 120, 30));
    }

    // An empty text among the entries stands for a separator. Without markers there is only one,
    // since the group of effect entries and its own separator are left out together.
    void blockItemMenu_data()
    {
        QTest::addColumn<QStringList>("marks"); // intro, outro, next, previous
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no markers") << QStringList{"", "", "", ""}
                                    << QStringList{"Set Target Group...", "", "Delete Block"};
        QTest::newRow("intro and transition")
            << QStringList{"Fade", "", "Wipe", ""}
            << QStringList{"Set Target Group...", "", "Remove Intro Effect (Fade)",
                           "Remove Transition to Next (Wipe)", "", "Delete Block"};
        QTest::newRow("all four")
            << QStringList{"A", "B", "C", "D"}
            << QStringList{"Set Target Group...", "", "Remove Intro Effect (A)",
                           "Remove Outro Effect (B)", "Remove Transition to Next (C)",
                           "Remove Transition from Previous (D)", "", "Delete Block"};
    }
    void blockItemMenu()
    {
        QFETCH(QStringList, marks);
        QFETCH(QStringList, entries);
        TimelineBlockItem item(QUuid::createUuid(), QStringLiteral("Clip"), QPixmap(), 100, 50);
        item.setEffectMarkers(marks[0], 20, marks[1], 20, marks[2], 20, marks[3], 20);
        QCOMPARE(item.contextMenuEntries(), entries);
    }

    // The block's menu in another language: each entry, chosen as a user does, still does
    // what it says.
    void translatedBlockMenuActs_data()
    {
        // The brackets stand for the translated text. An action that was recognised by its English
        // wording would no longer be found, so these rows fail if the menu decides by text. A slot
        // of -1 means that the entry has nothing to do with an effect.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("request"); // the signal that must come, and its effect slot
        QTest::addColumn<int>("slot");
        QTest::newRow("target group") << "[Set Target Group...]" << "group" << -1;
        QTest::newRow("intro") << "[Remove Intro Effect (A)]" << "effect" << 0;
        QTest::newRow("outro") << "[Remove Outro Effect (B)]" << "effect" << 1;
        QTest::newRow("to next") << "[Remove Transition to Next (C)]" << "effect" << 2;
        QTest::newRow("from previous") << "[Remove Transition from Previous (D)]" << "effect" << 3;
        QTest::newRow("delete") << "[Delete Block]" << "delete" << -1;
    }
    void translatedBlockMenuActs()
    {
        QFETCH(QString, entry);
        QFETCH(QString, request);
        QFETCH(int, slot);
        BracketedLanguage language;
        QCoreApplication::installTranslator(&language);
        // A failed QVERIFY or QCOMPARE returns from the function at once. The guard takes the
        // translator out on that path too, before `language` is destroyed, so the next tests see
        // the plain texts again.
        auto removeLanguage = qScopeGuard([&language] {
            QCoreApplication::removeTranslator(&language);
        });
        QGraphicsScene scene(0, 0, 1000, 300);
        auto *item = new TimelineBlockItem(QUuid::createUuid(), QStringLiteral("Clip"), QPixmap(),
                                           100, 50);
        scene.addItem(item);
        item->setEffectMarkers(QStringLiteral("A"), 20, QStringLiteral("B"), 20,
                               QStringLiteral("C"), 20, QStringLiteral("D"), 20);
        QVERIFY(item->contextMenuEntries().contains(entry));
        QSignalSpy group(item, &TimelineBlockItem::requestGroupChange);
        QSignalSpy effect(item, &TimelineBlockItem::requestRemoveEffect);
        QSignalSpy deleted(item, &TimelineBlockItem::requestDelete);
        bool chosen = false;
        // sendEvent() below does not return while the menu is open, so the choice has to be made
        // from inside the menu's own event loop. The timer is set beforehand and fires there.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // With no menu open `chosen` stays false, and the check after the event reports it.
            if (!menu)
                return;
            for (QAction *action : menu->actions())
                if (action->text() == entry) {
                    // The entry is made the active one and confirmed with Return, so the action
                    // runs through the menu as it does for a user, not by a direct trigger().
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    chosen = true;
                    return;
                }
            // If the entry is missing the menu is closed, so the test fails instead of waiting
            // forever.
            menu->close();
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScreenPos(QPoint(50, 50));
        // The scene looks for the item at this scene position. The block stands at (0, 0) and is
        // 100 x 50, so (10, 10) is on it.
        event.setScenePos(QPointF(10, 10));
        event.setPos(QPointF(10, 10));
        QApplication::sendEvent(&scene, &event);
        QVERIFY(chosen);
        // All three signals are counted in every row, so an entry that sends a wrong request in
        // addition to its own fails as well.
        QCOMPARE(group.count(), request == QLatin1String("group") ? 1 : 0);
        QCOMPARE(deleted.count(), request == QLatin1String("delete") ? 1 : 0);
        QCOMPARE(effect.count(), request == QLatin1String("effect") ? 1 : 0);
        // The second argument of the signal names the effect: 0 intro, 1 outro, 2 transition to
        // next, 3 transition from previous.
        if (slot >= 0)
            QCOMPARE(effect.first().at(1).toInt(), slot);
    }

    // A 15 px block: a press within 10 px of its left end resizes the left edge, any press
    // further right resizes the right edge; Delete and Backspace ask for deletion.
    void blockItemZonesAndKeys()
    {
        // The block is narrower than two edge zones of 10 px, so the zones overlap between x = 5
        // and 10. The presses at 2 and 12 lie on either side of that overlap.
        QGraphicsScene scene(0, 0, 3000, 300);
        auto *item = new TimelineBlockItem(QUuid::createUuid(), QStringLiteral("Clip"), QPixmap(),
                                           15, 50);
        scene.addItem(item);
        item->setPos(100, 250);
        QSignalSpy resized(item, &TimelineBlockItem::itemResized);
        QSignalSpy moved(item, &TimelineBlockItem::itemMoved);
        QSignalSpy started(item, &TimelineBlockItem::interactionStarted);
        QSignalSpy finished(item, &TimelineBlockItem::interactionFinished);
        for (double x : {2.0, 12.0}) {
            QGraphicsSceneMouseEvent pressEvent(QEvent::GraphicsSceneMousePress);
            pressEvent.setButton(Qt::LeftButton);
            pressEvent.setButtons(Qt::LeftButton);
            // The block stands at (100, 250), so the scene position is the item position plus that
            // offset: x = 2 becomes 102 and y = 25 becomes 275.
            pressEvent.setScenePos(QPointF(100 + x, 275));
            pressEvent.setPos(QPointF(x, 25));
            QApplication::sendEvent(&scene, &pressEvent);
            // The release comes at the same place as the press. A resize is still reported once
            // for each pair, and no move is, since both presses were on an edge.
            QGraphicsSceneMouseEvent releaseEvent(QEvent::GraphicsSceneMouseRelease);
            releaseEvent.setButton(Qt::LeftButton);
            releaseEvent.setScenePos(QPointF(100 + x, 275));
            QApplication::sendEvent(&scene, &releaseEvent);
        }
        QCOMPARE(resized.count(), 2);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(started.count(), 2);
        QCOMPARE(finished.count(), 2);
        QSignalSpy deleted(item, &TimelineBlockItem::requestDelete);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // The scene sends key presses to its focus item, so without this the block would never get
        // them.
        scene.setFocusItem(item);
        QApplication::sendEvent(&scene, &del);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&scene, &back);
        // The block only asks to be deleted and stays in the scene, which is why the second key
        // still reaches it and its id can be read afterwards.
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(deleted.first().first().toUuid(), item->getId());
    }
};

// The widgets and QApplication::font() need a full QApplication, which this macro creates before
// it runs the slots.
QTEST_MAIN(TestTimelineWidgets)
#include "test_timelinewidgets.moc"
