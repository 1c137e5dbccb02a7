#include "platform/core/ProcessSetup.h"
#include "CoreTestSupport.h"
#include "platform/core/Files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
