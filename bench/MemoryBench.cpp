// The live heap a round of everyday use leaves behind: the three view switches, a note saved with its real
// "Notes Saved" box, and Alert Management and Date Difference opened and closed. Each case runs 1,000 rounds
// on the real windows, painted offscreen, and reports how much the heap (glibc's count of bytes in use, small
// blocks and mapped ones) grew per round after round 100, once the first rounds have filled what is meant to
// fill. A program left open for weeks must stay flat: the goal is under 0.5 KiB a round.

#include "base/ShellState.h"
#include "bench/BenchProgram.h"
#include "notes/FrmNotes.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "reminders/FrmAlert.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"
#include "tools/FrmDateDiff.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

using namespace platform;

namespace {

constexpr int Rounds = 1000;
constexpr int WarmRounds = 100;

std::shared_ptr<ScriptedDialogService> script;

double liveHeapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Counts the paint events of the program's widgets, so that a case proves its windows were really painted.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    QPointer<QWidget> lastPaintedWindow;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            ++paints;
            lastPaintedWindow = static_cast<QWidget*>(o)->window();
        }
        return false;
    }
};

// What the event loop does once a command returns: the windows repainted, the controls it closed deleted.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Offscreen no window manager uncovers a window: a window that a box or another window covered is painted
// again as its uncovering would have it.
void uncover(Form& form) {
    form.window()->update();
    settle();
}

// Under X the toolkit's generic theme puts icons on the boxes' buttons; the offscreen one puts none. The
// benchmark asks the style for them as on X, so that a box is painted as a person sees it.
class ButtonsWithIcons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

FrmMain& startProgram() {
    destroyAllForms();
    ResetProgramState();
    settle();
    Main();
    settle();
    return frmMain();
}

// A program left open for days has Qt's pixmap cache full: its rounds then cost what the cache keeps of each
// entry it throws away, beside the pictures themselves. Each case starts there, whatever ran before it.
void fillPixmapCache() {
    constexpr int Side = 64;
    static int serial = 0;
    for (qint64 used = 0; used < qint64(QPixmapCache::cacheLimit()) * 1024;) {
        QPixmap filler(Side, Side);
        filler.fill(Qt::gray);
        used += qint64(Side) * Side * filler.depth() / 8;
        QPixmapCache::insert(QStringLiteral("memory-bench-filler-%1").arg(serial++), filler);
    }
}

// Runs `round` 1,000 times (timed, the event loop's work included) and reports the heap's growth per round
// past the warm-up, the paints per round and any failure `round` reports.
template <class Round> void measureRounds(benchmark::State& state, Round&& round) {
    script->clear();
    fillPixmapCache();
    PaintCounter counter;
    double heapAtWarm = 0;
    int paintsAtWarm = 0;
    int i = 0;
    bool ok = true;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ok = round() && ok;
        settle();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (++i == WarmRounds) {
            heapAtWarm = liveHeapBytes();
            paintsAtWarm = counter.paints;
        }
    }
    const double measured = double(i - WarmRounds);
    state.counters["heap_B_per_round"] = (liveHeapBytes() - heapAtWarm) / measured;
    state.counters["paints_per_round"] = double(counter.paints - paintsAtWarm) / measured;
    for (const auto& box : script->asked())
        if (box.title == QStringLiteral("Program Error")) ok = false;
    if (!ok) state.SkipWithError("a round did not do what it should");
    if (counter.paints == paintsAtWarm) state.SkipWithError("nothing was painted");
}

// F6, F1 and F12: the six-month, one-month and year views, each loaded as its window and the others unloaded.
void BM_ViewSwitchRounds(benchmark::State& state) {
    FrmMain& f = startProgram();
    measureRounds(state, [&] {
        bool ok = true;
        for (Menu* item : {f.mnuCalSixMonths, f.mnuCalOneMonth, f.mnuCalOneYear}) {
            ok = item->click() && ok;
            settle();
        }
        return ok;
    });
}
BENCHMARK(BM_ViewSwitchRounds)->Iterations(Rounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Save" in the notes editor, answered on Qt's own message box once that box has been painted.
void BM_NoteSaveRounds(benchmark::State& state) {
    FrmMain& f = startProgram();
    bool picked = f.mnuOptDateOpenNotes->click();
    settle();
    FrmNotes* editor = frmNotesIfLoaded();
    if (!picked || !editor) {
        state.SkipWithError("the day's note did not open");
        return;
    }
    auto real = std::make_shared<QtDialogService>();
    setDialogService(real);
    PaintCounter boxPaints;
    int boxesPainted = 0;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || boxPaints.lastPaintedWindow != box) return;
        if (box->text() == QStringLiteral("Notes Saved")) ++boxesPainted;
        boxPaints.lastPaintedWindow = nullptr;
        box->accept();
    });
    answer.start();
    int n = 0;
    measureRounds(state, [&] {
        editor->txtNotes->setText(QStringLiteral("A note, edit %1").arg(n++ % 100));
        const int before = boxesPainted;
        const bool saved = editor->mnuFileSave->click() && boxesPainted == before + 1;
        uncover(*editor);
        return saved;
    });
    answer.stop();
    setDialogService(script);
    Unload(*editor);
    settle();
}
BENCHMARK(BM_NoteSaveRounds)->Iterations(Rounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// A window of the main window's menu opened, painted and closed, and the main window uncovered again.
template <class Window>
void openAndCloseRounds(benchmark::State& state, Menu* FrmMain::*item, Window& (*window)(), bool (*loaded)()) {
    FrmMain& f = startProgram();
    measureRounds(state, [&] {
        const bool picked = (f.*item)->click();
        settle();
        const bool shown = loaded() && window().Visible();
        if (loaded()) Unload(window());
        uncover(f);
        return picked && shown;
    });
}

// Manage > Alerts.
void BM_AlertManagementRounds(benchmark::State& state) {
    openAndCloseRounds(state, &FrmMain::mnuManageAlerts, frmAlert, frmAlertLoaded);
}
BENCHMARK(BM_AlertManagementRounds)->Iterations(Rounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// Date Functions > Get Time Interval Between 2 Dates > In Days.
void BM_DateDifferenceRounds(benchmark::State& state) {
    openAndCloseRounds(state, &FrmMain::mnuDateDiffSDays, frmDateDiff, frmDateDiffLoaded);
}
BENCHMARK(BM_DateDifferenceRounds)->Iterations(Rounds)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](std::shared_ptr<ScriptedDialogService> dialogs) {
        script = std::move(dialogs);
        QApplication::setStyle(new ButtonsWithIcons(QApplication::style()));
    });
}
