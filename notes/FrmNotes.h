#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

// The notes editor: one day's note, saved into its year's notes file, printed as the box wraps it, and
// searched again for the last search's phrase.
class FrmNotes : public platform::Form {
public:
    FrmNotes();

    platform::TextBox* txtNotes = nullptr;
    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileSave = nullptr;
    platform::Menu* mnuFilePrint = nullptr;
    platform::Menu* mnuEdit = nullptr;
    platform::Menu* mnuEditSearchAgain = nullptr;
    platform::Menu* mnuPref = nullptr;
    platform::Menu* mnuPrefFut = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_QueryUnload(int& cancel, platform::UnloadMode mode) override;
    void Form_Unload(int& cancel) override;
    // Answers whether the note was written.
    bool mnuFileSave_Click();
    void mnuFilePrint_Click();
    void mnuEditSearchAgain_Click();
    void mnuPrefFut_Click();
    void txtNotes_Change();

    // Selects the first occurrence of the search phrase, ignoring case.
    void HighlightSearchPhrase();
};

FrmNotes& frmNotes();
FrmNotes* frmNotesIfLoaded();
// Closes the editor when it is open; its own question about a changed note comes first.
void UnloadNotesEditor();
