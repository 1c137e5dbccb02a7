// Timings of the day notes with a full year: 366 notes of 1 KB each in 2012. Run with
// --benchmark_repetitions=9 to see medians.

#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Painters.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNoteList.h"
#include "notes/FrmNotes.h"
#include "notes/FrmSearch.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Look.h"
#include "shell/FrmMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Writes one line per day of 2012 (366, as it is a leap year) to 2012/Notes.dat under AppPath: the
// day's note key, its cell, then 1000 copies of a letter cycling a to z; for example d = 27 is 28
// January, filled with 'b'.
void writeFullYear() {
    QString text;
    for (int d = 0; d < 366; ++d) {
        const Date day = dateSerial(2012, 1, 1) + d;
        text += NoteKeyOf(day) + ':' + NoteCellOf(day) + ':' + QString(1000, QChar('a' + d % 26)) + CrLf;
    }
    makeFolder(AppPath + "2012");
    writeAllText(AppPath + "2012/Notes.dat", text);
}

// Sets the selected date and derives the day, month and year variables from it, without painting
// any view.
void showYear(Date d) {
    SelectedDate = d;
    SetDateVariables();
}

void BM_ReadFullYear(benchmark::State& state) {
    // Any 2012 date puts the read onto the year file written at start-up.
    showYear(dateSerial(2012, 6, 1));
    for (auto _ : state)
        ReadThisYearsNotes();
}
BENCHMARK(BM_ReadFullYear)->Unit(benchmark::kMillisecond);

void BM_PaintYearViewWithFullYear(benchmark::State& state) {
    for (auto _ : state) {
        // Set inside the timed loop, so each measurement includes setting the date as well as the
        // paint.
        showYear(dateSerial(2012, 3, 1));
        Show1YearCalendar();
    }
}
BENCHMARK(BM_PaintYearViewWithFullYear)->Unit(benchmark::kMillisecond);

void BM_PaintSixMonthViewWithFullYear(benchmark::State& state) {
    for (auto _ : state) {
        showYear(dateSerial(2012, 3, 1));
        Show6MonthCalendar();
    }
}
BENCHMARK(BM_PaintSixMonthViewWithFullYear)->Unit(benchmark::kMillisecond);

void BM_PaintMonthViewWithFullYear(benchmark::State& state) {
    for (auto _ : state) {
        showYear(dateSerial(2012, 3, 1));
        Show1MonthCalendar();
    }
}
BENCHMARK(BM_PaintMonthViewWithFullYear)->Unit(benchmark::kMillisecond);

void BM_SaveWithReread(benchmark::State& state) {
    showYear(dateSerial(2012, 7, 4));
    // Opens the note for 4 July 2012 so that each save has a day to write to.
    DisplayThisNote();
    int i = 0;
    for (auto _ : state) {
        // A different letter on each pass, so every save writes text that differs from the last
        // one.
        frmNotes().txtNotes->setText(QString(1000, QChar('a' + i++ % 26)));
        frmNotes().mnuFileSave_Click();
    }
    Unload(frmNotes());
}
BENCHMARK(BM_SaveWithReread)->Unit(benchmark::kMillisecond);

void BM_CheckNow(benchmark::State& state) {
    FrmNoteList& f = frmNoteList();
    // Points the list at 2012, the one year with a notes file.
    f.cmbYear->setText("2012");
    for (auto _ : state)
        f.cmdLoad->click();
    Unload(f);
}
BENCHMARK(BM_CheckNow)->Unit(benchmark::kMillisecond);

void BM_SearchTheYear(benchmark::State& state) {
    FrmSearch& f = frmSearch();
    f.cmbYear->setText("2012");
    // 'zzz' matches the 14 days whose text is all 'z' (d = 25, 51, up to 363), so the search finds
    // results as well as scanning.
    f.cmbPhrase->setText("zzz");
    for (auto _ : state)
        f.cmdSearch->click();
    Unload(f);
}
BENCHMARK(BM_SearchTheYear)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](const auto&) {
        // Runs once before the benchmarks, so the notes file exists before the main window is
        // created.
        AppPath = ProgramFolderPath();
        writeFullYear();
        frmMain();
    });
}
