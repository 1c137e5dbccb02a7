// The main window's commands for the icons of the month view and the month template.
#include "markings/IconCommands.h"

#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/FrmMonth.h"
#include "calendar/Painters.h"
#include "markings/FrmIcons.h"
#include "markings/IconPlacement.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"

using namespace platform;

namespace {

const char* const TemplateInstructions[] = {
    "Click and Drag the Icons onto the selected dates. Icons inserted",
    "on the 29th and 30th will be discarded and Icons inserted on the 31st",
    "will appear on the last day of each month, i.e., the 28th for February,",
    "the 30th for September and so on.",
    "",
    "When you are finished, select \"Save Calendar Template\" from under",
    "the menu \"File\". Shortcut = CTRL + T",
};

} // namespace

void CreateMonthTemplate() {
    if (!SaveQuestionsLetGoOn()) return;
    TemplateDate = dateSerial(SelectedYear, 1, 1);
    TemplateMode = true;
    // The template is edited in the month view, the only view open.
    for (CalendarView* view : allViews())
        if (!view->hasIcons()) view->close();
    frmMonth().picLeft->setVisible(false);
    Show1MonthCalendar();
    FrmIcons& palette = frmIcons();
    palette.Move(screenLeftTwips(), screenTopTwips());
    palette.Show();
    QStringList text;
    for (const char* line : TemplateInstructions)
        text << QString::fromLatin1(line);
    MsgBox(text.join(CrLf));
}

void SaveMonthTemplate() {
    // A month showing the template saves the template as read: the month's own new icons are asked about
    // first, so that they are not dropped under "Template Saved.".
    if (!TemplateMode && IconsChanged && !SaveQuestionsLetGoOn()) return;
    SaveTemplateIcons();
}

void ShowIconPaletteOnMonth() {
    if (CalendarView* view = currentView(); view && view->hasIcons()) frmIcons().Show();
}

void RemovePressedIcon() {
    FrmMonth* month = frmMonthIfLoaded();
    const int i = PressedIcon;
    // Only an icon on the month shown now can be removed: one pressed on a month painted before, or one
    // already removed, names a control that another icon may have taken since.
    if (!month || i < 0 || i >= IconControlCount || !month->picIcon.exists(i)) return;
    if (IconControls[size_t(i)].Free || !month->picIcon[i].Visible()) return;
    PictureBox& icon = month->picIcon[i];
    if (icon.Tag.isEmpty()) return;
    FreeIconControlSlot(i);
    // The control's own entry holds its tag; another equal entry is taken only when that one does not.
    int entry = CurrentIconTag(i) == icon.Tag ? i : -1;
    for (int k = 0; entry < 0 && k < IconControlCount; ++k)
        if (CurrentIconTag(k) == icon.Tag) entry = k;
    if (entry >= 0) {
        CurrentIconTag(entry).clear();
        --CurrentIconCount();
    }
    IconControls[size_t(i)].Free = true;
    icon.setVisible(false);
    PressedIcon = -1;
    IconsChanged = true;
}

void RemoveAllMonthIcons() {
    if (MsgBox(QStringLiteral("Proceeding with this action will remove all icons for the entire month. Continue?"),
               MsgButtons::YesNo, QStringLiteral("Preparing to remove all Icons")) != MsgResult::Yes)
        return;
    if (FrmMonth* month = frmMonthIfLoaded()) {
        for (int i = 0; i < IconControlCount; ++i) {
            FreeIconControlSlot(i);
            IconControls[size_t(i)].Free = true;
            if (month->picIcon.exists(i)) month->picIcon[i].setVisible(false);
        }
    }
    for (int i = 0; i < 124; ++i)
        CurrentIconTag(i).clear();
    CurrentIconCount() = 0;
    PressedIcon = -1;
    IconsChanged = true;
}
