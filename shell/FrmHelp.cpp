#include "shell/FrmHelp.h"

#include "base/ShellState.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "shell/modHelp.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>

using namespace platform;

namespace {
FormSlot<FrmHelp> slot;

constexpr double FormWidth = 6645;
constexpr double FormHeight = 7305;
} // namespace

FrmHelp& frmHelp() {
    return slot.get();
}
bool frmHelpLoaded() {
    return slot.loaded();
}

FrmHelp::FrmHelp() : Form(QStringLiteral("frmHelp")) {
    setCaption(QStringLiteral("Velmora Help"));
    setMaxButton(false);

    framTopics = new Frame(client(), QStringLiteral("framTopics"), QStringLiteral("Help Topics"));
    framTopics->Move(120, 180, 6375, 2175);
    // In file order, so a list index is a topic index.
    lstHelp = new ListBox(framTopics->widget(), QStringLiteral("lstHelp"), false);
    lstHelp->Move(180, 360, 6015, 1620);
    lstHelp->Click = [this] { lstHelp_Click(); };

    framSearch = new Frame(client(), QStringLiteral("framSearch"), QStringLiteral("Search"));
    framSearch->Move(120, 2520, 6375, 795);
    QWidget* search = framSearch->widget();
    lblSearch = new Label(search, QStringLiteral("lblSearch"), QStringLiteral("Search for..."));
    lblSearch->Move(120, 360);
    lblSearch->setAutoSize(true);
    txtSearch = new TextBox(search, QStringLiteral("txtSearch"));
    txtSearch->Move(1200, 300, 1635, 285);
    auto* findNow = new CommandButton(search, QStringLiteral("cmdSearch"), QStringLiteral("Find Now"));
    findNow->Move(3120, 300, 1215, 285);
    cmdSearch.add(0, findNow);
    auto* findAgain = new CommandButton(search, QStringLiteral("cmdSearch"), QStringLiteral("Find Again"));
    findAgain->Move(4440, 300, 1695, 285);
    cmdSearch.add(1, findAgain);
    for (int i = 0; i <= 1; ++i)
        cmdSearch[i].Click = [this, i] { cmdSearch_Click(i); };

    framDesc = new Frame(client(), QStringLiteral("framDesc"), QStringLiteral("Topic Description"));
    framDesc->Move(120, 3480, 6375, 3675);
    // The multi-line box keeps its selection painted without the focus, so a hit stays in sight while
    // the person goes on pressing "Find Again".
    txtHelp = new TextBox(framDesc->widget(), QStringLiteral("txtHelp"), true);
    txtHelp->Move(180, 360, 6015, 3195);
    txtHelp->setLocked(true);

    mnuHelp = &menuBar().addItem(QStringLiteral("mnuHelp"), QStringLiteral("&Help on Search"));
    // The controls need the whole design area below the menu bar.
    setClientSizeCentred(FormWidth, FormHeight);
    mnuHelp->Click = [this] { mnuHelp_Click(); };
}

void FrmHelp::Form_Load() {
    // Only a hit of "Find Now" gives "Find Again" somewhere to go on from.
    cmdSearch[1].setEnabled(false);
}

void FrmHelp::lstHelp_Click() {
    const int i = lstHelp->ListIndex();
    // The list can take the focus without a pick; a row outside the topics names nothing to show.
    if (i < 0 || size_t(i) >= HelpTopics.size()) return;
    const HelpTopic& shown = HelpTopics[size_t(i)];
    txtHelp->setText(shown.text);
    framDesc->setCaption(shown.title);
}

void FrmHelp::cmdSearch_Click(int index) {
    // Read afresh on every press: a phrase changed between two presses goes on from the saved place.
    const QString phrase = HelpSearchPhrase(txtSearch->Text());
    if (phrase.isEmpty()) {
        MsgBox(QStringLiteral("Nothing to search for."));
        return;
    }
    if (index == 0)
        FindNow(phrase);
    else
        FindAgain(phrase);
}

void FrmHelp::FindNow(const QString& phrase) {
    if (const auto hit = HelpFind(phrase, 0, 1)) {
        ShowHit(hit->topic, hit->pos, int(phrase.size()));
        HelpSearchStart = hit->pos + 1;
        HelpSearchTopic = int16_t(hit->topic);
        cmdSearch[1].setEnabled(true);
        return;
    }
    MsgBox(QStringLiteral("Search Phrase not Found"));
    HelpSearchTopic = 0;
    HelpSearchStart = 1;
}

void FrmHelp::FindAgain(const QString& phrase) {
    if (const auto hit = HelpFind(phrase, HelpSearchTopic, HelpSearchStart)) {
        ShowHit(hit->topic, hit->pos, int(phrase.size()));
        HelpSearchStart = hit->pos + 1;
        HelpSearchTopic = int16_t(hit->topic);
        return;
    }
    MsgBox(QStringLiteral("End of Search"));
    cmdSearch[1].setEnabled(false);
    HelpSearchStart = 1;
    HelpSearchTopic = 0;
}

void FrmHelp::ShowHit(int topic, int pos, int length) {
    txtHelp->setText(HelpTopics[size_t(topic)].text);
    // Selecting the row is a pick of the title: it also puts the title on the description frame.
    lstHelp->setListIndex(topic);
    txtHelp->setSelStart(pos - 1);
    txtHelp->setSelLength(length);
    txtHelp->plainTextEdit()->ensureCursorVisible();
}

void FrmHelp::mnuHelp_Click() {
    const QStringList lines = {
        QStringLiteral("Search is performed for a single phrase only throughout each category. If you've"),
        QStringLiteral("more than one word, i.e., \"calendar view\", the search will be performed looking"),
        QStringLiteral("for each occurrence where the 2 words are found together. If the 2 words are not"),
        QStringLiteral("found together, even if both words are contained in the subject, a null search will"),
        QStringLiteral("returned. It is therefore recommended that you choose one word at a time."),
    };
    MsgBox(lines.join(CrLf));
}
