#include "base/ShellState.h"
#include "shell/FrmHelp.h"
#include "shell/FrmMain.h"

namespace {
// The picture button and "Help Contents" open the same browser: every title, the first topic's text and
// nothing picked. A browser that is already open keeps its search box, its search and its frame caption.
void OpenHelpBrowser() {
    FrmHelp& help = frmHelp();
    help.lstHelp->Clear();
    for (const HelpTopic& topic : HelpTopics)
        help.lstHelp->AddItem(topic.title);
    help.txtHelp->setText(HelpTopics.empty() ? QString() : HelpTopics.front().text);
    help.Show();
}
} // namespace

void FrmMain::cmbHelp_Click() {
    const int i = cmbHelp->ListIndex();
    if (i < 0 || size_t(i) >= HelpTopics.size()) return;
    HelpTopicIndex = int16_t(i);
    txtHelp->setText(HelpTopics[size_t(i)].text);
}

void FrmMain::imgHelp_Click() {
    OpenHelpBrowser();
}

void FrmMain::mnuHelpContents_Click() {
    OpenHelpBrowser();
}
