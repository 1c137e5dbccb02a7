#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"

// The frequent terms window: the current list's terms beside the notes editor, their editing, re-casing,
// sending to the note, and the choice, creation and deletion of lists.
class FrmFUT : public platform::Form {
public:
    FrmFUT();

    platform::ListBox* lstFUT = nullptr;
    platform::ListBox* lstMoreFUT = nullptr;
    platform::PictureBox* picOpt = nullptr;
    platform::ControlArray<platform::CommandButton> cmdOpt;  // 0 auto complete, 1 add, 2 edit, 3 remove
    platform::ControlArray<platform::CommandButton> cmdCase; // 0 "abc", 1 "Abc", 2 "ABC"
    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileShowAll = nullptr;
    platform::Menu* mnuFileNewFUT = nullptr;
    platform::Menu* mnuFileDelete = nullptr;
    platform::Menu* mnuFileDefaultFUT = nullptr;
    platform::Menu* mnuEdit = nullptr;
    platform::Menu* mnuEditClear = nullptr;
    platform::Menu* mnuWindow = nullptr;
    platform::Menu* mnuWindowSavePosition = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    void cmdOpt_Click(int index);
    void cmdCase_Click(int index);
    void lstFUT_KeyDown(int& keyCode, int shift);
    void lstFUT_MouseDown(int button);
    void lstFUT_MouseMove(int button);
    void lstFUT_MouseUp();
    void lstMoreFUT_Click();
    void lstMoreFUT_KeyDown(int& keyCode, int shift);
    void mnuFileShowAll_Click();
    void mnuFileNewFUT_Click();
    void mnuFileDelete_Click();
    void mnuFileDefaultFUT_Click();
    void mnuEditClear_Click();
    void mnuWindowSavePosition_Click();

    // Highlights an entry of the list of files without opening it.
    void selectFileEntry(int index);

private:
    void refillTerms();
    void openFileEntry();
    bool dragArmed_ = false;
    bool movingByKey_ = false; // an arrow key moves the highlight: the list's click that follows opens nothing
    bool selectingEntry_ = false;
};

FrmFUT& frmFUT();
FrmFUT* frmFUTIfLoaded();

// "Open Frequently Used Terms" and "Edit List": the window centred across the screen, shown or restored.
void OpenFrequentTermsWindow();
// Puts the terms window's rectangle at the notes editor's defaults, beside the editor on the screen.
void UseTermsWindowDefaults();
