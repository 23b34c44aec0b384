#pragma once

// The show the flood tests (tests/e2e) and the flood benchmarks (bench/*flood*) put under a
// stranger's flood: the program's main window with its dialogs answered through a scripted seam,
// a new project "Flood" in a folder of its own whose first group sends kFloodLeds RGB LEDs of
// universe 0 to the real node of discoveryflood.h, Art-Net on, the peers' adapter chosen and
// "Simple Color" live, until the node hears the output (artnetwindow.h, step by step).
// Also the plain pictures that leave out what a show costs to draw.

#include "artnetwindow.h"
#include "discoveryflood.h"
#include "ledrows.h"

#include "core/core.h"
#include "patcheditor/patchwindow.h"

#include "../engine/rendertestkit.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace testutil {

constexpr int kFloodLeds = 6;

// Every side a plain gradient and frame edits left out: whatever the show puts on display costs
// nothing to draw.
inline ilo::RenderHooks plainPictures()
{
    ilo::RenderHooks hooks = rendertestkit::gradientHooks();
    hooks.clock = nullptr;
    hooks.sourceSize = [](QSize renderSize, const ilo::FrameEditParams &) { return renderSize; };
    hooks.frameEdit = [](const QImage &picture, QSize renderSize, const ilo::FrameEditParams &) {
        return picture.size() == renderSize ? picture : picture.scaled(renderSize);
    };
    return hooks;
}

class FloodShow
{
public:
    FloodShow()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    ~FloodShow() { close(); }
    FloodShow(const FloodShow &) = delete;
    FloodShow &operator=(const FloodShow &) = delete;

    // Makes the window (its render thread on `hooks` when given) and readies the show until
    // `node` has heard 30 frames more; what went wrong, empty when the show runs.
    QString open(const discoveryflood::RealNode &node,
                 const std::optional<ilo::RenderHooks> &hooks = std::nullopt)
    {
        if (!m_shows.isValid())
            return QStringLiteral("no folder for the project");
        m_window = std::make_unique<MainWindow>();
        MainWindow &window = *m_window;
        if (hooks)
            window.renderThread()->setHooks(*hooks);
        QString problem = showWithArtNet(window);
        if (problem.isEmpty())
            problem = newProject(window, *m_seam, namedChild<QAction>(window, "actionNew"),
                                 m_shows.path(), QStringLiteral("Flood"));
        if (problem.isEmpty() && window.core().groups.isEmpty())
            problem = QStringLiteral("the project has no group");
        if (problem.isEmpty()) {
            // As the patch editor's Create Patch leaves it (patchedwindow.h).
            ilo::Group &group = window.core().groups[0];
            auto corvane = rgbRow({10, 77, 0, 2}, kFloodLeds);
            corvane->name = QStringLiteral("Row");
            group.corvanes.push_back(std::move(corvane));
            emit window.patchWindow()->CreatePatch({group.name});
            problem = chooseAdapter(window, QString::fromLatin1(discoveryflood::kAdapter));
        }
        if (problem.isEmpty())
            problem = showSimpleColour(window, namedChild<QTabWidget>(window, "tabWidget"));
        if (!problem.isEmpty())
            return problem;
        const quint64 heard = node.dmxCount();
        if (!waitUntil([&] { return node.dmxCount() > heard + 30; }, 30000))
            return QStringLiteral("the real node heard no ArtDmx");
        return QString();
    }

    // The window first, then the seam it answered through.
    void close()
    {
        m_window.reset();
        m_seamScope.reset();
    }

    MainWindow *window() const { return m_window.get(); }
    ilo::ScriptedDialogSeam *seam() const { return m_seam; }

private:
    QTemporaryDir m_shows;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace testutil
