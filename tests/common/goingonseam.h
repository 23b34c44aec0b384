#pragma once

// A scripted dialog seam for a user who goes on with what comes: a question the test did not
// script is answered "Discard", "No" to saving first (a question that can be cancelled), else
// "Yes". Scripted answers, texts and files work as in ilo::ScriptedDialogSeam.

#include "platform/scripteddialogseam.h"

namespace testutil {

class GoingOnSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        if (messageAnswers.isEmpty()) {
            if (request.buttons & Discard)
                messageAnswers.enqueue(Discard);
            else if ((request.buttons & No) && (request.buttons & Cancel))
                messageAnswers.enqueue(No);
            else if (request.buttons & Yes)
                messageAnswers.enqueue(Yes);
        }
        return ScriptedDialogSeam::message(request);
    }
};

} // namespace testutil
