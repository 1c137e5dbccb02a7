#include "shell/modMain.h"

#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "shell/ShellState.h"

#include <algorithm>

using namespace platform;

void MakeMeTopmost(Form& form, bool topmost, double, double, double, double) {
    if (!topmost) return;
    try {
        form.setTopmost(true);
        form.showWithoutActivating();
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("MakeMeTopmost"), e.number(), e.description());
    }
}

void CenterForm(Form& form) {
    if (form.windowState() == WindowState::Minimized) return;
    form.Move(screenWidthTwips() / 2 - form.Width() / 2, screenHeightTwips() / 2 - form.Height() / 2);
}

void LoadDateCombos(ComboBox& month, ComboBox& day, ComboBox& year) {
    FillDateCombos(month, day, year);
    const Date t = now();
    month.setText(formatDate(t, QStringLiteral("mmmm")));
    day.setText(QString::number(platform::day(t)));
    year.setText(QString::number(platform::year(t)));
}

void ShowDateInCombos() {
    FrmMain& f = frmMain();
    f.cmbMonth->setText(formatDate(SelectedDate, QStringLiteral("mmmm")));
    f.cmbDay->setText(formatDate(SelectedDate, QStringLiteral("dd")));
    f.cmbYear->setText(formatDate(SelectedDate, QStringLiteral("yyyy")));
}

void FillDateCombos(ComboBox& month, ComboBox& day, ComboBox& year) {
    month.Clear();
    for (int m = 1; m <= 12; ++m)
        month.AddItem(formatDate(dateSerial(2008, m, 1), QStringLiteral("mmmm")));
    day.Clear();
    for (int d = 1; d <= 31; ++d)
        day.AddItem(QString::number(d));
    year.Clear();
    // The years reach ten years past the present, and at least 2020.
    const int last = std::max(2020, platform::year(now()) + 10);
    for (int y = 2008; y <= last; ++y)
        year.AddItem(QString::number(y));
}

bool SaveQuestionsLetGoOn() {
    AskToSaveChanges();
    if (!CancelPressed) return true;
    CancelPressed = false;
    return false;
}

bool MayRepaintMonthIcons() {
    const CalendarView* view = currentView();
    return !IconsChanged || !view || !view->hasIcons() || SaveQuestionsLetGoOn();
}

void AskToSaveChanges() {
    if (IconsChanged) {
        MsgResult r = MsgBox(QStringLiteral("Monthly Icons have been changed. Do you want to save those changes?"),
                             MsgButtons::YesNoCancel, QStringLiteral("Month Has Changed"));
        if (r == MsgResult::Yes) {
            if (TemplateMode)
                SaveTemplateIcons();
            else
                Save1MonthIcons();
            // A save that failed keeps the icons unsaved: whatever asked must not go on to drop them.
            if (IconsChanged) {
                CancelPressed = true;
                return;
            }
        } else if (r == MsgResult::No) {
            IconsChanged = false;
            TemplateMode = false;
        } else {
            CancelPressed = true;
            return;
        }
    }
    // Yes saves the open note and keeps the editor; No closes it without its own question. A save that
    // failed keeps the note unsaved, so it stops whatever asked, as Cancel does.
    const NoteQuestion notes = AskToSaveOpenNote(!ClosingProgram);
    if (notes == NoteQuestion::Dropped) {
        UnloadNotesEditor();
    } else if (notes == NoteQuestion::Cancelled || notes == NoteQuestion::SaveFailed) {
        CancelPressed = true;
    }
}

void FindCurrentDateCell() {
    for (int m = 0; m < 12; ++m) {
        for (int c = 0; c < 7; ++c) {
            for (int r = 0; r < 6; ++r) {
                const QString& cell = ThisYearsDateHolders[size_t(m)][size_t(c)][size_t(r)];
                if (cell.isEmpty() || cell[0] == QChar(0)) continue;
                // The cell's two-digit year belongs to the year the grid holds.
                Date d = cDateInYear(cell, SelectedYear);
                if (d == dateOnly(SelectedDate)) {
                    CurrentCellMonth = int16_t(m);
                    CurrentCellColumn = float(c);
                    CurrentCellRow = float(r);
                    return;
                }
            }
        }
    }
}
