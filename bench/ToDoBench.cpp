// How long the main window's "To Do List" takes: the file read, the editor filled and shown, the panel
// refreshed. Run with --benchmark_repetitions=9 to see medians.

#include "BenchProgram.h"
#include "base/ShellState.h"
#include "notes/FrmToDo.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/forms/Form.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Ten rows as a person keeps them: full-length texts, some done.
void writeFullList() {
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QString(chr(i % 3 == 0 ? 243 : 245)) + QStringLiteral("Row %1: ").arg(i + 1) + QString(52, QChar('x'));
    writeLines(AppPath + QStringLiteral("To Do.dat"), lines);
}

void BM_ToDoList(benchmark::State& state) {
    InitializeGlobals();
    writeFullList();
    FrmMain& main = frmMain();
    main.Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Each opening builds the editor anew, as after the person closed it.
        if (frmToDoLoaded()) Unload(frmToDo());
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        main.mnuManageToDo->click();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ToDoList)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
