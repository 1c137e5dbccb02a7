#pragma once

#include "platform/core/Dates.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

#include <optional>

// "Tiko Alarm Clock": the person picks a time of day and starts the alarm; the window minimises itself,
// and at that minute it comes back above the other windows, beeps and blinks the reached message.
class FrmAlarm : public platform::Form {
public:
    FrmAlarm();

    platform::Label* lblAlarm = nullptr;
    platform::CommandButton* cmdStart = nullptr;
    platform::CommandButton* cmdAM = nullptr;
    platform::TextBox* txtTime = nullptr;
    platform::CommandButton* cmdPM = nullptr;
    platform::Label* lblHour = nullptr;
    platform::ControlArray<platform::CommandButton> cmdHour;
    platform::Label* lblMinutes = nullptr;
    platform::ControlArray<platform::CommandButton> cmdMinute;
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Menu* mnuHelp = nullptr;
    platform::Menu* mnuHelpHowTo = nullptr;
    platform::Menu* mnuHelpAbout = nullptr;
    platform::Menu* mnuHelpAboutTikoAlarm = nullptr;
    platform::Menu* mnuHelpAboutUs = nullptr;

    QString TimeText;
    QString AlarmHour;
    QString AlarmMinute;
    QString AlarmText;
    std::optional<platform::Date> AlarmTime; // a time of day only; none before AM or PM
    QString ReachedTimeText;
    bool ButtonsLaidOut = false;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void cmdHour_Click(int index);
    void cmdMinute_Click(int index);
    void cmdAM_Click();
    void cmdPM_Click();
    void cmdStart_Click();
    void txtTime_KeyPress(int& keyAscii);
    void txtTime_Change();
    void Timer1_Timer();
    void Timer2_Timer();
    void mnuHelpHowTo_Click();
    void mnuHelpAboutTikoAlarm_Click();
    void mnuHelpAboutUs_Click();

private:
    void SetHalfOfDay(const QString& designator, platform::CommandButton& chosen, platform::CommandButton& other,
                      const QString& errorEnd);
    void SetMessage(const QString& text);
    void EnableTimeButtons(bool on);
};

FrmAlarm& frmAlarm();
bool frmAlarmLoaded();
