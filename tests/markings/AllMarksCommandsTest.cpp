// "Hide (Uncheck) All Marks" and "Show (Check) All Marks" end as hiding or showing the categories one by one
// from the menu and then repainting the view would: the same pictures, flags, ticks, labels and files. And
// they repaint the view once.

#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "markings/FrmMarkers.h"
#include "markings/MarkingsState.h"
#include "platform/core/Files.h"
#include "platform/forms/ImageSurface.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "reminders/BirthdayStore.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QImage>
#include <functional>
#include <map>

using platform::dateSerial;
using platform::PictureBox;

namespace {

// Counts the times a widget is hidden: every full paint of the six- and twelve-month views hides their
// months while it draws them.
class HideCounter : public QObject {
public:
    // Filters the widget's events from construction on; returning false lets every event reach the
    // widget as usual.
    explicit HideCounter(QWidget* w) { w->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        return false;
    }
};

// Everything that the two ways of changing the categories are compared on: pictures, menu ticks,
// marker boxes, hidden flags, both years' grids, birthday cells, month labels, files and boxes
// asked.
struct Outcome {
    std::vector<QImage> pictures;
    std::vector<bool> ticks, boxes, hidden;
    bool showToday = false;
    platform::Color textColour = 0;
    CellGrid<bool> birthdayFlags{}, nextBirthdayFlags{}, marks{}, nextMarks{};
    CellGrid<uint32_t> markColours{}, nextMarkColours{};
    CellGrid<QString> hoverNotes{}, nextHoverNotes{};
    std::vector<QString> birthdayCells, nextBirthdayCells;
    QStringList labels;
    std::map<QString, QByteArray> files;
    QStringList boxesAsked;
};

// show switches to the view after the main form is up; pictures returns the boxes to compare.
struct View {
    const char* name;
    std::function<void()> show;
    std::function<std::vector<PictureBox*>()> pictures;
};

// The twelve month pictures of the year view, in month order.
std::vector<PictureBox*> yearPictures() {
    std::vector<PictureBox*> p;
    for (int k = 0; k < 12; ++k)
        p.push_back(&frmYear().picMonth[k]);
    return p;
}

std::vector<PictureBox*> sixPictures() {
    std::vector<PictureBox*> p;
    for (int k = 0; k < 6; ++k)
        p.push_back(&frm6Months().picMonth[k]);
    return p;
}

} // namespace

class AllMarksCommandsTest : public ProgramFixture {
protected:
    // Written before the main form is shown, so its first paint reads them.
    void writeData() {
        // Marks of three categories (slot 0, 9 and the quick mark), on days of holidays and birthdays too.
        writeFile("2010Marks.dat", "02:01:02:128-Rent\r\n02:02:02:8388608\r\n02:03:03:16711935-Call\r\n"
                                   "09:05:03:128\r\n11:05:04:8388608-Party");
        writeFile("2011Marks.dat", "00:01:02:128-January\r\n01:02:02:16711935");
        writeFile("Holidays/2010Holidays.dat", "17/03/10:Saint's day\r\n25/12/10:Christmas\r\n");
        writeFile("Holidays/2011Holidays.dat", "01/01/11:New Year\r\n");
        writeFile("Birthdays.dat", "09/03:07:Ann:1980\r\n16/03:07:Bob:1970\r\n16/03:07:Cy:1971\r\n"
                                   "10/01:07:Dee:1990\r\n24/12:07:Eve:1985\r\n");
    }

    // Rewriting the birthdays after the view is painted and reading them again adds Fay without
    // placing her day, so each way of changing the marks has to place the birthdays itself and
    // both ways start from the same state.
    void start(const View& view) {
        writeData();
        FrmMain& f = frmMain();
        f.Show();
        QCoreApplication::processEvents();
        view.show();
        // The birthday manager saved since the view was painted: the birthdays are read again, their days
        // not yet placed.
        writeFile("Birthdays.dat", "09/03:07:Ann:1980\r\n16/03:07:Bob:1970\r\n16/03:07:Cy:1971\r\n"
                                   "10/01:07:Dee:1990\r\n24/12:07:Eve:1985\r\n18/03:07:Fay:2000\r\n");
        ReadBirthdays();
        dialogs().clear();
    }

    // Tears down the forms and program state and points AppPath back at the fixture folder, so the
    // second way starts again from scratch.
    void restart() {
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        dialogs().clear();
    }

    // Images are copied so that later paints cannot change what was captured. File keys are full
    // paths, which match because both runs use the same folder.
    Outcome outcome(const View& view) {
        Outcome o;
        FrmMain& f = frmMain();
        for (PictureBox* p : view.pictures())
            o.pictures.push_back(p->imageSurface().image().copy());
        // One entry for each of the 14 mark categories.
        for (int i = 0; i < 14; ++i) {
            o.ticks.push_back(f.mnuEditMark[i].Checked());
            o.boxes.push_back(frmMarkers().chkMarker[i].Value() == 1);
            o.hidden.push_back(MarkerHidden[size_t(i)]);
        }
        o.showToday = ShowTodayMark;
        o.textColour = TextColor;
        o.birthdayFlags = ThisYearsBirthdayFlags;
        o.nextBirthdayFlags = NextYearsBirthdayFlags;
        for (const BirthdayEntry& b : BirthdayRecords) {
            o.birthdayCells.push_back(b.ThisYearsCell);
            o.nextBirthdayCells.push_back(b.NextYearsCell);
        }
        o.marks = ThisYearsMarks;
        o.nextMarks = NextYearsMarks;
        o.markColours = ThisYearsMarkColors;
        o.nextMarkColours = NextYearsMarkColors;
        o.hoverNotes = ThisYearsHoverNotes;
        o.nextHoverNotes = NextYearsHoverNotes;
        // The month labels are read only when the month form exists, so in the other views labels
        // stays empty on both sides.
        if (FrmMonth* m = frmMonthIfLoaded())
            for (int k = 0; k < 36; ++k)
                o.labels << m->lblTTT[k].Caption();
        // Walks every file, hidden ones and subfolders included, leaving out images and lock
        // files.
        QDirIterator it(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (p.contains("/Images/") || p.endsWith(".lock")) continue;
            o.files[p] = readFile(p.mid(folder().size()));
        }
        for (const auto& a : dialogs().asked())
            o.boxesAsked << a.text;
        return o;
    }

    static void expectSame(const Outcome& a, const Outcome& b) {
        // Stops before indexing past the shorter picture list.
        ASSERT_EQ(a.pictures.size(), b.pictures.size());
        for (size_t k = 0; k < a.pictures.size(); ++k)
            EXPECT_TRUE(a.pictures[k] == b.pictures[k]) << "picture " << k;
        EXPECT_EQ(a.ticks, b.ticks);
        EXPECT_EQ(a.boxes, b.boxes);
        EXPECT_EQ(a.hidden, b.hidden);
        EXPECT_EQ(a.showToday, b.showToday);
        EXPECT_EQ(a.textColour, b.textColour);
        EXPECT_EQ(a.birthdayFlags, b.birthdayFlags);
        EXPECT_EQ(a.nextBirthdayFlags, b.nextBirthdayFlags);
        EXPECT_EQ(a.birthdayCells, b.birthdayCells);
        EXPECT_EQ(a.nextBirthdayCells, b.nextBirthdayCells);
        EXPECT_EQ(a.marks, b.marks);
        EXPECT_EQ(a.nextMarks, b.nextMarks);
        EXPECT_EQ(a.markColours, b.markColours);
        EXPECT_EQ(a.nextMarkColours, b.nextMarkColours);
        EXPECT_EQ(a.hoverNotes, b.hoverNotes);
        EXPECT_EQ(a.nextHoverNotes, b.nextHoverNotes);
        EXPECT_EQ(a.labels, b.labels);
        EXPECT_TRUE(a.files == b.files);
        EXPECT_EQ(a.boxesAsked, b.boxesAsked);
    }

    // The twelve-month view needs no switch because the main form already shows it.
    std::vector<View> views() {
        return {
            {"twelve months", [] {}, yearPictures},
            {"six months across New Year",
             [] {
                 // Mid-October makes the six months run into 2011, so next year's marks, holidays
                 // and birthdays are painted as well.
                 SelectedDate = dateSerial(2010, 10, 15);
                 Show6MonthCalendar();
             },
             sixPictures},
            {"one month",
             [] {
                 SelectedDate = dateSerial(2010, 3, 15);
                 Show1MonthCalendar();
             },
             [] { return std::vector<PictureBox*>{frmMonth().picMonth}; }},
        };
    }
};

TEST_F(AllMarksCommandsTest, EachEndsAsTheCategoriesChangedOneByOne) {
    for (bool hide : {true, false}) {
        for (const View& view : views()) {
            SCOPED_TRACE(std::string(hide ? "Hide All, " : "Show All, ") + view.name);
            // "Show All" starts from a view with some categories hidden, the today-deciding ones among them.
            const auto prepare = [&] {
                start(view);
                if (!hide)
                    for (int i : {0, 4, 8, 9})
                        frmMain().mnuEditMark[i].click();
                dialogs().clear();
            };

            // First way: the single menu command.
            prepare();
            (hide ? frmMain().mnuEditMarksHideAll : frmMain().mnuEditMarksShowAll)->click();
            const Outcome byCommand = outcome(view);
            restart();

            // Second way: click each category whose tick differs from the goal, then repaint. The
            // month labels are redrawn only when CurrentView is 1, because they are compared too.
            prepare();
            for (int i = 0; i < 14; ++i)
                if (frmMain().mnuEditMark[i].Checked() == hide) frmMain().mnuEditMark[i].click();
            RepaintCurrentView();
            if (CurrentView == 1) DisplayTTTLabels();
            const Outcome oneByOne = outcome(view);
            restart();

            expectSame(byCommand, oneByOne);
        }
    }
}

TEST_F(AllMarksCommandsTest, EachRepaintsTheViewOnce) {
    for (bool hide : {true, false}) {
        for (const View& view : views()) {
            if (std::string(view.name) == "one month") continue; // its picture stays up while it is painted
            SCOPED_TRACE(std::string(hide ? "Hide All, " : "Show All, ") + view.name);
            start(view);
            // For Show All, hiding everything first gives the command something to show.
            if (!hide) frmMain().mnuEditMarksHideAll->click();
            // Attached after the preparing click so only the command's paint is counted. A full
            // paint of these views hides the first month once, so two paints would give 2.
            HideCounter counter(view.pictures()[0]->widget());
            (hide ? frmMain().mnuEditMarksHideAll : frmMain().mnuEditMarksShowAll)->click();
            EXPECT_EQ(counter.hides, 1);
            restart();
        }
    }
}
