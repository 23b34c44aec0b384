/*
 * Translates a PatchMessage into a dialog seam request, field by field, and passes it to the
 * program-wide dialogs.
 */
#include "patchmessages.h"

#include "platform/dialogseam.h"

namespace ilo {

void DialogSeamPatchMessageSink::showMessage(const PatchMessage &message)
{
    DialogSeam::Message request;
    // The cases cover each PatchMessage icon; there is no default, so an enumerator added later
    // would leave request.icon as it was constructed.
    switch (message.icon) {
    case PatchMessage::Icon::Information:
        request.icon = DialogSeam::Icon::Information;
        break;
    case PatchMessage::Icon::Warning:
        request.icon = DialogSeam::Icon::Warning;
        break;
    case PatchMessage::Icon::Critical:
        request.icon = DialogSeam::Icon::Critical;
        break;
    }
    request.title = message.title;
    request.text = message.text;
    request.parent = m_parent;
    request.detailedText = message.detailedText;
    request.buttons = DialogSeam::Ok;
    request.stayOnTop = message.fixedSizeOnTop;
    dialogs().message(request);
}

} // namespace ilo
