#include "platform/forms/DesktopEntry.h"
#include "support/BytesPrinter.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads an Exec value the way a desktop does: first the string escapes, then the quoting, then "%%".
QStringList parseExec(const QString& value) {
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            unescaped += n == u's'   ? QChar(u' ')
                         : n == u'n' ? QChar(u'\n')
                         : n == u't' ? QChar(u'\t')
                         : n == u'r' ? QChar(u'\r')
                                     : n;
        } else {
            unescaped += value[i];
        }
    }
    QStringList args;
    QString cur;
    bool inArg = false, quoted = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < unescaped.size())
                cur += unescaped[++i];
            else if (c == u'"')
                quoted = false;
            else
                cur += c;
        } else if (c == u'"') {
            quoted = inArg = true;
        } else if (c == u' ') {
            if (inArg) args << cur;
            cur.clear();
            inArg = false;
        } else {
            cur += c;
            inArg = true;
        }
    }
    if (inArg) args << cur;
    for (auto& a : args)
        a.replace("%%", "%");
    return args;
}

} // namespace

TEST(DesktopEntryTest, WritesAnExecutableEntryNamedAfterTheCaptionInAFolderItCreates) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Desktop/new";
    QString error = "stale";
    ASSERT_TRUE(createDesktopEntry(folder, "Velmora Aster", "/opt/Velmora Aster/Velmora Aster.exe", "", "", &error))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty());

    const QString path = folder + "/Velmora Aster.desktop";
    EXPECT_EQ(readBytes(path), QByteArray("[Desktop Entry]\n"
                                          "Type=Application\n"
                                          "Name=Velmora Aster\n"
                                          "Exec=\"/opt/Velmora Aster/Velmora Aster.exe\"\n"
                                          "Path=/opt/Velmora Aster\n"
                                          "Terminal=false\n"));
    const auto perms = QFileInfo(path).permissions();
    EXPECT_TRUE(perms & QFileDevice::ExeOwner);
    EXPECT_TRUE(perms & QFileDevice::ReadOwner);
    EXPECT_TRUE(perms & QFileDevice::WriteOwner);
}

TEST(DesktopEntryTest, NamesTheIconItIsGivenWithTheValueEscapes) {
    QTemporaryDir dir;
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Velmora Aster", "/opt/Velmora Aster/Velmora Aster.exe", "",
                                   "/opt/Velmora Aster/Velmora Aster.png", nullptr));
    EXPECT_EQ(readBytes(dir.path() + "/Velmora Aster.desktop"),
              QByteArray("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Velmora Aster\n"
                         "Exec=\"/opt/Velmora Aster/Velmora Aster.exe\"\n"
                         "Path=/opt/Velmora Aster\n"
                         "Icon=/opt/Velmora Aster/Velmora Aster.png\n"
                         "Terminal=false\n"));
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Odd", "/opt/a.exe", "", "/opt/back\\slash/i.png", nullptr));
    EXPECT_TRUE(readBytes(dir.path() + "/Odd.desktop").contains("\nIcon=/opt/back\\\\slash/i.png\n"));
}

TEST(DesktopEntryTest, ArgumentsFollowTheQuotedTargetAndARepeatedCreationReplacesTheEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Upgrade", "/opt/a/old.exe", "", "", nullptr));
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Upgrade", "/opt/b/Upgrade Manager Aster.exe", "--now 2", "", nullptr));
    const QString text = QString::fromUtf8(readBytes(dir.path() + "/Upgrade.desktop"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/b/Upgrade Manager Aster.exe\" --now 2\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nPath=/opt/b\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("old.exe"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

struct ExecCase {
    const char* target;
    const char* arguments;
    const char* expectedValue; // as written in the file
};

void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << c.target << " " << c.arguments;
}

class DesktopExecQuotingTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecQuotingTest, QuotesAndEscapesSoThatADesktopReadsBackTheSameCommand) {
    const ExecCase c = GetParam();
    const QString value = desktopExecValue(c.target, c.arguments);
    EXPECT_EQ(value, QString(c.expectedValue));

    QStringList expected{QString(c.target)};
    if (*c.arguments) expected += QString(c.arguments).split(u' ');
    EXPECT_EQ(parseExec(value), expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, DesktopExecQuotingTest,
                         ::testing::Values(ExecCase{"/opt/va/run", "", R"("/opt/va/run")"},
                                           ExecCase{"/home/x/Velmora Aster/Velmora Aster.exe", "",
                                                    R"("/home/x/Velmora Aster/Velmora Aster.exe")"},
                                           ExecCase{R"(/opt/say "hi"/a.exe)", "", R"("/opt/say \\"hi\\"/a.exe")"},
                                           ExecCase{"/opt/$HOME/`id`/a.exe", "", R"("/opt/\\$HOME/\\`id\\`/a.exe")"},
                                           ExecCase{R"(/opt/back\slash/a.exe)", "", R"("/opt/back\\\\slash/a.exe")"},
                                           ExecCase{"/opt/100%/a.exe", "", R"("/opt/100%%/a.exe")"},
                                           ExecCase{"/opt/Velmora Aster/Velmora Aster.exe", "-x 50%",
                                                    R"("/opt/Velmora Aster/Velmora Aster.exe" -x 50%%)"}),
                         ReadableCaseName());

TEST(DesktopEntryTest, AFolderBelowARegularFileFailsWithAReason) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QString error;
    EXPECT_FALSE(createDesktopEntry(dir.path() + "/file/Desktop", "Velmora Aster", "/opt/a.exe", "", "", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(createDesktopEntry(dir.path() + "/file/Desktop", "Velmora Aster", "/opt/a.exe", "", "", nullptr));
    EXPECT_TRUE(QFileInfo(dir.path() + "/file").isFile());
}

TEST(DesktopEntryTest, ACaptionThatCannotBeAFileNameFails) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(createDesktopEntry(dir.path(), "a/b", "/opt/a.exe", "", "", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(DesktopEntryTest, ShortcutFoldersCanBePointedElsewhereAndBack) {
    setShortcutFolders("/tmp/test-desktop", "/tmp/test-apps");
    EXPECT_EQ(desktopFolder(), "/tmp/test-desktop");
    EXPECT_EQ(applicationsFolder(), "/tmp/test-apps");
    setShortcutFolders(QString(), QString());
    EXPECT_EQ(desktopFolder(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_EQ(applicationsFolder(), QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
}
