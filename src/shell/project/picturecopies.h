#pragma once

// The copies of image presets' pictures that a project save keeps in the project's "Animations"
// folder, so the pictures travel with the project. Each picture gets a copy of its own: two
// pictures of the same file name from different folders get "<name>.<ext>" and
// "<name>_2.<ext>" ..., as preset files do. A file in the folder is never replaced. Pictures are
// compared and copied in pieces (platform/safewrite.h), never read whole. No widgets.

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

namespace ilo::project {

// One image preset's picture in a save.
struct Picture {
    QUuid preset;
    QString path; // the picture the preset shows
};

// Where one picture's copy is.
struct PictureCopy {
    QString fileName;  // inside the Animations folder
    QString source;    // the picture to copy there; empty: the copy is there already
    // Whether the preset's file should name the copy instead of the picture: its name differs
    // from the picture's, so a project that moved, without the picture beside it, finds the copy
    // by its own name.
    bool namedInPresetFile = false;
};

// Plans the copies for the pictures of one save, in library order. A picture that lies in the
// folder is its own copy. Otherwise a file of one of the picture's names that holds the same
// picture is its copy; else it gets the first of those names that neither a file nor another
// picture of this save has. Presets that show the same picture share one copy. Pictures that are
// not readable files get none. Names are compared by animationFileKey (projectfile.h), so a
// file under another spelling of a name (case, the composition of an accent) counts as a file
// of that name.
QHash<QUuid, PictureCopy> planPictureCopies(const QList<Picture> &pictures,
                                            const QString &animationsFolder);

} // namespace ilo::project
