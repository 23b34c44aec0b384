// Every number field of every window reads a typed number the same way under a system locale
// whose marks are the other way round from English: German and Turkish write "," for the decimal
// point and "." between thousands. The program's windows are opened as a user reaches them (the
// welcome and main window with every page of its panels, the windows of the menus, the patch
// editor with a patch of two fixtures and the windows it opens, its spacing and offset dialogs,
// the playlist editor and its render dialog, the screen recorder's panel, the scheduling windows,
// both simulation windows and the export window, the modal options and automatic shifting
// dialogs, and every animation's settings window); in each, every spin box and every line edit
// read as a number is found from the window itself, and "150.5" and "150,5" (or another number
// with a fraction inside the field's range) are typed into it key by key and confirmed with
// Return. A field with decimals holds the number; a whole-number field refuses the fraction and
// holds the whole number before it, whether it reads the digits as they come or only at the end
// (never the number it held before, never the number with the mark dropped, 1505), and the
// note that says so reads clearly in its window (a contrast of 4.5:1 at least). Every Designer
// form's number field must be met on the way. CTest runs the walk twice, with LC_ALL set to
// de_DE.UTF-8 and to tr_TR.UTF-8 with the interface in that language (run by hand, in German),
// whose conventions the fields show. With no language chosen, the interface speaks English
// whatever the system locale.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "forms/numberfields.h"
#include "patcheditor/distributespacingdialog.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "settingswindows/windowtables.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/namedchild.h"
#include "windowtour.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QHash>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using testutil::namedChild;

namespace {

// A number with a fraction inside the field's range: 150.5 where it fits, else a small one.
std::optional<double> wholePartFor(double minimum, double maximum)
{
    for (double candidate : {150.0, 15.0, 1.0, 0.0, std::ceil(minimum + 0.5),
                             std::floor((minimum + maximum) / 2)}) {
        const double typed = candidate + (candidate < 0 ? -0.5 : 0.5);
        if (candidate >= minimum && candidate <= maximum && typed >= minimum && typed <= maximum)
            return candidate;
    }
    return std::nullopt;
}

QString numberText(double whole)
{
    return QString::number(qint64(whole));
}

// The note a whole-number field shows when it refused a fraction: the one visible small window
// of text that says so.
QLabel *shownNote()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isVisible() && label->windowFlags().testFlag(Qt::ToolTip)
            && label->text().startsWith(
                ilo::forms::NumberFields::wholeNumbersText(QString()).left(12)))
            return label;
    }
    return nullptr;
}

double luminance(QColor colour)
{
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
           + 0.0722 * channel(colour.blue());
}

// The contrast of a picture of text, as readability guidelines measure it (1 to 21): its most
// frequent colour is the ground, the text the colour inside the border that stands out most.
double textContrast(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    const double lg = luminance(QColor(ground));
    double best = 1.0;
    for (int y = 4; y < picture.height() - 4; ++y) {
        for (int x = 4; x < picture.width() - 4; ++x) {
            const double l = luminance(QColor(picture.pixel(x, y)));
            best = std::max(best, (std::max(l, lg) + 0.05) / (std::min(l, lg) + 0.05));
        }
    }
    return best;
}

// Types into every number field of the windows it is shown and lists what read wrongly.
class Typist
{
public:
    // Every number field of the window, on every page of its tabs and stacks as a user turns
    // to them.
    void fieldsOf(QWidget *root, const QString &step)
    {
        if (!root)
            return;
        QSet<QWidget *> done;
        typeVisible(root, step, &done);
        const auto pages = [&](auto *book) {
            const int shown = book->currentIndex();
            for (int i = 0; i < book->count(); ++i) {
                if (!book->isVisible())
                    break;
                book->setCurrentIndex(i);
                QCoreApplication::processEvents();
                typeVisible(root, step, &done);
            }
            if (book && shown < book->count())
                book->setCurrentIndex(shown);
        };
        for (const QPointer<QTabWidget> &tabs : pointers(root->findChildren<QTabWidget *>())) {
            if (tabs)
                pages(tabs.data());
        }
        for (const QPointer<QStackedWidget> &stack : pointers(root->findChildren<QStackedWidget *>())) {
            if (stack && !qobject_cast<QTabWidget *>(stack->parentWidget()))
                pages(stack.data());
        }
        // What a user never sees still reads by the rule.
        for (QWidget *field : numberFields(root)) {
            m_names.insert(field->objectName());
            if (!ilo::forms::NumberFields::follows(field))
                m_failures << QStringLiteral("%1: %2 reads typed numbers by the locale")
                                  .arg(step, field->objectName());
        }
    }

    void shownWindows(const QString &step, const QList<QWidget *> &skip)
    {
        for (const QPointer<QWidget> &window : pointers(QApplication::topLevelWidgets())) {
            if (window && !skip.contains(window) && windowtour::isTourWindow(window))
                fieldsOf(window, step);
        }
    }

    // The modal dialog `open` runs: typed into once it shows, then closed.
    void modal(const QString &step, const std::function<void()> &open)
    {
        QTimer timer;
        timer.setInterval(50);
        bool met = false;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            timer.stop();
            met = true;
            fieldsOf(dialog, step);
            dialog->close();
        });
        timer.start();
        open();
        if (!met)
            m_failures << QStringLiteral("%1: no dialog showed").arg(step);
    }

    QStringList failures() const { return m_failures; }
    QSet<QString> namesMet() const { return m_names; }
    int typed() const { return m_typed; }
    QStringList changedByWindow() const { return m_changedByWindow; }

private:
    template <typename T>
    static QList<QPointer<T>> pointers(const QList<T *> &list)
    {
        QList<QPointer<T>> kept;
        for (T *one : list)
            kept << one;
        return kept;
    }

    static QList<QWidget *> numberFields(QWidget *root)
    {
        QList<QWidget *> fields;
        for (QAbstractSpinBox *box : root->findChildren<QAbstractSpinBox *>()) {
            if (!qobject_cast<QDateTimeEdit *>(box))
                fields << box;
        }
        for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
            if (qobject_cast<QAbstractSpinBox *>(edit->parent()))
                continue;
            if (qobject_cast<const QIntValidator *>(edit->validator())
                || qobject_cast<const QDoubleValidator *>(edit->validator()))
                fields << edit;
        }
        return fields;
    }

    void typeVisible(QWidget *root, const QString &step, QSet<QWidget *> *done)
    {
        for (const QPointer<QWidget> &field : pointers(numberFields(root))) {
            if (!field || done->contains(field) || !field->isVisible())
                continue;
            done->insert(field);
            typeInto(field, step);
        }
    }

    void typeInto(QWidget *field, const QString &step)
    {
        const QString where = QStringLiteral("%1: %2 %3 in %4")
                                  .arg(step, QLatin1String(field->metaObject()->className()),
                                       field->objectName(),
                                       QLatin1String(field->window()->metaObject()->className()));
        m_names.insert(field->objectName());
        auto *spin = qobject_cast<QSpinBox *>(field);
        auto *decimal = qobject_cast<QDoubleSpinBox *>(field);
        auto *edit = qobject_cast<QLineEdit *>(field);
        const auto *box = qobject_cast<QAbstractSpinBox *>(field);
        // A field a user cannot type into holds its rule all the same.
        if (!field->isEnabled() || (box && box->isReadOnly()) || (edit && edit->isReadOnly()))
            return;
        double minimum = 0;
        double maximum = 0;
        if (spin) {
            minimum = spin->minimum();
            maximum = spin->maximum();
        } else if (decimal) {
            minimum = decimal->minimum();
            maximum = decimal->maximum();
        } else if (const auto *ints = qobject_cast<const QIntValidator *>(edit->validator())) {
            minimum = ints->bottom();
            maximum = ints->top();
        } else if (const auto *doubles = qobject_cast<const QDoubleValidator *>(edit->validator())) {
            minimum = doubles->bottom();
            maximum = doubles->top();
        }
        const std::optional<double> whole = wholePartFor(minimum, maximum);
        if (!whole)
            return;
        const bool wholeNumbers = ilo::forms::NumberFields::takesWholeNumbers(field);
        // The number typed: its fraction away from zero, so "-37,5" is -37.5.
        const double typedNumber = *whole + (*whole < 0 ? -0.5 : 0.5);
        const double misread = *whole * 10 + (*whole < 0 ? -5 : 5);
        const auto valueOf = [=]() -> double {
            if (spin)
                return spin->value();
            if (decimal)
                return decimal->value();
            return edit->text().toDouble();
        };
        QPointer<QWidget> guard(field);
        const double before = valueOf();
        const auto restore = [=](double value) {
            if (spin)
                spin->setValue(int(value));
            else if (decimal)
                decimal->setValue(value);
            else
                edit->setText(numberText(value));
        };
        for (const QString &mark : {QStringLiteral("."), QStringLiteral(",")}) {
            const QString typed = numberText(*whole) + mark + QStringLiteral("5");
            restore(before);
            // What the field held goes as a selection typed over would take it; the keys then
            // go in where a user's would.
            field->setFocus();
            if (edit)
                edit->clear();
            else
                const_cast<QAbstractSpinBox *>(box)->clear();
            QTest::keyClicks(field, numberText(*whole));
            if (!guard)
                return;
            // From the decimal mark on, what the field reports is what the rule read (a window
            // may change a value it was given afterwards: a date kept after today, a start
            // address kept inside the universe).
            // The edit ends when the field says so (editingFinished); what Return does after
            // that in its window (press the default button) is the window's business.
            QList<double> reported;
            std::optional<double> atEnd;
            QMetaObject::Connection spy;
            if (spin)
                spy = QObject::connect(spin, &QSpinBox::valueChanged, [&](int value) {
                    if (!atEnd)
                        reported << value;
                });
            else if (decimal)
                spy = QObject::connect(decimal, &QDoubleSpinBox::valueChanged, [&](double value) {
                    if (!atEnd)
                        reported << value;
                });
            const QMetaObject::Connection end =
                box ? QObject::connect(box, &QAbstractSpinBox::editingFinished,
                                       [&] { atEnd = atEnd ? atEnd : valueOf(); })
                    : QObject::connect(edit, &QLineEdit::editingFinished,
                                       [&] { atEnd = atEnd ? atEnd : valueOf(); });
            const double beforeMark = valueOf();
            QTest::keyClicks(field, mark + QStringLiteral("5"));
            if (!guard)
                return;
            QTest::keyClick(field, Qt::Key_Return);
            if (!guard)
                return;
            QObject::disconnect(spy);
            QObject::disconnect(end);
            ++m_typed;
            if (!atEnd)
                m_failures << where + QStringLiteral(": Return did not end the edit");
            const double value = atEnd.value_or(valueOf());
            const auto same = [](double a, double b) { return qFuzzyCompare(a + 1, b + 1); };
            QStringList seen;
            for (double one : std::as_const(reported))
                seen << QString::number(one);
            const QString report = QStringLiteral(" (reported %1; %2 before the mark; shows \"%3\", visible %4)")
                                       .arg(seen.join(QStringLiteral(", ")))
                                       .arg(beforeMark).arg(box ? box->text() : edit->text()).arg(field->isVisible());
            if (same(value, misread)
                || std::any_of(reported.cbegin(), reported.cend(),
                               [&](double one) { return same(one, misread); })) {
                m_failures << where + QStringLiteral(": \"%1\" was read as %2").arg(typed).arg(misread)
                                  + report;
            } else if (box && box->keyboardTracking() && !same(beforeMark, *whole)) {
                // The window put another number in while the digits were typed (a start date
                // kept after today): the mark met another number than the one typed.
                m_changedByWindow << where;
            } else if (wholeNumbers) {
                // Refused: the fraction is cut off and the field holds the whole number typed
                // before the mark, whether it read the digits as they came or reads at the end
                // (a window may bring what it was given to its own steps afterwards: the field
                // reported the whole number first).
                const bool readWhole = same(value, *whole)
                                       || (!reported.isEmpty() && same(reported.first(), *whole));
                if (!readWhole
                    || std::any_of(reported.cbegin(), reported.cend(),
                                   [&](double one) { return same(one, typedNumber); }))
                    m_failures << where + QStringLiteral(": \"%1\" gave %2, not %3")
                                              .arg(typed).arg(value).arg(*whole) + report;
                checkNote(field, where);
            } else if (!same(value, typedNumber)
                       && std::none_of(reported.cbegin(), reported.cend(),
                                       [&](double one) { return same(one, typedNumber); })) {
                // (A window may round what it was given to its own steps afterwards.)
                m_failures << where + QStringLiteral(": \"%1\" gave %2, not %3")
                                          .arg(typed).arg(value).arg(typedNumber) + report;
            }
        }
        // Back to what it held, so that the walk's next windows find the show as it was.
        restore(before);
    }

    // The note a whole-number field shows after it refused a fraction must be readable in its
    // window: the text stands out from its ground by a contrast of at least 4.5 to 1. Looked
    // at once per window.
    void checkNote(QWidget *field, const QString &where)
    {
        const QString window = QLatin1String(field->window()->metaObject()->className())
                               + field->window()->objectName();
        // A window that closed with the Return (its default button) shows no note.
        if (m_notesSeen.contains(window) || !field->isVisible())
            return;
        QLabel *note = nullptr;
        (void)QTest::qWaitFor([&note] {
            note = shownNote();
            return note && note->width() > 20;
        }, 2000);
        if (!note) {
            m_failures << where + QStringLiteral(": no note said why the fraction was refused");
            return;
        }
        m_notesSeen.insert(window);
        const double ratio = textContrast(note->grab().toImage());
        if (ratio < 4.5)
            m_failures << where + QStringLiteral(": its note reads %1:1 against its ground")
                                      .arg(ratio, 0, 'f', 2);
    }

    QStringList m_failures;
    QStringList m_changedByWindow;
    QSet<QString> m_names;
    QSet<QString> m_notesSeen;
    int m_typed = 0;

public:
    int notesSeen() const { return int(m_notesSeen.size()); }
};

// The number fields of every Designer form: "form: widget" for each QSpinBox and QDoubleSpinBox.
QStringList formNumberFields()
{
    QStringList fields;
    const QRegularExpression widget(
        QStringLiteral("<widget class=\"(QSpinBox|QDoubleSpinBox)\" name=\"([^\"]+)\""));
    QDirIterator it(QStringLiteral(ILO_SOURCE_DIR "/src"), {QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QRegularExpressionMatchIterator found = widget.globalMatch(QString::fromUtf8(file.readAll()));
        while (found.hasNext())
            fields << QFileInfo(path).fileName() + QStringLiteral(": ") + found.next().captured(2);
    }
    return fields;
}

} // namespace

class TestTypedNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Numbers are written the other way round from English here: the walk speaks the
        // system's language (German by hand), whose conventions the windows then show.
        m_language = QLocale::system().decimalPoint() == QLatin1String(",")
                         ? QLocale::system().name().left(2)
                         : QStringLiteral("de");
        if (!LanguageManager::isSupported(m_language))
            m_language = QStringLiteral("de");
    }

    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }

    void cleanup()
    {
        m_scope.reset();
        m_seam = nullptr;
    }

    // The language is the one chosen in Tools > Languages; none chosen is English, whatever
    // the system says.
    void theSystemLocaleChoosesNoLanguage()
    {
        LanguageManager::instance()->applyStartupLanguage();
        QCOMPARE(LanguageManager::instance()->currentCode(), QStringLiteral("en"));
        QVERIFY(!LanguageManager::instance()->programTranslator());
    }

    void everyNumberFieldReadsBothDecimalMarks()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(m_language));
        QVERIFY(QLocale().decimalPoint() == QLatin1String(","));
        Typist typist;
        {
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            OpenWindow &welcome = program.welcomeWindow();
            MainWindow &window = program.mainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            typist.fieldsOf(&welcome, QStringLiteral("welcome"));
            welcome.hide();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Ui::MainWindow *ui = window.form();
            const QList<QWidget *> keep{&window};

            // A patch of two fixtures of five LEDs, both chosen, for the editor's spacing and
            // offset dialogs and the fixture preview.
            ui->actionNew_Patch->trigger();
            QTRY_VERIFY(window.patchStartWindow()->isVisible());
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(namedChild<QPushButton>(*window.patchStartWindow(), "btn_Create"),
                              Qt::LeftButton);
            PatchWindow *patch = window.patchWindow();
            QTRY_VERIFY(patch->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = patch->fixtureDefinitionWindow();
            auto *count = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("5"));
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Preview"), Qt::LeftButton);
            typist.shownWindows(QStringLiteral("fixture preview"), keep);
            fixtures->close();
            windowtour::closeAllBut(keep);
            typist.fieldsOf(&window, QStringLiteral("main window"));
            for (const windowtour::Step &step : windowtour::menuSteps(window)) {
                step.open();
                QCoreApplication::processEvents();
                typist.shownWindows(step.name, keep);
                windowtour::closeAllBut(keep);
            }

            ui->actionPatch_Editor->trigger();
            for (const PatchWindow::LedItemS &entry : patch->getLedItems())
                entry.item->setSelected(true);
            typist.fieldsOf(patch, QStringLiteral("patch editor with fixtures"));
            auto *distribute = namedChild<QPushButton>(*patch, "btn_DistributeH");
            QVERIFY(QTest::qWaitFor([distribute] { return distribute->isEnabled(); }));
            QTest::mouseClick(distribute, Qt::LeftButton);
            typist.fieldsOf(patch->distributeSpacingDialog(), QStringLiteral("distribute spacing"));
            if (QWidget *spacing = patch->distributeSpacingDialog())
                spacing->close();
            for (const PatchWindow::LedItemS &entry : patch->getLedItems())
                entry.item->setSelected(true);
            patch->openOffsetResizeDialog();
            typist.fieldsOf(patch->findChild<QWidget *>(QStringLiteral("offsetResizeDialog")),
                            QStringLiteral("offset and size"));
            {
                LedSettingsWindow led(nullptr, &window.core().groups);
                led.show();
                typist.fieldsOf(&led, QStringLiteral("led settings"));
            }
            patch->imageAdjuster()->show();
            typist.fieldsOf(patch->imageAdjuster(), QStringLiteral("image adjuster"));
            QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_3DPreview"), Qt::LeftButton);
            typist.shownWindows(QStringLiteral("3d preview"), keep);
            windowtour::closeAllBut(keep);

            // Modal dialogs, typed into while they run.
            typist.modal(QStringLiteral("options"), [&] { window.optionsAction()->trigger(); });
            typist.modal(QStringLiteral("auto-shift"), [&] { ui->btn_Loop->click(); });

            // The playlist editor's render dialog, and the screen recorder's panel.
            QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
            if (auto *render = window.playlistWindow()->findChild<QMenu *>(QStringLiteral("menuPlaylistRender"))) {
                QVERIFY(!render->actions().isEmpty());
                render->actions().first()->trigger();
                typist.shownWindows(QStringLiteral("render dialog"), keep);
            }
            windowtour::closeAllBut(keep);
            if (auto *recorder = window.findChild<QAction *>(QStringLiteral("actionScreen_Recorder_Right"))) {
                recorder->trigger();
                typist.fieldsOf(window.screenCaptureSelector(), QStringLiteral("screen recorder"));
                if (window.screenCaptureSelector())
                    window.screenCaptureSelector()->close();
            }

            // Both simulation windows, and the export window of the classic one.
            {
                SimulationWindow simulation(&window.core());
                simulation.show();
                typist.fieldsOf(&simulation, QStringLiteral("simulation"));
            }
            {
                SimulationWindowLegacy simulation(&window.core());
                simulation.show();
                typist.fieldsOf(&simulation, QStringLiteral("classic simulation"));
                simulation.exportSession()->openDialog();
                typist.shownWindows(QStringLiteral("simulation export"), {&window, &simulation});
                windowtour::closeAllBut(keep);
            }

            // The time settings of a slot, as the overview's settings button opens them.
            window.showSchedulingInfo();
            SchedulingSettingsWindow *times = window.schedulingInfoWindow()->settingsWindow();
            times->openForScheduling(0);
            typist.fieldsOf(times, QStringLiteral("time settings"));
            windowtour::closeAllBut(keep);

            // Every animation's settings window, as the left settings area shows it.
            QScrollArea *area = ui->scrArea_LeftAnimationWindow;
            QWidget *previous = area->takeWidget();
            for (const ilo::settingswindows::SettingsWindowEntry &entry :
                 ilo::settingswindows::settingsWindowTable()) {
                ilo::AnimationParams params;
                params.type = entry.type;
                QMainWindow *settings =
                    entry.create(&params, nullptr, ilo::animationNameFromType(entry.type), area);
                if (!settings)
                    continue;
                area->setWidget(settings);
                settings->setWindowFlags(Qt::Widget);
                settings->show();
                typist.fieldsOf(settings, QStringLiteral("settings of %1").arg(QLatin1String(entry.className)));
                delete settings;
            }
            if (previous)
                area->setWidget(previous);
            windowtour::closeAllBut({});
        }
        QStringList failures = typist.failures();
        const QSet<QString> met = typist.namesMet();
        for (const QString &field : formNumberFields()) {
            if (!met.contains(field.section(QStringLiteral(": "), 1)))
                failures << QStringLiteral("%1 was not met on the walk").arg(field);
        }
        for (const QString &failure : std::as_const(failures))
            qWarning().noquote() << failure;
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 fields read wrongly (listed above)").arg(failures.size())));
        QVERIFY(typist.typed() > 100);
        // Notes were looked at in the windows of the walk.
        QVERIFY2(typist.notesSeen() >= 8, qPrintable(QString::number(typist.notesSeen())));
        for (const QString &changed : typist.changedByWindow())
            qInfo().noquote() << "changed by its window while typed:" << changed;
        qInfo("%d typings", typist.typed());
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
    QString m_language;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestTypedNumbers test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_typednumbers.moc"
