#include "bench/HeavyData.h"

#include "platform/core/DateFormat.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>

using namespace platform;

namespace heavy {

namespace {

// The colours of the shipped marker table's ordinary categories, so that every mark paints as one of
// them; birthdays, holidays, the quick mark and today keep their own.
constexpr std::array<uint32_t, 10> MarkColours = {128,   32768, 65280,   8421376, 8388736,
                                                  16512, 32896, 8388608, 8421504, 12632256};

int dayOfYear(Date d) {
    return int(dateOnly(d) - dateSerial(year(d), 1, 1));
}

int daysInMonth(int y, int m) {
    int d = 28;
    while (isValidDay(y, m, d + 1))
        ++d;
    return d;
}

// A day's place in its year's date grid: month index, weekday column (Sunday first) and week row.
struct Cell {
    int month, column, row;
    bool operator<(const Cell& o) const { return std::tie(month, column, row) < std::tie(o.month, o.column, o.row); }
};

Cell cellOf(Date d) {
    const int m = month(d);
    const int first = weekday(dateSerial(year(d), m, 1)) - 1;
    return {m - 1, weekday(d) - 1, (day(d) - 1 + first) / 7};
}

// "dd/mm/yy", the grid's own text of a day.
QString dayText(Date d) {
    return twoDigits(day(d)) + QChar('/') + twoDigits(month(d)) + QChar('/') + twoDigits(year(d) % 100);
}

QString folderOf(const QString& folder) {
    return folder.endsWith(QChar('/')) ? folder : folder + QChar('/');
}

QString yearName(int y) {
    return QStringLiteral("%1").arg(y, 4, 10, QChar('0'));
}

// The manager windows keep their lists sorted without regard to case, an item after those it equals, and
// write them in that order.
void sortAsListBox(QStringList& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

// "MM:CC:RR:colour-note" in grid order, joined by CR LF with none after the last, as the marks are saved.
void writeMarks(const QString& app, int y) {
    std::map<Cell, QString> lines;
    for (Date d = dateSerial(y, 1, 1); year(d) == y; d += 1) {
        const Cell c = cellOf(d);
        lines[c] = twoDigits(c.month) + QChar(':') + twoDigits(c.column) + QChar(':') + twoDigits(c.row) + QChar(':') +
                   QString::number(markColour(d)) + QChar('-') + hoverNote(d);
    }
    QStringList text;
    for (const auto& [cell, line] : lines)
        text << line;
    writeAllText(app + yearName(y) + QStringLiteral("Marks.dat"), text.join(CrLf));
}

// "mm/dd/yy:MMCCRR:text" in key order, each line ended, the text's line breaks as characters 213 and 210.
void writeNotes(const QString& app, int y) {
    QStringList lines;
    for (Date d = dateSerial(y, 1, 1); year(d) == y; d += 1) {
        const Cell c = cellOf(d);
        QString text = noteText(d);
        text.replace(QChar('\r'), chr(213));
        text.replace(QChar('\n'), chr(210));
        lines << twoDigits(month(d)) + QChar('/') + twoDigits(day(d)) + QChar('/') + twoDigits(y % 100) + QChar(':') +
                     twoDigits(c.month) + twoDigits(c.column) + twoDigits(c.row) + QChar(':') + text;
    }
    sortAsListBox(lines);
    QDir().mkpath(app + yearName(y));
    writeLines(app + yearName(y) + QStringLiteral("/Notes.dat"), lines);
}

// The holidays fall on the 1st and 15th of every month and the 25th of the first six.
bool holidayDay(int m, int d) {
    return d == 1 || d == 15 || (d == 25 && m <= 6);
}

void writeHolidays(const QString& app, int y) {
    QStringList lines;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            if (holidayDay(m, d))
                lines << dayText(dateSerial(y, m, d)) + QStringLiteral(":Holiday of the %1/%2").arg(d).arg(m);
    sortAsListBox(lines);
    QDir().mkpath(app + QStringLiteral("Holidays"));
    writeLines(app + QStringLiteral("Holidays/") + yearName(y) + QStringLiteral("Holidays.dat"), lines);
}

// "DD:0S Index:PP": 80 icons over the month's days, two or three a day, from all over the palette.
void writeIcons(const QString& app, int y) {
    QDir().mkpath(app + yearName(y));
    for (int m = 1; m <= 12; ++m) {
        const int days = daysInMonth(y, m);
        QStringList lines;
        for (int i = 0; i < IconsPerMonth; ++i)
            lines << QStringLiteral("%1:0%2 Index:%3")
                         .arg(twoDigits(i % days))
                         .arg(i / days)
                         .arg(twoDigits((i * 7 + m) % 96));
        const QString file = formatDate(dateSerial(y, m, 1), QStringLiteral("mmm")) + QStringLiteral("_Icons.dat");
        writeLines(app + yearName(y) + QChar('/') + file, lines);
    }
}

// "ddddd:pppp:message" over the years and the year to come, a few of them pending today.
void writeAlerts(const QString& app, int first, Date today) {
    static const char* const periods[] = {"0003", "0007", "0014", "0030"};
    const int start = int(dateSerial(first, 1, 1));
    const int span = int(dateOnly(today)) + 365 - start;
    QStringList lines;
    for (int i = 0; i < Alerts; ++i)
        lines << QStringLiteral("%1:%2:Alert %3: renew the service contract of client number %4")
                     .arg(start + int((qint64(i) * 7919) % span), 5, 10, QChar('0'))
                     .arg(QLatin1String(periods[i % 4]))
                     .arg(i)
                     .arg(i * 37 % 1000);
    sortAsListBox(lines);
    writeLines(app + QStringLiteral("Alerts.dat"), lines);
}

// Birthday i falls on this day of a common year: a week after the one before, so that the thousand reach
// every day but 29 February, which the manager refuses.
Date birthdayOf(int i) {
    return dateSerial(2011, 1, 1) + (i * 7) % 365;
}

// "dd/mm:cc:name:yyyy" (or "****" for an unknown year), with every notice the manager offers.
void writeBirthdays(const QString& app) {
    static const char* const codes[] = {"-1", "00", "01", "03", "05", "07", "10"};
    QStringList lines;
    for (int i = 0; i < Birthdays; ++i) {
        const Date d = birthdayOf(i);
        const QString born = i % 10 == 0 ? QStringLiteral("****") : QString::number(1930 + i % 75);
        lines << twoDigits(day(d)) + QChar('/') + twoDigits(month(d)) + QChar(':') + QLatin1String(codes[i % 7]) +
                     QStringLiteral(":Person %1 of the family list:").arg(i, 4, 10, QChar('0')) + born;
    }
    sortAsListBox(lines);
    writeLines(app + QStringLiteral("Birthdays.dat"), lines);
}

// Ten rows with their marks (243 done, 245 open), every one of them in use.
void writeToDo(const QString& app) {
    QStringList lines;
    for (int i = 0; i < ToDoRows; ++i)
        lines << QString(chr(i % 3 == 0 ? 243 : 245)) +
                     QStringLiteral("Row %1: call the garage about the car's service and pay the bills").arg(i + 1);
    writeLines(app + QStringLiteral("To Do.dat"), lines);
}

} // namespace

uint32_t markColour(Date day) {
    return MarkColours[size_t(dayOfYear(day)) % MarkColours.size()];
}

QString hoverNote(Date d) {
    return QStringLiteral("Meeting %1 with the planning group, room %2").arg(dayText(d)).arg(dayOfYear(d) % 40 + 1);
}

QString noteText(Date d) {
    static const QString body =
        QStringLiteral("Met the suppliers at the caf\u00e9 and went through the orders of the month. The delivery "
                       "dates hold, the prices rise a little from next quarter; ask the office for the new list, "
                       "and check the invoices of last week against the delivery notes before Friday. ");
    QString text = QStringLiteral("Notes of %1, day %2 of the year.").arg(dayText(d)).arg(dayOfYear(d) + 1) + CrLf;
    while (text.size() < 300)
        text += body;
    return text.left(300);
}

bool isHoliday(Date d) {
    return holidayDay(month(d), day(d));
}

bool hasBirthday(Date d) {
    for (int i = 0; i < Birthdays; ++i)
        if (day(birthdayOf(i)) == day(d) && month(birthdayOf(i)) == month(d)) return true;
    return false;
}

void writeHeavyData(const QString& folder, Date today, int years) {
    const QString app = folderOf(folder);
    const int last = year(today);
    const int first = firstYear(last, years);
    for (int y = first; y <= last; ++y) {
        writeMarks(app, y);
        writeNotes(app, y);
        writeHolidays(app, y);
        writeIcons(app, y);
    }
    writeAlerts(app, first, today);
    writeBirthdays(app);
    writeToDo(app);
}

} // namespace heavy
