// Paint and hover timings of the calendar views. Run with --benchmark_repetitions=9 to see medians.

#include "BenchProgram.h"
#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "markings/DateMarks.h"
#include "markings/FrmIconTag.h"
#include "markings/FrmIcons.h"
#include "markings/MarkingsState.h"
#include "platform/core/Clock.h"
#include "platform/core/DateFormat.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Control.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

// The year every paint shows: marks of two categories and today in their colours, so the painters and the
// probe meet coloured boxes as they do in use.
void useColours() {
    MarkerColors[TodaySlot] = 0x0000FF;
    MarkerColors[QuickMarkSlot] = 0x00FF00;
    MarkerColors[BirthdaySlot] = 0xFF0000;
}

void BM_StartUpToYearView(benchmark::State& state) {
    timeStartUps(state);
}
BENCHMARK(BM_StartUpToYearView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PaintYearView(benchmark::State& state) {
    useColours();
    int i = 0;
    for (auto _ : state) {
        SelectedDate = dateSerial(2008 + (i++ % 12), 1, 1);
        Show1YearCalendar();
    }
}
BENCHMARK(BM_PaintYearView)->Unit(benchmark::kMillisecond);

void BM_PaintSixMonthView(benchmark::State& state) {
    useColours();
    int i = 0;
    for (auto _ : state) {
        // January to July stay in one year; August to December cross New Year.
        SelectedDate = dateSerial(2010, 1 + (i++ % 12), 15);
        Show6MonthCalendar();
    }
}
BENCHMARK(BM_PaintSixMonthView)->Unit(benchmark::kMillisecond);

void BM_PaintSixMonthViewAcrossNewYear(benchmark::State& state) {
    useColours();
    for (auto _ : state) {
        SelectedDate = dateSerial(2010, 10, 15);
        Show6MonthCalendar();
    }
}
BENCHMARK(BM_PaintSixMonthViewAcrossNewYear)->Unit(benchmark::kMillisecond);

void BM_PaintMonthView(benchmark::State& state) {
    useColours();
    int i = 0;
    for (auto _ : state) {
        SelectedDate = dateSerial(2010, 1 + (i++ % 12), 1);
        Show1MonthCalendar();
    }
}
BENCHMARK(BM_PaintMonthView)->Unit(benchmark::kMillisecond);

void BM_HoverYearView(benchmark::State& state) {
    useColours();
    SelectedDate = dateSerial(2010, 3, 15);
    TodaysDate = SelectedDate;
    Show1YearCalendar();
    FrmYear& f = frmYear();
    int i = 0;
    for (auto _ : state) {
        // A different point each time, so the handler never takes the unmoved shortcut.
        const double x = 1.5 + 0.01 * (i % 50);
        const double y = 3.25 + 0.01 * (i++ % 40);
        f.picMonth_MouseMove(2, 0, 0, x, y);
    }
}
BENCHMARK(BM_HoverYearView)->Unit(benchmark::kMicrosecond);

void BM_HoverMonthView(benchmark::State& state) {
    useColours();
    SelectedDate = dateSerial(2010, 3, 15);
    Show1MonthCalendar();
    FrmMonth& f = frmMonth();
    int i = 0;
    for (auto _ : state) {
        const double x = 1.5 + 0.01 * (i % 50);
        const double y = 3.25 + 0.01 * (i++ % 40);
        f.picMonth_MouseMove(0, 0, x, y);
    }
}
BENCHMARK(BM_HoverMonthView)->Unit(benchmark::kMicrosecond);

// ---- The markings at their fullest: a mark with a note on every day of 2010 and 2011, 30 holidays in each ----

void writeFullYears() {
    static bool written = false;
    if (written) return;
    written = true;
    const Color colours[] = {128, 32768, 65280, 8421376, 8388736, 16512, 32896, 8388608};
    for (int y = 2010; y <= 2011; ++y) {
        QStringList marks;
        QStringList holidays;
        for (int m = 1; m <= 12; ++m) {
            const int first = weekday(dateSerial(y, m, 1)) - 1;
            for (int d = 1; isValidDay(y, m, d); ++d) {
                const int cell = first + d - 1;
                marks << QStringLiteral("%1:%2:%3:%4-Note for day %5 of the month")
                             .arg(twoDigits(m - 1), twoDigits(cell % 7), twoDigits(cell / 7))
                             .arg(colours[d % 8])
                             .arg(d);
                if (d == 5 || d == 20 || (d == 12 && m % 2 == 0))
                    holidays << formatDate(dateSerial(y, m, d), QStringLiteral("dd")) + "/" + twoDigits(m) + "/" +
                                    QString::number(y % 100) + ":Holiday " + QString::number(d);
            }
        }
        marks.sort();
        holidays.sort();
        writeAllText(AppPath + QString::number(y) + "Marks.dat", marks.join("\r\n"));
        writeLines(AppPath + "Holidays/" + QString::number(y) + "Holidays.dat", holidays.mid(0, 30));
    }
}

// One view painted again and again over two fully marked years.
void paintFullMarkings(benchmark::State& state, Date shown, void (*paint)()) {
    frmMain();
    writeFullYears();
    for (auto _ : state) {
        SelectedDate = shown;
        paint();
    }
}

void BM_FullMarkingsPaintYearView(benchmark::State& state) {
    paintFullMarkings(state, dateSerial(2010, 3, 15), Show1YearCalendar);
}
BENCHMARK(BM_FullMarkingsPaintYearView)->Unit(benchmark::kMillisecond);

void BM_FullMarkingsPaintSixMonthsAcrossNewYear(benchmark::State& state) {
    paintFullMarkings(state, dateSerial(2010, 10, 15), Show6MonthCalendar);
}
BENCHMARK(BM_FullMarkingsPaintSixMonthsAcrossNewYear)->Unit(benchmark::kMillisecond);

void BM_FullMarkingsPaintMonthView(benchmark::State& state) {
    paintFullMarkings(state, dateSerial(2010, 3, 15), Show1MonthCalendar);
}
BENCHMARK(BM_FullMarkingsPaintMonthView)->Unit(benchmark::kMillisecond);

// A mark command on a full year: the cell repainted, the year written, read back and repainted.
void BM_FullMarkingsQuickMark(benchmark::State& state) {
    FrmMain& f = frmMain();
    writeFullYears();
    SelectedDate = dateSerial(2010, 3, 9);
    Show1YearCalendar();
    FindCurrentDateCell();
    for (auto _ : state)
        f.mnuOptDateQuickMark_Click();
}
BENCHMARK(BM_FullMarkingsQuickMark)->Unit(benchmark::kMillisecond);

// One of Hide All and Show All timed over the six months across New Year, the other undoing it untimed.
void timeAllMarksCommand(benchmark::State& state, void (FrmMain::*timed)(), void (FrmMain::*undo)()) {
    FrmMain& f = frmMain();
    writeFullYears();
    SelectedDate = dateSerial(2010, 10, 15);
    Show6MonthCalendar();
    for (auto _ : state) {
        state.PauseTiming();
        (f.*undo)();
        state.ResumeTiming();
        (f.*timed)();
    }
}

void BM_FullMarkingsHideAll(benchmark::State& state) {
    timeAllMarksCommand(state, &FrmMain::mnuEditMarksHideAll_Click, &FrmMain::mnuEditMarksShowAll_Click);
}
BENCHMARK(BM_FullMarkingsHideAll)->Unit(benchmark::kMillisecond);

void BM_FullMarkingsShowAll(benchmark::State& state) {
    timeAllMarksCommand(state, &FrmMain::mnuEditMarksShowAll_Click, &FrmMain::mnuEditMarksHideAll_Click);
}
BENCHMARK(BM_FullMarkingsShowAll)->Unit(benchmark::kMillisecond);

// The read alone, with no view to paint on.
void BM_FullMarkingsReadYearsMarks(benchmark::State& state) {
    frmMain();
    writeFullYears();
    SelectedDate = dateSerial(2010, 3, 15);
    Show1YearCalendar();
    const uint8_t view = CurrentView;
    CurrentView = 0;
    for (auto _ : state)
        ReadAndDisplayThisYearsMarks();
    CurrentView = view;
}
BENCHMARK(BM_FullMarkingsReadYearsMarks)->Unit(benchmark::kMillisecond);

// ---- Icons on the month view ----

// Outside an event loop, controls and windows closed by the program are deleted only when told.
void finishDeletions() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Four icons on every day of March 2010, the most a month's file holds.
void writeFullIconMonth() {
    QStringList lines;
    for (int d = 0; d < 31; ++d)
        for (int s = 0; s < 4; ++s)
            lines << QStringLiteral("%1:0%2 Index:%3").arg(twoDigits(d)).arg(s).arg(twoDigits((d * 4 + s) % 96));
    if (!folderExistsNoCase(AppPath, "2010")) makeFolder(AppPath + "2010");
    writeLines(AppPath + "2010/Mar_Icons.dat", lines);
}

void BM_PaintMonthWith124Icons(benchmark::State& state) {
    frmMain();
    writeFullIconMonth();
    SelectedDate = dateSerial(2010, 3, 15);
    Show1MonthCalendar(); // the palette's first load is timed on its own
    for (auto _ : state) {
        Show1MonthCalendar();
        // The icons of the month before go once the paint returns to the event loop.
        finishDeletions();
    }
    if (IconControlCount != 124) state.SkipWithError("the month did not place its 124 icons");
}
BENCHMARK(BM_PaintMonthWith124Icons)->Unit(benchmark::kMillisecond);

// Closes a window outside the timing, its controls gone as after a real close.
template <class W> void closeUntimed(benchmark::State& state, W* w) {
    state.PauseTiming();
    if (w) Unload(*w);
    finishDeletions();
    state.ResumeTiming();
}

void BM_PaletteFirstLoad(benchmark::State& state) {
    frmMain();
    for (auto _ : state) {
        closeUntimed(state, frmIconsIfLoaded());
        // Loaded unseen, as the icon readers load it.
        LoadingIcons = true;
        frmIcons();
        LoadingIcons = false;
    }
}
BENCHMARK(BM_PaletteFirstLoad)->Unit(benchmark::kMillisecond);

void BM_IconManagerLoad(benchmark::State& state) {
    frmMain();
    for (auto _ : state) {
        closeUntimed(state, frmIconTagIfLoaded());
        frmIconTag();
    }
}
BENCHMARK(BM_IconManagerLoad)->Unit(benchmark::kMillisecond);

// A palette picture dropped on a day with a free slot; a full month is cleared outside the timing.
void BM_DropPaletteIcon(benchmark::State& state) {
    frmMain();
    // March starts empty, whatever an earlier benchmark saved for it.
    if (fileExistsNoCase(AppPath + "2010/", "Mar_Icons.dat")) removeFile(AppPath + "2010/Mar_Icons.dat");
    SelectedDate = dateSerial(2010, 3, 15);
    Show1MonthCalendar();
    FrmMonth& f = frmMonth();
    FrmIcons& palette = frmIcons();
    int n = 0;
    for (auto _ : state) {
        if (n == 124) {
            state.PauseTiming();
            IconsChanged = false;
            Show1MonthCalendar();
            finishDeletions();
            n = 0;
            state.ResumeTiming();
        }
        // Four drops a day; 1 March 2010 is a Monday, so day index d is the grid's cell d + 1.
        const int cell = n / 4 + 1;
        const QPoint px = f.picMonth->toPixel(cell % 7 + 0.5, cell / 7 + 1.25);
        const int slot = n % 96;
        DragSource = QStringLiteral("Image");
        DragPicture = palette.imgIcon[slot].Picture().toImage();
        DragIconNumber = int16_t(slot);
        dropOnto(palette.imgIcon[slot], *f.picMonth, pixelsToTwipsX(px.x()), pixelsToTwipsY(px.y()));
        ++n;
    }
    if (IconControlCount == 0 || !IconsChanged) state.SkipWithError("no drop was taken");
}
BENCHMARK(BM_DropPaletteIcon)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
