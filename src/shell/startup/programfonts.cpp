#include "shell/startup/programfonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace Startup {

QStringList substitutedSansFamilies()
{
    return {QStringLiteral("Arial"),          QStringLiteral("Arial Rounded MT"),
            QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Segoe UI"),
            QStringLiteral("Microsoft Tai Le"), QStringLiteral("Nirmala Text"),
            QStringLiteral("Tahoma"),         QStringLiteral("Verdana"),
            QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Helvetica"),
            QStringLiteral("Ravie")};
}

bool registerProgramFonts()
{
    static const bool loaded = [] {
        bool ok = true;
        // The load call stands before "&& ok", so the bold face is still loaded when the regular
        // one failed; one failure makes the result false for the whole run.
        for (const char *file :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
        return ok;
    }();

    const QString family = QString::fromLatin1(kProgramFontFamily);
    // Done whether or not the files loaded: the name can then still match a copy of the family
    // installed on the system.
    for (const QString &windowsFamily : substitutedSansFamilies())
        QFont::insertSubstitution(windowsFamily, family);
    for (const char *mono : {"Consolas", "Courier New"})
        QFont::insertSubstitution(QString::fromLatin1(mono), QStringLiteral("DejaVu Sans Mono"));
    return loaded;
}

bool installProgramFonts()
{
    const bool loaded = registerProgramFonts();
    QFont font(QString::fromLatin1(kProgramFontFamily), kProgramFontPointSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return loaded;
}

} // namespace Startup
