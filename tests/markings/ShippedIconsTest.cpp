#include "platform/forms/Pictures.h"
#include "support/ProgramFixture.h"
#include "support/SharedPictures.h"

#include <QByteArrayList>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <vector>

namespace {

constexpr int PictureCount = 144;
constexpr int SlotCount = 96;
// The palette's first 48 pictures come again as 96-143 in other colours.
constexpr int Recoloured = 96;

class ShippedIconsTest : public ProgramFixture {
protected:
    // Every shipped picture as the palette loads it, in one pixel format for comparing.
    std::vector<QImage> loadAll() const {
        std::vector<QImage> pictures;
        for (int n = 0; n < PictureCount; ++n) {
            const QPixmap picture = platform::LoadPicture(folder(), QString("Images/%1.ico").arg(n));
            pictures.push_back(picture.toImage().convertToFormat(QImage::Format_ARGB32));
        }
        return pictures;
    }

    static QImage shapeOf(const QImage& picture) { return picture.convertToFormat(QImage::Format_Alpha8); }
};

TEST_F(ShippedIconsTest, EveryPictureLoadsAtSixteenPixelsAndNoTwoAreAlike) {
    const std::vector<QImage> pictures = loadAll();
    for (int n = 0; n < PictureCount; ++n) {
        const QImage& p = pictures[size_t(n)];
        EXPECT_EQ(p.size(), QSize(16, 16)) << "picture " << n;
        // A picture that is all clear, or a plain square, would show no shape a person could tell.
        bool inked = false, clear = false;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                (p.pixelColor(x, y).alpha() == 0 ? clear : inked) = true;
        EXPECT_TRUE(inked && clear) << "picture " << n << " has no shape";
        for (int m = 0; m < n; ++m)
            EXPECT_FALSE(p == pictures[size_t(m)]) << "pictures " << m << " and " << n << " are alike";
    }
}

TEST_F(ShippedIconsTest, TheLastFortyEightAreTheFirstFortyEightInOtherColours) {
    const std::vector<QImage> pictures = loadAll();
    for (int n = Recoloured; n < PictureCount; ++n) {
        const QImage& first = pictures[size_t(n - Recoloured)];
        EXPECT_TRUE(shapeOf(pictures[size_t(n)]) == shapeOf(first)) << "picture " << n << " against " << n - Recoloured;
        EXPECT_FALSE(pictures[size_t(n)] == first) << "picture " << n;
    }
}

// The tests of a program share one copy of the pictures: a test that removes or spoils one must not take it
// from the tests after it.
TEST_F(ShippedIconsTest, APictureATestChangesStaysWithThatTest) {
    removeFile("Images/7.ico");
    writeFile("Images/8.ico", "not a picture");
    EXPECT_FALSE(exists("Images/7.ico"));
    EXPECT_EQ(readFile("Images/8.ico"), "not a picture");
    EXPECT_TRUE(exists("Images/9.ico"));
    EXPECT_TRUE(SharedPictures::instance().unchanged());
}

TEST_F(ShippedIconsTest, TheCaptionsFileHasALineForEverySlotNamingItsPicture) {
    const QByteArray bytes = readFile("Icon Tags.dat");
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QByteArrayList lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), SlotCount);
    for (int slot = 0; slot < SlotCount; ++slot) {
        QByteArray line = lines[slot];
        ASSERT_TRUE(line.endsWith('\r') || slot == SlotCount - 1) << "line " << slot << " is not ended by CR LF";
        if (line.endsWith('\r')) line.chop(1);
        EXPECT_FALSE(line.contains('\r')) << "line " << slot;
        ASSERT_GE(line.size(), 5) << "line " << slot << " has no caption";
        const QByteArray number = line.left(3);
        ASSERT_TRUE(std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << line.constData();
        const int picture = number.toInt();
        EXPECT_EQ(line[3], ':') << line.constData();
        // The shipped palette shows picture s in slot s.
        EXPECT_EQ(picture, slot) << line.constData();
        EXPECT_TRUE(exists(QString("Images/%1.ico").arg(picture))) << line.constData();
        for (char c : line.mid(4))
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line.constData();
    }
    EXPECT_EQ(lines[0], "000:Electricity\r");
    EXPECT_EQ(lines[48], "048:A\r");
    EXPECT_EQ(lines[95], "095:Clock");
}

} // namespace
