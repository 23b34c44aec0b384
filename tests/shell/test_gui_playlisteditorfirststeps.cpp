// A user's first steps in the playlist editor with the program's own dialogs and a real mouse on
// the X display (xdotool): "Add Source" with several names typed in quotes into the file dialog
// adds every one of them, and a source tile dragged onto the timeline lands where it was
// dropped, in view, in every state the editor is met in: shown for the first time, after its
// New (with and without its question), after a reset while it was hidden (a new project), and
// after the window grew or shrank.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/timelineblockitem.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelineview.h"

#include "dialogseam_widgets.h"
#include "core/params/presets_media.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const QUuid kAddSource(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));

// Runs `handle` on the next modal dialog of type T once it is shown.
template <typename T>
void whenShown(QObject *context, std::function<void(T *)> handle)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, context, [poll, handle] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        handle(dialog);
    });
    poll->start();
}

// Every message box that comes is answered with OK; their texts are kept.
class MessageLog : public QObject
{
public:
    MessageLog()
    {
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->button(QMessageBox::Ok))
                return;
            texts.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        poll->start();
    }
    QStringList texts;
};

QImage picture(const QColor &colour)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// In the folder, the names typed into the dialog's file name box (each in quotes when there are
// several, as the dialog asks for them), then Return.
bool typeNames(QFileDialog *dialog, const QString &folder, const QStringList &names)
{
    dialog->setDirectory(folder);
    QTest::qWait(300); // the folder's files listed, as the user sees them before typing
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    QString text;
    for (const QString &file : names)
        text += names.size() == 1 ? file : QLatin1Char('"') + file + QStringLiteral("\" ");
    text = text.trimmed();
    name->setFocus();
    QTest::keyClicks(name, text);
    if (!QTest::qWaitFor([&] { return name->text() == text; }, 5000))
        return false;
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

// The pointer moved, pressed, dragged and released on the X display, as a hand does it.
bool dragWithTheMouse(const QPoint &from, const QPoint &to)
{
    QStringList steps{QStringLiteral("mousemove"), QString::number(from.x()),
                      QString::number(from.y()), QStringLiteral("sleep"), QStringLiteral("0.2"),
                      QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                      QStringLiteral("0.2")};
    for (int i = 1; i <= 12; ++i) {
        const QPoint p = from + (to - from) * i / 12;
        steps << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
              << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    steps << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    return QProcess::startDetached(QStringLiteral("xdotool"), steps);
}

QList<TimelineBlockItem *> blockItems(PlaylistWindow &w)
{
    QList<TimelineBlockItem *> items;
    for (QGraphicsItem *item : w.timeline()->scene()->items())
        if (item->type() == TimelineBlockItem::Type)
            items.append(static_cast<TimelineBlockItem *>(item));
    return items;
}

} // namespace

class TestPlaylistEditorFirstSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
        QVERIFY(m_dir.isValid());
        m_core = std::make_unique<Core>();
        Core::Group group;
        group.name = QStringLiteral("Stage");
        group.previewItem = new GroupSceneItem({QPolygonF(QRectF(0, 0, 10, 10))}, QSize(100, 60));
        m_core->groups.append(group);
    }
    void cleanupTestCase() { m_core.reset(); }

    void addSourceTakesEveryQuotedName_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("two names") << 2;
        QTest::newRow("twelve names") << 12;
    }
    void addSourceTakesEveryQuotedName()
    {
        QFETCH(int, files);
        PlaylistWindow w(m_core.get());
        w.updateUIGroupCombobox();
        w.resize(1126, 798);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList names;
        QTemporaryDir folder;
        for (int i = 0; i < files; ++i) {
            names.append(QStringLiteral("picture %1.png").arg(i + 1));
            QVERIFY(picture(QColor::fromHsv(i * 25, 200, 240)).save(folder.filePath(names.last())));
        }
        const int tiles = w.sourcePanelTiles().size();
        const int presets = int(m_core->presetLibrary.size());

        // The names typed into the dialog's file name box, each in quotes, as the dialog asks
        // for several files.
        bool typed = false;
        whenShown<QFileDialog>(this, [&](QFileDialog *dialog) {
            typed = typeNames(dialog, folder.path(), names);
        });
        MessageLog messages;
        QTest::mouseClick(w.sourceTile(kAddSource), Qt::LeftButton);
        QVERIFY(typed);
        QTRY_COMPARE(messages.texts.size(), 1);

        QCOMPARE(w.sourcePanelTiles().size(), tiles + files);
        QCOMPARE(int(m_core->presetLibrary.size()), presets + files);
        QStringList added;
        for (int i = 0; i < files; ++i) {
            const AnimationBlockItem *tile = w.sourcePanelTiles().at(tiles + i);
            const auto *image = dynamic_cast<const Core::ImagePreset *>(
                m_core->presetLibrary.at(tile->getPresetId()).get());
            QVERIFY(image);
            QCOMPARE(QFileInfo(image->params.imagePath).fileName(), names.at(i));
            added.append(names.at(i));
        }
        QCOMPARE(messages.texts.first(),
                 QStringLiteral("Sources added: %1").arg(added.join(QStringLiteral(", "))));
    }

    // A tile dragged onto the row of the first layer, or onto the middle of the timeline when no
    // layer row is in view, lands there: one block more, in view, starting at the time dropped on.
    void aDroppedTileLandsWhereItWasDropped_data()
    {
        using Step = std::function<void(PlaylistWindow &)>;
        QTest::addColumn<Step>("before");
        QTest::newRow("the editor shown for the first time") << Step([](PlaylistWindow &) {});
        QTest::newRow("after New") << Step([](PlaylistWindow &w) {
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btn_New")),
                              Qt::LeftButton);
        });
        QTest::newRow("after New, its question answered No") << Step([](PlaylistWindow &w) {
            // A block the user placed makes New ask.
            QTest::mouseDClick(w.sourcePanelTiles().last(), Qt::LeftButton);
            QVERIFY(!w.settings().blocks.isEmpty());
            bool asked = false;
            whenShown<QMessageBox>(&w, [&asked](QMessageBox *box) {
                asked = true;
                box->button(QMessageBox::No)->click();
            });
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btn_New")),
                              Qt::LeftButton);
            QVERIFY(asked);
            QVERIFY(w.settings().blocks.isEmpty());
        });
        QTest::newRow("after a new project while the editor was hidden")
            << Step([](PlaylistWindow &w) {
                   w.hide();
                   QVERIFY(w.confirmAndResetForNewProject(QString()));
                   w.Show();
                   QVERIFY(QTest::qWaitForWindowExposed(&w));
               });
        QTest::newRow("after the window grew") << Step([](PlaylistWindow &w) {
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btn_New")),
                              Qt::LeftButton);
            w.resize(1300, 1000);
        });
        QTest::newRow("after the window shrank") << Step([](PlaylistWindow &w) {
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btn_New")),
                              Qt::LeftButton);
            w.resize(1126, 700);
        });
    }
    void aDroppedTileLandsWhereItWasDropped()
    {
        using Step = std::function<void(PlaylistWindow &)>;
        QFETCH(Step, before);
        const QString file = m_dir.filePath(QStringLiteral("sunset.png"));
        QVERIFY(picture(QColor(250, 120, 30)).save(file));
        PlaylistWindow w(m_core.get());
        w.updateUIGroupCombobox();
        w.move(0, 0);
        w.resize(1126, 798);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        whenShown<QFileDialog>(this, [&](QFileDialog *dialog) {
            typeNames(dialog, m_dir.path(), {QFileInfo(file).fileName()});
        });
        MessageLog messages;
        QTest::mouseClick(w.sourceTile(kAddSource), Qt::LeftButton);
        QTRY_COMPARE(messages.texts.size(), 1);
        AnimationBlockItem *tile = w.sourcePanelTiles().last();
        const QUuid preset = tile->getPresetId();

        before(w);
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(200); // the window's new size is laid out
        TimelineView *view = w.timeline();
        QWidget *viewport = view->viewport();
        // Where the user aims: the first layer's row, 3 s in, when it is in view; else the middle
        // of what the timeline shows.
        const double seconds = 3.0;
        const double x = seconds * w.ruler()->getScale();
        QPoint target = view->mapFromScene(
            QPointF(x, w.calculateYFromLayerIndex(0) + w.header()->getTrackHeight() / 2.0));
        if (!viewport->rect().contains(target))
            target = QPoint(view->mapFromScene(QPointF(x, 0)).x(), viewport->height() / 2);
        const int blocks = w.settings().blocks.size();
        QVERIFY(dragWithTheMouse(tile->mapToGlobal(tile->rect().center()),
                                 viewport->mapToGlobal(target)));
        QTRY_COMPARE_WITH_TIMEOUT(w.settings().blocks.size(), blocks + 1, 10000);
        const PlaylistWindow::AnimationBlockParams &placed = w.settings().blocks.last();
        QCOMPARE(placed.presetId, preset);
        QVERIFY2(std::abs(placed.startTime.toSeconds() - seconds) < 0.25,
                 qPrintable(QString::number(placed.startTime.toSeconds())));
        // Its item is where the user looks.
        TimelineBlockItem *item = nullptr;
        for (TimelineBlockItem *candidate : blockItems(w))
            if (candidate->getId() == placed.blockId)
                item = candidate;
        QVERIFY(item);
        const QRect shown =
            view->mapFromScene(item->mapToScene(item->boundingRect())).boundingRect();
        QVERIFY2(viewport->rect().intersects(shown),
                 qPrintable(QStringLiteral("the block lies at %1,%2 %3x%4 of a %5x%6 view")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(viewport->width())
                                .arg(viewport->height())));
        // The first layer's row is in view, under the block when it was the target.
        const QPoint layerRow = view->mapFromScene(
            QPointF(x, w.calculateYFromLayerIndex(0) + w.header()->getTrackHeight() / 2.0));
        QVERIFY(viewport->rect().contains(layerRow));
        QCOMPARE(placed.layerIndex, 0);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Core> m_core;
};

QTEST_MAIN(TestPlaylistEditorFirstSteps)
#include "test_gui_playlisteditorfirststeps.moc"
