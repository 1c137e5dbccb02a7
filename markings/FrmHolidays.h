#pragma once

#include "platform/core/Dates.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

#include <QStringList>

// "Holiday Manager": one year's holiday list, kept in its file.
class FrmHolidays : public platform::Form {
public:
    FrmHolidays();

    platform::Label* lblList = nullptr;
    platform::ListBox* lstHolidays = nullptr;
    platform::Label* lblYear = nullptr;
    platform::ComboBox* cmbYear = nullptr;
    platform::CommandButton* cmdAddNew = nullptr;
    platform::Label* Label1 = nullptr;
    platform::TextBox* txtDate = nullptr;
    platform::Label* lblDesc = nullptr;
    platform::TextBox* txtDesc = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CommandButton* cmdSave = nullptr;
    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileNew = nullptr;
    platform::Menu* mnuFileSave = nullptr;

    // The year whose list the window shows and saves, and that list as read.
    QString HolidayListYear;
    QStringList HolidayListLines;
    QStringList HolidayListDates;
    QStringList HolidayListDescriptions;
    int32_t HolidayListCount = 0;
    int32_t SelectedHolidayRow = 0;
    // The list was saved since the window opened.
    bool HolidayListChanged = false;
    // Whether the list took the whole of its year's file: while it did not, a save writes nothing.
    platform::WholeRead holidayFileRead;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void LoadHolidayList();
    void PopulateComboList();
    // Writes the list to its year's file; false, after reporting, when that failed or the list did not take
    // the whole file.
    bool SaveHolidayFile();
    // Opens the manager on the year of `date`, with that date in the date box and the description empty.
    void OpenForDate(platform::Date date);

    void lstHolidays_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmbYear_Click();
    void cmdAddNew_Click();
    void txtDate_KeyPress(int& keyAscii);
    void txtDesc_KeyPress(int& keyAscii);
    void mnuFileSave_Click();
};

FrmHolidays& frmHolidays();
FrmHolidays* frmHolidaysIfLoaded();
