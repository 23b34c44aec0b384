#pragma once

// Scratch files of one running program in a folder that other copies of the program share (the
// simulation export's temporary video, the Network Log's journal and capture streams).
//
// Each file has a name of its own, "<prefix><8 hexadecimal digits><suffix>", made exclusively
// (mode 0600, never onto an entry that is there), and the process holds an exclusive lock
// (flock) on it for as long as it uses it; the system lets the lock go when the process ends,
// however it ends. So a second copy of the program never touches the first one's files, and
// removeStaleScratchFiles, run when a program starts and before it makes a new one, removes the
// files that a copy which ended without removing them left: only names of that exact form, owned
// by this user, that no process holds. Every other file in the folder stays. The start's sweep
// (stagingentries.h) takes them too: every kind of scratch file is in the table below
// (scratchFileKinds), and a ScratchFile of a kind it does not list is refused.

#include <QList>
#include <QString>
#include <QStringList>

namespace ilo {

class ScratchFile
{
public:
    // Makes the file in folder (created with mode 0700 when missing). isValid() tells whether
    // it was made.
    ScratchFile(const QString &folder, const QString &prefix, const QString &suffix);
    // Removes the file and lets the lock go.
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    // The file was moved away (kept for the user): the lock goes, nothing is removed.
    void forget();
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_descriptor = -1;
};

// One kind of scratch file: its name's prefix and suffix, and what it is.
struct ScratchFileKind {
    const char *prefix;
    const char *suffix;
    const char *what;
};
// Every kind the program makes (the Network Log's journal and capture streams, the simulation
// export's temporary video, the owner locks of stagingentries.h).
const QList<ScratchFileKind> &scratchFileKinds();
// The folders scratch files are made in: the scratch-files folder and the simulation export's
// scratch folder (programfolders.h).
QStringList scratchFileFolders();

// Whether name is one ScratchFile makes with prefix and suffix (or one still being made).
bool isScratchFileName(const QString &name, const QString &prefix, const QString &suffix);
// Whether name is one of a kind of the table above.
bool isScratchFileName(const QString &name);
// Removes the left-over scratch files of folder described above; returns how many went.
int removeStaleScratchFiles(const QString &folder, const QString &prefix, const QString &suffix);

} // namespace ilo
