#include "notes/FrmNotes.h"

#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "calendar/Painters.h"
#include "notes/FrmFUT.h"
#include "notes/FrmPref.h"
#include "notes/NotesPrinting.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "notes/TermCompletion.h"
#include "notes/modFUT.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"

using namespace platform;

namespace {
FormSlot<FrmNotes> slot;

constexpr double FormWidth = 10020;
constexpr double FormHeight = 6840;
constexpr double CappedBoxWidth = 11160;
constexpr double CapAboveWidth = 11520;
} // namespace

FrmNotes& frmNotes() {
    return slot.get();
}
FrmNotes* frmNotesIfLoaded() {
    return slot.ifLoaded();
}

void UnloadNotesEditor() {
    if (!NotesFormOpen) return;
    if (FrmNotes* f = frmNotesIfLoaded()) Unload(*f);
}

// The terms window placed beside the editor: on a wide screen its load shows it on top without taking the
// focus from the note; elsewhere it is shown here.
static void ShowTermsBesideTheEditor() {
    FrmFUT& terms = frmFUT();
    if (!terms.Visible()) terms.Show();
}

FrmNotes::FrmNotes() : Form(QStringLiteral("frmNotes")) {
    setCaption(QStringLiteral("Notes"));
    KeyPreview = true;

    txtNotes = new TextBox(client(), QStringLiteral("txtNotes"), true);
    txtNotes->Move(240, 420, FormWidth - 225 - 240, FormHeight - 645 - 420);
    txtNotes->setFontName(QStringLiteral("Arial"));
    txtNotes->setFontSize(9.75);
    txtNotes->Change = [this] { txtNotes_Change(); };
    // Typed words are completed from the current list of frequent terms; a term dropped from it is added.
    txtNotes->KeyDown = [this](int& keyCode, int shift) { ::txtNotes_KeyDown(*txtNotes, keyCode, shift); };
    txtNotes->KeyUp = [this](int& keyCode, int shift) { ::txtNotes_KeyUp(*txtNotes, keyCode, shift); };
    txtNotes->DragDrop = [this](Control& source, double, double) { ::txtNotes_DragDrop(*txtNotes, source); };

    Menu& bar = menuBar();
    mnuFile = &bar.addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFileSave = &mnuFile->addItem(QStringLiteral("mnuFileSave"), QStringLiteral("&Save"),
                                    QKeySequence(Qt::ControlModifier | Qt::Key_S));
    mnuFilePrint = &mnuFile->addItem(QStringLiteral("mnuFilePrint"), QStringLiteral("&Print"),
                                     QKeySequence(Qt::ControlModifier | Qt::Key_P));
    mnuEdit = &bar.addMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    mnuEditSearchAgain = &mnuEdit->addItem(QStringLiteral("mnuEditSearchAgain"), QStringLiteral("Search A&gain"),
                                           QKeySequence(Qt::ControlModifier | Qt::Key_G));
    mnuPref = &bar.addMenu(QStringLiteral("mnuPref"), QStringLiteral("&Preferences"));
    mnuPrefFut = &mnuPref->addItem(QStringLiteral("mnuPrefFut"), QStringLiteral("Adjust &FUT Preferences"));
    mnuFileSave->Click = [this] { mnuFileSave_Click(); };
    mnuFilePrint->Click = [this] { mnuFilePrint_Click(); };
    mnuEditSearchAgain->Click = [this] { mnuEditSearchAgain_Click(); };
    mnuPrefFut->Click = [this] { mnuPrefFut_Click(); };

    moveCentred(FormWidth, FormHeight);
}

void FrmNotes::Form_Load() {
    NotesFormOpen = true;
    // Decided once per load: a note opened later from the search keeps the menu as it was.
    mnuEdit->setEnabled(SearchHighlight);
    const bool largeScreen = screenWidthTwips() >= 15360 && screenHeightTwips() >= 11520;
    if (largeScreen) setWindowState(WindowState::Maximized);
    if (!UserPrefs.LoadFUTPosition) UseTermsWindowDefaults();
    if (UserPrefs.ShowFUT && !FUTFormShown) ShowTermsBesideTheEditor();
}

void FrmNotes::Form_Resize() {
    // A step that cannot size or place leaves the window as it was; the next step stands alone.
    resumeNext([this] {
        // Its right edge on the window's inside edge: a box reaching past it would have its edge cut off.
        const double w = ScaleWidth() - 240;
        const double h = ScaleHeight() - 645;
        // A minimised window leaves no room: the box keeps its size.
        if (w <= 0 || h <= 0) return;
        txtNotes->setVisible(false);
        txtNotes->setWidth(w);
        txtNotes->setHeight(h);
        txtNotes->setVisible(true);
    });
    resumeNext([this] {
        if (Width() > CapAboveWidth && PrinterIsAvailable()) txtNotes->setWidth(CappedBoxWidth);
    });
    resumeNext([this] {
        if (UserPrefs.ShowFUT && windowState() == WindowState::Maximized && !frmFUTIfLoaded())
            ShowTermsBesideTheEditor();
    });
}

void FrmNotes::Form_KeyDown(int& keyCode, int) {
    if (keyCode == 113 && FUTFormShown) {
        ListFUTFiles();
    } else if (keyCode == 114 && FUTFormShown) {
        LoadNextFUTFile();
    } else if (keyCode == 27) {
        Unload(*this);
        // The year view's painter asks once more when the question above was cancelled.
        Show1YearCalendar();
    }
}

void FrmNotes::Form_QueryUnload(int& cancel, UnloadMode) {
    if (!NotesChanged) return;
    const MsgResult r = MsgBox(QStringLiteral("Text has been changed. Do you want to save the changes?"),
                               MsgButtons::YesNoCancel, QStringLiteral("Text Has Been Changed."));
    if (r == MsgResult::Cancel) {
        cancel = 1;
    } else if (r == MsgResult::No) {
        NotesChanged = false;
    } else if (!mnuFileSave_Click()) {
        // A failed save keeps the editor, and the edits with it.
        cancel = 1;
    }
}

void FrmNotes::Form_Unload(int&) {
    NotesFormOpen = false;
    // The terms window belongs to the editor it was opened beside.
    if (FrmFUT* terms = frmFUTIfLoaded(); terms && FUTFormShown) Unload(*terms);
}

bool FrmNotes::mnuFileSave_Click() {
    try {
        return SaveOpenNote(true);
    } catch (const RuntimeError&) {
        // The stores report their own failures; the editor keeps the text for another try.
        return false;
    }
}

void FrmNotes::mnuFilePrint_Click() {
    PrintNote(*this);
}

void FrmNotes::HighlightSearchPhrase() {
    const int at = int(txtNotes->Text().toUpper().indexOf(SearchPhrase.toUpper()));
    if (SearchPhrase.isEmpty() || at < 0) return;
    txtNotes->setSelStart(at);
    txtNotes->setSelLength(int(SearchPhrase.size()));
}

void FrmNotes::mnuEditSearchAgain_Click() {
    if (!SearchHighlight) return;
    const int from = txtNotes->SelStart() + txtNotes->SelLength();
    const int at = SearchPhrase.isEmpty() ? -1 : int(txtNotes->Text().toUpper().indexOf(SearchPhrase.toUpper(), from));
    if (at >= 0) {
        txtNotes->setSelStart(at);
        txtNotes->setSelLength(int(SearchPhrase.size()));
        return;
    }
    MsgBox(QStringLiteral("No more occurences."));
    txtNotes->setSelStart(0);
}

void FrmNotes::mnuPrefFut_Click() {
    frmPref().Show();
}

void FrmNotes::txtNotes_Change() {
    if (NoteLoading) return;
    if (txtNotes->Text() != NoteOriginalText) NotesChanged = true;
}
