#pragma once

#include "formats/NoteLine.h"
#include "platform/core/Dates.h"
#include "platform/core/WholeRead.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// One year's store of day notes, as its file was last read and saved since.
struct NoteYearStore {
    // One slot per day: its key "mm/dd/yy" (month first), its cell key and the note in its stored form.
    std::vector<NoteRecord> records;
    // The keys in case-blind order, as a search or a list walks them. Slot i is key i after every read; a
    // note saved since (a new day's slot is the last) is in its sorted place here.
    std::vector<QString> keys;
    int16_t year = 0; // the year the store was last read for; 0 before the first read
    // Whether the file was read whole at the last read: a file that was not is never written over.
    platform::WholeRead whole;
    // Saved while the program was closing and not read back; if the close is then cancelled the store is
    // read again, so that its slots follow its keys once more.
    bool unread = false;
};

// The variables of the notes, to-do and frequent-terms features that other windows read or set.
struct NotesStateData {
    // The day notes of the displayed year and of the year after it, and the slot of each that is open.
    NoteYearStore ThisYearsNotes;
    NoteYearStore NextYearsNotes;
    int32_t NoteIndex = -1;
    int32_t NextYearsNoteIndex = -1;
    bool NotesChanged = false;
    bool NotesFormOpen = false;
    bool ShowToDoForm = false;
    bool FUTFormShown = false;
    QString FUTFileName;
    float FUTLeft = 0;
    float FUTTop = 0;
    float FUTWidth = 0;
    float FUTHeight = 0;
    bool AutoCompleteOn = false;
    int32_t AutoStartPos = 0;

    // Frequent terms: the current list in file order, the list F3 opened last, and the word being typed in
    // the note with the term offered for it.
    std::vector<QString> FUTTerms;
    int32_t FUTFileIndex = 0;
    QString DraggedTerm;
    int32_t NotesCaretPos = 0;
    int32_t TypedWordStart = 0;
    int32_t TypedWordLength = 0;
    QString PartialWord;
    bool WordStartFound = false;
    bool InWord = false;
    bool CompletionPending = false;
    QString CompletionTerm;
    int32_t CompletionEnd = 0;
    // The to-do list's ten rows, element i being row i + 1: the file's lines as last read or written, marks
    // included; the copy the main window's panel works on; the editor's texts as they are saved; and each
    // row's done state.
    std::array<QString, 10> ToDoLines;
    std::array<QString, 10> ToDoPanelLines;
    std::array<QString, 10> ToDoSaveLines;
    std::array<bool, 10> ToDoDone{};
    bool ToDoChanged = false;
    bool LoadingToDo = false;
    // Day notes: the note open in the editor, and the search.
    bool NoteLoading = false;
    QString NoteOriginalText;
    bool NoteIndexPreset = false;
    // The note in the editor: its day, key "mm/dd/yy" and cell key, kept from the moment it was opened so
    // that a save files it there whatever was clicked since.
    platform::Date OpenNoteDate = 0;
    QString OpenNoteKey;
    QString OpenNoteCell;
    // Whether the to-do list and the current terms list were read whole at their last read: a file that
    // was not is never written over.
    platform::WholeRead ToDoRead;
    platform::WholeRead FUTRead;
    QString SearchPhrase;
    bool SearchHighlight = false;
    // The phrases searched for in this run, each once, in the order first searched.
    QStringList SearchHistory;
};

inline NotesStateData notesState;

inline auto& ThisYearsNotes = notesState.ThisYearsNotes;
inline auto& NextYearsNotes = notesState.NextYearsNotes;
inline auto& NoteIndex = notesState.NoteIndex;
inline auto& NextYearsNoteIndex = notesState.NextYearsNoteIndex;
inline auto& NotesChanged = notesState.NotesChanged;
inline auto& NotesFormOpen = notesState.NotesFormOpen;
inline auto& ShowToDoForm = notesState.ShowToDoForm;
inline auto& FUTFormShown = notesState.FUTFormShown;
inline auto& FUTFileName = notesState.FUTFileName;
inline auto& FUTLeft = notesState.FUTLeft;
inline auto& FUTTop = notesState.FUTTop;
inline auto& FUTWidth = notesState.FUTWidth;
inline auto& FUTHeight = notesState.FUTHeight;
inline auto& AutoCompleteOn = notesState.AutoCompleteOn;
inline auto& AutoStartPos = notesState.AutoStartPos;

inline auto& FUTTerms = notesState.FUTTerms;
inline auto& FUTFileIndex = notesState.FUTFileIndex;
inline auto& DraggedTerm = notesState.DraggedTerm;
inline auto& NotesCaretPos = notesState.NotesCaretPos;
inline auto& TypedWordStart = notesState.TypedWordStart;
inline auto& TypedWordLength = notesState.TypedWordLength;
inline auto& PartialWord = notesState.PartialWord;
inline auto& WordStartFound = notesState.WordStartFound;
inline auto& InWord = notesState.InWord;
inline auto& CompletionPending = notesState.CompletionPending;
inline auto& CompletionTerm = notesState.CompletionTerm;
inline auto& CompletionEnd = notesState.CompletionEnd;
inline auto& ToDoLines = notesState.ToDoLines;
inline auto& ToDoPanelLines = notesState.ToDoPanelLines;
inline auto& ToDoSaveLines = notesState.ToDoSaveLines;
inline auto& ToDoDone = notesState.ToDoDone;
inline auto& ToDoChanged = notesState.ToDoChanged;
inline auto& LoadingToDo = notesState.LoadingToDo;
inline auto& NoteLoading = notesState.NoteLoading;
inline auto& NoteOriginalText = notesState.NoteOriginalText;
inline auto& NoteIndexPreset = notesState.NoteIndexPreset;
inline auto& OpenNoteDate = notesState.OpenNoteDate;
inline auto& OpenNoteKey = notesState.OpenNoteKey;
inline auto& OpenNoteCell = notesState.OpenNoteCell;
inline auto& ToDoRead = notesState.ToDoRead;
inline auto& FUTRead = notesState.FUTRead;
inline auto& SearchPhrase = notesState.SearchPhrase;
inline auto& SearchHighlight = notesState.SearchHighlight;
inline auto& SearchHistory = notesState.SearchHistory;

inline void ResetNotesState() {
    notesState = NotesStateData{};
}
