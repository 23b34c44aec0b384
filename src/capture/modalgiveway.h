#pragma once

// The program's screen frames (the recorder's frame with its buttons, the live-screen frame, the
// recorder panel) stay above every window, so they would also cover a question the program asks
// in a modal window: the "No" of "Do you want to save changes?" could sit under the recorder's
// buttons. While a modal window blocks the program, such a window steps aside (it is hidden) and
// comes back when the modal window is gone, unless its owner showed or hid it in the meantime
// (a recording that finished takes its frame away for good). GUI thread only.
//
// The window calls ownerSetsVisible() from its setVisible() override, so that the owner's own
// show or hide ends a step aside.

#include <QObject>

class QWidget;

namespace ilo {

class ModalGiveWay : public QObject
{
public:
    // Watches `window`, which owns this object.
    explicit ModalGiveWay(QWidget *window);

    void ownerSetsVisible();
    // Hidden only while a modal window is open; it shows again when that closes.
    bool isAside() const { return m_aside; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepAside();
    void comeBack();

    QWidget *m_window = nullptr;
    bool m_aside = false;
    bool m_changing = false;
};

} // namespace ilo
