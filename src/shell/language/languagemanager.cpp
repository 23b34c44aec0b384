#include "languagemanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <algorithm>

namespace {

constexpr char kLanguageKey[] = "ui/language";

QSettings appSettings()
{
    return QSettings(QStringLiteral("Halvora"), QStringLiteral("ILO"));
}

} // namespace

LanguageManager *LanguageManager::instance()
{
    static LanguageManager manager;
    return &manager;
}

LanguageManager::LanguageManager() = default;

LanguageManager::~LanguageManager() = default;

QList<LanguageManager::Language> LanguageManager::available()
{
    return {
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("Spanish")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("German")},
        {QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral("Japanese")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), QStringLiteral("Turkish")},
    };
}

bool LanguageManager::isSupported(const QString &code)
{
    const QList<Language> languages = available();
    return std::any_of(languages.cbegin(), languages.cend(),
                       [&code](const Language &language) { return language.code == code; });
}

QString LanguageManager::startupCode(const QString &stored, const QString &systemLocaleName)
{
    QString code = stored;
    if (code.isEmpty()) {
        const QString fromSystem = systemLocaleName.left(2);
        code = isSupported(fromSystem) ? fromSystem : QStringLiteral("en");
    }
    return isSupported(code) ? code : QStringLiteral("en");
}

void LanguageManager::applyStartupLanguage()
{
    const QString stored = appSettings().value(QLatin1String(kLanguageKey)).toString();
    const QString code = startupCode(stored, QLocale::system().name());
    if (!install(code))
        qWarning() << "LanguageManager: no catalogue for" << code << "- texts stay in English";
    m_code = code;
}

bool LanguageManager::setLanguage(const QString &code)
{
    if (!isSupported(code))
        return false;
    if (code == m_code)
        return true;
    if (!install(code)) {
        qWarning() << "LanguageManager: the catalogue for" << code
                   << "does not load; staying with" << m_code;
        // The failed attempt removed the translators of the language in force: put them back.
        install(m_code);
        return false;
    }
    m_code = code;
    appSettings().setValue(QLatin1String(kLanguageKey), code);
    emit languageChanged(code);
    return true;
}

bool LanguageManager::install(const QString &code)
{
    removeTranslators();
    if (code == QLatin1String("en"))
        return true;

    auto *program = new QTranslator(this);
    if (program->load(QDir(m_catalogueFolder).filePath(QStringLiteral("halvora_%1.qm").arg(code)))) {
        QCoreApplication::installTranslator(program);
        m_programTranslator = program;
    } else {
        delete program;
    }

    // Qt's own texts (standard buttons, dialogs): built in when the build machine had them,
    // else from the installed Qt. Whether they load does not matter.
    auto *toolkit = new QTranslator(this);
    const QString toolkitFile = QStringLiteral("qtbase_%1.qm").arg(code);
    if (toolkit->load(QStringLiteral(":/translations/") + toolkitFile)
        || toolkit->load(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(toolkitFile))) {
        QCoreApplication::installTranslator(toolkit);
        m_toolkitTranslator = toolkit;
    } else {
        delete toolkit;
    }
    return m_programTranslator != nullptr;
}

void LanguageManager::removeTranslators()
{
    for (QTranslator **translator : {&m_programTranslator, &m_toolkitTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}
