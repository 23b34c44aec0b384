#pragma once

// The way patch code shows a modal message: through a sink that the program backs with a real
// message box and tests replace with a recorder, so nothing here needs a widget.

#include <QString>

class QWidget;

namespace ilo {

struct PatchMessage {
    enum class Icon { Information, Warning, Critical };

    Icon icon = Icon::Information;
    QString title;
    QString text;
    QString detailedText; // empty: no details section; shown collapsed, however long
    // A dialog of fixed size kept above other windows (the conversion summary asks for it).
    bool fixedSizeOnTop = false;
};

class PatchMessageSink
{
public:
    virtual ~PatchMessageSink() = default;
    // Shows the message modally with one OK button and returns when it is closed.
    virtual void showMessage(const PatchMessage &message) = 0;
};

// The sink the program uses: shows the message through the program-wide dialog seam, over
// the given window (the patch window).
class DialogSeamPatchMessageSink : public PatchMessageSink
{
public:
    explicit DialogSeamPatchMessageSink(QWidget *parent = nullptr) : m_parent(parent) {}
    void showMessage(const PatchMessage &message) override;

private:
    QWidget *m_parent;
};

} // namespace ilo
