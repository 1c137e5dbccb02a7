#pragma once

#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "calendar/PictureMouse.h"
#include "markings/MarkingsState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Menu.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QCoreApplication>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// The program started on 15 March 2010 with the shipped marker table, its main window on the screen.
class MarkingsFixture : public ProgramFixture {
protected:
    // The shipped colours by slot.
    static constexpr platform::Color DarkRed = 128;      // 0 "Account Payable"
    static constexpr platform::Color Red = 255;          // 8 "Holiday"
    static constexpr platform::Color Magenta = 16711935; // 10 "Quick Mark"
    static constexpr platform::Color Blue = 16711680;    // 11 "Today's Date"
    static constexpr platform::Color Navy = 8388608;     // 9 "Meeting"

    struct Cell {
        int month = -1, column = -1, row = -1;
    };

    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }
    void start() {
        frmMain().Show();
        QCoreApplication::processEvents();
        platform::setPopupHandler([](platform::Menu&) {});
    }

    static Cell cellOf(const CellGrid<QString>& grid, int y, int m, int d) {
        const QString text = DateCellText(y, m, d);
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                if (grid[size_t(m - 1)][size_t(c)][size_t(r)] == text) return {m - 1, c, r};
        return {};
    }

    // A person's left press on a day of the year view (March 2010 unless told).
    static Cell pressYearDay(int m, int d) {
        const Cell cell = cellOf(ThisYearsDateHolders, ThisYear, m, d);
        picture_mouse::pressAt(frmYear().picMonth[cell.month], cell.column + 0.5, cell.row + 1.25);
        return cell;
    }

    static bool hasDayBox(const platform::PictureBox& pic, const Cell& c, platform::Color colour) {
        return pic.point(c.column + 0.13, c.row + 0.88) == colour && pic.point(c.column + 0.87, c.row + 1.62) == colour;
    }

    QByteArray marksFile(int year) const { return readFile(QStringLiteral("%1Marks.dat").arg(year)); }
    QByteArray holidayFile(int year) const { return readFile(QStringLiteral("Holidays/%1Holidays.dat").arg(year)); }

    static QString markLine(const Cell& c, platform::Color colour) {
        return QStringLiteral("%1:%2:%3:%4")
            .arg(c.month, 2, 10, QChar('0'))
            .arg(c.column, 2, 10, QChar('0'))
            .arg(c.row, 2, 10, QChar('0'))
            .arg(colour);
    }

    // The month window's list of the month's messages, and the main window's task list.
    static QStringList monthMessages() {
        QStringList listed;
        for (int k = 0; k < 36; ++k)
            if (!frmMonth().lblTTT[k].Caption().isEmpty()) listed << frmMonth().lblTTT[k].Caption();
        return listed;
    }
    static QStringList taskItems() {
        QStringList items;
        for (int i = 0; i < frmMain().lstTasks->ListCount(); ++i)
            items << frmMain().lstTasks->List(i);
        return items;
    }

    // A year without its file after 2010's was read: the following year, which never had one, or 2010 itself
    // with its file removed since.
    struct YearWithoutFile {
        const char* what;
        int year;
        bool removeFile;
    };
    static constexpr YearWithoutFile YearsWithoutFile[] = {{"the following year, which never had a file", 2011, false},
                                                           {"the same year, its file removed", 2010, true}};

    int errorReportsOf(const QString& procedure) {
        int n = 0;
        for (const auto& a : dialogs().asked())
            if (a.title == QStringLiteral("Program Error") &&
                a.text.contains("An error occurred in " + procedure + "."))
                ++n;
        return n;
    }
};
