/*
 * The Frequent Terms window: a list of terms that can be sent into the open note by key or dragged
 * out, and a second list of term files shown in its place to pick another file. Option buttons
 * toggle auto-complete, add, edit or remove terms and change their case; menus handle files,
 * clearing and saving the window's place. The window's rectangle lives in the shared FUTLeft,
 * FUTTop, FUTWidth and FUTHeight, updated on each resize and written to the preferences on
 * request. Adding, editing and removing save the list and read it again at once; FUTFormShown is
 * set on load and cleared on unload.
 */
#include "notes/FrmFUT.h"

#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "base/WindowPlacement.h"
#include "formats/TermListFile.h"
#include "notes/FUTPreferenceLines.h"
#include "notes/FrmAddFUT.h"
#include "notes/FrmEditFUT.h"
#include "notes/NotesEditorBox.h"
#include "notes/NotesState.h"
#include "notes/TermCompletion.h"
#include "notes/modFUT.h"
#include "notes/modPreferences.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"

using namespace platform;

namespace {
FormSlot<FrmFUT> slot;

constexpr double FormWidth = 2685;
constexpr double FormHeight = 4620;
// Below this inner height the controls keep their places.
constexpr double SmallestLayoutHeight = 2000;

const QString DisableCaption = QStringLiteral("Disable Auto Complete");
const QString EnableCaption = QStringLiteral("Enable Auto Complete");

constexpr int KeyEnter = 13;
constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;
constexpr int KeyInsert = 45;

// Codes 33 to 40 inclusive, the range that holds KeyLeft and KeyRight.
bool movesHighlight(int keyCode) {
    return keyCode >= 33 && keyCode <= 40;
}

} // namespace

// The notes editor's defaults, where the window goes when no usable rectangle is known: from the screen's corner.
void UseTermsWindowDefaults() {
    // Narrower screens put the window nearer the left edge: below 15360 wide the offset is 8925,
    // otherwise 11820.
    FUTLeft = float(screenLeftTwips() + (screenWidthTwips() < 15360 ? 8925 : 11820));
    FUTTop = float(screenTopTwips() + 3045);
    FUTWidth = 2805;
    FUTHeight = 6345;
}

FrmFUT& frmFUT() {
    return slot.get();
}
FrmFUT* frmFUTIfLoaded() {
    return slot.ifLoaded();
}

FrmFUT::FrmFUT() : Form(QStringLiteral("frmFUT")) {
    setCaption(QStringLiteral("Frequent Terms"));
    setMaxButton(false);

    lstFUT = new ListBox(client(), QStringLiteral("lstFUT"), true);
    lstFUT->Move(60, 60, 2535, 1230);
    lstFUT->KeyDown = [this](int& k, int s) { lstFUT_KeyDown(k, s); };
    lstFUT->MouseDown = [this](int b, int, double, double) { lstFUT_MouseDown(b); };
    lstFUT->MouseMove = [this](int b, int, double, double) { lstFUT_MouseMove(b); };
    lstFUT->MouseUp = [this](int, int, double, double) { lstFUT_MouseUp(); };

    // Both lists take the same rectangle; only one is visible at a time, and the file list starts
    // hidden.
    lstMoreFUT = new ListBox(client(), QStringLiteral("lstMoreFUT"), true);
    lstMoreFUT->Move(60, 60, 2535, 1230);
    lstMoreFUT->setBackColor(0xC0C0C0);
    lstMoreFUT->setVisible(false);
    lstMoreFUT->Click = [this] { lstMoreFUT_Click(); };
    lstMoreFUT->KeyDown = [this](int& k, int s) { lstMoreFUT_KeyDown(k, s); };
    // Any key release ends the arrow-key guard set in lstMoreFUT_KeyDown.
    lstMoreFUT->KeyUp = [this](int&, int) { movingByKey_ = false; };

    picOpt = new PictureBox(client(), QStringLiteral("picOpt"));
    picOpt->Move(120, 3000, 2415, 1455);
    const char* optCaptions[] = {"Disable Auto Complete", "Add New Term to List", "Edit Selected Term",
                                 "Remove Selected Term"};
    // The four option buttons form one control array indexed 0 to 3, stacked 300 apart; each click
    // passes its index to cmdOpt_Click.
    for (int i = 0; i < 4; ++i) {
        auto* b = new CommandButton(picOpt->widget(), QStringLiteral("cmdOpt"), QString::fromLatin1(optCaptions[i]));
        b->Move(0, 300 * i, 2355, 255);
        cmdOpt.add(i, b);
        b->Click = [this, i] { cmdOpt_Click(i); };
    }
    const char* caseCaptions[] = {"abc", "Abc", "ABC"};
    // Case buttons sit in one row, 840 apart: index 0 lower case, 1 proper case, 2 upper case.
    for (int i = 0; i < 3; ++i) {
        auto* b = new CommandButton(picOpt->widget(), QStringLiteral("cmdCase"), QString::fromLatin1(caseCaptions[i]));
        b->Move(840 * i, 1200, 675, 255);
        cmdCase.add(i, b);
        b->Click = [this, i] { cmdCase_Click(i); };
    }

    Menu& bar = menuBar();
    mnuFile = &bar.addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFileShowAll = &mnuFile->addItem(QStringLiteral("mnuFileShowAll"),
                                       QStringLiteral("Show All Frequent Terms Files"), QKeySequence(Qt::Key_F2));
    mnuFileNewFUT =
        &mnuFile->addItem(QStringLiteral("mnuFileNewFUT"), QStringLiteral("Create &New Frequent Terms File"),
                          QKeySequence(Qt::ControlModifier | Qt::Key_N));
    mnuFileDelete =
        &mnuFile->addItem(QStringLiteral("mnuFileDelete"), QStringLiteral("Delete this Frequent Terms List"));
    mnuFileDefaultFUT = &mnuFile->addItem(QStringLiteral("mnuFileDefaultFUT"),
                                          QStringLiteral("Make this the Default Frequent Terms List"));
    mnuEdit = &bar.addMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    mnuEditClear = &mnuEdit->addItem(QStringLiteral("mnuEditClear"), QStringLiteral("Delete all Items in this List"));
    mnuWindow = &bar.addMenu(QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    mnuWindowSavePosition =
        &mnuWindow->addItem(QStringLiteral("mnuWindowSavePosition"), QStringLiteral("Save Window Position and Size"));
    mnuFileShowAll->Click = [this] { mnuFileShowAll_Click(); };
    mnuFileNewFUT->Click = [this] { mnuFileNewFUT_Click(); };
    mnuFileDelete->Click = [this] { mnuFileDelete_Click(); };
    mnuFileDefaultFUT->Click = [this] { mnuFileDefaultFUT_Click(); };
    mnuEditClear->Click = [this] { mnuEditClear_Click(); };
    mnuWindowSavePosition->Click = [this] { mnuWindowSavePosition_Click(); };

    setClientSizeCentred(FormWidth, FormHeight);
}

// Only a screen at least 1024 pixels wide gets the remembered place and the topmost style; a
// smaller one just centres the window.
void FrmFUT::Form_Load() {
    FUTFormShown = true;
    ReadFrequentlyUsedTerms();
    // The first option button names the action its next press takes, so its caption is the
    // opposite of the current state.
    cmdOpt[0].setCaption(AutoCompleteOn ? DisableCaption : EnableCaption);
    if (screenWidthTwips() / TwipsPerPixelX >= 1024) {
        // A rectangle without area would place the window out of sight.
        if (FUTWidth <= 0 || FUTHeight <= 0) UseTermsWindowDefaults();
        // A place kept from a monitor that is gone, or from a larger screen, comes back whole on the screen.
        moveWholeOnScreen(FUTLeft, FUTTop, FUTWidth, FUTHeight);
        MakeMeTopmost(*this, true);
    } else {
        CenterForm(*this);
    }
}

// Lays out the lists and option panel from the inner size, then records the window's rectangle
// after every resize, even one too small to lay out.
void FrmFUT::Form_Resize() {
    if (windowState() == WindowState::Minimized) return;
    const double innerHeight = ScaleHeight();
    // Worked example: an inner height of 3000 makes both lists 1245 tall and puts the panel's top
    // at 1455.
    if (innerHeight >= SmallestLayoutHeight) {
        try {
            const double innerWidth = ScaleWidth();
            for (ListBox* list : {lstFUT, lstMoreFUT}) {
                list->setHeight(innerHeight - 1755);
                list->setWidth(innerWidth - 150);
            }
            picOpt->setTop(lstFUT->Height() + 210);
            picOpt->setLeft(innerWidth / 2 - picOpt->Width() / 2);
        } catch (const RuntimeError&) {
            MsgBox(QStringLiteral("Can't resize this window that small. Minimize the window if you need more space."));
        }
    }
    // Focus goes back to the note's editor box, so resizing this window does not leave typing
    // here.
    if (NotesFormOpen)
        if (TextBox* box = NotesEditorBox()) box->SetFocus();
    FUTWidth = float(Width());
    FUTLeft = float(Left());
    FUTTop = float(Top());
    FUTHeight = float(Height());
    // A window its opener has not shown yet stays out of sight until it does.
    if (Visible()) MakeMeTopmost(*this, true);
}

void FrmFUT::Form_Unload(int& cancel) {
    (void)cancel;
    FUTFormShown = false;
}

// Rebuilds the list box from FUTTerms, the terms held in memory, without saving; the list is
// hidden while it refills.
void FrmFUT::refillTerms() {
    lstFUT->Clear();
    lstFUT->setVisible(false);
    lstFUT->AddItems(QStringList(FUTTerms.begin(), FUTTerms.end()));
    lstFUT->setVisible(true);
}

void FrmFUT::cmdOpt_Click(int index) {
    switch (index) {
    case 0:
        // The caption decides the toggle: it flips to the other caption and sets AutoCompleteOn to
        // match; a caption that is neither leaves both unchanged.
        if (cmdOpt[0].Caption() == DisableCaption) {
            cmdOpt[0].setCaption(EnableCaption);
            AutoCompleteOn = false;
        } else if (cmdOpt[0].Caption() == EnableCaption) {
            cmdOpt[0].setCaption(DisableCaption);
            AutoCompleteOn = true;
        }
        break;
    case 1:
        frmAddFUT().Show();
        break;
    case 2:
        if (lstFUT->ListIndex() < 0) {
            MsgBox(QStringLiteral("Nothing selected to edit."));
            return;
        }
        // The edit dialog gets the text now; its save later replaces whichever item is selected
        // then.
        frmEditFUT().txtEditFUT->setText(lstFUT->Text());
        frmEditFUT().Show();
        break;
    case 3:
        if (lstFUT->ListIndex() < 0) {
            MsgBox(QStringLiteral("Nothing selected to remove."));
            return;
        }
        // As with adding, the removal is saved and the list read back at once.
        lstFUT->RemoveItem(lstFUT->ListIndex());
        SaveFrequentlyUsedTerms();
        ReadFrequentlyUsedTerms();
        break;
    default:
        break;
    }
}

// Changes only FUTTerms and the list on display; no save is made here.
void FrmFUT::cmdCase_Click(int index) {
    for (QString& term : FUTTerms) {
        if (index == 0)
            term = term.toLower();
        else if (index == 1)
            term = ProperCase(term);
        else
            term = term.toUpper();
    }
    refillTerms();
}

void FrmFUT::lstFUT_KeyDown(int& keyCode, int shift) {
    (void)shift;
    // Insert or Left sends the selected term into the open note's editor box, and Right does
    // nothing; all three have their key code zeroed. Nothing is sent without a selection or an
    // open notes window.
    if (keyCode == KeyInsert || keyCode == KeyLeft) {
        keyCode = 0;
        if (lstFUT->ListIndex() < 0 || !NotesFormOpen) return;
        if (TextBox* box = NotesEditorBox()) SendTermToNote(*box, lstFUT->Text());
    } else if (keyCode == KeyRight) {
        keyCode = 0;
    }
}

void FrmFUT::lstFUT_MouseDown(int button) {
    // A left press only arms the drag; the first move with the left button held starts it, and a
    // release disarms it.
    if (button == mouse::Left) dragArmed_ = true;
}

void FrmFUT::lstFUT_MouseMove(int button) {
    // The button is tested as a bit mask, so the left button held together with others still
    // drags; disarming first makes one press start one drag.
    if (!(button & mouse::Left) || !dragArmed_) return;
    dragArmed_ = false;
    // The term is known before the drag starts: on a display the drop arrives while it runs.
    DraggedTerm = lstFUT->Text();
    lstFUT->Drag();
}

void FrmFUT::lstFUT_MouseUp() {
    dragArmed_ = false;
}

// The flag is raised around the change, so a Click it may raise is ignored by lstMoreFUT_Click.
void FrmFUT::selectFileEntry(int index) {
    selectingEntry_ = true;
    lstMoreFUT->setListIndex(index);
    selectingEntry_ = false;
}

void FrmFUT::lstMoreFUT_Click() {
    // A click raised by an arrow key or by selectFileEntry is no pick; a mouse click or Enter
    // opens the entry.
    if (movingByKey_ || selectingEntry_) return;
    openFileEntry();
}

// Makes the chosen file current, reads its terms and swaps the file list back for the terms list,
// enabling delete again.
void FrmFUT::openFileEntry() {
    if (lstMoreFUT->ListIndex() < 0) {
        MsgBox(QStringLiteral("No list selected."));
        return;
    }
    FUTFileName = lstMoreFUT->Text();
    ReadFrequentlyUsedTerms();
    lstMoreFUT->setVisible(false);
    lstFUT->setVisible(true);
    mnuFileDelete->setEnabled(true);
}

void FrmFUT::lstMoreFUT_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == KeyEnter) {
        openFileEntry();
        return;
    }
    // The list moves its highlight after this handler; that move is no pick.
    if (movesHighlight(keyCode)) movingByKey_ = true;
}

void FrmFUT::mnuFileShowAll_Click() {
    // The file list is offered only when at least one term file with the list extension exists in
    // the program folder.
    if (!filesWithExtension(AppPath, TermListExtension).isEmpty())
        ListFUTFiles();
    else
        MsgBox(QStringLiteral("No file exists."));
}

void FrmFUT::mnuFileNewFUT_Click() {
    // Nothing changes when no file was created; otherwise the add dialog opens and the old terms
    // leave the list box.
    if (!CreateNewFUTFile()) return;
    frmAddFUT().Show();
    lstFUT->Clear();
}

void FrmFUT::mnuFileDelete_Click() {
    if (lstMoreFUT->Visible()) return;
    try {
        if (filesWithExtension(AppPath, TermListExtension).isEmpty()) {
            MsgBox(QStringLiteral("No file to delete."));
            return;
        }
        // The default list is never deleted here; the message points to clearing it under Edit
        // instead.
        if (FUTFileName == UserPrefs.DefaultFUTFile) {
            MsgBox(QStringLiteral("You cannot delete the Default Frequent Terms List. You can") + CrLf +
                   QStringLiteral("delete all the items in the list from under the menu \"Edit\"."));
            return;
        }
        // An empty name raises the same error as a missing file, so both end in the same message.
        if (FUTFileName.isEmpty()) raise(err::FileNotFound);
        removeFile(AppPath + FUTFileName);
        // The name stays current and its terms go on completing until another list is read.
        lstFUT->Clear();
        FUTFileIndex = 0;
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("File not Found."));
    }
}

void FrmFUT::mnuEditClear_Click() {
    if (lstFUT->ListCount() == 0) {
        MsgBox(QStringLiteral("There's nothing to delete."));
        return;
    }
    // Anything but Yes clears nothing.
    if (MsgBox(QStringLiteral("This will delete all items in the list. Continue?"), MsgButtons::YesNo,
               QStringLiteral("Preparing to Clear List")) == MsgResult::No)
        return;
    lstFUT->Clear();
    try {
        WriteFUTFile(QString());
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveFrequentlyUsedTerms"), e.number(), e.description());
    }
    ReadFrequentlyUsedTerms();
}

void FrmFUT::mnuFileDefaultFUT_Click() {
    UserPrefs.DefaultFUTFile = FUTFileName;
    // The record takes the new name first; the preferences are saved and read again only when the
    // line exists.
    if (!SetPreferenceLines({PreferenceLine::DefaultFUTFile})) return;
    SaveUserPreferences();
    GetUserPreferences();
}

// Keeps the current rectangle both in the shared FUT values and, as one formatted string, in the
// preferences with LoadFUTPosition set; both lines must exist before anything is saved.
void FrmFUT::mnuWindowSavePosition_Click() {
    FUTLeft = float(Left());
    FUTTop = float(Top());
    FUTWidth = float(Width());
    FUTHeight = float(Height());
    UserPrefs.FUTPosition = FormatWindowPosition(FUTLeft, FUTTop, FUTWidth, FUTHeight);
    UserPrefs.LoadFUTPosition = true;
    if (!SetPreferenceLines({PreferenceLine::FUTPosition, PreferenceLine::LoadFUTPosition})) return;
    SaveUserPreferences();
}

void OpenFrequentTermsWindow() {
    // Read before frmFUT(), which may load the window and so set the flag.
    const bool wasOpen = FUTFormShown;
    FrmFUT& f = frmFUT();
    // Centres the window across the screen while keeping its top; an already shown window is
    // restored to normal instead of shown again.
    f.moveWholeOnScreen(screenLeftTwips() + screenWidthTwips() / 2 - f.Width() / 2, f.Top());
    if (wasOpen)
        f.setWindowState(WindowState::Normal);
    else
        f.Show();
}
