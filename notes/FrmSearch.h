#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

// The note search: the days of a year, or of one month of it, whose note holds a phrase; opens one with
// the phrase highlighted.
class FrmSearch : public platform::Form {
public:
    FrmSearch();

    platform::Frame* framTimePeriod = nullptr;
    platform::ControlArray<platform::Label> lbl;
    platform::ComboBox* cmbMonth = nullptr;
    platform::ComboBox* cmbYear = nullptr;
    platform::ControlArray<platform::Label> lblSearch;
    platform::ComboBox* cmbPhrase = nullptr;
    platform::CommandButton* cmdSearch = nullptr;
    platform::Frame* framOccurences = nullptr;
    platform::ListBox* lstResults = nullptr;
    platform::CommandButton* cmdOpen = nullptr;

    int ResultSelection = -1;
    // The year of the last search; the results' dates belong to it.
    int SearchedYear = 0;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void LoadComboBoxes();
    void cmbphrase_KeyDown(int& keyCode, int shift);
    void lstResults_Click();
    void cmdSearch_Click();
    void cmdOpen_Click();
};

FrmSearch& frmSearch();
FrmSearch* frmSearchIfLoaded();
