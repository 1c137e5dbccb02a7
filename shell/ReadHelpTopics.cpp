#include "base/ShellState.h"
#include "shell/FrmMain.h"
#include "shell/modHelp.h"

void ReadHelpTopics() {
    // A missing or broken file has been reported by now and leaves the help area empty.
    LoadHelpTopicsFile();
    FrmMain& main = frmMain();
    for (const HelpTopic& topic : HelpTopics)
        main.cmbHelp->AddItem(topic.title);
    // The box keeps showing "Getting Started" above this text until a topic is picked.
    if (!HelpTopics.empty()) main.txtHelp->setText(HelpTopics.front().text);
}
