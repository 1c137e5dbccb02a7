#pragma once

#include "platform/core/Dates.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

#include <QStringList>
#include <optional>
#include <vector>

// The birthday manager: the birthdays listed by name, with the fields of one entry to add or edit it.
class FrmBDay : public platform::Form {
public:
    FrmBDay();

    platform::Label* lblName = nullptr;
    platform::ControlArray<platform::TextBox> txt; // 0 the name, 1 the birthday
    platform::Label* lblBDay = nullptr;
    platform::Label* lblAge = nullptr;
    platform::CheckBox* chkRememberAge = nullptr;
    platform::Frame* framNotificationPeriod = nullptr;
    platform::ControlArray<platform::OptionButton> optNotify;
    platform::Label* lblNotifyMe = nullptr;
    // 0 the file's lines (sorted, unseen), 1 by date (unseen), 2 by name: the list the person sees.
    platform::ControlArray<platform::ListBox> lstData;
    platform::CommandButton* cmdSave = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CommandButton* cmdClear = nullptr;

    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileNew = nullptr;
    platform::Menu* mnuFileSave = nullptr;
    platform::Menu* mnuFilePrint = nullptr;
    platform::Menu* mnuFilePrintList = nullptr;
    platform::Menu* mnuFilePrintSelected = nullptr;
    platform::Menu* mnuView = nullptr;
    platform::Menu* mnuViewAll = nullptr;
    platform::Menu* mnuViewUpcoming = nullptr;

    int RecordIndex = 0;
    bool NewEntry = true;
    bool ListChanged = false;
    std::vector<QString> BirthDateTexts;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void mnuFileNew_Click();
    void mnuViewAll_Click();
    void mnuViewUpcoming_Click();
    void mnuFilePrint_Click();
    void mnuFilePrintList_Click();
    void mnuFilePrintSelected_Click();
    void lstData_Click(int index);
    void lstData_KeyDown(int index, int& keyCode, int shift);
    void txt_Change(int index);
    void txt_LostFocus(int index);
    void CalculateAge(int index);
    void LoadListBoxes();
    void UpdateListBox();

    // The master list's rows, as the birthdays file is written from them.
    QStringList masterLines() const;
    // Puts a date into the birthday box as a person would type it ("dd/mm"), for a new entry.
    void setBirthdayDate(platform::Date d);

private:
    void resetFields();
    void showView(bool upcomingOnly);
    void rewriteFile(bool resetAfter);
    void printLines(const QStringList& texts);
    bool listed(size_t i) const;
    // The birthday box as the program last filled it, with the year it stands for, so that a text the
    // person left alone keeps its century.
    QString filledDateText_;
    int filledYear_ = 0;
    bool resetting_ = false;
    bool warning_ = false;
};

FrmBDay& frmBDay();
FrmBDay* frmBDayIfLoaded();

// Opens the birthday manager on a new entry for the day (the "Birthday" item of the main window's marking
// menu): the day and month in the birthday box, the focus in the name box.
void ShowBirthdayManagerFor(platform::Date d);

// A name as the by-name list shows it: last name first ("Doe Jr., John").
QString BirthdayDisplayName(const QString& name);
// Whole years from a birth date to a day; the age goes up on the birthday itself.
int AgeInYears(platform::Date birth, platform::Date today);
