/*
 * Checks that programFolder reports the executable's folder until setProgramFolder picks another
 * one, that trailing slashes of a chosen folder are dropped except when the folder is the root
 * alone, and that an empty choice goes back to the executable's folder.
 */
#include "platform/core/ProgramInfo.h"
#include "CoreTestSupport.h"

#include <QCoreApplication>

using namespace platform;

namespace {

class ProgramInfoTest : public CoreTest {
protected:
    // Clearing the choice here keeps a folder chosen by one test from leaking into the next one.
    void TearDown() override {
        setProgramFolder(QString());
        CoreTest::TearDown();
    }
};

} // namespace

TEST_F(ProgramInfoTest, TheProgramFolderIsTheExecutablesUnlessATestChoseOne) {
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(programFolder().endsWith(u'/'));

    setProgramFolder(QStringLiteral("/tmp/velmora-test"));
    EXPECT_EQ(programFolder(), u"/tmp/velmora-test");
    setProgramFolder(QStringLiteral("/tmp/velmora-test//"));
    EXPECT_EQ(programFolder(), u"/tmp/velmora-test");
    setProgramFolder(QStringLiteral("/"));
    EXPECT_EQ(programFolder(), u"/");

    setProgramFolder(QString());
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
}
