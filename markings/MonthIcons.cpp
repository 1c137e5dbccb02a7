#include "markings/MonthIcons.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DaySelection.h"
#include "calendar/FrmMonth.h"
#include "calendar/Painters.h"
#include "formats/MonthIconFiles.h"
#include "markings/FrmIcons.h"
#include "markings/IconPlacement.h"
#include "markings/MarkingsState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

namespace {

constexpr int MostIcons = 124;

// Reading an icon file places its icons through the palette, which must not show itself meanwhile; a
// reader that fails half way still lets the palette show at its next load.
class LoadingIconsScope {
public:
    LoadingIconsScope() { LoadingIcons = true; }
    ~LoadingIconsScope() { LoadingIcons = false; }
    LoadingIconsScope(const LoadingIconsScope&) = delete;
    LoadingIconsScope& operator=(const LoadingIconsScope&) = delete;
};

// A file's placements, to follow the `listed` ones already in the lists. A file the lists cannot take whole
// (more than a month can hold, or lines that do not end the Windows way, so that one line holds several)
// fails before any of them is kept, and is not written over until it reads whole.
QStringList ReadIconLines(const QString& path, const QString& name, int listed, FileWholeRead& whole) {
    try {
        QStringList lines = readLines(path);
        requireWindowsLineEnds(lines, name);
        if (listed + lines.size() > MostIcons) raise(err::SubscriptOutOfRange);
        whole.readWhole(path);
        return lines;
    } catch (const RuntimeError& e) {
        whole.stoppedAt(path, e);
        throw;
    }
}

// A day index of the template as it falls in a month: the 30th and 31st stand on February's last day, the
// 31st on the 30th of a 30-day month.
int TemplateDayIn(int dayIndex, int monthNumber, int yearNumber) {
    if (monthNumber == 2 && (dayIndex == 29 || dayIndex == 30)) return isValidDay(yearNumber, 2, 29) ? 28 : 27;
    if (dayIndex == 30 && (monthNumber == 4 || monthNumber == 6 || monthNumber == 9 || monthNumber == 11)) return 29;
    return dayIndex;
}

// The cell of the month's grid that holds the day with that index (day of the month less one); none (-1) when
// the month has no such day.
SheetCell CellOfDay(int monthNumber, int dayIndex) {
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            const QString& cell = ThisYearsDateHolders[size_t(monthNumber - 1)][size_t(c)][size_t(r)];
            if (IsEmptyDateCell(cell)) continue;
            if (toInt16(left(cell, 2)) - 1 == dayIndex) return {monthNumber - 1, c, r};
        }
    }
    return {};
}

// What both readers do once the lines are read: one control per line, each icon on its day.
void PlaceIconLines(const QStringList& lines, bool moveTemplateDays) {
    FrmMonth& f = frmMonth();
    IconControlCount = int16_t(lines.size());
    if (lines.isEmpty()) {
        f.picIcon[0].setVisible(false);
        IconControls.assign(1, MarkingsStateData::IconControlRecord{});
        return;
    }
    IconControls.assign(size_t(lines.size()), MarkingsStateData::IconControlRecord{});
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0 && !f.picIcon.exists(i)) f.picIcon.Load(i);
        IconControlUsed[size_t(i)] = true;
    }

    const LoadingIconsScope loading;
    const int monthNumber = TemplateMode ? 1 : SelectedMonth;
    for (int i = 0; i < lines.size(); ++i) {
        const IconPlacement p = ParseIconPlacementLine(lines[i]);
        const int dayIndex = moveTemplateDays ? TemplateDayIn(p.day, monthNumber, SelectedYear) : p.day;
        PictureBox& icon = f.picIcon[i];
        icon.setVisible(false);
        const SheetCell cell = CellOfDay(monthNumber, dayIndex);
        if (cell.column < 0) continue;
        // A template icon moved onto a day that already holds one in its slot takes the first free slot.
        int slot = p.slot;
        if (IconSlotUsed[size_t(dayIndex)][size_t(slot)]) slot = FirstFreeIconSlot(dayIndex);
        if (slot < 0) continue;
        const Image& picture = frmIcons().imgIcon[p.palette];
        icon.setPicture(picture.Picture());
        icon.setToolTipText(picture.ToolTipText());
        icon.Tag = lines[i];
        StandIconControl(i, dayIndex, slot, cell.column, cell.row);
    }
}

QString MonthFileName() {
    return MonthIconsFolderName(ThisYear) + MonthIconsFile;
}

QString MonthFilePath() {
    return resolveNoCase(AppPath, MonthFileName());
}

QStringList NonEmptyTags(const std::array<QString, 124>& tags) {
    QStringList lines;
    for (const QString& t : tags)
        if (!t.isEmpty()) lines << t;
    return lines;
}

} // namespace

void ReadTemplateTags() {
    try {
        if (!FileExists(AppPath, TemplateFileName)) writeAllBytes(AppPath + TemplateFileName, QByteArray());
        const QStringList lines = ReadIconLines(resolveNoCase(AppPath, TemplateFileName), TemplateFileName,
                                                TemplateIconCount, markingsState.templateIconsRead);
        for (const QString& line : lines) {
            TemplateIconTags[size_t(TemplateIconCount)] = line;
            MonthIconTags[size_t(TemplateIconCount)] = line;
            ++TemplateIconCount;
        }
        PlaceIconLines(lines, true);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ReadTemplateTags"), e.number(), e.description());
    }
}

void Read1MonthIcons() {
    try {
        const QStringList lines =
            ReadIconLines(MonthFilePath(), MonthFileName(), MonthIconCount, markingsState.monthIconsRead);
        for (const QString& line : lines) {
            MonthIconTags[size_t(MonthIconCount)] = line;
            ++MonthIconCount;
        }
        PlaceIconLines(lines, false);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("Read1MonthIcons"), e.number(), e.description());
    }
}

void SaveTemplateIcons() {
    try {
        const QString path = resolveNoCase(AppPath, TemplateFileName);
        markingsState.templateIconsRead.checkWhole(path);
        const QStringList lines = NonEmptyTags(TemplateIconTags);
        TemplateIconCount = int16_t(lines.size());
        writeLines(path, lines);
    } catch (const RuntimeError& e) {
        // The template stays in the editor, unsaved, for another try.
        ReportError(QStringLiteral("SaveTemplateIcons"), e.number(), e.description());
        return;
    }
    IconsChanged = false;
    MsgBox(QStringLiteral("Template Saved."));
    if (FrmIcons* palette = frmIconsIfLoaded()) Unload(*palette);
    TemplateMode = false;
    // Run from a key or button of the month view, this closes that window inside its own handler: the layer
    // keeps it until the handler is done.
    if (FrmMonth* month = frmMonthIfLoaded()) Unload(*month);
    SelectedDate = today();
    // The selector shows the date the view goes to, so its arrow goes there too.
    ShowDateInCombos();
    Show1YearCalendar();
}

void Save1MonthIcons() {
    try {
        const QString yearName = QString::number(ThisYear);
        markingsState.monthIconsRead.checkWhole(MonthFilePath());
        if (!FolderExists(AppPath, yearName)) makeFolder(AppPath + yearName);
        writeLines(MonthFilePath(), NonEmptyTags(MonthIconTags));
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("Save1MonthIcons"), e.number(), e.description());
        return;
    }
    IconsChanged = false;
    MsgBox(QStringLiteral("Calendar Saved."));
}

bool MayRepaintMonthIcons() {
    const CalendarView* view = currentView();
    return !IconsChanged || !view || !view->hasIcons() || SaveQuestionsLetGoOn();
}
