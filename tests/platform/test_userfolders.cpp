/*
 * Checks where ilo::userDocumentsPath points within a temporary home, when it creates a subfolder,
 * and which subfolder names it answers with an empty string. initTestCase sets the environment
 * first, since the other slots resolve their paths through it.
 */
#include "platform/userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestUserFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentsUnderHome();
    void subfolderCreatedOnRequest();
    void unsafeSubfolderRefused_data();
    void unsafeSubfolderRefused();

private:
    QTemporaryDir m_home;
};

void TestUserFolders::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // No user-dirs.dirs there: the documents folder is ~/Documents.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
}

void TestUserFolders::documentsUnderHome()
{
    QCOMPARE(ilo::userDocumentsPath(), m_home.path() + QStringLiteral("/Documents"));
}

void TestUserFolders::subfolderCreatedOnRequest()
{
    const QString expected = m_home.path() + QStringLiteral("/Documents/IloV2");
    QCOMPARE(ilo::userDocumentsPath(QStringLiteral("IloV2")), expected);
    // Without the second argument the path is only worked out; this must be checked before the
    // next call creates the folder.
    QVERIFY(!QFileInfo::exists(expected));
    QCOMPARE(ilo::userDocumentsPath(QStringLiteral("IloV2"), true), expected);
    QVERIFY(QFileInfo(expected).isDir());
}

void TestUserFolders::unsafeSubfolderRefused_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("parent") << "..";
    // From Documents/IloV2 the two steps up reach the home folder, so this would name ~/etc.
    QTest::newRow("parent inside") << "IloV2/../../etc";
    QTest::newRow("backslash parent") << "IloV2\\..\\x";
    QTest::newRow("absolute") << "/etc";
}

void TestUserFolders::unsafeSubfolderRefused()
{
    QFETCH(QString, subfolder);
    // Must precede the call: the test also fails if no warning matching this arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing")));
    QCOMPARE(ilo::userDocumentsPath(subfolder, true), QString());
}

QTEST_GUILESS_MAIN(TestUserFolders)
#include "test_userfolders.moc"
