#include "notes/FrmToDo.h"

#include "base/ButtonPictures.h"
#include "notes/NotesState.h"
#include "notes/ToDoPrinting.h"
#include "notes/ToDoStore.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

namespace {
FormSlot<FrmToDo> slot;

constexpr int Rows = 10;
// Row i sits RowSpacing times i below row 1: the tenth row, index 9, is 3105 lower.
constexpr double RowSpacing = 345;
constexpr double FormWidth = 6435;
constexpr double FormHeight = 4230;
// A longer text still fits the file, but no longer the printed line or the main window's panel.
constexpr int LongestText = 60;
constexpr Color Cyan = 0xFFFF00;
} // namespace

FrmToDo& frmToDo() {
    return slot.get();
}
bool frmToDoLoaded() {
    return slot.loaded();
}

FrmToDo::FrmToDo() : Form(QStringLiteral("frmToDo")) {
    setCaption(QStringLiteral("To Do List"));
    setDialogFrame();
    QWidget* c = client();

    lblTop = new Label(c, QStringLiteral("lblTop"),
                       QStringLiteral("Enter To Do information in the boxes provided below. Mark items as done in "
                                      "the boxes on the left or Remove them altogether with the option on the "
                                      "right hand side."));
    lblTop->Move(180, 60, 6120, 435);
    lblTop->setWordWrap(true);

    // The two hidden images only hold the pictures that showDone copies into each row's box.
    imgChkBoxUnChecked = new Image(c, QStringLiteral("imgChkBoxUnChecked"));
    imgChkBoxUnChecked->Move(120, 960, 255, 255);
    imgChkBoxUnChecked->setPicture(ButtonPictures::checkBox(false));
    imgChkBoxUnChecked->setVisible(false);
    imgChkBoxChecked = new Image(c, QStringLiteral("imgChkBoxChecked"));
    imgChkBoxChecked->Move(120, 1320, 255, 255);
    imgChkBoxChecked->setPicture(ButtonPictures::checkBox(true));
    imgChkBoxChecked->setVisible(false);

    // Row 1; the load makes the other nine from it.
    auto* box = new Image(c, QStringLiteral("imgChkBox"));
    box->Move(120, 570, 255, 255);
    box->setPicture(imgChkBoxUnChecked->Picture());
    imgChkBox.add(0, box);
    auto* number = new Label(c, QStringLiteral("lbl"));
    number->setAlignment(Qt::AlignRight | Qt::AlignTop);
    number->Move(480, 600);
    number->setAutoSize(true);
    number->setCaption(QStringLiteral("1"));
    lbl.add(0, number);
    auto* text = new TextBox(c, QStringLiteral("txt"));
    text->Move(720, 540, 4695, 285);
    text->setBackColor(colors::White);
    txt.add(0, text);
    auto* remove = new CommandButton(c, QStringLiteral("cmdDelete"), QStringLiteral("Remove"));
    remove->Move(5520, 540, 795, 285);
    cmdDelete.add(0, remove);

    // A new control copies row 1's size and place and starts hidden; Form_Load moves it down and
    // shows it.
    imgChkBox.setFactory([this, c](int) {
        auto* b = new Image(c, QStringLiteral("imgChkBox"));
        b->Move(imgChkBox[0].Left(), imgChkBox[0].Top(), imgChkBox[0].Width(), imgChkBox[0].Height());
        b->setPicture(imgChkBoxUnChecked->Picture());
        b->setVisible(false);
        return b;
    });
    lbl.setFactory([this, c](int) {
        auto* l = new Label(c, QStringLiteral("lbl"));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->Move(lbl[0].Left(), lbl[0].Top());
        l->setAutoSize(true);
        l->setVisible(false);
        return l;
    });
    txt.setFactory([this, c](int) {
        auto* t = new TextBox(c, QStringLiteral("txt"));
        t->Move(txt[0].Left(), txt[0].Top(), txt[0].Width(), txt[0].Height());
        // The colour is copied from row 1 at the moment the row is made.
        t->setBackColor(txt[0].BackColor());
        t->setVisible(false);
        return t;
    });
    cmdDelete.setFactory([this, c](int) {
        auto* b = new CommandButton(c, QStringLiteral("cmdDelete"), cmdDelete[0].Caption());
        b->Move(cmdDelete[0].Left(), cmdDelete[0].Top(), cmdDelete[0].Width(), cmdDelete[0].Height());
        b->setVisible(false);
        return b;
    });

    mnuFile = &menuBar().addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFileSave = &mnuFile->addItem(QStringLiteral("mnuFileSave"), QStringLiteral("Save"), ctrlKey(Qt::Key_S));
    mnuFilePrint = &mnuFile->addItem(QStringLiteral("mnuFilePrint"), QStringLiteral("&Print"), ctrlKey(Qt::Key_P));
    mnuOpt = &menuBar().addMenu(QStringLiteral("mnuOpt"), QStringLiteral("Options"));
    mnuOptMoveUp = &mnuOpt->addItem(QStringLiteral("mnuOptMoveUp"), QStringLiteral("Move Contents Up One Line"),
                                    ctrlKey(Qt::Key_U));
    mnuOptMoveDown = &mnuOpt->addItem(QStringLiteral("mnuOptMoveDown"), QStringLiteral("Move Contents Down One Line"),
                                      ctrlKey(Qt::Key_D));
    mnuFileSave->Click = [this] { mnuFileSave_Click(); };
    mnuFilePrint->Click = [this] { mnuFilePrint_Click(); };
    mnuOptMoveUp->Click = [this] { mnuOptMoveUp_Click(); };
    mnuOptMoveDown->Click = [this] { mnuOptMoveDown_Click(); };

    // Row 10 lies below the menu bar only when the whole design area is the client area.
    setClientSizeCentred(FormWidth, FormHeight);
    // Only row 1 exists now; Form_Load wires the others.
    wire(0);
}

void FrmToDo::wire(int i) {
    // Each handler captures its row's index, so every row shares one set of methods.
    txt[i].Change = [this, i] { txt_Change(i); };
    txt[i].GotFocus = [this, i] { txt_GotFocus(i); };
    txt[i].LostFocus = [this, i] { txt_LostFocus(i); };
    txt[i].KeyDown = [this, i](int& keyCode, int shift) { txt_KeyDown(i, keyCode, shift); };
    txt[i].KeyPress = [this, i](int& keyAscii) { txt_KeyPress(i, keyAscii); };
    cmdDelete[i].Click = [this, i] { cmdDelete_Click(i); };
    imgChkBox[i].Click = [this, i] { imgChkBox_Click(i); };
}

void FrmToDo::Form_Load() {
    // Starts at 1, since row 1 (index 0) was built by the constructor.
    for (int i = 1; i < Rows; ++i) {
        const double down = RowSpacing * i;
        txt.Load(i).Move(txt[0].Left(), txt[0].Top() + down);
        lbl.Load(i).Move(lbl[0].Left(), lbl[0].Top() + down);
        imgChkBox.Load(i).Move(imgChkBox[0].Left(), imgChkBox[0].Top() + down);
        cmdDelete.Load(i).Move(cmdDelete[0].Left(), cmdDelete[0].Top() + down);
        // The number shown is the index plus one: index 3 shows "4".
        lbl[i].setCaption(QString::number(i + 1));
        txt[i].setVisible(true);
        lbl[i].setVisible(true);
        imgChkBox[i].setVisible(true);
        cmdDelete[i].setVisible(true);
        wire(i);
    }
}

void FrmToDo::showDone(int i) {
    // The row's done flag picks one of the two hidden pictures.
    imgChkBox[i].setPicture(ToDoDone[size_t(i)] ? imgChkBoxChecked->Picture() : imgChkBoxUnChecked->Picture());
}

void FrmToDo::txt_Change(int i) {
    // Texts put in while the list is being filled are not edits.
    if (LoadingToDo) return;
    ToDoChanged = true;
    // Each row's text is kept at its index, ready for the save.
    ToDoSaveLines[size_t(i)] = txt[i].Text();
}

void FrmToDo::txt_GotFocus(int i) {
    txt[i].setBackColor(Cyan);
}

void FrmToDo::txt_LostFocus(int i) {
    // Said by colour only: the text is kept whole.
    txt[i].setBackColor(txt[i].Text().size() > LongestText ? colors::Red : colors::White);
}

void FrmToDo::txt_KeyDown(int i, int& keyCode, int) {
    // Enter (13) or Down (40) goes to the next row and Up (38) to the one before; the last and
    // first rows keep the focus.
    if ((keyCode == 13 || keyCode == 40) && i < Rows - 1)
        txt[i + 1].SetFocus();
    else if (keyCode == 38 && i > 0)
        txt[i - 1].SetFocus();
}

void FrmToDo::txt_KeyPress(int, int& keyAscii) {
    // A one-line box has nothing to do with Enter but beep.
    if (keyAscii == 13) keyAscii = 0;
}

void FrmToDo::cmdDelete_Click(int i) {
    // Emptying the box fires txt_Change, which marks the list changed; the done flag stays as it
    // was.
    txt[i].setText(QString());
}

void FrmToDo::imgChkBox_Click(int i) {
    ToDoDone[size_t(i)] = !ToDoDone[size_t(i)];
    showDone(i);
}

bool FrmToDo::SaveAndRefill() {
    // On a failed write nothing is read back and ShowToDoForm is left as it was.
    if (!SaveToDoList()) return false;
    ShowToDoForm = true;
    ReadToDoList();
    return true;
}

void FrmToDo::mnuFileSave_Click() {
    SaveAndRefill();
}

void FrmToDo::mnuFilePrint_Click() {
    PrintToDoList(*this);
}

void FrmToDo::MoveRow(int from, int to) {
    txt[to].setText(txt[from].Text());
    txt[from].setText(QString());
    // The done flag moves with the text, and the row left behind is empty and not done.
    ToDoDone[size_t(to)] = ToDoDone[size_t(from)];
    ToDoDone[size_t(from)] = false;
    showDone(to);
    showDone(from);
}

void FrmToDo::CountShift() {
    // A box given the text it already held reports no change, so the shift counts here, whole.
    ToDoChanged = true;
    for (int i = 0; i < Rows; ++i)
        ToDoSaveLines[size_t(i)] = txt[i].Text();
}

void FrmToDo::mnuOptMoveUp_Click() {
    // Runs only when the first row is empty: rows "", A, B become A, B, "".
    if (!txt[0].Text().isEmpty()) return;
    // Top-down order reads each row before it is overwritten; the last row is emptied.
    for (int r = 0; r < Rows - 1; ++r)
        MoveRow(r + 1, r);
    CountShift();
}

void FrmToDo::mnuOptMoveDown_Click() {
    // Runs only when the last row is empty.
    if (!txt[Rows - 1].Text().isEmpty()) return;
    // Bottom-up order moves each row before the one above it overwrites it.
    for (int r = Rows - 2; r >= 0; --r)
        MoveRow(r, r + 1);
    CountShift();
}

void FrmToDo::Form_QueryUnload(int& cancel, UnloadMode) {
    // A list with no edits closes without asking.
    if (!ToDoChanged) return;
    const MsgResult answer = MsgBox(QStringLiteral("To Do List has been changed. Do you want to save the changes?"),
                                    MsgButtons::YesNoCancel, QStringLiteral("To Do List Changed"));
    switch (answer) {
    case MsgResult::Yes:
        // A failed save keeps the window, and with it the edits; a closing program stops here too.
        if (!SaveAndRefill()) cancel = 1;
        break;
    case MsgResult::No:
        ToDoChanged = false;
        break;
    default:
        // Cancel, or closing the question, keeps the window open.
        cancel = 1;
        break;
    }
}

void FrmToDo::Form_Unload(int&) {
    // The next load starts with no edited lines and no changes to save.
    ToDoSaveLines.fill(QString());
    ToDoChanged = false;
}
