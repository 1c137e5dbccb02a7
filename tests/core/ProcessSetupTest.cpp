#include "platform/core/ProcessSetup.h"
#include "CoreTestSupport.h"
#include "platform/core/Files.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace platform;

// Under a file-size limit, a program set up as both programs are keeps running when a save goes past it: the
// save fails as on a full disk and the old file stays, and an append to the log fails as a write error does.
TEST(ProcessSetupTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("UserPreferences.txt"));
    const QString log = dir.filePath(QStringLiteral("Error.log"));
    writeAllText(store, QStringLiteral("Printer:\r\n"));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A fresh program gets the signal's default, whatever this test program was given.
        std::signal(SIGXFSZ, SIG_DFL);
        prepareProcess();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        const int saved = errorNumberOf([&] { writeAllText(store, QString(5000, u'x')); });
        const int logged = errorNumberOf([&] { appendText(log, QString(5000, u'y')); });
        _exit(saved == err::DiskFull && logged != 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(readAllText(store), QStringLiteral("Printer:\r\n"));
    EXPECT_LE(QFileInfo(log).size(), 1024);
}

namespace {

// The environment a program is started in, as "NAME=value" entries, with the words of its command line.
struct PlatformCase {
    const char* name;
    std::vector<const char*> environment;
    std::vector<const char*> arguments; // after the program's name
    const char* handed;                 // what QT_QPA_PLATFORM is set to, or nullptr where it is left alone
};

QProcessEnvironment environmentOf(const std::vector<const char*>& entries) {
    QProcessEnvironment environment;
    for (const char* entry : entries) {
        const QString text = QString::fromUtf8(entry);
        const qsizetype equals = text.indexOf(u'=');
        environment.insert(text.left(equals), text.mid(equals + 1));
    }
    return environment;
}

// A Plasma session on Wayland with XWayland, where Qt left to itself takes Wayland (it reads XDG_SESSION_TYPE
// and WAYLAND_DISPLAY).
const char* const waylandWithX[] = {"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE", "WAYLAND_DISPLAY=wayland-0",
                                    "DISPLAY=:0"};

} // namespace

// Where the person chose no Qt platform, the programs ask for X and let Qt fall back to Wayland where no X
// server answers; a platform the person chose, in the environment or on the command line, is left to Qt.
TEST(QtPlatformChoiceTest, XFirstUnlessThePersonChoseAPlatform) {
    const std::vector<const char*> both(std::begin(waylandWithX), std::end(waylandWithX));
    auto with = [&both](std::initializer_list<const char*> more) {
        std::vector<const char*> entries = both;
        entries.insert(entries.end(), more);
        return entries;
    };
    const PlatformCase cases[] = {
        {"X alone", {"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, {}, "xcb;wayland"},
        {"Wayland alone", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"}, {}, "xcb;wayland"},
        {"Wayland session with XWayland", both, {}, "xcb;wayland"},
        {"GNOME on Wayland",
         {"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"},
         {},
         "xcb;wayland"},
        {"no display at all", {"HOME=/home/a"}, {}, "xcb;wayland"},
        {"set empty", with({"QT_QPA_PLATFORM="}), {}, "xcb;wayland"},
        {"set to Wayland", with({"QT_QPA_PLATFORM=wayland"}), {}, nullptr},
        {"set to X", with({"QT_QPA_PLATFORM=xcb"}), {}, nullptr},
        {"set to a list", with({"QT_QPA_PLATFORM=wayland;xcb"}), {}, nullptr},
        {"set headless, no display", {"QT_QPA_PLATFORM=offscreen"}, {}, nullptr},
        {"-platform", both, {"-platform", "wayland"}, nullptr},
        {"--platform after other words", both, {"-style", "fusion", "--platform", "wayland"}, nullptr},
        {"-platform naming nothing", both, {"-platform"}, "xcb;wayland"},
        {"other words", both, {"-platformtheme", "gtk3", "platform"}, "xcb;wayland"},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArrayList arguments{"/opt/Velmora Aster/Velmora Aster.exe"};
        for (const char* word : c.arguments)
            arguments.append(word);
        const std::optional<QByteArray> handed = qtPlatformToAskFor(environmentOf(c.environment), arguments);
        EXPECT_EQ(handed.value_or("(left alone)").toStdString(), c.handed ? c.handed : "(left alone)");
    }
}

// What the programs' mains call: it reads this process's own environment and command line, and sets only a
// platform nobody chose. Run in a child, whose environment is its own.
TEST(QtPlatformChoiceTest, TheProcessGetsTheChoiceInItsEnvironmentBeforeQtStarts) {
    struct Case {
        const char* before; // QT_QPA_PLATFORM as the process starts, nullptr for unset
        std::vector<const char*> arguments;
        const char* after;
    };
    const Case cases[] = {
        {nullptr, {"Velmora Aster.exe"}, "xcb;wayland"},
        {"", {"Velmora Aster.exe"}, "xcb;wayland"},
        {"wayland", {"Velmora Aster.exe"}, "wayland"},
        {nullptr, {"Velmora Aster.exe", "-platform", "wayland"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(!c.before ? "unset" : *c.before ? c.before : "empty");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (c.before)
                setenv("QT_QPA_PLATFORM", c.before, 1);
            else
                unsetenv("QT_QPA_PLATFORM");
            chooseQtPlatform(int(c.arguments.size()), c.arguments.data());
            const char* now = getenv("QT_QPA_PLATFORM");
            const bool right = c.after ? now && std::string(now) == c.after : now == nullptr;
            _exit(right ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}
