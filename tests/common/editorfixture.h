#pragma once

// The set-up that tests of one editor window share: a scripted dialog seam, a fresh Core and the
// window made on that Core, shown and exposed. A test class derives from QObject first and from
// this second, calls openEditor() in init() (or makeEditor(), its own steps, then showEditor())
// under QVERIFY, and closeEditor() in cleanup(). The checks stay in the tests.
// `Window` is any widget constructed as Window(Core *).

#include "core/core.h"
#include "platform/scripteddialogseam.h"

#include <QSize>
#include <QTest>

#include <memory>

namespace testutil {

template <typename Window>
class EditorFixture
{
protected:
    // Installs the scripted seam, then makes the Core and the window (not shown yet).
    void makeEditor()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_core = std::make_unique<Core>();
        m_window = std::make_unique<Window>(m_core.get());
    }

    // Gives the window `size` when one is given, shows it and waits until it is exposed; false
    // when it never is.
    [[nodiscard]] bool showEditor(QSize size = QSize())
    {
        if (size.isValid())
            m_window->resize(size);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    // makeEditor() and showEditor().
    [[nodiscard]] bool openEditor(QSize size = QSize())
    {
        makeEditor();
        return showEditor(size);
    }

    // The window first, then the Core it points at, then the seam, so that whatever the window
    // asks while it closes still reaches the scripted seam.
    void closeEditor()
    {
        m_window.reset();
        m_core.reset();
        m_seamScope.reset();
        m_seam = nullptr;
    }

    // Owned by m_seamScope; records requests and answers from the queues the test fills.
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    std::unique_ptr<Core> m_core;
    std::unique_ptr<Window> m_window;
};

} // namespace testutil
