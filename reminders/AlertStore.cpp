#include "reminders/AlertStore.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "formats/AlertLine.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Dialogs.h"
#include "reminders/FrmAlert.h"
#include "reminders/PendingListItem.h"
#include "reminders/RemindersState.h"

using namespace platform;

namespace {

// The main window's button and picture say whether any alert is pending.
void SetAlertIndicators() {
    mainWindow().showPendingAlertCount(int(PendingAlerts.size()));
}

} // namespace

void SortAlertLines(std::vector<QString>& lines) {
    if (inNoCaseOrder(lines.data(), qsizetype(lines.size()))) return;
    std::vector<QString> sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i : noCaseOrder(lines.data(), qsizetype(lines.size())))
        sorted.push_back(std::move(lines[size_t(i)]));
    lines = std::move(sorted);
}

void ReadAlerts() {
    AlertRecords.clear();
    PendingAlerts.clear();
    // Pending is judged by the clock's date at every read, not by the day the program started.
    const int64_t today = int64_t(platform::today());

    if (!FileExists(AppPath, AlertsFileName)) {
        // Without a file a save has nothing to lose.
        AlertsFileRead.readWhole();
        SetAlertIndicators();
        return;
    }
    bool whole = false;
    try {
        QStringList lines = readLines(AppPath + AlertsFileName);
        // No field holds a line feed: such a line is several lines of a file not ended the Windows way, and
        // writing it back would merge them for good. The report names its line in the file's order.
        const qsizetype lineFeedAt = firstLineHoldingLineFeed(lines);
        std::vector<QString> sorted(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        lines.clear();
        // Numbered in the manager's order, so that an alert's number is also its place in the manager's list
        // whatever order the file was written in.
        SortAlertLines(sorted);
        AlertRecords.reserve(sorted.size());
        for (QString& line : sorted)
            AlertRecords.push_back({std::move(line), std::nullopt});
        if (lineFeedAt >= 0) throw lineFeedError(AlertsFileName, lineFeedAt);
        // Every line is at hand from here on, so a save keeps them all, a damaged one too.
        whole = true;
        AlertsFileRead.readWhole();
        for (AlertEntry& alert : AlertRecords)
            alert.Record = ParseAlertLine(alert.Line);
        for (size_t i = 0; i < AlertRecords.size(); ++i) {
            const AlertRecord& alert = *AlertRecords[i].Record;
            if (AlertIsPending(int64_t(alert.Day), alert.Period, today)) PendingAlerts.push_back(i);
        }
    } catch (const RuntimeError& e) {
        // Every line stays at hand, so that the manager still lists (and can delete) the damaged one.
        PendingAlerts.clear();
        if (!whole) AlertsFileRead.stoppedAt(e);
        ReportError(QStringLiteral("ReadAlerts"), e.number(), e.description());
        return;
    }
    SetAlertIndicators();
}

bool SaveAlerts() {
    ListBox& fullList = frmAlert().lstAlerts[0];
    QStringList lines;
    for (int i = 0; i < fullList.ListCount(); ++i) {
        QString line = fullList.List(i);
        if (!line.isEmpty()) lines << std::move(line);
    }
    try {
        AlertsFileRead.checkWhole();
        if (lines.isEmpty()) {
            // No alerts, no file.
            if (FileExists(AppPath, AlertsFileName)) removeFile(AppPath + AlertsFileName);
            return true;
        }
        writeLines(AppPath + AlertsFileName, lines);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveAlerts"), e.number(), e.description());
        return false;
    }
    // The lines now in the file, read again by the caller; the pending numbers named the lines before.
    AlertRecords.clear();
    AlertRecords.reserve(size_t(lines.size()));
    for (QString& line : lines)
        AlertRecords.push_back({std::move(line), std::nullopt});
    PendingAlerts.clear();
    AddingNewAlert = false;
    MsgBox(QStringLiteral("Alert List Updated."));
    return true;
}

void ListPendingAlerts() {
    QStringList items;
    for (const size_t i : PendingAlerts)
        items.append(PendingListItem(AlertRecords[i].Record->Message, int(i)));
    mainWindow().listPendingAlerts(items);
}
