#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

// The notes list: the days of a year, or of one month of it, that have a note; opens and deletes them.
class FrmNoteList : public platform::Form {
public:
    FrmNoteList();

    platform::ControlArray<platform::Label> lbl;
    platform::ComboBox* cmbMonth = nullptr;
    platform::ComboBox* cmbYear = nullptr;
    platform::CommandButton* cmdLoad = nullptr;
    platform::ControlArray<platform::Label> lblList;
    platform::ControlArray<platform::ListBox> lst;
    platform::ControlArray<platform::CommandButton> cmdOpen;
    platform::ControlArray<platform::CommandButton> cmdDelete;
    platform::ControlArray<platform::CommandButton> cmdDeleteAll;

    int ListSelection = -1;
    // The year the list shows, from its last fill; the deletes write that year.
    int ListedYear = 0;

    void Form_Load() override;
    void LoadComboBoxes();
    void PopulateListBoxes();
    void cmdLoad_Click();
    void lst_Click(int index);
    void cmdOpen_Click(int index);
    void cmdDelete_Click(int index);
    void cmdDeleteAll_Click(int index);

private:
    // Blanks the notes of the listed dates in the listed year's store, writes it and lists it again.
    void DeleteListed(const QStringList& listedDates, bool missingWritesNothing);
};

FrmNoteList& frmNoteList();
FrmNoteList* frmNoteListIfLoaded();
