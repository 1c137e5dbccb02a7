// Timings of the birthdays: every view's paint with 1,000 birthdays, a save and a delete in the manager with
// its re-read and refill, and the start-up with the birthdays file. Run with --benchmark_repetitions=9 to see
// medians.

#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "calendar/CalendarState.h"
#include "calendar/Painters.h"
#include "markings/MarkingsState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "reminders/BirthdayStore.h"
#include "reminders/FrmBDay.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

constexpr int Birthdays = 1000;

// 1,000 birthdays spread over every day of the year, a tenth of them pending in mid-March.
QStringList birthdayLines() {
    QStringList lines;
    for (int i = 0; i < Birthdays; ++i) {
        const Date d = dateSerial(2010, 1, 1) + (i * 7) % 365;
        lines << formatDate(d, QStringLiteral("dd")) + QLatin1Char('/') + formatDate(d, QStringLiteral("mm")) +
                     QStringLiteral(":07:Person Number %1:19%2").arg(i, 4, 10, QChar('0')).arg(i % 90 + 10);
    }
    return lines;
}

void writeBirthdays() {
    writeLines(ProgramFolderPath() + QStringLiteral("Birthdays.dat"), birthdayLines());
}

void startProgram() {
    destroyAllForms();
    ResetProgramState();
    writeBirthdays();
    Main();
    QCoreApplication::processEvents();
    MarkerColors[TodaySlot] = 0x0000FF;
    MarkerColors[BirthdaySlot] = 0xFF0000;
}

void BM_StartUpWithBirthdays(benchmark::State& state) {
    timeStartUps(state);
}

void BM_PaintYearView(benchmark::State& state) {
    startProgram();
    for (auto _ : state) {
        SelectedDate = dateSerial(2010, 3, 15);
        Show1YearCalendar();
    }
}

void BM_PaintSixMonthView(benchmark::State& state) {
    startProgram();
    for (auto _ : state) {
        SelectedDate = dateSerial(2010, 3, 15);
        Show6MonthCalendar();
    }
}

void BM_PaintSixMonthViewAcrossNewYear(benchmark::State& state) {
    startProgram();
    for (auto _ : state) {
        SelectedDate = dateSerial(2010, 10, 15);
        Show6MonthCalendar();
    }
}

void BM_PaintMonthView(benchmark::State& state) {
    startProgram();
    int i = 0;
    for (auto _ : state) {
        SelectedDate = dateSerial(2010, 1 + (i++ % 12), 1);
        Show1MonthCalendar();
    }
}

// A new entry saved: the file written, read back and the manager's lists refilled.
void BM_ManagerSave(benchmark::State& state) {
    startProgram();
    FrmBDay& f = frmBDay();
    f.mnuViewAll_Click();
    for (auto _ : state) {
        state.PauseTiming();
        if (f.lstData[0].ListCount() > Birthdays) {
            // Back to the thousand, the one just added taken out again.
            writeBirthdays();
            ReadBirthdays();
            f.LoadListBoxes();
        }
        f.txt[0].setText(QStringLiteral("Added Person"));
        f.txt[1].setText(QStringLiteral("12/08/75"));
        state.ResumeTiming();
        f.cmdSave_Click();
    }
}

// One selected entry deleted: the file written, read back and the lists refilled.
void BM_ManagerDelete(benchmark::State& state) {
    startProgram();
    FrmBDay& f = frmBDay();
    f.mnuViewAll_Click();
    for (auto _ : state) {
        state.PauseTiming();
        if (f.lstData[0].ListCount() < Birthdays) {
            writeBirthdays();
            ReadBirthdays();
            f.LoadListBoxes();
        }
        f.lstData[2].setSelected(500, true);
        state.ResumeTiming();
        f.cmdDelete_Click();
    }
}

} // namespace

BENCHMARK(BM_StartUpWithBirthdays)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintYearView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSixMonthView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSixMonthViewAcrossNewYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintMonthView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerDelete)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](const auto&) { writeBirthdays(); });
}
