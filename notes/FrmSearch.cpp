/*
 * The note search dialog. Load fills the month and year boxes and the phrase box from
 * SearchHistory, showing the last phrase. A search reads the chosen year into ThisYearsNotes, puts
 * the trimmed phrase into the shared SearchPhrase and SearchHistory, and lists each date whose
 * note holds it, case ignored. SearchedYear keeps the searched year, so opening a result uses it
 * even after the boxes change. A result is opened through OpenListedNote with true as its third
 * argument; unloading clears SearchHighlight, which the editor's Search Again checks before it
 * acts.
 */
#include "notes/FrmSearch.h"

#include "base/DateTexts.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "notes/DisplayThisNote.h"
#include "notes/NoteYearChoice.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

namespace {
FormSlot<FrmSearch> slot;
} // namespace

FrmSearch& frmSearch() {
    return slot.get();
}
FrmSearch* frmSearchIfLoaded() {
    return slot.ifLoaded();
}

FrmSearch::FrmSearch() : Form(QStringLiteral("frmSearch")) {
    setCaption(QStringLiteral("Search for..."));
    setMaxButton(false);
    QWidget* c = client();

    framTimePeriod = new Frame(c, QStringLiteral("framTimePeriod"), QStringLiteral("Select Time and Phrase Below"));
    framTimePeriod->Move(120, 120, 4815, 1695);
    QWidget* f = framTimePeriod->widget();
    auto* monthLabel = new Label(f, QStringLiteral("lbl"), QStringLiteral("Select Month"));
    monthLabel->Move(180, 300, 1935, 255);
    lbl.add(0, monthLabel);
    cmbMonth = new ComboBox(f, QStringLiteral("cmbMonth"));
    cmbMonth->Move(180, 560, 1935, 315);
    auto* yearLabel = new Label(f, QStringLiteral("lbl"), QStringLiteral("Select Year"));
    yearLabel->Move(2280, 300, 1095, 255);
    lbl.add(1, yearLabel);
    cmbYear = new ComboBox(f, QStringLiteral("cmbYear"));
    cmbYear->Move(2280, 560, 1095, 315);
    auto* phraseLabel = new Label(f, QStringLiteral("lblSearch"), QStringLiteral("Search Phrase"));
    phraseLabel->Move(180, 980, 1935, 255);
    lblSearch.add(0, phraseLabel);
    cmbPhrase = new ComboBox(f, QStringLiteral("cmbPhrase"));
    cmbPhrase->Move(180, 1240, 3195, 315);
    cmdSearch = new CommandButton(f, QStringLiteral("cmdSearch"), QStringLiteral("Begin Search"));
    cmdSearch->Move(3495, 1240, 1200, 315);

    framOccurences = new Frame(c, QStringLiteral("framOccurences"), QStringLiteral("Occurences"));
    framOccurences->Move(120, 1935, 4815, 3135);
    lstResults = new ListBox(framOccurences->widget(), QStringLiteral("lstResults"), false);
    lstResults->Move(180, 300, 4455, 2115);
    cmdOpen = new CommandButton(framOccurences->widget(), QStringLiteral("cmdOpen"), QStringLiteral("View Selected"));
    cmdOpen->Move(1635, 2535, 1545, 435);

    // Enter in the phrase box runs the search, through the handler below.
    cmbPhrase->KeyDown = [this](int& k, int s) { cmbphrase_KeyDown(k, s); };
    lstResults->Click = [this] { lstResults_Click(); };
    cmdSearch->Click = [this] { cmdSearch_Click(); };
    cmdOpen->Click = [this] { cmdOpen_Click(); };

    setClientSizeCentred(5055, 5190);
}

void FrmSearch::Form_Load() {
    LoadComboBoxes();
    // -1 means no result is selected.
    ResultSelection = -1;
}

void FrmSearch::Form_Unload(int&) {
    // From here the editor's Search Again returns without doing anything.
    SearchHighlight = false;
}

void FrmSearch::LoadComboBoxes() {
    LoadNoteYearBoxes(*cmbMonth, *cmbYear);
    // With no history the phrase box stays empty.
    if (SearchHistory.isEmpty()) return;
    for (const QString& phrase : SearchHistory)
        cmbPhrase->AddItem(phrase);
    // The phrase added last is the one put in the box.
    cmbPhrase->setText(SearchHistory.last());
}

void FrmSearch::cmbphrase_KeyDown(int& keyCode, int) {
    // 13 is Enter; every other key is left to the box.
    if (keyCode != 13) return;
    // The box puts nothing of its own into its list on Enter; the key goes no further.
    keyCode = 0;
    cmdSearch_Click();
}

void FrmSearch::lstResults_Click() {
    ResultSelection = lstResults->ListIndex();
}

void FrmSearch::cmdSearch_Click() {
    // A month or year that names none changes nothing.
    const std::optional<NoteYearChoice> choice = ReadNoteYearBoxes(*cmbMonth, *cmbYear);
    // Returns before the old results are cleared.
    if (!choice) return;
    lstResults->Clear();
    ResultSelection = -1;
    SearchPhrase = trim(cmbPhrase->Text());
    // The check is case-sensitive, so "Tax" and "tax" are kept as two entries.
    if (!SearchHistory.contains(SearchPhrase, Qt::CaseSensitive)) {
        SearchHistory << SearchPhrase;
        cmbPhrase->AddItem(SearchPhrase);
    }
    if (SearchPhrase.isEmpty()) {
        MsgBox(QStringLiteral("No phrase has been entered."));
        cmbPhrase->SetFocus();
        return;
    }
    ReadChosenYear(choice->year);
    // The results' dates belong to this year until the next search.
    SearchedYear = choice->year;
    // Over the stored text, where a line break is two characters of its own: a phrase never spans one.
    const QString phrase = SearchPhrase.toUpper();
    // Counts dates, not occurrences: a note holding the phrase three times adds one.
    int found = 0;
    // Read just now, the notes stand in their keys' order.
    for (const NoteRecord& note : ThisYearsNotes.records) {
        if (!KeyInChoice(note.date, *choice)) continue;
        // Both sides are upper-cased, so "tax" matches a note that says "TAXES".
        if (!note.text.toUpper().contains(phrase)) continue;
        lstResults->AddItem(ReverseDate(note.date, true));
        ++found;
    }
    // The message tells whether nothing, one date or several were found.
    if (found == 0)
        MsgBox(QStringLiteral("Search Phrase was not found."));
    else if (found == 1)
        MsgBox(QStringLiteral("Search Phrase appears on 1 date"));
    else
        MsgBox(QStringLiteral("Search Phrase appears on ") + QString::number(found) + QStringLiteral(" dates."));
}

void FrmSearch::cmdOpen_Click() {
    if (ResultSelection == -1) {
        MsgBox(QStringLiteral("Nothing has been selected."));
        return;
    }
    // An empty list opens nothing, whatever the selection.
    if (lstResults->ListCount() == 0) return;
    // The searched year is passed, not the one now in the boxes.
    OpenListedNote(lstResults->List(ResultSelection), SearchedYear, true);
}
