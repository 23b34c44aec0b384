#include "languagemanager.h"

#include "platform/ownfilewrites.h"
#include "scheduling/placenames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <memory>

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
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral(QT_TR_NOOP("English"))},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral(QT_TR_NOOP("Spanish"))},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral(QT_TR_NOOP("German"))},
        {QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral(QT_TR_NOOP("Japanese"))},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), QStringLiteral(QT_TR_NOOP("Turkish"))},
    };
}

QString LanguageManager::nameInCurrentLanguage(const QString &code)
{
    for (const Language &language : available()) {
        if (language.code == code)
            return tr(qPrintable(language.englishName));
    }
    return code;
}

QString LanguageManager::menuNameInCurrentLanguage(const QString &code)
{
    const QString name = nameInCurrentLanguage(code);
    for (const Language &language : available()) {
        if (language.code == code && language.nativeName != name)
            return tr("%1 (%2)", "a language's name, then its name in that language")
                .arg(name, language.nativeName);
    }
    return name;
}

bool LanguageManager::isSupported(const QString &code)
{
    const QList<Language> languages = available();
    return std::any_of(languages.cbegin(), languages.cend(),
                       [&code](const Language &language) { return language.code == code; });
}

QString LanguageManager::startupCode(const QString &stored)
{
    return isSupported(stored) ? stored : QStringLiteral("en");
}

void LanguageManager::applyStartupLanguage()
{
    const QString stored = appSettings().value(QLatin1String(kLanguageKey)).toString();
    const QString code = startupCode(stored);
    if (!install(code)) {
        removeTranslators();
        qWarning() << "LanguageManager: no catalogue for" << code << "- texts stay in English";
    }
    m_code = code;
}

bool LanguageManager::setLanguage(const QString &code)
{
    if (!isSupported(code))
        return false;
    if (code == m_code)
        return true;
    if (!install(code)) {
        // The translators of the language in force were left in place.
        qWarning() << "LanguageManager: the catalogue for" << code
                   << "does not load; staying with" << m_code;
        return false;
    }
    m_code = code;
    appSettings().setValue(QLatin1String(kLanguageKey), code);
    emit languageChanged(code);
    return true;
}

bool LanguageManager::chooseForNextStart(const QString &code)
{
    if (!isSupported(code))
        return false;
    if (code != QLatin1String("en")) {
        QTranslator probe;
        if (!probe.load(QDir(m_catalogueFolder).filePath(QStringLiteral("halvora_%1.qm").arg(code)))) {
            qWarning() << "LanguageManager: the catalogue for" << code << "does not load";
            return false;
        }
    }
    QSettings settings = appSettings();
    settings.setValue(QLatin1String(kLanguageKey), code);
    // The choice is for the next start: settings that cannot be written are told now.
    ilo::ownfiles::keepSettings(settings);
    return true;
}

QString LanguageManager::nextStartCode() const
{
    const QString stored = appSettings().value(QLatin1String(kLanguageKey)).toString();
    return isSupported(stored) ? stored : m_code;
}

bool LanguageManager::install(const QString &code)
{
    if (code == QLatin1String("en")) {
        removeTranslators();
        ilo::scheduling::PlaceNames::setLanguage(code);
        QLocale::setDefault(interfaceLocale(code));
        return true;
    }

    // Both catalogues are loaded before anything is removed, so a catalogue that does not load
    // leaves the language in force untouched (its files may be gone by now).
    auto program = std::make_unique<QTranslator>(this);
    if (!program->load(QDir(m_catalogueFolder).filePath(QStringLiteral("halvora_%1.qm").arg(code))))
        return false;

    // Qt's own texts (standard buttons, dialogs): built in when the build machine had them,
    // else from the installed Qt (Debian's qt6-translations-l10n). Whether they load does not
    // matter.
    auto toolkit = std::make_unique<QTranslator>(this);
    const QString toolkitFile = QStringLiteral("qtbase_%1.qm").arg(code);
    const bool toolkitLoaded =
        toolkit->load(QStringLiteral(":/translations/") + toolkitFile)
        || toolkit->load(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(toolkitFile));

    removeTranslators();
    // The translator installed last is asked first: the program's catalogue, which also holds
    // Qt's texts that Qt's own catalogue lacks or leaves in English (toolkittexts.cpp).
    if (toolkitLoaded) {
        m_toolkitTranslator = toolkit.release();
        QCoreApplication::installTranslator(m_toolkitTranslator);
    }
    m_programTranslator = program.release();
    QCoreApplication::installTranslator(m_programTranslator);
    // Place names come from the system's catalogues of the same language.
    ilo::scheduling::PlaceNames::setLanguage(code);
    QLocale::setDefault(interfaceLocale(code));
    return true;
}

QLocale LanguageManager::interfaceLocale(const QString &code)
{
    const QLocale language(code);
    const QLocale system = QLocale::system();
    // The user's own conventions where the system speaks the interface's language (English in
    // the United Kingdom keeps its dates); the language's own elsewhere.
    return system.language() == language.language() ? system : language;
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

#include "moc_languagemanager.cpp"
