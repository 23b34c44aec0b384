#pragma once

// A home of the test's own, set up in main() before the application object: HOME,
// XDG_CONFIG_HOME and XDG_DATA_HOME point into a temporary folder for as long as it lives, so
// the program's settings, recent lists and documents never meet another test's (or the user's).
// `folders` are made below it first (the Documents folder the program saves into, ...).

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace testutil {

class OwnHome
{
public:
    explicit OwnHome(const QStringList &folders = {})
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
        for (const QString &folder : folders)
            QDir().mkpath(m_home.filePath(folder));
    }
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

    bool isValid() const { return m_home.isValid(); }
    QString path() const { return m_home.path(); }
    QString filePath(const QString &name) const { return m_home.filePath(name); }

private:
    QTemporaryDir m_home;
};

} // namespace testutil
