#include "platform/forms/DesktopEntry.h"
#include "support/BytesPrinter.h"
#include "support/CaseName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#ifdef VA_HAVE_XLIB
#include <QtGui/qguiapplication_platform.h>
// Xlib's names (Window, Status, ...) clash with Qt's and the test's; they come last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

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
    ASSERT_TRUE(createDesktopEntry(folder, "Velmora Aster", "/opt/Velmora Aster/Velmora Aster.exe", "", "", "", &error))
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

// The class lets a desktop find the entry of a window on X, and so show its icon and group its windows.
TEST(DesktopEntryTest, NamesTheIconAndTheWindowClassItIsGivenWithTheValueEscapes) {
    QTemporaryDir dir;
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Velmora Aster", "/opt/Velmora Aster/Velmora Aster.exe", "",
                                   "/opt/Velmora Aster/Velmora Aster.png", "Velmora Aster.exe", nullptr));
    EXPECT_EQ(readBytes(dir.path() + "/Velmora Aster.desktop"),
              QByteArray("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Velmora Aster\n"
                         "Exec=\"/opt/Velmora Aster/Velmora Aster.exe\"\n"
                         "Path=/opt/Velmora Aster\n"
                         "Icon=/opt/Velmora Aster/Velmora Aster.png\n"
                         "StartupWMClass=Velmora Aster.exe\n"
                         "Terminal=false\n"));
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Odd", "/opt/a.exe", "", "/opt/back\\slash/i.png", "a\\b\tc", nullptr));
    const QByteArray odd = readBytes(dir.path() + "/Odd.desktop");
    EXPECT_TRUE(odd.contains("\nIcon=/opt/back\\\\slash/i.png\n")) << odd.constData();
    EXPECT_TRUE(odd.contains("\nStartupWMClass=a\\\\b\\tc\n")) << odd.constData();
}

TEST(DesktopEntryTest, ArgumentsFollowTheQuotedTargetAndARepeatedCreationReplacesTheEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(createDesktopEntry(dir.path(), "Upgrade", "/opt/a/old.exe", "", "", "", nullptr));
    ASSERT_TRUE(
        createDesktopEntry(dir.path(), "Upgrade", "/opt/b/Upgrade Manager Aster.exe", "--now 2", "", "", nullptr));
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
    EXPECT_FALSE(createDesktopEntry(dir.path() + "/file/Desktop", "Velmora Aster", "/opt/a.exe", "", "", "", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(createDesktopEntry(dir.path() + "/file/Desktop", "Velmora Aster", "/opt/a.exe", "", "", "", nullptr));
    EXPECT_TRUE(QFileInfo(dir.path() + "/file").isFile());
}

TEST(DesktopEntryTest, ACaptionThatCannotBeAFileNameFails) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(createDesktopEntry(dir.path(), "a/b", "/opt/a.exe", "", "", "", &error));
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

namespace {

// Each program names itself once its application object exists; the test program's own names come back
// after each case.
class ProgramNamesTest : public ::testing::Test {
protected:
    void TearDown() override {
        QCoreApplication::setApplicationName(applicationName_);
        QGuiApplication::setDesktopFileName(desktopFileName_);
    }

private:
    const QString applicationName_ = QCoreApplication::applicationName();
    const QString desktopFileName_ = QGuiApplication::desktopFileName();
};

struct ProgramNamesCase {
    const char* name;
    ProgramNames (*names)();
    const char* windowClass; // what its windows carry on X
    const char* entry;       // its shortcut's file, without ".desktop"
};

} // namespace

// The dock finds a window's entry by the class the entry names (X) or by the app id, the entry's own file
// name (Wayland): each program sets both to what its shortcut's entry says.
TEST_F(ProgramNamesTest, EachProgramNamesItselfAsTheEntryOfItsShortcut) {
    const ProgramNamesCase cases[] = {
        {"main program", mainProgramNames, "Velmora Aster.exe", "Shortcut to Velmora Aster"},
        {"upgrade manager", upgradeManagerNames, "Upgrade Manager Aster.exe", "Velmora Aster Upgrade Manager"},
    };
    for (const ProgramNamesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramNames names = c.names();
        applyProgramNames(names);
        // Qt's xcb takes the class half of WM_CLASS from the application name.
        EXPECT_EQ(QCoreApplication::applicationName(), QString(c.windowClass));
        EXPECT_EQ(QGuiApplication::desktopFileName(), QString(c.entry));

        QTemporaryDir dir;
        ASSERT_TRUE(createDesktopEntry(dir.path(), names.shortcutCaption, "/opt/va/" + names.executable, "", "",
                                       windowClassOf(names), nullptr));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(files[0], QString(c.entry) + ".desktop");
        const QByteArray entry = readBytes(dir.path() + "/" + files[0]);
        EXPECT_TRUE(entry.contains("\nStartupWMClass=" + QByteArray(c.windowClass) + "\n")) << entry.constData();
        EXPECT_TRUE(entry.contains("\nExec=\"/opt/va/" + QByteArray(c.windowClass) + "\"\n")) << entry.constData();
    }
}

#ifdef VA_HAVE_XLIB
// What the X server holds for a window: the class a desktop matches the entry's StartupWMClass against. Qt
// reads the names for WM_CLASS once, as the process makes its first window, so this case runs in a process
// of its own on an X display.
TEST_F(ProgramNamesTest, AWindowOnXCarriesTheClassItsEntryNames) {
    // The headless platform answers as X too where it could use X for OpenGL, with no display behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->display()) GTEST_SKIP() << "not on X";
    if (!QGuiApplication::allWindows().isEmpty()) GTEST_SKIP() << "an earlier window fixed this process's class";
    applyProgramNames(mainProgramNames());
    QWidget window;
    window.resize(120, 80);
    window.show();
    XClassHint hint{};
    // On Qt's own connection, so the server has the property Qt set as it made the window.
    ASSERT_NE(XGetClassHint(x11->display(), Window(window.winId()), &hint), 0);
    const QString instance = QString::fromLocal8Bit(hint.res_name);
    const QString windowClass = QString::fromLocal8Bit(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    EXPECT_EQ(instance, QFileInfo(QCoreApplication::arguments().at(0)).fileName()) << "the name it was started by";
    EXPECT_EQ(windowClass, QStringLiteral("Velmora Aster.exe"));
    EXPECT_EQ(windowClass, windowClassOf(mainProgramNames()));
}
#endif
