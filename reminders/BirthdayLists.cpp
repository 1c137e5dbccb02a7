#include "reminders/FrmBDay.h"

#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "reminders/BirthdayStore.h"
#include "reminders/PendingListItem.h"
#include "reminders/RemindersState.h"

#include <algorithm>
#include <numeric>

using namespace platform;

namespace {

// What follows a row's shown text: three tabs (out of sight), the character of code 224 and the index.
QString rowTail(size_t i) {
    return QString(3, QChar('\t')) + chr(224) + QString::number(i);
}

// The main window's pending list names each birthday by its index, which the master list's order has just
// set anew.
void ListPendingInMainWindow() {
    if (mainWindowLoaded()) ListPendingBirthdays();
}

} // namespace

QString BirthdayDisplayName(const QString& name) {
    const QString trimmed = trim(name);
    QString suffix;
    QString base = trimmed;
    static const char* const suffixes[] = {" JR.", " JR", " SR.", " SR", " I", " II", " III"};
    for (const char* s : suffixes) {
        const QString ending = QString::fromLatin1(s);
        if (trimmed.endsWith(ending, Qt::CaseInsensitive)) {
            suffix = trimmed.right(ending.size());
            base = trim(trimmed.left(trimmed.size() - ending.size()));
            break;
        }
    }
    if (base.isEmpty()) return QStringLiteral(" ") + suffix;
    const int space = int(base.lastIndexOf(QLatin1Char(' ')));
    if (space < 0) return base + suffix;
    return base.mid(space + 1) + suffix + QStringLiteral(", ") + base.left(space);
}

bool FrmBDay::listed(size_t i) const {
    if (!ShowUpcomingBirthdaysOnly) return true;
    return std::binary_search(PendingBirthdays.begin(), PendingBirthdays.end(), i);
}

void FrmBDay::LoadListBoxes() {
    for (int k = 0; k <= 2; ++k)
        lstData[k].Clear();
    BirthDateTexts.clear();
    const size_t count = BirthdayRecords.size();
    if (count == 0) {
        ListPendingInMainWindow();
        return;
    }
    BirthDateTexts.assign(count, QString());

    // The master list sorts the lines as text, a line after its equals; each birthday moves with its line,
    // its pending mark and its cells too, so that one index names one birthday everywhere.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
        return QString::compare(BirthdayRecords[a].Line, BirthdayRecords[b].Line, Qt::CaseInsensitive) < 0;
    });
    for (size_t i = 0; i < count; ++i)
        lstData[0].AddItem(BirthdayRecords[i].Line);
    std::vector<bool> pending(count, false);
    for (const size_t i : PendingBirthdays)
        pending[i] = true;
    PendingBirthdays.clear();

    std::vector<BirthdayEntry> sorted;
    sorted.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        BirthdayEntry b = std::move(BirthdayRecords[order[k]]);
        b.Line = lstData[0].List(int(k));
        b.Record.emplace();
        try {
            *b.Record = ParseBirthdayLine(b.Line);
        } catch (const RuntimeError& e) {
            // A damaged line stays listed with empty fields, so it can still be deleted.
            ReportError(QStringLiteral("LoadListBoxes"), e.number(), e.description());
        }
        if (pending[order[k]]) PendingBirthdays.push_back(k);
        sorted.push_back(std::move(b));
    }
    BirthdayRecords = std::move(sorted);
    for (size_t i = 0; i < count; ++i) {
        const BirthdayRecord& b = *BirthdayRecords[i].Record;
        BirthDateTexts[i] = b.DayMonth + QLatin1Char('/') + right(b.BirthYear, 2);
    }
    for (size_t i = 0; i < count; ++i)
        if (listed(i)) {
            const BirthdayRecord& b = *BirthdayRecords[i].Record;
            lstData[1].AddItem(b.DayMonth + QLatin1Char('\t') + b.Name + rowTail(i));
        }
    UpdateListBox();
    ListPendingInMainWindow();
}

void FrmBDay::UpdateListBox() {
    const size_t count = std::min(BirthdayRecords.size(), BirthDateTexts.size());
    for (size_t i = 0; i < count; ++i) {
        if (!listed(i) || !BirthdayRecords[i].Record) continue;
        const BirthdayRecord& b = *BirthdayRecords[i].Record;
        const QString date =
            b.BirthYear == QStringLiteral("****") ? b.DayMonth : b.DayMonth + QLatin1Char('/') + b.BirthYear;
        lstData[2].AddItem(BirthdayDisplayName(b.Name) + QStringLiteral(" - ") + date + rowTail(i));
    }
}
