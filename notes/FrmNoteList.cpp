#include "notes/FrmNoteList.h"

#include "base/DateTexts.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "notes/DisplayThisNote.h"
#include "notes/NoteYearChoice.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

namespace {
FormSlot<FrmNoteList> slot;
} // namespace

FrmNoteList& frmNoteList() {
    return slot.get();
}
FrmNoteList* frmNoteListIfLoaded() {
    return slot.ifLoaded();
}

FrmNoteList::FrmNoteList() : Form(QStringLiteral("frmNoteList")) {
    setCaption(QStringLiteral("Notes Management"));
    setDialogFrame();
    QWidget* c = client();

    auto* monthLabel = new Label(c, QStringLiteral("lbl"), QStringLiteral("Change Month Below"));
    monthLabel->Move(240, 120, 2175, 255);
    lbl.add(0, monthLabel);
    cmbMonth = new ComboBox(c, QStringLiteral("cmbMonth"));
    cmbMonth->Move(240, 390, 2175, 315);
    auto* yearLabel = new Label(c, QStringLiteral("lbl"), QStringLiteral("Change Year Below"));
    yearLabel->Move(2640, 120, 1455, 255);
    lbl.add(1, yearLabel);
    cmbYear = new ComboBox(c, QStringLiteral("cmbYear"));
    cmbYear->Move(2640, 390, 1095, 315);
    cmdLoad = new CommandButton(c, QStringLiteral("cmdLoad"), QStringLiteral("Check Now"));
    cmdLoad->Move(4200, 390, 1320, 315);

    auto* listLabel = new Label(c, QStringLiteral("lblList"), QStringLiteral("Notes Listed by Date Below"));
    listLabel->Move(240, 900, 5280, 255);
    listLabel->setAlignment(Qt::AlignHCenter);
    lblList.add(0, listLabel);
    lst.add(0, new ListBox(c, QStringLiteral("lst"), false));
    lst[0].Move(240, 1200, 5280, 3180);

    cmdOpen.add(0, new CommandButton(c, QStringLiteral("cmdOpen"), QStringLiteral("Open Selected Note")));
    cmdOpen[0].Move(240, 4560, 1680, 495);
    cmdDelete.add(0, new CommandButton(c, QStringLiteral("cmdDelete"), QStringLiteral("Delete Selected Notes")));
    cmdDelete[0].Move(2040, 4560, 1680, 495);
    cmdDeleteAll.add(0,
                     new CommandButton(c, QStringLiteral("cmdDeleteAll"), QStringLiteral("Delete All Notes in List")));
    cmdDeleteAll[0].Move(3840, 4560, 1680, 495);

    // Each array holds one control, at index 0, so every handler is bound with index 0.
    cmdLoad->Click = [this] { cmdLoad_Click(); };
    lst[0].Click = [this] { lst_Click(0); };
    cmdOpen[0].Click = [this] { cmdOpen_Click(0); };
    cmdDelete[0].Click = [this] { cmdDelete_Click(0); };
    cmdDeleteAll[0].Click = [this] { cmdDeleteAll_Click(0); };

    setClientSizeCentred(5760, 5295);
}

void FrmNoteList::Form_Load() {
    LoadComboBoxes();
    // -1 means nothing is selected; the open and delete buttons refuse to act while it holds.
    ListSelection = -1;
    lst[0].Clear();
    PopulateListBoxes();
}

void FrmNoteList::LoadComboBoxes() {
    LoadNoteYearBoxes(*cmbMonth, *cmbYear);
}

void FrmNoteList::PopulateListBoxes() {
    const std::optional<NoteYearChoice> choice = ReadNoteYearBoxes(*cmbMonth, *cmbYear);
    // A month or year that names no choice leaves the list, its selection and ListedYear as they
    // were.
    if (!choice) return;
    ReadChosenYear(choice->year);
    // The year is kept apart from the boxes, so opening and deleting still use the year on show
    // after the boxes are changed without Check Now.
    ListedYear = choice->year;
    lst[0].Clear();
    // The old index means nothing once the list is cleared.
    ListSelection = -1;
    // Dates are listed in the order of the store's keys, each key turned into the shown date form
    // by ReverseDate.
    for (const QString& key : ThisYearsNotes.keys)
        if (KeyInChoice(key, *choice)) lst[0].AddItem(ReverseDate(key, true));
}

void FrmNoteList::cmdLoad_Click() {
    PopulateListBoxes();
}

void FrmNoteList::lst_Click(int index) {
    ListSelection = lst[index].ListIndex();
}

void FrmNoteList::cmdOpen_Click(int index) {
    if (ListSelection == -1) {
        MsgBox(QStringLiteral("Nothing has been selected."));
        return;
    }
    OpenListedNote(lst[index].List(ListSelection), ListedYear, false);
}

void FrmNoteList::DeleteListed(const QStringList& listedDates, bool missingWritesNothing) {
    // A view painted since the list was filled may have put its own year into the store.
    ReadChosenYear(ListedYear);
    bool blanked = false;
    for (const QString& listed : listedDates) {
        // The shown date is turned back into a key and looked up; a date no longer in the store is
        // skipped.
        const int32_t i = NoteSlotOf(ThisYearsNotes.records, ReverseDate(listed, true));
        if (i < 0) continue;
        ThisYearsNotes.records[size_t(i)].text.clear();
        // NoteIndex is left at the last slot blanked, and NoteIndexPreset is raised just before
        // the save below.
        NoteIndex = i;
        blanked = true;
    }
    // A single delete passes true, so a date that was missing writes nothing; Delete All passes
    // false and writes even when nothing was blanked, for example on an empty list. The store is
    // read back after the write.
    if (blanked || !missingWritesNothing) {
        NoteIndexPreset = true;
        SaveThisYearsNotes();
        ReadThisYearsNotes();
    }
    // The refill reads the boxes, not ListedYear, so boxes changed since the last fill decide what
    // is listed now.
    PopulateListBoxes();
}

void FrmNoteList::cmdDelete_Click(int index) {
    if (ListSelection == -1) {
        MsgBox(QStringLiteral("Nothing has been selected."));
        return;
    }
    // The one selected date is passed as a list of one.
    DeleteListed({lst[index].List(ListSelection)}, true);
}

void FrmNoteList::cmdDeleteAll_Click(int index) {
    // Only an explicit Yes goes on; No or closing the question deletes nothing.
    if (MsgBox(QStringLiteral("You're about to delete all the files in the list. Continue?"), MsgButtons::YesNo,
               QStringLiteral("Deleting All File in the List")) != MsgResult::Yes)
        return;
    QStringList listed;
    // Every listed date is taken, whether selected or not.
    for (int i = 0; i < lst[index].ListCount(); ++i)
        listed << lst[index].List(i);
    DeleteListed(listed, false);
}
