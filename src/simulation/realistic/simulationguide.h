#pragma once

// The built-in user guide of the simulation window: which document serves a UI language, and
// copying it out of the resources into a folder where a PDF viewer can open it. Headless.

#include <QString>

namespace SimulationGuide {

// ":/docs/simulation_guide_tr.pdf" for "tr", the English guide for every other code.
QString resourceFor(const QString &languageCode);
// The file name the copy is written under ("Halvora ILO Simulation Guide.pdf" or the Turkish one).
QString fileNameFor(const QString &languageCode);
// The per-user application data folder followed by "/docs".
QString defaultFolder();

struct Copy
{
    enum Status {
        Missing,     // the resource cannot be read; nothing was written
        Failed,      // it could not be written and no earlier copy exists
        Written,     // the file was created or its bytes replaced
        Unchanged,   // an identical copy was already there and was left alone
        OlderCopy,   // writing failed, but an earlier copy of that name exists
    };
    Status status = Missing;
    QString path; // the file to open (also set for Failed: the path that could not be written)
    QString reason; // why the write failed (Failed, OlderCopy)
};

// Copies the guide for the language into `folder` (created with its parents), rewriting an
// existing file only when its size or bytes differ. The write is atomic (platform/safewrite.h).
Copy install(const QString &languageCode, const QString &folder);

} // namespace SimulationGuide
