// The patch editor with large patches: patches of 16, 256 and 1024 universes (or one size, given
// with --universes), each a Corvane with one 170-LED RGB fixture on the canvas. Per size it prints
// the universes, the LEDs, the time to load the parsed document into the editor, the time to open
// the saved file (reading, parsing, checking and loading it), the time of one recorded edit
// (snapshot of the whole patch, compression, comparison with the baseline, push), the size of one
// snapshot and the time to paint the whole canvas offscreen, tab-separated after a header line
// (milliseconds of wall time, median of --runs).
//
//   QT_QPA_PLATFORM=offscreen bench_patch [--runs N] [--universes N]

#include "benchpatch.h"
#include "benchsupport.h"
#include "patch/channelaccounting.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {

QJsonObject patchOf(int universes)
{
    return ilo::patchcodec::writeDocument(barPatchDocument(universes, 32), false);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per size."),
                                  QStringLiteral("N"), QStringLiteral("3"));
    QCommandLineOption universesOption(QStringLiteral("universes"),
                                       QStringLiteral("One size instead of the three."),
                                       QStringLiteral("N"));
    parser.addOptions({runsOption, universesOption});
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    QList<int> sizes{16, 256, 1024};
    if (parser.isSet(universesOption))
        sizes = {std::clamp(parser.value(universesOption).toInt(), 2, 32768)};

    QTextStream out(stdout);
    out << "universes\tleds\tload_ms\topen_ms\tedit_ms\tsnapshot_bytes\tpaint_ms\n";
    QTemporaryDir folder;
    for (const int universes : sizes) {
        const QJsonObject document = patchOf(universes);
        const QString path = folder.filePath(QStringLiteral("bench%1.hpatch").arg(universes));
        if (!ilo::writePatchFile(path, document, QJsonDocument::Indented))
            qFatal("the patch file could not be written");
        std::vector<double> load, open, edit, paint;
        qint64 snapshotBytes = 0;
        for (int run = 0; run < runs; ++run) {
            Core core;
            PatchWindow window(&core);
            QElapsedTimer timer;
            timer.start();
            window.loadPatchDocument(document);
            load.push_back(timer.nsecsElapsed() / 1e6);
            {
                Core other;
                PatchWindow opened(&other);
                timer.restart();
                if (!opened.loadPatchFromJson(path))
                    qFatal("the patch file did not open");
                open.push_back(timer.nsecsElapsed() / 1e6);
            }

            if (window.getLedItems().size() != universes)
                qFatal("bench_patch: FAILED: %d of %d bars on the canvas",
                       int(window.getLedItems().size()), universes);
            LedItem *item = window.getLedItems().at(universes / 2).item;
            timer.restart();
            item->moveByStep(10.0, 0.0);
            window.commitUndoStep(QStringLiteral("Move Items"));
            edit.push_back(timer.nsecsElapsed() / 1e6);
            if (window.undoStack()->count() != 1)
                qFatal("the edit was not recorded");
            snapshotBytes = window.currentPatchSnapshot().size();

            QGraphicsScene *scene = item->scene();
            QImage canvas(1280, 720, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::black);
            timer.restart();
            {
                QPainter painter(&canvas);
                scene->render(&painter, QRectF(), scene->itemsBoundingRect());
            }
            paint.push_back(timer.nsecsElapsed() / 1e6);
        }
        out << universes << '\t' << universes * 170 << '\t' << QString::number(bench::median(load), 'f', 1)
            << '\t' << QString::number(bench::median(open), 'f', 1) << '\t' << QString::number(bench::median(edit), 'f', 1) << '\t' << snapshotBytes << '\t'
            << QString::number(bench::median(paint), 'f', 1) << '\n';
        out.flush();
    }
    return 0;
}
