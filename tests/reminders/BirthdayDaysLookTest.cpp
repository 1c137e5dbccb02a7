// Several birthdays on one day: each view shows the day exactly as it shows it for one birthday there, in
// every colour state, and the flags and keys still name every birthday's day.

#include "reminders/BirthdayMarks.h"

#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthDataFixture.h"
#include "calendar/Painters.h"
#include "platform/forms/ImageSurface.h"
#include "reminders/BirthdayStore.h"
#include "reminders/BirthdayTestSupport.h"
#include "support/ReadReminders.h"

#include <QImage>
#include <functional>

using platform::dateSerial;
using platform::PictureBox;

namespace {

// Paints calendar views with birthday marks over MonthDataFixture, answering every dialog
// automatically.
class BirthdayDaysLookTest : public MonthDataFixture {
protected:
    void SetUp() override {
        MonthDataFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
    }
    // Writes the birthday lines and reads them. It then clears the dialogs so later checks see
    // only what marking raises.
    void readBirthdays(const QStringList& lines) {
        writeFile("Birthdays.dat", birthdayFile(lines));
        ReadBirthdays();
        dialogs().clear();
    }
    // copy() makes deep copies, so repainting for the next case does not change captured images.
    static std::vector<QImage> imagesOf(const std::vector<const PictureBox*>& pictures) {
        std::vector<QImage> images;
        for (const PictureBox* p : pictures)
            images.push_back(p->imageSurface().image().copy());
        return images;
    }
};

struct ViewCase {
    const char* name;
    // Brings the view onto the screen.
    std::function<void()> paint;
    // The pictures to capture once the view is painted and marked.
    std::function<std::vector<const PictureBox*>()> pictures;
};

} // namespace

TEST_F(BirthdayDaysLookTest, ADayOfManyBirthdaysLooksAsADayOfOne) {
    // Neighbouring days and shared days, out of date order, the shared ones apart in the list; a leap day
    // that 2010 has no day for.
    const QStringList many = {"05/03:07:Ann:1980", "06/03:07:Bob:1981", "05/03:07:Cy:1970",  "29/02:07:Leap:1980",
                              "01/01:07:Dee:****", "06/03:07:Eve:1990", "31/12:07:Fay:1960", "01/01:07:Gus:1975",
                              "05/03:07:Hal:1985", "15/03:07:Ivy:1999", "10/11:07:Jo:1950",  "10/11:07:Kim:1951",
                              "10/01:07:Lu:1980",  "10/01:07:Max:1981", "15/03:07:Ned:2000"};
    // The same days with one birthday each: the first birthday listed for each shared day.
    const QStringList one = {"05/03:07:Ann:1980", "06/03:07:Bob:1981", "29/02:07:Leap:1980", "01/01:07:Dee:****",
                             "31/12:07:Fay:1960", "15/03:07:Ivy:1999", "10/11:07:Jo:1950",   "10/01:07:Lu:1980"};

    const auto yearPictures = [] {
        std::vector<const PictureBox*> p;
        for (int k = 0; k < 12; ++k)
            p.push_back(&frmYear().picMonth[k]);
        return p;
    };
    const auto sixPictures = [] {
        std::vector<const PictureBox*> p;
        for (int k = 0; k < 6; ++k)
            p.push_back(&frm6Months().picMonth[k]);
        return p;
    };
    // March in the one-month view, in either number style.
    const auto monthView = [this](bool smallNumbers) {
        return ViewCase{smallNumbers ? "one month, small numbers" : "one month, large numbers",
                        [this, smallNumbers] {
                            // NumbersOffset selects the number style before March is drawn.
                            NumbersOffset = smallNumbers;
                            showYearOf(dateSerial(2010, 3, 1));
                            Show1MonthCalendar();
                        },
                        [] { return std::vector<const PictureBox*>{frmMonth().picMonth}; }};
    };
    const std::vector<ViewCase> views = {
        {"twelve months", [] { Show1YearCalendar(); }, yearPictures},
        {"six months across New Year",
         [this] {
             showYearOf(dateSerial(2010, 10, 15));
             Show6MonthCalendar();
         },
         sixPictures},
        monthView(false),
        monthView(true),
    };
    // The marker states to test: red and black while shown, and hidden, each against every view.
    const struct {
        const char* name;
        bool hidden;
        platform::Color colour;
    } looks[] = {{"shown in red", false, 0x0000FF}, {"shown in black", false, 0}, {"hidden", true, 0x0000FF}};

    for (const ViewCase& view : views) {
        for (const auto& look : looks) {
            SCOPED_TRACE(std::string(view.name) + ", " + look.name);
            const auto paint = [&](const QStringList& lines) {
                readBirthdays(lines);
                // The marker is shown while the view paints, then set to the case's state before
                // marking again.
                MarkerHidden[BirthdaySlot] = false;
                MarkerColors[BirthdaySlot] = look.colour;
                view.paint();
                // A category change marks the birthdays over the view whatever is hidden.
                MarkerHidden[BirthdaySlot] = look.hidden;
                ReadAndMarkBirthdays();
                // A view that runs into the next year, like six months from October, also marks
                // next year's birthdays.
                if (SpansNextYear) ReadAndMarkNextYearsBirthdays();
                EXPECT_EQ(reportsIn(dialogs()), QStringList());
                return imagesOf(view.pictures());
            };
            const std::vector<QImage> ofOne = paint(one);
            // Flags from the one-per-day file, kept to compare with those of the many-per-day
            // file.
            const auto flagsOfOne = ThisYearsBirthdayFlags;
            const auto nextFlagsOfOne = NextYearsBirthdayFlags;
            const std::vector<QImage> ofMany = paint(many);
            ASSERT_EQ(ofMany.size(), ofOne.size());
            for (size_t k = 0; k < ofOne.size(); ++k)
                EXPECT_TRUE(ofMany[k] == ofOne[k]) << "picture " << k;
            EXPECT_EQ(ThisYearsBirthdayFlags, flagsOfOne);
            if (SpansNextYear) {
                EXPECT_EQ(NextYearsBirthdayFlags, nextFlagsOfOne);
            }
            // Every birthday keeps its own day's key, the shared ones alike.
            const std::vector<QString> cells = birthdayCells(&BirthdayEntry::ThisYearsCell);
            ASSERT_EQ(cells.size(), size_t(many.size()));
            // Ann, Cy and Hal share 5 March, and Dee and Gus share 1 January. Leap, on 29
            // February, has no cell in 2010.
            EXPECT_EQ(cells[0], cells[2]);
            EXPECT_EQ(cells[0], cells[8]);
            EXPECT_EQ(cells[4], cells[7]);
            EXPECT_TRUE(cells[3].isEmpty());
        }
    }
}
