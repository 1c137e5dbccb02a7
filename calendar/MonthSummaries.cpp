/*
 * Builds two summaries of one month from the registry's shared lists: the month view's coloured
 * message lines and the main window's task list. DisplayTTTLabels walks the shown month day by day
 * with StartMonthWalk and StepToNextDay, gathers each day's messages, cuts them to the label count
 * and writes them into the label array. ListMonthTasks picks this year's or next year's mark
 * lines, hover notes, date cells and notes, then adds the marks that carry a hover note and the
 * month's notes. Both catch RuntimeError and report it under their own name.
 */
#include "calendar/MonthSummaries.h"

#include "base/DateTexts.h"
#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/DayMessages.h"
#include "calendar/FrmMonth.h"
#include "calendar/Overlays.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

#include <algorithm>

using namespace platform;

namespace {
// The labels are filled for indices 0 to 35, so lblTTT must hold at least this many.
constexpr int MessageLines = 36;
// Each label sits this far below the one before it, so label 2 sits 600 below label 0.
constexpr double LineSpacing = 300;

// The isEmpty test comes first so that cell[0] is never read on an empty string; a cell starting
// with NUL holds no day.
bool holdsDay(const QString& cell) {
    return !cell.isEmpty() && cell[0] != QChar(0);
}
} // namespace

void DisplayTTTLabels() {
    // The template has no real month to summarise, so the labels are left as they are.
    if (TemplateMode) return;
    try {
        calendarHooks().chooseMonthIconsFile();
        ThisYear = int16_t(year(SelectedDate));
        NextYear = int16_t(ThisYear + 1);
        SpansNextYear = false;

        const int shownMonth = month(SelectedDate);
        std::vector<DayMessage> messages;
        const MonthMessages monthMessages(shownMonth, DayMatch::ByCellKey);
        StartMonthWalk(dateSerial(year(SelectedDate), shownMonth, 1));
        // The walk stops at day 31 or when CellDate leaves the month, so a non-leap February adds
        // 28 days.
        for (int d = 1; d <= 31 && month(CellDate) == shownMonth; ++d) {
            monthMessages.addDay(d, messages);
            StepToNextDay();
        }

        // With 40 messages, the notice is shown once and the last 4 are dropped.
        if (messages.size() > size_t(MessageLines)) {
            MsgBox(QStringLiteral("There are more than 36 assigned messages for the month and only the") + CrLf +
                   QStringLiteral("first 36 can be listed. You may wish to hide some of the marks and") + CrLf +
                   QStringLiteral("refresh the calendar. Sorry for the inconvenience."));
            messages.resize(size_t(MessageLines));
        }

        // Each label takes its caption once: a sized label measures itself at every change.
        FrmMonth& f = frmMonth();
        // Labels past the message count get an empty caption, and their visibility is left
        // unchanged.
        for (int k = 0; k < MessageLines; ++k) {
            Label& line = f.lblTTT[k];
            if (size_t(k) < messages.size()) {
                const DayMessage& message = messages[size_t(k)];
                line.setForeColor(message.color);
                // Day 5 reads "05: " followed by the text.
                line.setCaption(formatNumber(message.day, QStringLiteral("00")) + QStringLiteral(": ") + message.text);
                line.setVisible(true);
            } else {
                line.setCaption(QString());
            }
            // Each top is chained from the label before it, so every position follows from label
            // 0's top.
            if (k > 0) line.setTop(f.lblTTT[k - 1].Top() + LineSpacing);
        }
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("DisplayTTTLabels"), e.number(), e.description());
    }
}

void ListMonthTasks() {
    MainWindowPort& window = mainWindow();
    try {
        const int taskMonth = month(TaskListDate);
        window.startMonthTasks(QStringLiteral("Defined Tasks for ") + monthName(taskMonth));

        // While the six-month view crosses New Year, a date in its second year lists from that year's data.
        const bool nextYear = SpansNextYear && SelectedYear == SecondYear;
        const MarkListsSource& marks = markLists();
        const NoteListsSource& notes = noteLists();
        const std::vector<QString>& lines = nextYear ? marks.NextYearsMarkLines : marks.MarkLines;
        const auto& hoverNotes = nextYear ? NextYearsHoverNotes : ThisYearsHoverNotes;
        const auto& dates = nextYear ? NextYearsDateHolders : ThisYearsDateHolders;
        const std::vector<NoteRecord>& yearsNotes = nextYear ? notes.NextYearsNotes : notes.ThisYearsNotes;

        for (const QString& line : lines) {
            try {
                // The mark line's month index starts at 0, while taskMonth starts at 1.
                if (MarkLineMonthIndex(line) + 1 != taskMonth) continue;
                const int m = taskMonth - 1;
                const int column = MarkLineColumn(line);
                const int row = MarkLineRow(line);
                // The hover note and the date cell share the same [month][column][row] indices.
                const QString& note = hoverNotes[m][column][row];
                if (!note.isEmpty() && holdsDay(dates[m][column][row]))
                    window.addMonthTask(dates[m][column][row] + QStringLiteral(": ") + note);
            } catch (const RuntimeError&) {
                // A line that names no cell of the grid lists nothing; the others still do.
            }
        }

        for (const NoteRecord& note : yearsNotes) {
            // The two characters of the note's date are compared with the month padded to two
            // digits, for example "03" for March.
            if (note.text.isEmpty() || mid(note.date, 1, 2) != formatNumber(taskMonth, QStringLiteral("00"))) continue;
            // The note's date is reversed into the day-first form the date cells hold, so that
            // find can match it.
            const QString dayFirst = ReverseDate(note.date, true);
            const auto& page = dates[size_t(taskMonth - 1)];
            for (const auto& column : page) {
                const auto cell = std::find(column.begin(), column.end(), dayFirst);
                if (cell == column.end()) continue;
                // The list's click finds a note item by "Notes" at its eleventh character.
                window.addMonthTask(*cell + QStringLiteral(": Notes: ") + left(note.text, 30) + QStringLiteral("..."));
                // Only the first matching cell adds a line, so each note adds at most one task.
                break;
            }
        }
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ListMonthTasks"), e.number(), e.description());
    }
}
