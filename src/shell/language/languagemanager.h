#pragma once

// The one owner of the interface language: the supported languages, the stored choice
// ("ui/language" in the per-user settings of "Halvora"/"ILO") and the translators installed in
// the application. The program's catalogues are ":/translations/halvora_<code>.qm", built from
// translations/*.ts at build time; Qt's own texts come from qtbase_<code>.qm (built in when the
// build machine had it, else from Qt's installed translations folder). English needs no catalogue.
// The language is installed once, before the first window is built: a translator swapped while
// windows exist would give their texts made later (titles, table cells, counters, panels rebuilt
// on a remote command) the new language beside the old, so a choice made in the Languages menu
// is stored for the next start. GUI thread only.

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

class QTranslator;

class LanguageManager : public QObject
{
    Q_OBJECT

public:
    struct Language {
        QString code;        // two letters; the settings value and the catalogue suffix
        QString nativeName;  // the entry of the main window's Languages menu
        QString englishName;
    };

    static LanguageManager *instance();
    ~LanguageManager() override;

    // en, es, de, ja, tr, in menu order.
    static QList<Language> available();
    // A language's name in the language the program speaks ("Englisch" in German); the code
    // itself for a code that is not available.
    static QString nameInCurrentLanguage(const QString &code);
    // The same, followed by the menu's own entry where that differs: "Englisch (English)", so
    // a message names the language as the menu shows it too.
    static QString menuNameInCurrentLanguage(const QString &code);
    // Exact, case-sensitive match against the codes of available().
    static bool isSupported(const QString &code);
    // The code the program starts in: the stored choice (Tools > Languages) when it is
    // supported; "en" otherwise. The system locale chooses nothing: a German computer starts in
    // English until German is chosen.
    static QString startupCode(const QString &stored);

    // Installs the start-up language without storing it or announcing it. Runs once, before any
    // window exists.
    void applyStartupLanguage();
    // Installs a supported language now and stores it, for a process that has built no window
    // yet. False for an unsupported code or a catalogue that does not load; the language in force
    // then stays installed as it was.
    bool setLanguage(const QString &code);
    // The language the program speaks: installed at the start, kept until it ends.
    QString currentCode() const { return m_code; }
    // The conventions numbers, dates, sizes and file types are shown in while the interface
    // speaks that language, whatever language the system speaks: the system's own locale when
    // it is of that language, else the language's. Installing a language makes it the default
    // locale, so every window (and the file dialogs) shows numbers one way, the interface's.
    static QLocale interfaceLocale(const QString &code);

    // The Languages menu's choice: stored for the next start, nothing installed. False for an
    // unsupported code or a catalogue that does not load; the stored choice then stays.
    bool chooseForNextStart(const QString &code);
    // The language the next start installs: the stored choice when it is supported, else the
    // language in force.
    QString nextStartCode() const;

    // Where the program's catalogues are looked up (":/translations" unless a test points
    // elsewhere).
    void setCatalogueFolder(const QString &folder) { m_catalogueFolder = folder; }
    QString catalogueFolder() const { return m_catalogueFolder; }

    // What is installed right now (null while English is active).
    const QTranslator *programTranslator() const { return m_programTranslator; }
    const QTranslator *toolkitTranslator() const { return m_toolkitTranslator; }

signals:
    void languageChanged(const QString &code);

private:
    LanguageManager();
    bool install(const QString &code);
    void removeTranslators();

    QTranslator *m_programTranslator = nullptr;
    QTranslator *m_toolkitTranslator = nullptr;
    QString m_code = QStringLiteral("en");
    QString m_catalogueFolder = QStringLiteral(":/translations");
};
