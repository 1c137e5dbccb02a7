// Paint and hover timings of the calendar views. Run with --benchmark_repetitions=9 to see medians.

#include "BenchProgram.h"
#include "app/ProgramState.h"
#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "markings/MarkingsState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printer.h"
#include "shell/FrmMain.h"
#include "shell/ShellState.h"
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
    MarkerColors[11] = 0x0000FF;
    MarkerColors[10] = 0x00FF00;
    MarkerColors[4] = 0xFF0000;
}

void BM_StartUpToYearView(benchmark::State& state) {
    for (auto _ : state) {
        // Every run starts from a program that has never started, as a double-click on the program does.
        destroyAllForms();
        ResetProgramState();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        Main();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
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

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
