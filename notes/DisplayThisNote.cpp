/*
 * Opens the notes editor on the selected day's note, after settling any unsaved edits of the note
 * on display. The note is found by its key in one of two in-memory year stores, chosen by
 * NoteInNextYearsStore, and a store is read again when it holds another year. The open note's
 * date, key, cell and slot index go into shared state for later saving. NoteLoading stays true
 * only while the box takes the stored text, and is reset on failure too.
 */
#include "notes/DisplayThisNote.h"

#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

// Asks only when the editor is open and changed; any answer other than Yes or No, such as closing
// the box, counts as Cancelled.
NoteQuestion AskToSaveOpenNote(bool reread) {
    if (!NotesFormOpen || !NotesChanged) return NoteQuestion::NotAsked;
    const MsgResult r = MsgBox(QStringLiteral("The Notes have been changed. Do you want to save those changes?"),
                               MsgButtons::YesNoCancel, QStringLiteral("Notes Have Changed"));
    if (r == MsgResult::Yes) return SaveOpenNote(reread) ? NoteQuestion::Saved : NoteQuestion::SaveFailed;
    if (r == MsgResult::No) {
        // Clearing the flag means a later call answers NotAsked until the note is edited again.
        NotesChanged = false;
        return NoteQuestion::Dropped;
    }
    return NoteQuestion::Cancelled;
}

void DisplayThisNote() {
    // Typed text is never dropped silently by opening another day.
    const NoteQuestion asked = AskToSaveOpenNote(true);
    // NotAsked, Dropped and Saved let the new day open; only Cancel or a failed save keeps the
    // current note on display.
    if (asked == NoteQuestion::Cancelled || asked == NoteQuestion::SaveFailed) return;
    try {
        FrmNotes& editor = frmNotes();
        // Only a window wide enough to be capped needs to know of a printer.
        if (editor.Width() > 11520 && PrinterIsAvailable()) editor.txtNotes->setWidth(11160);
        const Date day = dateOnly(SelectedDate);
        const QString key = NoteKeyOf(day);
        ShowDateInCombos();
        const MainWindowPort::SelectorTexts shown = mainWindow().selectorTexts();
        editor.setCaption(QStringLiteral("Notes for ") + shown.month + QChar(' ') + shown.day + QStringLiteral(", ") +
                          shown.year);
        NoteLoading = true;
        QString stored;
        const int y = year(day);
        if (NoteInNextYearsStore(day)) {
            if (NextYearsNotes.year != y) ReadNextYearsNotes();
            // The index is -1 when the year holds no note under the key, so stored stays empty.
            NextYearsNoteIndex = NoteSlotOf(NextYearsNotes.records, key);
            if (NextYearsNoteIndex >= 0) stored = NextYearsNotes.records[size_t(NextYearsNoteIndex)].text;
        } else {
            // The store may hold the year a notes list or a search read last.
            if (ThisYearsNotes.year != y) ReadNotesOfYear(y);
            NoteIndex = NoteSlotOf(ThisYearsNotes.records, key);
            if (NoteIndex >= 0) stored = ThisYearsNotes.records[size_t(NoteIndex)].text;
        }
        OpenNoteDate = day;
        OpenNoteKey = key;
        OpenNoteCell = NoteCellOf(day);
        const QString note = DecodeNoteText(stored);
        // A day without a note shows an empty box, never the day shown before.
        editor.txtNotes->setText(note);
        // The original is read back from the box after it took the text, not copied from note, so
        // it is the text as the box holds it.
        NoteOriginalText = editor.txtNotes->Text();
        NoteLoading = false;
        if (SearchHighlight) editor.HighlightSearchPhrase();
        editor.Show();
    } catch (const RuntimeError& e) {
        // Reset here as well, so an error during the load does not leave the flag set.
        NoteLoading = false;
        ReportError(QStringLiteral("DisplayThisNote"), e.number(), e.description());
    }
}
