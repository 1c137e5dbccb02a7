#pragma once

#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QString>
#include <array>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A program with a year laid out in the date grid and a marker table, plus helpers that put holidays,
// birthdays, marks and notes into the loaded state the way their readers leave it.
class MonthDataFixture : public ProgramFixture {
protected:
    struct Cell {
        int month = -1, column = -1, row = -1;
    };

    // Category names "Cat 0" .. "Cat 13" (4 "Birthday", 8 "Holiday"), each with a colour of its own.
    void SetUp() override {
        ProgramFixture::SetUp();
        // The program has started: its start-up sets the selected date and paints, before the data is put in.
        frmMain();
        for (int c = 0; c < 14; ++c) {
            MarkerNames[size_t(c)] = QStringLiteral("Cat %1").arg(c);
            MarkerColors[size_t(c)] = categoryColor(c);
        }
        MarkerNames[BirthdaySlot] = QStringLiteral("Birthday");
        MarkerNames[HolidaySlot] = QStringLiteral("Holiday");
        static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        for (int i = 0; i < 7; ++i)
            WeekdayAbbrev[size_t(i)] = QString::fromLatin1(days[i]);
        showYearOf(platform::dateSerial(2010, 3, 15));
    }

    static platform::Color categoryColor(int c) { return platform::rgb(10 + c, 100 + 5 * c, 200 - 3 * c); }

    // The selected date and the year it lies in, laid out as a paint leaves them.
    void showYearOf(platform::Date d) {
        SelectedDate = d;
        TaskListDate = d;
        SetDateVariables();
        ClearDateHolders();
        AssignThisYearsDateHolders();
        ThisYear = int16_t(platform::year(d));
        NextYear = int16_t(ThisYear + 1);
        SpansNextYear = false;
    }

    static Cell cellOf(const CellGrid<QString>& grid, int year, int month, int day) {
        const QString text = DateCellText(year, month, day);
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                if (grid[size_t(month - 1)][size_t(c)][size_t(r)] == text) return {month - 1, c, r};
        return {};
    }
    Cell cellOf(int month, int day) const { return cellOf(ThisYearsDateHolders, SelectedYear, month, day); }

    static QString markLine(const Cell& cell, platform::Color color) {
        return QStringLiteral("%1:%2:%3:%4")
            .arg(cell.month, 2, 10, QChar('0'))
            .arg(cell.column, 2, 10, QChar('0'))
            .arg(cell.row, 2, 10, QChar('0'))
            .arg(color);
    }

    // Each helper also writes what it adds into the year's file, where a paint reads it back.
    void addHoliday(int month, int day, const QString& name) {
        const Cell cell = cellOf(month, day);
        holidayFileLines_ << DateCellText(SelectedYear, month, day) + ":" + name;
        platform::writeLines(AppPath + QStringLiteral("Holidays/%1Holidays.dat").arg(SelectedYear), holidayFileLines_);
        Holidays.push_back({DateCellText(SelectedYear, month, day), name, CellKey(cell.month, cell.column, cell.row)});
    }

    // The cell key is empty where the day does not occur in the year.
    void addBirthday(int month, int day, const QString& name) {
        const QString dayMonth = QStringLiteral("%1/%2").arg(day, 2, 10, QChar('0')).arg(month, 2, 10, QChar('0'));
        const Cell cell = platform::isValidDay(SelectedYear, month, day) ? cellOf(month, day) : Cell{};
        BirthdayRecords.push_back({QString(),
                                   BirthdayRecord{dayMonth, QStringLiteral("7"), name, QStringLiteral("****")},
                                   cell.month < 0 ? QString() : CellKey(cell.month, cell.column, cell.row), QString()});
    }

    void addMark(int month, int day, platform::Color color, const QString& note = QString()) {
        const Cell cell = cellOf(month, day);
        addMarkLine(markLine(cell, color), note);
        ThisYearsMarks[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] = true;
        ThisYearsMarkColors[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] = color;
        ThisYearsHoverNotes[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] = note;
    }
    void addMarkLine(const QString& line, const QString& note = QString()) {
        MarkLines.push_back(line);
        markFileLines_ << (note.isEmpty() ? line : line + "-" + note);
        platform::writeAllText(AppPath + QStringLiteral("%1Marks.dat").arg(SelectedYear), markFileLines_.join("\r\n"));
    }

    // Notes are keyed month first, "mm/dd/yy".
    void addNote(int month, int day, const QString& text) {
        NoteRecord note;
        note.date = QStringLiteral("%1/%2/%3")
                        .arg(month, 2, 10, QChar('0'))
                        .arg(day, 2, 10, QChar('0'))
                        .arg(SelectedYear % 100, 2, 10, QChar('0'));
        note.text = text;
        ThisYearsNotes.records.push_back(note);
    }

private:
    QStringList holidayFileLines_;
    QStringList markFileLines_;
};
