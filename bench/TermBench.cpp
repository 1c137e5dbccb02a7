// Timings of the frequent terms at their largest: a key up in a long note against a full list, filling the
// terms window's list and reading a list file. Run with --benchmark_repetitions=9 to see medians.

#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "notes/FrmFUT.h"
#include "notes/NotesState.h"
#include "notes/TermCompletion.h"
#include "notes/modFUT.h"
#include "platform/core/Files.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

constexpr int FullList = 32767;

// Distinct terms in no order, of the lengths people keep: names, phrases, words.
QStringList fullListOfTerms() {
    QStringList terms;
    QRandomGenerator random(12);
    for (int i = 0; i < FullList; ++i)
        terms << QStringLiteral("Term %1 of list %2").arg(random.bounded(1000000)).arg(i);
    return terms;
}

// About 50 KB of note, words and line breaks.
QString longNote() {
    QString note;
    while (note.size() < 50000)
        note += QStringLiteral("The machine was serviced on time today.\r\n");
    return note;
}

// The worst key up: a word long enough to be looked up that no term begins with, so every term is tried.
void BM_KeyUpInALongNoteAgainstAFullList(benchmark::State& state) {
    const QStringList terms = fullListOfTerms();
    FUTTerms.assign(terms.begin(), terms.end());
    AutoCompleteOn = true;
    AutoStartPos = 2;
    QWidget host;
    TextBox box(&host, QStringLiteral("txtNotes"), true);
    box.setText(longNote() + QStringLiteral("Zq"));
    for (auto _ : state) {
        box.setSelStart(int(box.Text().size()));
        box.setSelText(QStringLiteral("x"));
        int key = 'X';
        InWord = true;
        txtNotes_KeyUp(box, key, 0);
        state.PauseTiming();
        box.setSelStart(int(box.Text().size()) - 1);
        box.setSelLength(1);
        box.setSelText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeyUpInALongNoteAgainstAFullList)->Unit(benchmark::kMillisecond);

void BM_FillTheTermsWindowsList(benchmark::State& state) {
    const QStringList terms = fullListOfTerms();
    FrmFUT& f = frmFUT();
    for (auto _ : state) {
        f.lstFUT->Clear();
        f.lstFUT->setVisible(false);
        f.lstFUT->AddItems(terms);
        f.lstFUT->setVisible(true);
    }
}
BENCHMARK(BM_FillTheTermsWindowsList)->Unit(benchmark::kMillisecond);

void BM_ReadAFullListFile(benchmark::State& state) {
    FUTFileName = QStringLiteral("Full.fut");
    writeAllText(AppPath + FUTFileName, fullListOfTerms().join(QStringLiteral("\r\n")));
    frmFUT();
    // The list file alone, as the completion reads it while the window is closed.
    FUTFormShown = false;
    for (auto _ : state)
        ReadFrequentlyUsedTerms();
    FUTFormShown = true;
    if (FUTTerms.size() != size_t(FullList)) state.SkipWithError("the list was not read whole");
}
BENCHMARK(BM_ReadAFullListFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](const auto&) { AppPath = ProgramFolderPath(); });
}
