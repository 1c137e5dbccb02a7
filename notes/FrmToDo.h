#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

// The to-do editor: ten rows of a done box, a number, a one-line text and a "Remove" button. The to-do
// store fills and shows it; it writes back through the store.
class FrmToDo : public platform::Form {
public:
    FrmToDo();

    platform::Label* lblTop = nullptr;
    platform::ControlArray<platform::Image> imgChkBox;
    platform::ControlArray<platform::Label> lbl;
    platform::ControlArray<platform::TextBox> txt;
    platform::ControlArray<platform::CommandButton> cmdDelete;
    platform::Image* imgChkBoxUnChecked = nullptr;
    platform::Image* imgChkBoxChecked = nullptr;

    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileSave = nullptr;
    platform::Menu* mnuFilePrint = nullptr;
    platform::Menu* mnuOpt = nullptr;
    platform::Menu* mnuOptMoveUp = nullptr;
    platform::Menu* mnuOptMoveDown = nullptr;

    // Gives row i's done box the picture of its done state.
    void showDone(int index);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, platform::UnloadMode mode) override;
    void Form_Unload(int& cancel) override;

    void txt_Change(int index);
    void txt_GotFocus(int index);
    void txt_LostFocus(int index);
    void txt_KeyDown(int index, int& keyCode, int shift);
    void txt_KeyPress(int index, int& keyAscii);
    void cmdDelete_Click(int index);
    void imgChkBox_Click(int index);
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
    void mnuOptMoveUp_Click();
    void mnuOptMoveDown_Click();

private:
    void wire(int index);
    // Saves and refills; answers false, leaving the edits in the window, when the file was not written.
    bool SaveAndRefill();
    // Row `to` takes the text and done state of row `from`, which becomes empty and open.
    void MoveRow(int from, int to);
    // After a shift of every row: the list counts as changed and the saved texts follow the boxes.
    void CountShift();
};

FrmToDo& frmToDo();
bool frmToDoLoaded();
