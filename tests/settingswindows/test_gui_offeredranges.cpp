// What the settings windows offer, as remote control reads it (offeredranges.h), against the
// windows themselves: for every window of the type -> window table and the video panel, built
// over default settings, every control bound to a field has an offer for that field, every offer
// names a control, and the two give the same range (read off the widgets: a spin box's or
// slider's range times its field value per unit, a list's items or stored values, a check box's
// two states).

#include "controloffers.h"

#include "core/core.h"
#include "settingswindows/offeredranges.h"
#include "settingswindows/videosettingswindow.h"
#include "settingswindows/windowtables.h"

#include <QMainWindow>
#include <QMap>
#include <QMutex>
#include <QTest>

#include <cmath>
#include <memory>

using namespace ilo::settingswindows;
using testutil::Offer;

namespace {

// Two windows whose fields have no remote-control key: the still image edits no settings
// struct, and Sliding Text's keys were never offered.
bool withoutOffers(ilo::AnimationType type)
{
    return type == 16 || type == 31;
}

bool same(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

// Every control of the window bound to a field, by the field's name, what they offer together.
QMap<QString, Offer> controlsOf(const QMainWindow &window)
{
    QMap<QString, Offer> offers;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || !control->property("fieldPerUnit").isValid())
            continue;
        const std::optional<Offer> offered = testutil::controlRange(control);
        if (!offered)
            continue;
        const auto it = offers.find(control->objectName());
        if (it == offers.end())
            offers.insert(control->objectName(), *offered);
        else
            it->unite(*offered);
    }
    return offers;
}

void compare(ilo::AnimationType type, const QMap<QString, Offer> &controls,
             const QStringList &offeredFields)
{
    const QByteArray where = QByteArray::number(type);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        const std::optional<ilo::ValueRange> offered = offeredRange(type, it.key().toLatin1());
        QVERIFY2(offered, qPrintable(where + ' ' + it.key() + ": no offer for the control"));
        QVERIFY2(same(offered->minimum, it->minimum) && same(offered->maximum, it->maximum),
                 qPrintable(QStringLiteral("%1 %2: offered %3..%4, the control %5..%6")
                                .arg(type)
                                .arg(it.key())
                                .arg(offered->minimum)
                                .arg(offered->maximum)
                                .arg(it->minimum)
                                .arg(it->maximum)));
        QVERIFY2(offered->choices == it->choices, qPrintable(where + ' ' + it.key()));
    }
    for (const QString &field : offeredFields)
        QVERIFY2(controls.contains(field),
                 qPrintable(where + ' ' + field + ": an offer without a control"));
}

} // namespace

class OfferedRangesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowOffersWhatItsControlsOffer()
    {
        int windows = 0;
        for (const SettingsWindowEntry &entry : settingsWindowTable()) {
            if (withoutOffers(entry.type))
                continue;
            auto params = std::make_unique<ilo::AnimationParams>();
            params->type = entry.type;
            QMutex lock;
            std::unique_ptr<QMainWindow> window(
                entry.create(params.get(), &lock, QStringLiteral("Offers"), nullptr));
            QVERIFY2(window, qPrintable(QString::number(entry.type)));
            QStringList fields;
            for (const FieldOffer &offer : entry.offers)
                fields << QString::fromLatin1(offer.field);
            compare(entry.type, controlsOf(*window), fields);
            if (QTest::currentTestFailed())
                return;
            ++windows;
        }
        QVERIFY2(windows > 90, qPrintable(QString::number(windows)));
    }

    // The video panel names its controls after what they do; its offers are the volume
    // slider's range and the two states of the pause switch and the four jump buttons.
    void theVideoPanelOffersItsSliderAndButtons()
    {
        Core core;
        VideoSettingsWindow window(&core, QUuid(), QStringLiteral("Main_Left"),
                                   QStringLiteral("Clip"));
        const auto *volume = window.findChild<QSlider *>(QStringLiteral("volumeSlider"));
        QVERIFY(volume);
        const std::optional<ilo::ValueRange> offered = offeredRange(118, "volume");
        QVERIFY(offered);
        QCOMPARE(offered->minimum, double(volume->minimum()));
        QCOMPARE(offered->maximum, double(volume->maximum()));
        const QMap<QString, QString> buttons{{"playPauseState", "btnPlayPause"},
                                             {"vid10SecFront", "btnForward"},
                                             {"vid10SecBack", "btnRewind"},
                                             {"returnStart", "btnToStart"},
                                             {"goEnd", "btnToEnd"}};
        for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
            QVERIFY2(window.findChild<QPushButton *>(it.value()), qPrintable(it.value()));
            const std::optional<ilo::ValueRange> flag = offeredRange(118, it.key().toLatin1());
            QVERIFY2(flag && flag->minimum == 0.0 && flag->maximum == 1.0, qPrintable(it.key()));
        }
        QCOMPARE(int(VideoSettingsWindow::offers().size()), 1 + buttons.size());
        QVERIFY(!offeredRange(118, "trimStartMs"));
        QVERIFY(!offeredRange(200, "speedFactor"));
    }
};

QTEST_MAIN(OfferedRangesTest)
#include "test_gui_offeredranges.moc"
