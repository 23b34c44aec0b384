#include <QTest>

#include "patch/patchmessages.h"
#include "platform/scripteddialogseam.h"

// Patch messages reach the program-wide dialog seam with their texts and kind.
class TestPatchMessages : public QObject
{
    Q_OBJECT
private slots:
    void forwardsToTheDialogSeam()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = scripted.get();
        ilo::ScopedDialogSeam scope(std::move(scripted));

        ilo::PatchMessage message;
        message.icon = ilo::PatchMessage::Icon::Warning;
        message.title = QStringLiteral("Patch conversion");
        message.text = QStringLiteral("2 fixtures converted");
        message.detailedText = QStringLiteral("details");
        message.fixedSizeOnTop = true;
        ilo::DialogSeamPatchMessageSink().showMessage(message);

        QCOMPARE(seam->messages().size(), 1);
        const ilo::DialogSeam::Message shown = seam->messages().first(); // a copy: a temporary list
        QCOMPARE(shown.icon, ilo::DialogSeam::Icon::Warning);
        QCOMPARE(shown.title, message.title);
        QCOMPARE(shown.text, message.text);
        // The details go to the collapsed section, not into the box's always visible text.
        QCOMPARE(shown.detailedText, message.detailedText);
        QVERIFY(shown.informativeText.isEmpty());
        QVERIFY(!shown.parent);
        QVERIFY(shown.stayOnTop);
        QCOMPARE(shown.buttons, ilo::DialogSeam::Buttons(ilo::DialogSeam::Ok));
    }
};

QTEST_GUILESS_MAIN(TestPatchMessages)
#include "test_patchmessages.moc"
