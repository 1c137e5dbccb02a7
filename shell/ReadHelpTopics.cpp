#include "base/ShellState.h"
#include "shell/FrmMain.h"
#include "shell/modHelp.h"

void ReadHelpTopics() {
    // A missing or broken file has been reported by now and leaves the help area empty.
    LoadHelpTopicsFile();
    FrmMain& main = frmMain();
    for (const QString& title : HelpTopicTitles)
        main.cmbHelp->AddItem(title);
    // The box keeps showing "Getting Started" above this text until a topic is picked.
    if (HelpTopicCount > 0) main.txtHelp->setText(HelpTopicTexts[0]);
}
