// A group's overlay keeps its place on the picture through everything an operator does in the
// live window: double clicks on scene buttons (which collapse the tile, so the ring shows the
// overlay smaller), other scenes chosen, group tabs switched while the ring shows and while the
// expand animation runs, many round trips, a save while the ring shows. Afterwards every group's
// overlay on its tile, what the group stores of it, what the saved project holds and the LED
// positions the render thread samples equal those at the start. Automatic scene shifting started
// while the ring shows (a group with a scene more than the other) stores it as well.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "live/autoshiftdialog.h"
#include "live/groupsceneitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// New asks for a folder and a name; every other question is answered by its default.
class ProjectSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &request) override
    {
        if (request.buttons & Discard)
            return Discard;
        if (request.buttons & Yes)
            return Yes;
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override
    {
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    QString openFileName(const FileRequest &) override { return {}; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override
    {
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QStringList names;
    QStringList folders;
};

// Chooses a File menu entry the way a user does.
void chooseFileMenuEntry(MainWindow &window, const char *name)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY(menu && action && action->isEnabled());
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

void addLeds(ilo::Group &group, int columns, int rows)
{
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->name = group.name + " out";
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            ilo::LED led;
            led.position = {quint16(x), quint16(y), 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * (y * columns + x));
            fixture->leds.push_back(led);
        }
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
}

// An overlay's placement on its tile, as the operator left it.
struct Place {
    QRectF rect;
    QPointF pos;
    double rotation = 0.0;
    double scale = 1.0;
};

// Switches automatic scene shifting on (with a wait long enough that no scene shifts) or off
// through the loop button's dialog.
void toggleAutoShift(MainWindow &window, bool on)
{
    bool answered = false;
    auto *poll = new QTimer(&window);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [&answered, poll, on] {
        auto *dialog = qobject_cast<AutoShiftDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        dialog->enableBox()->setChecked(on);
        dialog->waitSpin()->setValue(dialog->waitSpin()->maximum());
        answered = true;
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    poll->start();
    QTest::mouseClick(window.form()->btn_Loop, Qt::LeftButton);
    QVERIFY(answered);
    poll->deleteLater();
}

bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a));
}

bool samePlace(const Place &a, const Place &b)
{
    return near(a.rect.x(), b.rect.x()) && near(a.rect.y(), b.rect.y())
           && near(a.rect.width(), b.rect.width()) && near(a.rect.height(), b.rect.height())
           && near(a.pos.x(), b.pos.x()) && near(a.pos.y(), b.pos.y())
           && near(a.rotation, b.rotation) && near(a.scale, b.scale);
}

QString describe(const Place &p)
{
    return QStringLiteral("rect %1x%2 at %3,%4 rotation %5 scale %6")
        .arg(p.rect.width())
        .arg(p.rect.height())
        .arg(p.pos.x())
        .arg(p.pos.y())
        .arg(p.rotation)
        .arg(p.scale);
}

Place storedPlace(const ilo::Group &group)
{
    return {group.displayRect, group.displayPos, group.displayRotation, group.displayScale};
}

Place savedPlace(const QJsonObject &gsi)
{
    const QJsonObject rect = gsi.value("localRect").toObject();
    const QJsonObject pos = gsi.value("scenePos").toObject();
    return {QRectF(rect.value("x").toDouble(), rect.value("y").toDouble(), rect.value("w").toDouble(),
                   rect.value("h").toDouble()),
            QPointF(pos.value("x").toDouble(), pos.value("y").toDouble()),
            gsi.value("rotation").toDouble(), gsi.value("scale").toDouble()};
}

bool sameSamples(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a.at(i).x() - b.at(i).x()) > 1e-6 || std::abs(a.at(i).y() - b.at(i).y()) > 1e-6)
            return false;
    }
    return true;
}

} // namespace

class TestOverlayPlace : public QObject
{
    Q_OBJECT

private slots:
    void overlayKeepsItsPlace_data()
    {
        // D: double click on the shown scene's button; S: a click on another scene's button;
        // C: a click on the shown scene's button (expands a collapsed tile, animated);
        // T: a click on the other group's tab; W: a wait until the animations ended; V: File > Save;
        // L: automatic scene shifting switched on, l: switched off.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("rounds");
        QTest::newRow("double click, other tab, back") << QStringLiteral("DWTWTW") << 10;
        QTest::newRow("tab switch during the expand animation") << QStringLiteral("DWCTWTW") << 10;
        QTest::newRow("other scene during the animation, tab switch") << QStringLiteral("SDSTTW") << 10;
        QTest::newRow("saved while the ring shows") << QStringLiteral("DWVTWTW") << 3;
        QTest::newRow("quick mixed round trips") << QStringLiteral("random") << 60;
        QTest::newRow("automatic shifting started with the ring shown") << QStringLiteral("DWLWTWlTW") << 3;
    }

    void overlayKeepsItsPlace()
    {
        QFETCH(QString, steps);
        QFETCH(int, rounds);
        QTemporaryDir dir;
        auto seam = std::make_unique<ProjectSeam>();
        ProjectSeam *answers = seam.get();
        const ilo::ScopedDialogSeam seamScope(std::move(seam));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A new project with two groups of LEDs.
        answers->folders = {dir.path()};
        answers->names = {QStringLiteral("Show")};
        chooseFileMenuEntry(window, "actionNew");
        const QString projectFile = dir.filePath(QStringLiteral("Show/Show.hproj"));
        QVERIFY(QFile::exists(projectFile));
        Core &core = window.core();
        {
            QMutexLocker lock(&core.parameterMutex);
            ilo::Group second;
            second.name = QStringLiteral("Group 2");
            const int allIndex = core.allGroupsIndex();
            core.groups.insert(allIndex >= 0 ? allIndex : core.groups.size(), second);
            for (ilo::Group &group : core.groups) {
                if (!group.isAllGroups)
                    addLeds(group, 10, 10);
            }
        }
        emit window.patchWindow()->CreatePatch({core.groups[0].name, QStringLiteral("Group 2")});
        QTabWidget *tabs = window.form()->tabWidget;
        QCOMPARE(tabs->count(), 3);
        SceneCarouselView *carousel = window.carousel();
        const auto settle = [carousel] {
            QTRY_VERIFY(!carousel->isExpandAnimating() && !carousel->isSnapping());
            QTest::qWait(20);
        };
        const auto chooseTab = [tabs](int tab) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        };
        const auto shownGroup = [&core]() -> ilo::Group & {
            return core.groups[core.selectedGroupIndex.load()];
        };
        // The tile shown expanded, as the operator looks at it.
        const auto expandShown = [&] {
            ilo::Group &group = shownGroup();
            if (!carousel->getCurrentVideoItem()->isExpanded())
                QTest::mouseClick(window.sceneButtons()->buttonAt(group.currentScene), Qt::LeftButton);
            settle();
            QVERIFY(carousel->getCurrentVideoItem()->isExpanded());
            QVERIFY(group.displayItem->parentItem());
        };
        const auto placeOnTile = [](const GroupSceneItem *item) {
            return Place{item->getGeometry(), item->pos(), item->rotation(), item->scale()};
        };
        const auto samples = [](const GroupSceneItem *item) {
            return item->link()->sampleGeometry().framePositions;
        };

        // The operator places each group's 10 x 10 grid on its picture: the first on the
        // top-left quarter, the second lower right and turned.
        const int firstTab = 1;
        const int secondTab = 2;
        QList<QUuid> ids;
        QList<Place> start;
        QList<QList<QPointF>> startSamples;
        for (int tab : {firstTab, secondTab}) {
            chooseTab(tab);
            settle();
            expandShown();
            ilo::Group &group = shownGroup();
            GroupSceneItem *item = group.displayItem;
            const QRectF tile = item->parentItem()->boundingRect();
            if (tab == firstTab) {
                item->setGeometry(QRectF(0, 0, tile.width() / 2, tile.height() / 2));
                item->setPos(tile.topLeft());
            } else {
                item->setGeometry(QRectF(0, 0, tile.width() / 3, tile.height() / 3));
                item->setPos(tile.topLeft() + QPointF(tile.width() / 2, tile.height() / 2));
                item->setRotation(15);
            }
            ids.append(group.id);
            start.append(placeOnTile(item));
            QTRY_VERIFY(!samples(item).isEmpty());
            startSamples.append(samples(item));
        }
        chooseTab(firstTab);
        settle();

        // Automatic shifting evens out the groups' scene counts: the second group has one more.
        if (steps.contains(QLatin1Char('L'))) {
            chooseTab(secondTab);
            settle();
            const Place before = placeOnTile(shownGroup().displayItem);
            QTest::mouseClick(window.form()->btn_AddScene, Qt::LeftButton);
            settle();
            expandShown();
            QVERIFY(samePlace(placeOnTile(shownGroup().displayItem), before));
            chooseTab(firstTab);
            settle();
        }

        // The operator's steps.
        QString program;
        if (steps == QLatin1String("random")) {
            QRandomGenerator random(85);
            const QString moves = QStringLiteral("DSCTW");
            for (int i = 0; i < rounds; ++i)
                program += moves.at(random.bounded(int(moves.size())));
            rounds = 1;
        } else {
            program = steps.repeated(rounds);
        }
        for (const QChar step : std::as_const(program)) {
            ilo::Group &group = shownGroup();
            SceneButtonContainer *buttons = window.sceneButtons();
            switch (step.toLatin1()) {
            case 'D':
                QTest::mouseDClick(buttons->buttonAt(group.currentScene), Qt::LeftButton);
                break;
            case 'S':
                QTest::mouseClick(buttons->buttonAt((group.currentScene + 1) % 3), Qt::LeftButton);
                break;
            case 'C':
                QTest::mouseClick(buttons->buttonAt(group.currentScene), Qt::LeftButton);
                break;
            case 'T':
                chooseTab(tabs->currentIndex() == firstTab ? secondTab : firstTab);
                break;
            case 'W':
                settle();
                break;
            case 'V':
                chooseFileMenuEntry(window, "actionSave");
                break;
            case 'L':
            case 'l':
                toggleAutoShift(window, step == QLatin1Char('L'));
                break;
            }
            QTest::qWait(30);
        }
        settle();

        // Every group's overlay, on its tile, where it was.
        for (int i = 0; i < 2; ++i) {
            chooseTab(i == 0 ? firstTab : secondTab);
            settle();
            expandShown();
            const GroupSceneItem *item = shownGroup().displayItem;
            QVERIFY2(samePlace(placeOnTile(item), start.at(i)),
                     qPrintable(describe(placeOnTile(item)) + " instead of " + describe(start.at(i))));
            QTRY_VERIFY2(sameSamples(samples(item), startSamples.at(i)),
                         "the LEDs sample elsewhere on the picture");
        }
        // What each group stores of it once another group is shown.
        for (int i = 0; i < 2; ++i) {
            chooseTab(i == 0 ? secondTab : firstTab);
            settle();
            for (const ilo::Group &group : std::as_const(core.groups)) {
                if (group.id == ids.at(i))
                    QVERIFY2(samePlace(storedPlace(group), start.at(i)),
                             qPrintable(describe(storedPlace(group)) + " stored instead of "
                                        + describe(start.at(i))));
            }
        }

        // The saved project, with the ring shown.
        QTest::mouseDClick(window.sceneButtons()->buttonAt(shownGroup().currentScene), Qt::LeftButton);
        settle();
        QVERIFY(!carousel->getCurrentVideoItem()->isExpanded());
        chooseFileMenuEntry(window, "actionSave");
        QFile file(projectFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray saved =
            QJsonDocument::fromJson(file.readAll()).object().value("coreState").toObject().value("groups").toArray();
        int found = 0;
        for (const QJsonValue &entry : saved) {
            const QJsonObject group = entry.toObject();
            for (int i = 0; i < 2; ++i) {
                if (QUuid::fromString(group.value("groupId").toString()) != ids.at(i)
                    && group.value("groupId").toString() != ids.at(i).toString(QUuid::WithoutBraces))
                    continue;
                ++found;
                const Place place = savedPlace(group.value("gsi").toObject());
                QVERIFY2(samePlace(place, start.at(i)),
                         qPrintable(describe(place) + " saved instead of " + describe(start.at(i))));
            }
        }
        QCOMPARE(found, 2);
    }
};

QTEST_MAIN(TestOverlayPlace)
#include "test_gui_overlayplace.moc"
