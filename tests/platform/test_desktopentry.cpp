/*
 * Checks the text produced for desktop files and MIME association lists, comparing whole results
 * byte for byte. The association functions take a file's content as a QByteArray and give back a
 * value or new content, so nothing here touches the disk. One table drives quoteExecArgument,
 * whose output is also read back by a separate decoder. Several other tests pass the output of
 * withDefaultApplication on to defaultApplication, or into a second call.
 */
#include "platform/desktopentry.h"

#include <QTest>

using namespace ilo::desktopentry;

namespace {

// The expected file contents below spell both values out again, so a change here must be repeated
// in those literals.
const QString kMime = QStringLiteral("application/x-halvorailo-project");
const QString kId = QStringLiteral("halvora-ilo.desktop");

// Undoes the value escapes and the quoting of one "Exec=" argument, independently of the
// writer, the way a launcher reads it.
QString unquote(const QString &value)
{
    // First pass: value escapes and doubled percent signs go, the quoting stays. The order
    // matters: a quote in a path is written as two backslashes and a quote, this pass leaves one
    // backslash, and only then can the second pass read an escaped quote.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            if (n == QLatin1Char('n'))
                unescaped += QLatin1Char('\n');
            else if (n == QLatin1Char('t'))
                unescaped += QLatin1Char('\t');
            else if (n == QLatin1Char('r'))
                unescaped += QLatin1Char('\r');
            else
                unescaped += n;
        } else if (c == QLatin1Char('%') && i + 1 < value.size()
                   && value.at(i + 1) == QLatin1Char('%')) {
            unescaped += QLatin1Char('%');
            ++i;
        } else {
            unescaped += c;
        }
    }
    // The length is checked too, because a text of one double quote both starts and ends with it.
    if (unescaped.size() < 2 || !unescaped.startsWith(QLatin1Char('"'))
        || !unescaped.endsWith(QLatin1Char('"')))
        return QStringLiteral("<not quoted>");
    QString arg;
    // Second pass, between the outer quotes. A backslash takes the next character literally; the
    // loop stops before the closing quote, so that read stays in range.
    for (int i = 1; i < unescaped.size() - 1; ++i) {
        QChar c = unescaped.at(i);
        if (c == QLatin1Char('\\'))
            c = unescaped.at(++i);
        else if (c == QLatin1Char('"'))
            return QStringLiteral("<bare quote>");
        arg += c;
    }
    return arg;
}

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void quoteExec_data();
    void quoteExec();

    void defaultOfEmptyFile();
    void addsGroupsToEmptyFile();
    void keepsOtherEntries();
    void replacesOtherDefault();
    void readsDefaultFromList();
    void idempotent();
};

void TestDesktopEntry::quoteExec_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << "/usr/bin/ilo" << "\"/usr/bin/ilo\"";
    QTest::newRow("blank") << "/opt/my app/ilo" << "\"/opt/my app/ilo\"";
    QTest::newRow("quote") << "/a\"b" << "\"/a\\\\\"b\"";
    QTest::newRow("dollar") << "/a$b" << "\"/a\\\\$b\"";
    QTest::newRow("backtick") << "/a`b" << "\"/a\\\\`b\"";
    // One backslash becomes four: the quoting doubles it, then the value escape doubles both.
    // unquote goes from four to two to one.
    QTest::newRow("backslash") << "/a\\b" << "\"/a\\\\\\\\b\"";
    // A single percent sign would start a field code in an Exec line, so it is doubled.
    QTest::newRow("percent") << "/100%/ilo" << "\"/100%%/ilo\"";
    // A newline gets the value escape alone, one backslash and an n, so the first pass of unquote
    // already restores it.
    QTest::newRow("newline") << "/a\nb" << "\"/a\\nb\"";
    QTest::newRow("unicode") << QStringLiteral("/home/çağrı/ilo") << QStringLiteral("\"/home/çağrı/ilo\"");
}

void TestDesktopEntry::quoteExec()
{
    QFETCH(QString, path);
    QFETCH(QString, written);
    const QString quoted = quoteExecArgument(path);
    // The exact spelling is pinned besides the round trip, because different spellings can decode
    // to the same path.
    QCOMPARE(quoted, written);
    QCOMPARE(unquote(quoted), path);
}

void TestDesktopEntry::defaultOfEmptyFile()
{
    QCOMPARE(defaultApplication(QByteArray(), kMime), QString());
}

void TestDesktopEntry::addsGroupsToEmptyFile()
{
    const QByteArray out = withDefaultApplication(QByteArray(), kMime, kId);
    QCOMPARE(out, QByteArray("[Default Applications]\n"
                             "application/x-halvorailo-project=halvora-ilo.desktop;\n"
                             "\n"
                             "[Added Associations]\n"
                             "application/x-halvorailo-project=halvora-ilo.desktop;\n"));
    QCOMPARE(defaultApplication(out, kMime), kId);
}

void TestDesktopEntry::keepsOtherEntries()
{
    // The new default must land after the group's last entry and before the blank line, while the
    // missing group is appended at the end of the file.
    const QByteArray in = "# my associations\n"
                          "[Default Applications]\n"
                          "text/plain=org.gnome.gedit.desktop\n"
                          "\n"
                          "[Removed Associations]\n"
                          "image/png=gimp.desktop;\n";
    const QByteArray out = withDefaultApplication(in, kMime, kId);
    QCOMPARE(out, QByteArray("# my associations\n"
                             "[Default Applications]\n"
                             "text/plain=org.gnome.gedit.desktop\n"
                             "application/x-halvorailo-project=halvora-ilo.desktop;\n"
                             "\n"
                             "[Removed Associations]\n"
                             "image/png=gimp.desktop;\n"
                             "\n"
                             "[Added Associations]\n"
                             "application/x-halvorailo-project=halvora-ilo.desktop;\n"));
    // A value without a closing semicolon is read as a list of one.
    QCOMPARE(defaultApplication(out, QStringLiteral("text/plain")),
             QStringLiteral("org.gnome.gedit.desktop"));
}

void TestDesktopEntry::replacesOtherDefault()
{
    // The id is already second in one list and absent from the other. Both must end with it in
    // front exactly once, with the former default kept behind it and the groups in their old
    // order.
    const QByteArray in = "[Added Associations]\n"
                          "application/x-halvorailo-project=other.desktop;halvora-ilo.desktop;\n"
                          "[Default Applications]\n"
                          "application/x-halvorailo-project=other.desktop\n";
    const QByteArray out = withDefaultApplication(in, kMime, kId);
    QCOMPARE(out, QByteArray("[Added Associations]\n"
                             "application/x-halvorailo-project=halvora-ilo.desktop;other.desktop;\n"
                             "[Default Applications]\n"
                             "application/x-halvorailo-project=halvora-ilo.desktop;other.desktop;\n"));
    QCOMPARE(defaultApplication(out, kMime), kId);
}

void TestDesktopEntry::readsDefaultFromList()
{
    // The two groups name different applications, so an answer taken from the associations would
    // show. The spaces around key and value must not count.
    const QByteArray in = "[Added Associations]\n"
                          "application/x-halvorailo-project=halvora-ilo.desktop;\n"
                          "[Default Applications]\n"
                          " application/x-halvorailo-project = first.desktop;second.desktop; \n";
    QCOMPARE(defaultApplication(in, kMime), QStringLiteral("first.desktop"));
}

void TestDesktopEntry::idempotent()
{
    // The first call has to add an entry and a group; the second finds both and must change no
    // byte.
    const QByteArray once = withDefaultApplication("[Default Applications]\nx/y=z.desktop\n",
                                                   kMime, kId);
    QCOMPARE(withDefaultApplication(once, kMime, kId), once);
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "test_desktopentry.moc"
