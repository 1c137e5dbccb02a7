#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/FrmMonth.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "formats/MonthIconFiles.h"
#include "markings/DateMarks.h"
#include "markings/Holidays.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "reminders/BirthdayMarks.h"
#include "shell/FrmMain.h"

using namespace platform;

namespace {

constexpr Color LightGrey = 0xC0C0C0;

// Icons placed on the month shown before go, all but the design picture picIcon(0).
void ResetMonthIcons(FrmMonth& f) {
    for (int i = 1; i <= IconControlCount - 1; ++i) {
        if (f.picIcon.exists(i)) f.picIcon.Unload(i);
        IconControlUsed[size_t(i)] = false;
    }
    MonthIconCount = 0;
    TemplateIconCount = 0;
    IconControlCount = 0;
    IconControls.assign(1, MarkingsStateData::IconControlRecord{});
    for (auto& day : IconSlotUsed) day.fill(false);
    // A pressed icon of the month before is no icon of this one.
    PressedIcon = -1;
    MonthIconTags.fill(QString());
    TemplateIconTags.fill(QString());
}

// The template month marks the days that not every month has.
Color TemplateDayColour(int day) {
    if (day == 31) return colors::Red;
    if (day >= 29) return LightGrey;
    return colors::Black;
}

// Which icons the month shows, decided by the template and the month's own icon file.
void ShowMonthIconState(FrmMain& main) {
    const bool templateExists = FileExists(AppPath, TemplateFileName);
    const QString yearFolder = AppPath + MonthIconsFolderName(ThisYear);
    const bool monthFileExists = FileExists(yearFolder, MonthIconsFile);
    if (templateExists && !monthFileExists) {
        main.lblTemplate->setCaption(QStringLiteral("Monthly View = Template"));
        ReadTemplateTags();
        if (TemplateIconCount > 0) {
            MonthIconCount = TemplateIconCount;
            main.mnuOptDateRemoveAll->setEnabled(true);
        }
        main.mnuFileSaveTemplate->setEnabled(true);
    } else if (monthFileExists && fileLength(resolveNoCase(yearFolder, MonthIconsFile)) == 0) {
        main.lblTemplate->setCaption(QStringLiteral("Monthly View = Marks Only"));
        main.mnuOptDateRemoveAll->setEnabled(false);
    } else if (monthFileExists) {
        main.lblTemplate->setCaption(QStringLiteral("Monthly View = Modified"));
        Read1MonthIcons();
        if (MonthIconCount > 0) main.mnuOptDateRemoveAll->setEnabled(true);
        main.mnuFileSaveCalendar->setEnabled(true);
    } else {
        main.lblTemplate->setCaption(QStringLiteral("Monthly View = Modified"));
        main.mnuFileSaveCalendar->setEnabled(true);
    }
    main.lblTemplate->setVisible(true);
}

void PaintMonth() {
    // The editor asks about a changed note first; the paint goes on whatever the answer.
    UnloadNotesEditor();
    FrmMonth& f = frmMonth();
    if (!f.Visible()) f.Show();
    PictureBox& pic = *f.picMonth;
    FrmMain& main = frmMain();

    pic.cls();
    pic.setForeColor(colors::Black);
    ResetMonthIcons(f);
    SpansNextYear = false;

    PrepareThisYearsCalendar();
    CurrentView = 1;

    ShowViewButtons(TemplateMode ? -1 : 0);
    main.mnuOptCal->setEnabled(true);
    main.mnuOptDateRemoveAll->setEnabled(false);

    const Date shown = TemplateMode ? TemplateDate : SelectedDate;
    if (TemplateMode) {
        main.mnuFileSaveTemplate->setEnabled(true);
        main.mnuFileSaveCalendar->setEnabled(false);
    } else {
        MonthIconsFile = MonthIconsFileName(month(SelectedDate));
        main.mnuFileSaveTemplate->setEnabled(false);
        main.mnuFileSaveCalendar->setEnabled(true);
    }
    for (Menu* m : {main.mnuFilePrintCalendar, main.mnuFilePrintCalendarNoIcons, main.mnuOptDateRemoveIcon,
                    main.mnuOptDateShowIcons})
        m->setEnabled(true);
    main.mnuEditDeleteMarks->setEnabled(false);

    ThisYear = int16_t(year(shown));
    FirstYearShown = ThisYear;
    NextYear = int16_t(ThisYear + 1);
    SecondYear = NextYear;
    SpansNextYear = false;

    if (TemplateMode) main.setCaption(QStringLiteral("Velmora Aster - ") + QStringLiteral("Modifying Template"));

    StartMonthWalk(dateSerial(year(shown), month(shown), 1));

    const QString title =
        TemplateMode ? QStringLiteral("Monthly Template") : formatDate(shown, QStringLiteral("mmmm, yyyy"));
    pic.setFontSize(10);
    PrintAt(pic, {pic.scaleWidth() / 2 - pic.textWidth(title) / 2, 0.1}, title, colors::Black);

    DrawMonthPage(pic, TemplateMode ? 0 : -1, 0.475, 0.375);
    pic.line(0, 0.375, 7, 0.3755, colors::Black);

    // Today's number takes the today colour only in the month that holds today by the clock.
    const Date now = today();
    const bool todaysMonth = !TemplateMode && SelectedYear == year(now) && SelectedMonth == month(now);
    const int todaysDay = todaysMonth && ShowTodayMark ? day(now) : 0;
    f.picNav->setVisible(!TemplateMode);

    // The numbers' font is the same for every day of one paint, so they are measured once.
    if (NumbersOffset) {
        pic.setFontSize(10);
    } else {
        pic.setFontName(QStringLiteral("MS Sans Serif"));
        pic.setFontSize(18);
        pic.setFontBold(true);
    }
    const DayNumberTexts numbers(pic);
    const int shownMonth = month(shown);
    const int monthIndex = SelectedMonth - 1;
    for (int v = 1; v <= 31 && month(CellDate) == shownMonth; ++v) {
        Color colour = colors::Black;
        if (TemplateMode)
            colour = TemplateDayColour(v);
        else if (v == todaysDay)
            colour = MarkerColors[11];
        const int c = CellColumn - 1;
        const int r = int(CellRow) - 1;
        PrintAt(pic, MonthViewNumberPlace(c, r, numbers.width(v), numbers.height(), NumbersOffset), numbers.text(v),
                colour);
        // In template mode the template month's days take the selected month's cells, where the press and the
        // drop on the picture look for them.
        ThisYearsDateHolders[size_t(monthIndex)][size_t(c)][size_t(r)] =
            DateCellText(year(CellDate), month(CellDate), day(CellDate));
        StepToNextDay();
    }

    if (TemplateMode) {
        ReadTemplateTags();
        if (TemplateIconCount > 0) main.mnuOptDateRemoveAll->setEnabled(true);
        pic.setVisible(true);
        return;
    }

    if (!MarkerHidden[8]) {
        AssignThisYearsHolidays();
        DisplayThisYearsHolidays();
    }
    if (!MarkerHidden[4]) {
        ReadAndMarkBirthdays();
    }
    ReadAndDisplayThisYearsMarks();
    f.picIcon[0].setVisible(false);

    ShowMonthIconState(main);
    pic.setVisible(true);

    SetCalendarCaption(formatDate(SelectedDate, QStringLiteral("mmm yyyy")));
    if (f.Width() > 10000) DisplayTTTLabels();
}

} // namespace

void Show1MonthCalendar() {
    try {
        PaintMonth();
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("Show1MonthCalendar"), e.number(), e.description());
    }
}
