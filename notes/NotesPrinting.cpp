#include "notes/NotesPrinting.h"

#include "base/ErrorReport.h"
#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"

#include <cmath>

using namespace platform;

namespace {
constexpr double PrintLeft = 540;
constexpr double PrintTop = 720;
constexpr double LineSpacing = 1.5;
} // namespace

void PrintNote(FrmNotes& editor) {
    if (!PrinterIsAvailable()) {
        MsgBox(QStringLiteral("Could not find Printer."));
        return;
    }
    PrinterDevice* printer = nullptr;
    try {
        printer = &Printer();
        printer->setCurrentX(PrintLeft);
        printer->setCurrentY(PrintTop);
        printer->setFontName(QStringLiteral("Arial"));
        printer->setFontSize(9.75);
        // The heading names the day of the note on display.
        const Date day = OpenNoteKey.isEmpty() ? SelectedDate : OpenNoteDate;
        printer->print(QStringLiteral("Notes for ") + formatDate(day, QStringLiteral("mmm dd, yyyy")));
        for (int i = 0; i < 3; ++i)
            printer->newLine();
        printer->setCurrentX(PrintLeft);
        const double pageBottom = printer->scaleHeight();
        for (const QString& line : editor.txtNotes->DisplayedLines()) {
            double y0 = std::round(printer->currentY());
            const double height = printer->textHeight(line);
            // A note longer than the page goes on at the top of the next, without a heading.
            if (y0 + height > pageBottom) {
                printer->newPage();
                y0 = PrintTop;
            }
            printer->setCurrentX(PrintLeft);
            printer->setCurrentY(y0);
            printer->print(line);
            printer->setCurrentY(y0 + LineSpacing * height);
            printer->setCurrentX(PrintLeft);
        }
        printer->endDoc();
    } catch (const RuntimeError& e) {
        if (printer) {
            try {
                printer->killDoc();
            } catch (const RuntimeError&) {
                // A printer that failed mid-job may refuse the cancel too; the failure is reported below.
            }
        }
        ReportError(QStringLiteral("mnuFilePrint_Click"), e.number(), e.description());
    }
}
