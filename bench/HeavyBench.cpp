// The commands a person gives with the heaviest folder (HeavyData.h: 30 years ending with the clock's
// year), on the real picture surfaces offscreen. Each benchmark starts the program, then times one command
// as a person gives it (a menu item, a button, a double-click), the repaint and the deletions it leaves to
// the event loop included, and checks untimed that it did what it should. Run with
// --benchmark_repetitions=5 to see medians.

#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "bench/HeavyData.h"
#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/PictureMouse.h"
#include "markings/DayOverlay.h"
#include "markings/MarkingsState.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

std::shared_ptr<ScriptedDialogService> script;

int lastYear() {
    return year(today());
}

// What the event loop does once a command returns: the windows repainted, the controls it closed deleted.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A command and everything it leaves to the event loop, timed.
template <class F> double timed(F&& command) {
    QElapsedTimer t;
    t.start();
    command();
    settle();
    return double(t.nsecsElapsed()) / 1e9;
}

int programErrors() {
    int n = 0;
    for (const auto& box : script->asked())
        if (box.title == QStringLiteral("Program Error")) ++n;
    return n;
}

// A benchmark whose command did not do what it should reports so instead of a time.
class Checks {
public:
    explicit Checks(benchmark::State& state) : state_(state) { script->clear(); }
    void expect(bool ok, const char* what) {
        if (!ok && failure_.empty()) failure_ = what;
    }
    ~Checks() {
        if (programErrors() > 0 && failure_.empty())
            failure_ = "an error was reported: " + script->texts().join(QStringLiteral(" | ")).toStdString();
        if (!failure_.empty()) state_.SkipWithError(failure_.c_str());
    }

private:
    benchmark::State& state_;
    std::string failure_;
};

// The program as a person finds it after a double-click on it: started, in the 12-month view of today.
FrmMain& startProgram() {
    destroyAllForms();
    ResetProgramState();
    QCoreApplication::processEvents();
    Main();
    settle();
    return frmMain();
}

// The main window's date selector set to a day, as typed.
void selectDate(FrmMain& f, Date d) {
    f.cmbMonth->setText(monthName(month(d)));
    f.cmbDay->setText(QString::number(day(d)));
    f.cmbYear->setText(QString::number(year(d)));
}

void pressImage(Image& image) {
    QTest::mousePress(image.widget(), Qt::LeftButton, Qt::NoModifier, image.widget()->rect().center());
    QTest::mouseRelease(image.widget(), Qt::LeftButton, Qt::NoModifier, image.widget()->rect().center());
}

void clickButton(CommandButton& b) {
    QTest::mouseClick(b.widget(), Qt::LeftButton, Qt::NoModifier, b.widget()->rect().center());
}

// The view buttons of the main window: one month, six months, a year.
void pressViewButton(FrmMain& f, int index) {
    pressImage(f.imgCal[index]);
}

// The colour inside a day's box of a six- or twelve-month picture, clear of its number.
Color boxColour(const PictureBox& picture, int column, int row) {
    return Color(picture.point(column + 0.15, row + 0.9));
}

// The days of a month picture (month index `m` of `grid`, a year of `y`) whose box has the colour
// `expected` gives for the day.
template <class Expected>
int daysBoxedAs(const PictureBox& picture, const CellGrid<QString>& grid, int m, int y, Expected&& expected) {
    int n = 0;
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            const QString& cell = grid[size_t(m)][size_t(c)][size_t(r)];
            if (cell.isEmpty() || cell.at(0) == QChar(0)) continue;
            if (boxColour(picture, c, r) == expected(dateSerial(y, m + 1, cell.left(2).toInt()))) ++n;
        }
    }
    return n;
}

int daysInYear(int y) {
    return int(dateSerial(y + 1, 1, 1) - dateSerial(y, 1, 1));
}

// Every day of the year view in its mark's colour (`shown`), or every one a plain white box.
bool yearViewShowsMarks(int y, bool shown) {
    FrmYear* f = frmYearIfLoaded();
    if (!f || CurrentView != 12 || ThisYear != y) return false;
    int n = 0;
    for (int m = 0; m < 12; ++m)
        n += daysBoxedAs(f->picMonth[m], ThisYearsDateHolders, m, y,
                         [shown](Date d) { return shown ? heavy::markColour(d) : colors::White; });
    return n == daysInYear(y);
}

// The heavy data as the start-up read it: this year's notes, marks and holidays, every alert and birthday.
bool startUpReadEverything() {
    const int y = lastYear();
    return CurrentView == 12 && frmMain().Visible() && int(ThisYearsNotes.records.size()) == daysInYear(y) &&
           MarkLines.size() == size_t(daysInYear(y)) && Holidays.size() == size_t(heavy::HolidaysPerYear) &&
           AlertRecords.size() == size_t(heavy::Alerts) && BirthdayRecords.size() == size_t(heavy::Birthdays) &&
           yearViewShowsMarks(y, true);
}

void BM_HeavyStartUpToYearView(benchmark::State& state) {
    Checks checks(state);
    timeStartUps(state);
    checks.expect(startUpReadEverything(), "the start-up did not show the year with all its data");
}
BENCHMARK(BM_HeavyStartUpToYearView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The year view painted again by its own button, with every overlay: marks, holidays, birthdays, notes, today.
void BM_HeavyPaintYearView(benchmark::State& state) {
    Checks checks(state);
    FrmMain& f = startProgram();
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { pressViewButton(f, 2); }));
    }
    checks.expect(yearViewShowsMarks(lastYear(), true), "the year view does not show the year's marks");
}
BENCHMARK(BM_HeavyPaintYearView)->UseManualTime()->Unit(benchmark::kMillisecond);

// October to March, the second year's months from its own files.
void BM_HeavyPaintSixMonthsAcrossNewYear(benchmark::State& state) {
    Checks checks(state);
    FrmMain& f = startProgram();
    const int y = lastYear() - 1;
    selectDate(f, dateSerial(y, 10, 15));
    // The window is made at the first press; the benchmark times the paints after it.
    pressViewButton(f, 1);
    settle();
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { pressViewButton(f, 1); }));
    }
    const auto october = SixMonthPicturesOf(y, 10);
    const auto january = SixMonthPicturesOf(y + 1, 1);
    checks.expect(CurrentView == 6 && SpansNextYear && october.size() == 1 && january.size() == 1,
                  "the six months do not run from October across New Year");
    if (october.size() == 1 && january.size() == 1) {
        // The shown year's marks lie over its holidays and birthdays; in the following year's months the
        // holidays and then the birthdays lie over the marks.
        const auto mark = [](Date d) { return heavy::markColour(d); };
        const auto overMarks = [](Date d) {
            return heavy::hasBirthday(d) ? MarkerColors[BirthdaySlot]
                   : heavy::isHoliday(d) ? MarkerColors[HolidaySlot]
                                         : heavy::markColour(d);
        };
        checks.expect(daysBoxedAs(*october[0], ThisYearsDateHolders, 9, y, mark) == 31 &&
                          daysBoxedAs(*january[0], NextYearsDateHolders, 0, y + 1, overMarks) == 31,
                      "the six months do not show the marks of both years");
    }
}
BENCHMARK(BM_HeavyPaintSixMonthsAcrossNewYear)->UseManualTime()->Unit(benchmark::kMillisecond);

// The month's own 80 icons each time; the icons of the paint before go as the event loop deletes them.
void BM_HeavyPaintMonthView(benchmark::State& state) {
    Checks checks(state);
    FrmMain& f = startProgram();
    // The window and the icon palette are made at the first press; the benchmark times the paints after it.
    pressViewButton(f, 0);
    settle();
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { pressViewButton(f, 0); }));
    }
    checks.expect(CurrentView == 1 && MonthIconCount == heavy::IconsPerMonth &&
                      IconControlCount == heavy::IconsPerMonth,
                  "the month view does not hold the month's 80 icons");
}
BENCHMARK(BM_HeavyPaintMonthView)->UseManualTime()->Unit(benchmark::kMillisecond);

// One of "Hide All" and "Show All" timed on the year view, the other undoing it untimed.
void timeAllMarks(benchmark::State& state, bool hide) {
    Checks checks(state);
    FrmMain& f = startProgram();
    Menu* timedItem = hide ? f.mnuEditMarksHideAll : f.mnuEditMarksShowAll;
    Menu* undo = hide ? f.mnuEditMarksShowAll : f.mnuEditMarksHideAll;
    bool picked = true;
    for (auto _ : state) {
        picked = undo->click() && picked;
        settle();
        state.SetIterationTime(timed([&] { picked = timedItem->click() && picked; }));
    }
    checks.expect(picked, "the item could not be picked");
    checks.expect(yearViewShowsMarks(lastYear(), !hide),
                  hide ? "Hide All left a coloured box" : "Show All did not bring every mark back");
}

void BM_HeavyHideAll(benchmark::State& state) {
    timeAllMarks(state, true);
}
BENCHMARK(BM_HeavyHideAll)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HeavyShowAll(benchmark::State& state) {
    timeAllMarks(state, false);
}
BENCHMARK(BM_HeavyShowAll)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Next >" from one full year into the next; at the last year the view goes back to the first, untimed.
void BM_HeavyNextYear(benchmark::State& state) {
    Checks checks(state);
    FrmMain& f = startProgram();
    const int first = heavy::firstYear(lastYear());
    bool stepped = true;
    for (auto _ : state) {
        if (ThisYear >= lastYear()) {
            selectDate(f, dateSerial(first, 1, 1));
            pressViewButton(f, 2);
            settle();
        }
        const int before = ThisYear;
        state.SetIterationTime(timed([&] { clickButton(*frmYear().cmdNext); }));
        stepped = stepped && ThisYear == before + 1;
    }
    checks.expect(stepped, "Next > did not step one year on");
    checks.expect(yearViewShowsMarks(ThisYear, true), "the year stepped to does not show its marks");
}
BENCHMARK(BM_HeavyNextYear)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the year view to the month view by the month button; back by the year button, untimed.
void BM_HeavySwitchToMonthView(benchmark::State& state) {
    Checks checks(state);
    FrmMain& f = startProgram();
    bool switched = true;
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { pressViewButton(f, 0); }));
        switched =
            switched && CurrentView == 1 && frmYearIfLoaded() == nullptr && IconControlCount == heavy::IconsPerMonth;
        pressViewButton(f, 2);
        settle();
    }
    checks.expect(switched, "the month button did not bring the month view with its icons");
}
BENCHMARK(BM_HeavySwitchToMonthView)->UseManualTime()->Unit(benchmark::kMillisecond);

// The year view's picture of a day and the point in the middle of its cell.
struct DayPoint {
    PictureBox* picture;
    double x, y;
};
DayPoint pointOf(Date d) {
    const int first = weekday(dateSerial(year(d), month(d), 1)) - 1;
    const int cell = first + day(d) - 1;
    return {&frmYear().picMonth[month(d) - 1], cell % 7 + 0.5, cell / 7 + 1.25};
}

// A double-click on a day of the year view opens its note; the editor is closed again untimed.
void BM_HeavyOpenNote(benchmark::State& state) {
    Checks checks(state);
    startProgram();
    const Date d = dateSerial(lastYear(), 2, 10);
    const DayPoint p = pointOf(d);
    bool opened = true;
    for (auto _ : state) {
        // The pointer comes to rest on the day before the double-click.
        picture_mouse::moveTo(*p.picture, p.x, p.y);
        state.SetIterationTime(timed([&] { picture_mouse::doubleClickAt(*p.picture, p.x, p.y); }));
        FrmNotes* editor = frmNotesIfLoaded();
        opened = opened && editor && editor->Visible() && editor->txtNotes->Text() == heavy::noteText(d);
        if (editor) Unload(*editor);
        settle();
    }
    checks.expect(opened, "the double-click did not open the day's note");
}
BENCHMARK(BM_HeavyOpenNote)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Save" in the notes editor: the year's file of a note a day written and read back.
void BM_HeavySaveNote(benchmark::State& state) {
    Checks checks(state);
    FrmMain& f = startProgram();
    const Date d = dateSerial(lastYear(), 3, 9);
    selectDate(f, d);
    bool picked = f.mnuOptDateOpenNotes->click();
    settle();
    FrmNotes* editor = frmNotesIfLoaded();
    checks.expect(picked && editor, "the day's note did not open");
    if (!editor) return;
    QString text;
    bool saved = true;
    int i = 0;
    for (auto _ : state) {
        // A note as long as the others, different at every save.
        text = heavy::noteText(d).left(290) + QStringLiteral(" edit %1").arg(i++ % 100, 2, 10, QChar('0'));
        editor->txtNotes->setText(text);
        const int boxes = int(script->asked().size());
        state.SetIterationTime(timed([&] { picked = editor->mnuFileSave->click() && picked; }));
        saved = saved && int(script->asked().size()) == boxes + 1 && script->asked().back().text == "Notes Saved";
    }
    const QString file = readAllText(AppPath + QString::number(lastYear()) + QStringLiteral("/Notes.dat"));
    QString stored = text;
    stored.replace(QChar('\r'), chr(213)).replace(QChar('\n'), chr(210));
    checks.expect(picked && saved && file.contains(stored), "Save did not write the note into the year's file");
    Unload(*editor);
    settle();
}
BENCHMARK(BM_HeavySaveNote)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](std::shared_ptr<ScriptedDialogService> dialogs) {
        script = std::move(dialogs);
        heavy::writeHeavyData(programFolder(), today());
    });
}
