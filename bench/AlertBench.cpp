// Timings of the alert manager's changes with a large alerts file, each with its rewrite of the file, its
// re-read and the refill of the lists, and of the start-up with that file. Run with
// --benchmark_repetitions=9 to see medians.

#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "reminders/FrmAlert.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

std::shared_ptr<ScriptedDialogService> script;

// 5,000 alerts from 2008 to 2021, a week's notice each, a few of them pending on the fixed day.
void WriteAlertsFile() {
    QStringList lines;
    const int first = int(dateSerial(2008, 1, 1));
    for (int i = 0; i < 5000; ++i) {
        const int day = first + (i * 997) % 5000;
        lines << QString::number(day) + QStringLiteral(":0007:Alert message number ") + QString::number(i);
    }
    writeLines(programFolder() + QStringLiteral("/Alerts.dat"), lines);
}

// The manager open on all alerts, as the "Alerts" item opens it.
FrmAlert& OpenManager() {
    destroyAllForms();
    ResetProgramState();
    WriteAlertsFile();
    frmMain().mnuManageAlerts->click();
    return frmAlert();
}

template <class F> double Timed(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

void AddAlert(FrmAlert& m, const QString& date) {
    m.mnuFileNew->click();
    m.txtDate->setText(date);
    m.txtMessage->setText(QStringLiteral("One more"));
    m.cmdSave[0].click();
}

int RowOf(FrmAlert& m, const QString& message) {
    for (int i = 0; i < m.lstAlerts[2].ListCount(); ++i)
        if (m.lstAlerts[2].List(i) == message) return i;
    return -1;
}

void BM_SaveNewAlert(benchmark::State& state) {
    FrmAlert& m = OpenManager();
    for (auto _ : state) {
        state.SetIterationTime(Timed([&] { AddAlert(m, QStringLiteral("20/06/12")); }));
        // Back to 5,000 for the next run.
        m.lstAlerts[2].clickItem(RowOf(m, QStringLiteral("One more")));
        m.cmdDelete->click();
    }
    state.counters["alerts"] = double(AlertRecords.size());
}
BENCHMARK(BM_SaveNewAlert)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveEditedAlert(benchmark::State& state) {
    FrmAlert& m = OpenManager();
    int i = 0;
    for (auto _ : state) {
        m.lstAlerts[2].clickItem(2500);
        m.txtMessage->setText(QStringLiteral("Edited ") + QString::number(i++));
        script->answer(MsgResult::Yes);
        state.SetIterationTime(Timed([&] { m.cmdSave[0].click(); }));
    }
    state.counters["alerts"] = double(AlertRecords.size());
}
BENCHMARK(BM_SaveEditedAlert)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteAlert(benchmark::State& state) {
    FrmAlert& m = OpenManager();
    for (auto _ : state) {
        AddAlert(m, QStringLiteral("20/06/12"));
        m.lstAlerts[2].clickItem(RowOf(m, QStringLiteral("One more")));
        state.SetIterationTime(Timed([&] { m.cmdDelete->click(); }));
    }
    state.counters["alerts"] = double(AlertRecords.size());
}
BENCHMARK(BM_DeleteAlert)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteExpiredAlerts(benchmark::State& state) {
    FrmAlert& m = OpenManager();
    for (auto _ : state) {
        // One alert of yesterday among 5,000 that have not expired.
        setFixedNow(dateSerial(2008, 1, 1));
        AddAlert(m, QStringLiteral("31/12/07"));
        state.SetIterationTime(Timed([&] { m.mnuOptDeleteOldAlerts->click(); }));
    }
    state.counters["alerts"] = double(AlertRecords.size());
    setFixedNow(dateSerial(2010, 3, 15) + timeSerial(9, 30, 0));
}
BENCHMARK(BM_DeleteExpiredAlerts)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpWithAlerts(benchmark::State& state) {
    WriteAlertsFile();
    for (auto _ : state) {
        destroyAllForms();
        ResetProgramState();
        QCoreApplication::processEvents();
        state.SetIterationTime(Timed([] {
            Main();
            QCoreApplication::processEvents();
        }));
    }
    state.counters["pending"] = double(PendingAlerts.size());
}
BENCHMARK(BM_StartUpWithAlerts)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv,
                           [](std::shared_ptr<ScriptedDialogService> dialogs) { script = std::move(dialogs); });
}
