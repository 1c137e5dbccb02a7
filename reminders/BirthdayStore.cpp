#include "reminders/BirthdayStore.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Dialogs.h"
#include "reminders/PendingListItem.h"
#include "reminders/RemindersState.h"

#include <QHash>

using namespace platform;

namespace {

int twoDigits(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || text.size() != 2 || !text.at(0).isDigit() || !text.at(1).isDigit()) raise(err::TypeMismatch);
    return n;
}

void ShowBirthdayIndicator() {
    mainWindow().showPendingBirthdayCount(int(PendingBirthdays.size()));
}

// The first `count` of `lines` as birthdays still to be read. Each keeps the cells that the views placed
// the same line on before, so that birthdays read again look as they did until the views place them anew.
std::vector<BirthdayEntry> Unread(const QStringList& lines, qsizetype count, const std::vector<BirthdayEntry>& placed) {
    QHash<QString, const BirthdayEntry*> cells;
    for (const BirthdayEntry& b : placed)
        if (!b.ThisYearsCell.isEmpty() || !b.NextYearsCell.isEmpty()) cells.insert(b.Line, &b);
    std::vector<BirthdayEntry> birthdays;
    birthdays.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        BirthdayEntry b{lines[i], std::nullopt, QString(), QString()};
        if (const auto it = cells.constFind(b.Line); it != cells.constEnd()) {
            b.ThisYearsCell = (*it)->ThisYearsCell;
            b.NextYearsCell = (*it)->NextYearsCell;
        }
        birthdays.push_back(std::move(b));
    }
    return birthdays;
}

} // namespace

Date BirthdayInYear(const QString& dayMonth, int year) {
    // The day and month are taken by their places; what stands between them is not looked at.
    if (dayMonth.size() < 5) raise(err::TypeMismatch);
    const int d = twoDigits(left(dayMonth, 2));
    const int m = twoDigits(mid(dayMonth, 4, 2));
    if (d == 29 && m == 2 && !isValidDay(year, 2, 29)) return dateSerial(year, 3, 1);
    if (!isValidDay(year, m, d)) raise(err::TypeMismatch);
    return dateSerial(year, m, d);
}

void ReadBirthdays() {
    // A read that stops early must not leave an older read's records beside the new lines.
    const std::vector<BirthdayEntry> placed = std::move(BirthdayRecords);
    BirthdayRecords.clear();
    PendingBirthdays.clear();
    // The clock's date at this read, so a program left open reads the day it is.
    const Date now = today();

    if (!FileExists(AppPath, BirthdaysFileName)) {
        // Without a file a save has nothing to lose.
        BirthdaysFileRead.readWhole();
        ShowBirthdayIndicator();
        return;
    }
    bool whole = false;
    try {
        const QStringList lines = readLines(resolveNoCase(AppPath, BirthdaysFileName));
        // No field holds a line feed: from such a line on, this is several lines of a file not ended the Windows
        // way, so only the lines before it are kept.
        const qsizetype lineFeedAt = firstLineHoldingLineFeed(lines);
        BirthdayRecords = Unread(lines, lineFeedAt >= 0 ? lineFeedAt : lines.size(), placed);
        if (lineFeedAt >= 0) throw lineFeedError(BirthdaysFileName, lineFeedAt);
        // Every line is at hand from here on, so the manager keeps them all, a damaged one too.
        whole = true;
        BirthdaysFileRead.readWhole();

        // Each birthday has a record from here on; after a damaged line they stay empty.
        for (BirthdayEntry& b : BirthdayRecords)
            b.Record.emplace();
        for (auto& month : ThisYearsBirthdayFlags)
            for (auto& column : month)
                column.fill(false);

        for (BirthdayEntry& b : BirthdayRecords)
            *b.Record = ParseBirthdayLine(b.Line);

        for (size_t i = 0; i < BirthdayRecords.size(); ++i) {
            const BirthdayRecord& b = *BirthdayRecords[i].Record;
            if (b.NotifyDays == QStringLiteral("-1")) continue;
            const Date limit = now + b.NotifyDays.toInt();
            Date date = BirthdayInYear(b.DayMonth, year(now));
            // Near New Year the notice period reaches into next year's birthdays.
            if (year(limit) > year(now) && date < now) date = BirthdayInYear(b.DayMonth, year(now) + 1);
            if (now <= date && date <= limit) PendingBirthdays.push_back(i);
        }
        ShowBirthdayIndicator();
    } catch (const RuntimeError& e) {
        // Lines left unread would be lost by the next save, which therefore writes nothing.
        if (!whole) BirthdaysFileRead.stoppedAt(e);
        ReportError(QStringLiteral("ReadBirthdays"), e.number(), e.description());
    }
}

bool SaveBirthdays(const QStringList& masterLines) {
    try {
        BirthdaysFileRead.checkWhole();
        const QString path = resolveNoCase(AppPath, BirthdaysFileName);
        if (masterLines.isEmpty()) {
            // An empty list is kept as no file at all.
            if (FileExists(AppPath, BirthdaysFileName)) removeFile(path);
            return true;
        }
        // The master lines, read again by the caller; the pending numbers named the birthdays before.
        BirthdayRecords = Unread(masterLines, masterLines.size(), BirthdayRecords);
        PendingBirthdays.clear();
        QStringList written;
        for (const QString& line : masterLines)
            if (!line.isEmpty()) written << line;
        // The new file replaces the old one whole, so a failed write leaves the old list in place.
        writeLines(path, written);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveBirthdays"), e.number(), e.description());
        return false;
    }
    if (!QuietBirthdaySave) MsgBox(QStringLiteral("Birthdays Updated."));
    QuietBirthdaySave = false;
    return true;
}

void ListPendingBirthdays() {
    QStringList items;
    for (const size_t i : PendingBirthdays)
        items.append(PendingListItem(BirthdayRecords[i].Record->Name, int(i)));
    mainWindow().listPendingBirthdays(items);
}
