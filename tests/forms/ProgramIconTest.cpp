/*
 * Tests the program icon. The icon file paths are derived from the program folder, and
 * applyProgramIcon sets the application's window icon from the folder's icon file. The window icon
 * must carry exactly the sizes programIconSizes lists. A file that cannot be read as an icon, or
 * no file at all, leaves the window icon null without asking the user anything.
 */
#include "platform/forms/ProgramIcon.h"
#include "platform/core/ProgramInfo.h"
#include "support/ProgramFixture.h"
#include "support/ProgramIconSizes.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Opaque pixels of an image: a size drawn for itself is filled, not a blank placeholder.
int opaquePixels(const QImage& image) {
    // Counts only fully opaque pixels. The caller needs more than half the area, e.g. more than
    // 128 of 256 pixels at 16×16.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++n;
    return n;
}

class ProgramIconTest : public ProgramFixture {};

} // namespace

TEST(ProgramIconFilesTest, LieInTheProgramFolderNamedAfterTheProgram) {
    // The file names are taken from the folder's last component, spaces included.
    setProgramFolder("/opt/Velmora Aster");
    EXPECT_EQ(programIconFile(), "/opt/Velmora Aster/Velmora Aster.ico");
    EXPECT_EQ(desktopIconFile(), "/opt/Velmora Aster/Velmora Aster.png");
    // Setting the folder back to empty keeps the path from reaching later tests.
    setProgramFolder(QString());
}

TEST_F(ProgramIconTest, TheApplicationsIconIsTheProgramsOwnInEverySizeADesktopUses) {
    applyProgramIcon();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), programIconSizes());
    for (const QSize& size : programIconSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_GT(opaquePixels(image), size.width() * size.height() / 2) << size.width();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size.width() << ": the page stands on a clear ground";
    }
}

TEST_F(ProgramIconTest, AProgramFolderWithoutTheIconStartsWithQtsOwnAndSaysNothing) {
    writeFile("Velmora Aster.ico", "not an icon");
    applyProgramIcon();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "a file that is no icon";
    removeFile("Velmora Aster.ico");
    applyProgramIcon();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "no file";
    // The fallback raises no dialog.
    EXPECT_TRUE(dialogs().asked().empty());
}
