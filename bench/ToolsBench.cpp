// Timings of the date tools: a calculation in each unit, the weekday listing over ten years and at its cap,
// and one tick of the alarm clock's waiting timer. Run with --benchmark_repetitions=9 to see medians.

#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"
#include "shell/FrmMain.h"
#include "tools/FrmAlarm.h"
#include "tools/FrmDateDiff.h"
#include "tools/FrmNumDays.h"
#include "tools/ToolsState.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

const char* const unitCodes[] = {"yyyy", "q", "m", "w", "d", "h", "n", "s"};

// "Calculate Date Difference Now" over 1900 to 2100, in the unit of the argument.
void BM_DateDifference(benchmark::State& state) {
    DateDiffInterval = QString::fromLatin1(unitCodes[state.range(0)]);
    FrmDateDiff& f = frmDateDiff();
    f.txtInput[0].setText(QStringLiteral("Jan 01, 1900"));
    f.txtInput[1].setText(QStringLiteral("Jan 01, 2100"));
    for (auto _ : state)
        f.cmdDateDiff_Click();
    state.SetLabel(unitCodes[state.range(0)]);
}
BENCHMARK(BM_DateDifference)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// "Show Occurrences" of the Sundays of a period given in years (0: the whole cap, 1900 to 2600).
void BM_ShowOccurrences(benchmark::State& state) {
    FrmNumDays& f = frmNumDays();
    NumDaysStart = dateSerial(2010, 1, 1);
    NumDaysEnd = state.range(0) > 0 ? dateSerial(2010 + int(state.range(0)), 1, 1) - 1 : dateSerial(2600, 12, 31);
    if (state.range(0) == 0) NumDaysStart = dateSerial(1900, 1, 1);
    for (auto _ : state) {
        f.cmdGetDays_Click();
        benchmark::DoNotOptimize(f.lstDays->ListCount());
    }
    state.SetLabel(state.range(0) > 0 ? "ten years" : "at the cap");
}
BENCHMARK(BM_ShowOccurrences)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond);

// One tick of the waiting timer, away from the alarm's minute.
void BM_AlarmTick(benchmark::State& state) {
    FrmAlarm& f = frmAlarm();
    f.cmdHour_Click(6);
    f.cmdPM_Click();
    setFixedNow(dateSerial(2010, 3, 15) + timeSerial(9, 30, 0));
    for (auto _ : state)
        f.Timer1_Timer();
}
BENCHMARK(BM_AlarmTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](const auto&) {
        // The alarm's timers tick only when a benchmark calls them.
        Timer::setAllHeld(true);
        AppPath = ProgramFolderPath();
        frmMain().Show();
    });
}
