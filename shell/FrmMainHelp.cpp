#include "base/ShellState.h"
#include "shell/FrmHelp.h"
#include "shell/FrmMain.h"

namespace {
// The picture button and "Help Contents" open the same browser: every title, the first topic's text and
// nothing picked. A browser that is already open keeps its search box, its search and its frame caption.
void OpenHelpBrowser() {
    FrmHelp& help = frmHelp();
    help.lstHelp->Clear();
    for (const QString& title : HelpTopicTitles)
        help.lstHelp->AddItem(title);
    help.txtHelp->setText(HelpTopicCount > 0 ? HelpTopicTexts[0] : QString());
    help.Show();
}
} // namespace

void FrmMain::cmbHelp_Click() {
    const int i = cmbHelp->ListIndex();
    if (i < 0 || i >= HelpTopicCount || i >= HelpTopicTexts.size()) return;
    HelpTopicIndex = int16_t(i);
    txtHelp->setText(HelpTopicTexts[i]);
}

void FrmMain::imgHelp_Click() {
    OpenHelpBrowser();
}

void FrmMain::mnuHelpContents_Click() {
    OpenHelpBrowser();
}
