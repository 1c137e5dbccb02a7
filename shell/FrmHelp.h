#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

#include <cstdint>

// The help browser: every topic title, the shown topic's text and a phrase search through the texts.
// The main window fills the list and the text each time it opens the browser.
class FrmHelp : public platform::Form {
public:
    FrmHelp();

    platform::Frame* framTopics = nullptr;
    platform::ListBox* lstHelp = nullptr;
    platform::Frame* framSearch = nullptr;
    platform::Label* lblSearch = nullptr;
    platform::TextBox* txtSearch = nullptr;
    platform::ControlArray<platform::CommandButton> cmdSearch; // 0 "Find Now", 1 "Find Again"
    platform::Frame* framDesc = nullptr;
    platform::TextBox* txtHelp = nullptr;
    platform::Menu* mnuHelp = nullptr;

    // Where "Find Again" goes on: the topic, and the 1-based position in its text. The last topic's text
    // may run past 32,767 characters, so the position is not held in 16 bits.
    int16_t HelpSearchTopic = 0;
    int32_t HelpSearchStart = 0;

    void Form_Load() override;

    void lstHelp_Click();
    void cmdSearch_Click(int index);
    void mnuHelp_Click();

private:
    void FindNow(const QString& phrase);
    void FindAgain(const QString& phrase);
    // Shows topic `topic` with the phrase selected at 1-based position `pos`.
    void ShowHit(int topic, int pos, int length);
};

FrmHelp& frmHelp();
bool frmHelpLoaded();
