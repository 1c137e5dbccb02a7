#include "markings/MarkingsOnViews.h"

#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/FrmMonth.h"
#include "calendar/Overlays.h"
#include "formats/MonthIconFiles.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIconDrop.h"
#include "markings/MonthIcons.h"
#include "platform/core/Files.h"

using namespace platform;

namespace {

// Icons placed on the month shown before go, all but the design picture picIcon(0).
void ResetMonthIcons() {
    FrmMonth& f = frmMonth();
    for (int i = 1; i <= IconControlCount - 1; ++i) {
        if (f.picIcon.exists(i)) f.picIcon.Unload(i);
        IconControlUsed[size_t(i)] = false;
    }
    MonthIconCount = 0;
    TemplateIconCount = 0;
    IconControlCount = 0;
    IconControls.assign(1, MarkingsStateData::IconControlRecord{});
    for (auto& day : IconSlotUsed)
        day.fill(false);
    // A pressed icon of the month before is no icon of this one.
    PressedIcon = -1;
    MonthIconTags.fill(QString());
    TemplateIconTags.fill(QString());
}

// Which icons the month shows, decided by the template and the month's own icon file.
void ShowMonthIconState() {
    MainWindowPort& main = mainWindow();
    const bool templateExists = FileExists(AppPath, TemplateFileName);
    const QString yearFolder = AppPath + MonthIconsFolderName(ThisYear);
    const bool monthFileExists = FileExists(yearFolder, MonthIconsFile);
    QString shown;
    if (templateExists && !monthFileExists) {
        shown = QStringLiteral("Monthly View = Template");
        ReadTemplateTags();
        if (TemplateIconCount > 0) {
            MonthIconCount = TemplateIconCount;
            main.enableRemoveAllIcons(true);
        }
        main.enableSaveTemplate();
    } else if (monthFileExists && fileLength(resolveNoCase(yearFolder, MonthIconsFile)) == 0) {
        shown = QStringLiteral("Monthly View = Marks Only");
        main.enableRemoveAllIcons(false);
    } else if (monthFileExists) {
        shown = QStringLiteral("Monthly View = Modified");
        Read1MonthIcons();
        if (MonthIconCount > 0) main.enableRemoveAllIcons(true);
        main.enableSaveCalendar();
    } else {
        shown = QStringLiteral("Monthly View = Modified");
        main.enableSaveCalendar();
    }
    main.showTemplateLabel(shown);
}

// The month window's icon controls start free, in the slots of a day cell.
void MonthWindowLoaded() {
    for (int i = 1; i <= 123; ++i)
        IconControlUsed[size_t(i)] = false;
    IconSlotLeft = {0.04f, 0.28f, 0.52f, 0.76f};
    IconTopOffset = 1.45f;
}

} // namespace

void ConnectMarkings() {
    static const MarkListsSource lists{MarkLines, NextYearsMarkLines, Holidays};
    CalendarHooks& hooks = calendarHooks();
    hooks.markLists.emplace(lists);
    hooks.monthWindowLoaded = MonthWindowLoaded;
    // The icon pictures go with the window.
    hooks.monthWindowUnloaded = [] { IconControlCount = 0; };
    hooks.clearMonthIcons = ResetMonthIcons;
    hooks.chooseMonthIconsFile = [] { MonthIconsFile = MonthIconsFileName(month(SelectedDate)); };
    hooks.showTemplateIcons = [] {
        ReadTemplateTags();
        if (TemplateIconCount > 0) mainWindow().enableRemoveAllIcons(true);
    };
    hooks.iconControlUsed = [](int i) { return IconControlUsed[size_t(i)]; };
    hooks.monthDrop = DropOnMonth;
    hooks.iconPressed = PressIcon;
    hooks.iconMoved = DragIcon;
    hooks.iconReleased = ReleaseIcon;
}

void PaintMonthIcons(CalendarView& view) {
    if (!view.hasIcons()) return;
    frmMonth().picIcon[0].setVisible(false);
    ShowMonthIconState();
}
