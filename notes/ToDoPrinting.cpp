#include "notes/ToDoPrinting.h"

#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Printer.h"

#include <functional>

using namespace platform;

namespace {

constexpr int Rows = 10;
// The page is a Letter sheet in twips, and the window's elements print where they stand, moved in by
// half an inch both ways.
constexpr double PageWidth = 12240;
constexpr double PageHeight = 15840;
constexpr double Margin = 720;
// A text box's text sits a little below its top edge.
constexpr double TextDrop = 60;

// One printer call on its own: without a printer, or with one that fails, the rest still runs; the list
// prints what the printer takes, and no printer error is reported.
void attempt(const std::function<void(PrinterDevice&)>& step) {
    resumeNext([&] { step(Printer()); });
}

void printAt(double x, double y, const QString& text) {
    attempt([x](PrinterDevice& p) { p.setCurrentX(x); });
    attempt([y](PrinterDevice& p) { p.setCurrentY(y); });
    attempt([&text](PrinterDevice& p) { p.print(text); });
}

} // namespace

void PrintToDoList(const FrmToDo& editor) {
    attempt([](PrinterDevice& p) { p.scale(0, 0, PageWidth, PageHeight); });
    attempt([](PrinterDevice& p) { p.setFontName(QStringLiteral("Arial")); });
    attempt([](PrinterDevice& p) { p.setFontSize(10); });
    // A month printed before may have left a message's colour behind.
    attempt([](PrinterDevice& p) { p.setForeColor(colors::Black); });
    printAt(Margin, Margin, formatDate(now(), QStringLiteral("mmm dd, yyyy")) + QStringLiteral(" To Do List"));
    for (int i = 0; i < Rows; ++i) {
        const Image& box = editor.imgChkBox[i];
        const double left = box.Left() + Margin;
        const double top = box.Top() + Margin;
        const double right = box.Left() + box.Width() + Margin;
        const double bottom = box.Top() + box.Height() + Margin;
        attempt([&](PrinterDevice& p) { p.box(left, top, right, bottom, colors::Black, false); });
        if (ToDoDone[size_t(i)]) {
            attempt([&](PrinterDevice& p) { p.line(left, top, right, bottom, colors::Black); });
            attempt([&](PrinterDevice& p) { p.line(right, top, left, bottom, colors::Black); });
        }
        const TextBox& text = editor.txt[i];
        printAt(text.Left() + Margin, text.Top() + Margin + TextDrop, text.Text());
        const Label& number = editor.lbl[i];
        printAt(number.Left() + Margin, number.Top() + Margin, number.Caption());
    }
    attempt([](PrinterDevice& p) { p.endDoc(); });
}
