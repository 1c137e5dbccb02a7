// The main window's procedures that other windows call: the questions before unsaved icons or a note are
// dropped, and the current cell found for the selected date.
#include "shell/FrmMain.h"

#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

void AskToSaveIconsAndNote() {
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
