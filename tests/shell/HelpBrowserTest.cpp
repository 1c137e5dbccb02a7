#include "base/ShellState.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/Screen.h"
#include "shell/FrmHelp.h"
#include "shell/FrmMain.h"
#include "shell/modHelp.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using platform::MsgButtons;
using platform::MsgResult;

namespace {

// Five topics; the fourth is the first to hold "alarm", the last two words of "Views" stand apart.
const QByteArray FixtureTopics = "Written for the tests\r\n"
                                 "*Getting Started:\r\nWelcome to the planner.\r\n"
                                 "*Printing:\r\nPrint a month.\r\nA printer is needed for printing.\r\n"
                                 "*Views:\r\nThe calendar view shows months.\r\n\r\nEach calendar  view\r\nhas aaa.\r\n"
                                 "*Reminders:\r\nThe alarm clock rings.\r\n"
                                 "*Last:\r\nAn alarm, then nothing.\r\n";

const QStringList FixtureTitles = {"Getting Started", "Printing", "Views", "Reminders", "Last"};

class HelpBrowserTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        writeFile("Help_Topics.txt", FixtureTopics);
    }

    // The browser as a person opens it: "Help Contents" of the main window's Help menu.
    FrmHelp& openFromMenu() {
        EXPECT_TRUE(frmMain().mnuHelpContents->click());
        EXPECT_TRUE(frmHelpLoaded());
        return frmHelp();
    }
    FrmHelp& openFromPicture() {
        platform::Image* img = frmMain().imgHelp;
        QTest::mouseClick(img->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_TRUE(frmHelpLoaded());
        return frmHelp();
    }

    void search(const QString& phrase, int button) {
        FrmHelp& help = frmHelp();
        help.txtSearch->SetFocus();
        help.txtSearch->setText(QString());
        QTest::keyClicks(help.txtSearch->lineEdit(), phrase);
        ASSERT_EQ(help.txtSearch->Text(), phrase);
        ASSERT_TRUE(help.cmdSearch[button].Enabled()) << "button " << button;
        help.cmdSearch[button].click();
    }
    void findNow(const QString& phrase) { search(phrase, 0); }
    void findAgain(const QString& phrase) { search(phrase, 1); }

    static QStringList comboItems(const platform::ComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.ListCount(); ++i)
            items.append(box.List(i));
        return items;
    }
    static QStringList listItems(const platform::ListBox& list) {
        QStringList items;
        for (int i = 0; i < list.ListCount(); ++i)
            items.append(list.List(i));
        return items;
    }

    // The one box asked since the last clear: an OK box with the program's title.
    QString onlyMessage() {
        EXPECT_EQ(dialogs().asked().size(), 1u);
        if (dialogs().asked().empty()) return {};
        const auto& box = dialogs().asked().back();
        EXPECT_EQ(box.title, platform::programTitle());
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_FALSE(box.input);
        return box.text;
    }
};

// What the browser shows after a press of Find Now or Find Again.
struct Shown {
    int topic;     // selected list row, -1 for none
    int selStart;  // in the program's positions, CR LF counting two
    QString found; // the selected text, as it stands in the topic
};

void expectShown(const FrmHelp& help, const Shown& s) {
    EXPECT_EQ(help.lstHelp->ListIndex(), s.topic);
    ASSERT_GE(s.topic, 0);
    EXPECT_EQ(help.framDesc->Caption(), FixtureTitles[s.topic]);
    EXPECT_EQ(help.txtHelp->Text(), HelpTopics[s.topic].text);
    EXPECT_EQ(help.txtHelp->SelStart(), s.selStart);
    EXPECT_EQ(help.txtHelp->SelLength(), s.found.size());
    EXPECT_EQ(help.txtHelp->SelText(), s.found);
    EXPECT_EQ(HelpTopics[s.topic].text.mid(s.selStart, s.found.size()), s.found);
}

TEST_F(HelpBrowserTest, HelpContentsOpensTheBrowserOnTheFirstTopic) {
    // Placed as it loads, before the window system adds its frame: centred by the frame it has, which is all the
    // screen shows of it.
    FrmHelp& loaded = frmHelp();
    EXPECT_FALSE(loaded.Visible());
    EXPECT_NEAR(loaded.ScaleWidth(), 6645, platform::twipsPerPixelX());
    EXPECT_NEAR(loaded.ScaleHeight(), 7305, platform::twipsPerPixelY());
    const QSize outer = loaded.window()->frameGeometry().size();
    EXPECT_NEAR(loaded.Left(), (platform::screenWidthTwips() - outer.width() * platform::twipsPerPixelX()) / 2,
                platform::twipsPerPixelX());
    EXPECT_NEAR(loaded.Top(), (platform::screenHeightTwips() - outer.height() * platform::twipsPerPixelY()) / 2,
                platform::twipsPerPixelY());

    FrmHelp& help = openFromMenu();
    EXPECT_EQ(&help, &loaded);
    EXPECT_TRUE(help.Visible());
    // Shown, the lowest frame still fits the window's client area.
    EXPECT_LE(help.framDesc->Top() + help.framDesc->Height(), help.ScaleHeight() + platform::twipsPerPixelY());
    EXPECT_EQ(help.Caption(), "Velmora Help");
    EXPECT_FALSE(help.window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(help.framTopics->Caption(), "Help Topics");
    EXPECT_EQ(help.framSearch->Caption(), "Search");
    EXPECT_EQ(help.lblSearch->Caption(), "Search for...");
    EXPECT_EQ(help.cmdSearch[0].Caption(), "Find Now");
    EXPECT_EQ(help.cmdSearch[1].Caption(), "Find Again");
    EXPECT_TRUE(help.cmdSearch[0].Enabled());
    EXPECT_FALSE(help.cmdSearch[1].Enabled());
    EXPECT_EQ(help.mnuHelp->Caption(), "&Help on Search");
    EXPECT_EQ(help.lstHelp->widget()->parentWidget(), help.framTopics->widget());
    EXPECT_EQ(help.txtSearch->widget()->parentWidget(), help.framSearch->widget());
    EXPECT_EQ(help.txtHelp->widget()->parentWidget(), help.framDesc->widget());

    // Titles in file order, nothing picked, the first text under the untouched frame caption.
    EXPECT_FALSE(help.lstHelp->Sorted());
    EXPECT_EQ(listItems(*help.lstHelp), FixtureTitles);
    EXPECT_EQ(help.lstHelp->ListIndex(), -1);
    EXPECT_EQ(help.framDesc->Caption(), "Topic Description");
    EXPECT_EQ(help.txtHelp->Text(), "Welcome to the planner.");
    EXPECT_TRUE(help.txtHelp->multiLine());
    EXPECT_TRUE(help.txtHelp->Locked());
    EXPECT_EQ(help.HelpSearchTopic, 0);
    EXPECT_EQ(help.HelpSearchStart, 0);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(HelpBrowserTest, ClickingATitleShowsItsTextUnderItsTitle) {
    FrmHelp& help = openFromMenu();
    for (int i : {3, 1, 4, 0}) {
        SCOPED_TRACE(i);
        help.lstHelp->clickItem(i);
        EXPECT_EQ(help.lstHelp->ListIndex(), i);
        EXPECT_EQ(help.framDesc->Caption(), FixtureTitles[i]);
        EXPECT_EQ(help.txtHelp->Text(), HelpTopics[i].text);
    }
    // The last topic keeps the file's final line break.
    help.lstHelp->clickItem(4);
    EXPECT_EQ(help.txtHelp->Text(), "An alarm, then nothing.\r\n");
}

TEST_F(HelpBrowserTest, FindNowThenFindAgainWalksEveryHitToTheEnd) {
    FrmHelp& help = openFromMenu();

    // Any case finds any case, also inside longer words; the third hit stands after a line break, so its
    // position counts the CR LF as two characters.
    findNow("PRINT");
    expectShown(help, {1, 0, "Print"});
    EXPECT_TRUE(help.cmdSearch[1].Enabled());
    EXPECT_EQ(help.HelpSearchTopic, 1);
    EXPECT_EQ(help.HelpSearchStart, 2);

    const Shown again[] = {
        {1, 18, "print"}, // "printer", after "Print a month." and its line break
        {1, 40, "print"}, // "printing"
    };
    for (const Shown& s : again) {
        findAgain("PRINT");
        expectShown(help, s);
        EXPECT_EQ(help.HelpSearchTopic, s.topic);
        EXPECT_EQ(help.HelpSearchStart, s.selStart + 2);
    }
    EXPECT_TRUE(dialogs().asked().empty());

    dialogs().answer(MsgResult::OK);
    findAgain("PRINT");
    EXPECT_EQ(onlyMessage(), "End of Search");
    EXPECT_FALSE(help.cmdSearch[1].Enabled());
    EXPECT_EQ(help.HelpSearchTopic, 0);
    EXPECT_EQ(help.HelpSearchStart, 1);
    // The last hit stays on show.
    expectShown(help, {1, 40, "print"});
}

TEST_F(HelpBrowserTest, FindNowGoesToTheFirstTopicThatHoldsThePhrase) {
    FrmHelp& help = openFromMenu();

    findNow("  Alarm ");
    expectShown(help, {3, 4, "alarm"});
    EXPECT_EQ(help.HelpSearchTopic, 3);
    EXPECT_EQ(help.HelpSearchStart, 6);

    findAgain("alarm");
    expectShown(help, {4, 3, "alarm"});

    // Find Now always starts again from the first topic.
    findNow("alarm");
    expectShown(help, {3, 4, "alarm"});
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(HelpBrowserTest, OverlappingHitsAndSpacingOfTwoWords) {
    FrmHelp& help = openFromMenu();

    // The text of "Views" is "The calendar view shows months.\r\n\r\nEach calendar  view\r\nhas aaa."
    findNow("aa");
    expectShown(help, {2, 60, "aa"});
    findAgain("aa");
    expectShown(help, {2, 61, "aa"});

    findNow("calendar view");
    expectShown(help, {2, 4, "calendar view"});
    dialogs().answer(MsgResult::OK);
    findAgain("calendar view");
    EXPECT_EQ(onlyMessage(), "End of Search");

    dialogs().clear();
    findNow("calendar  view");
    expectShown(help, {2, 40, "calendar  view"});
}

TEST_F(HelpBrowserTest, FindAgainReadsThePhraseAgainFromTheSavedPlace) {
    FrmHelp& help = openFromMenu();
    findNow("printer");
    expectShown(help, {1, 18, "printer"});

    // A new phrase goes on from just after the last hit...
    findAgain("needed");
    expectShown(help, {1, 29, "needed"});
    findAgain("alarm");
    expectShown(help, {3, 4, "alarm"});

    // ...so a phrase that only stands before it is not found again.
    dialogs().answer(MsgResult::OK);
    findAgain("welcome");
    EXPECT_EQ(onlyMessage(), "End of Search");
    EXPECT_FALSE(help.cmdSearch[1].Enabled());
}

TEST_F(HelpBrowserTest, MessagesAndWhatTheyLeaveBehind) {
    FrmHelp& help = openFromMenu();
    struct Case {
        const char* typed;
        int button;
        const char* message;
        bool searchKept; // else it starts over at the first topic
    };
    // Blanks are no phrase and change nothing; titles are never searched.
    const Case cases[] = {
        {"   ", 0, "Nothing to search for.", true},     {"   ", 1, "Nothing to search for.", true},
        {"", 0, "Nothing to search for.", true},        {"Reminders", 0, "Search Phrase not Found", false},
        {"zebra", 0, "Search Phrase not Found", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SCOPED_TRACE(c.button);
        dialogs().clear();
        findNow("needed");
        expectShown(help, {1, 29, "needed"});
        ASSERT_TRUE(help.cmdSearch[1].Enabled());
        ASSERT_EQ(help.HelpSearchTopic, 1);
        ASSERT_EQ(help.HelpSearchStart, 31);
        ASSERT_TRUE(dialogs().asked().empty());

        dialogs().answer(MsgResult::OK);
        search(QString::fromLatin1(c.typed), c.button);
        EXPECT_EQ(onlyMessage(), QString::fromLatin1(c.message));
        EXPECT_EQ(help.HelpSearchTopic, c.searchKept ? 1 : 0);
        EXPECT_EQ(help.HelpSearchStart, c.searchKept ? 31 : 1);
        // Neither message takes "Find Again" away, nor what is on show.
        EXPECT_TRUE(help.cmdSearch[1].Enabled());
        expectShown(help, {1, 29, "needed"});
    }
}

TEST_F(HelpBrowserTest, NotFoundBeforeAnyHitLeavesFindAgainDisabled) {
    FrmHelp& help = openFromMenu();
    dialogs().answer(MsgResult::OK);
    findNow("zebra");
    EXPECT_EQ(onlyMessage(), "Search Phrase not Found");
    EXPECT_FALSE(help.cmdSearch[1].Enabled());
    EXPECT_EQ(help.lstHelp->ListIndex(), -1);
    EXPECT_EQ(help.framDesc->Caption(), "Topic Description");
    EXPECT_EQ(help.txtHelp->Text(), "Welcome to the planner.");
}

TEST_F(HelpBrowserTest, HelpOnSearchExplainsThePhraseSearch) {
    FrmHelp& help = openFromMenu();
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(help.mnuHelp->click());
    EXPECT_EQ(onlyMessage(), "Search is performed for a single phrase only throughout each category. If you've\r\n"
                             "more than one word, i.e., \"calendar view\", the search will be performed looking\r\n"
                             "for each occurrence where the 2 words are found together. If the 2 words are not\r\n"
                             "found together, even if both words are contained in the subject, a null search will\r\n"
                             "returned. It is therefore recommended that you choose one word at a time.");
}

TEST_F(HelpBrowserTest, PictureAndHelpContentsOpenTheSameBrowser) {
    FrmHelp& fromPicture = openFromPicture();
    ASSERT_TRUE(fromPicture.Visible());
    const QStringList items = listItems(*fromPicture.lstHelp);
    const QString text = fromPicture.txtHelp->Text();
    EXPECT_EQ(items, FixtureTitles);
    EXPECT_EQ(text, "Welcome to the planner.");
    EXPECT_EQ(fromPicture.lstHelp->ListIndex(), -1);

    // Work in it, then open it again the other way: one window, list and text refilled, nothing picked,
    // while the frame caption, the search box and the search go on.
    findNow("alarm");
    expectShown(fromPicture, {3, 4, "alarm"});
    FrmHelp& fromMenu = openFromMenu();
    EXPECT_EQ(&fromMenu, &fromPicture);
    const std::vector<platform::Form*> loaded = platform::loadedForms();
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), &fromMenu), 1);
    EXPECT_EQ(listItems(*fromMenu.lstHelp), items);
    EXPECT_EQ(fromMenu.txtHelp->Text(), text);
    EXPECT_EQ(fromMenu.lstHelp->ListIndex(), -1);
    EXPECT_EQ(fromMenu.framDesc->Caption(), "Reminders");
    EXPECT_EQ(fromMenu.txtSearch->Text(), "alarm");
    EXPECT_TRUE(fromMenu.cmdSearch[1].Enabled());
    findAgain("alarm");
    expectShown(fromMenu, {4, 3, "alarm"});

    // A fresh load starts with "Find Again" disabled again, whichever way it is opened.
    ASSERT_TRUE(platform::Unload(fromMenu));
    EXPECT_FALSE(frmHelpLoaded());
    FrmHelp& reopened = openFromPicture();
    EXPECT_FALSE(reopened.cmdSearch[1].Enabled());
    EXPECT_EQ(reopened.framDesc->Caption(), "Topic Description");
    EXPECT_EQ(listItems(*reopened.lstHelp), items);
    EXPECT_TRUE(dialogs().asked().empty());
}

// ---- The main window's help area ----

class HelpAreaTest : public HelpBrowserTest {};

TEST_F(HelpAreaTest, StartUpFillsTheTopicBoxAndTheFirstText) {
    writeFile("Help_Topics.txt", "*Overview:\r\nFirst.\r\nSecond line.\r\n*Printing:\r\nPrint it.\r\n*Views:\r\nv\r\n");
    FrmMain& main = frmMain();
    EXPECT_EQ(comboItems(*main.cmbHelp), QStringList({"Overview", "Printing", "Views"}));
    // The box keeps its own text even where the first topic bears another title.
    EXPECT_EQ(main.cmbHelp->Text(), "Getting Started");
    EXPECT_EQ(main.txtHelp->Text(), "First.\r\nSecond line.");
    EXPECT_TRUE(main.txtHelp->Locked());
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(HelpAreaTest, PickingATopicShowsItsText) {
    FrmMain& main = frmMain();
    for (int i : {2, 4, 0, 3}) {
        SCOPED_TRACE(i);
        main.cmbHelp->setListIndex(i);
        EXPECT_EQ(main.HelpTopicIndex, i);
        EXPECT_EQ(main.cmbHelp->Text(), FixtureTitles[i]);
        EXPECT_EQ(main.txtHelp->Text(), HelpTopics[i].text);
    }
    // A text typed into the box that names no topic is no pick.
    main.cmbHelp->setText("Nothing like it");
    main.cmbHelp->Click();
    EXPECT_EQ(main.HelpTopicIndex, 3);
    EXPECT_EQ(main.txtHelp->Text(), HelpTopics[3].text);
}

TEST_F(HelpAreaTest, MissingTopicsFileLeavesEmptyHelpBehindOneReport) {
    removeFile("Help_Topics.txt");
    dialogs().answer(MsgResult::OK);
    FrmMain& main = frmMain();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_TRUE(dialogs().asked()[0].text.contains("ReadHelpTopics")) << qPrintable(dialogs().asked()[0].text);
    EXPECT_EQ(main.cmbHelp->ListCount(), 0);
    EXPECT_EQ(main.cmbHelp->Text(), "Getting Started");
    EXPECT_EQ(main.txtHelp->Text(), "");

    FrmHelp& help = openFromMenu();
    EXPECT_EQ(help.lstHelp->ListCount(), 0);
    EXPECT_EQ(help.txtHelp->Text(), "");
    dialogs().clear();
    dialogs().answer(MsgResult::OK);
    findNow("print");
    EXPECT_EQ(onlyMessage(), "Search Phrase not Found");
}

// ---- The shipped topics ----

class HelpShippedTopicsTest : public ProgramFixture {};

TEST_F(HelpShippedTopicsTest, ParsesCleanlyInTheFileFormat) {
    QFile f(QStringLiteral(VA_RESOURCES_DIR "/Help_Topics.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    ASSERT_TRUE(LoadHelpTopicsFile());
    EXPECT_TRUE(dialogs().asked().empty());
    ASSERT_FALSE(HelpTopics.empty());
    EXPECT_EQ(HelpTopics[0].title, "Getting Started");
    EXPECT_TRUE(bytes.startsWith("*Getting Started:\r\n"));
    EXPECT_LT(bytes.size(), 32000);

    // Windows-1252 with CR LF line ends only, and a topic whose text is not empty for every title.
    EXPECT_EQ(platform::toCp1252(platform::fromCp1252(bytes)), bytes);
    EXPECT_FALSE(bytes.contains('\0'));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(size_t(bytes.count('*')), HelpTopics.size());
    const auto titled = [](const QString& title) {
        return std::count_if(HelpTopics.begin(), HelpTopics.end(),
                             [&](const HelpTopic& t) { return t.title == title; });
    };
    for (const HelpTopic& topic : HelpTopics) {
        SCOPED_TRACE(topic.title.toStdString());
        EXPECT_FALSE(topic.title.trimmed().isEmpty());
        EXPECT_EQ(topic.title, topic.title.trimmed());
        EXPECT_FALSE(topic.text.trimmed().isEmpty());
        EXPECT_FALSE(topic.text.startsWith("\r\n"));
        EXPECT_EQ(titled(topic.title), 1);
    }
    for (const char* title : {"The Main Window", "Searching Help"})
        EXPECT_EQ(titled(QString::fromLatin1(title)), 1) << title;
}

// Every command of the main window's menus is told of in the topic named after its menu, under the caption
// that the person sees, and the controls of the top bar in "The Main Window".
TEST_F(HelpShippedTopicsTest, DescribesTheMainWindowAsItIs) {
    FrmMain& main = frmMain();
    ASSERT_FALSE(HelpTopics.empty());
    auto textOf = [](const QString& title) {
        const auto it =
            std::find_if(HelpTopics.begin(), HelpTopics.end(), [&](const HelpTopic& t) { return t.title == title; });
        return it != HelpTopics.end() ? it->text : QString();
    };
    auto shown = [](const QString& caption) { return QString(caption).remove(QChar('&')); };

    const platform::Menu& bar = main.menuBar();
    ASSERT_FALSE(bar.items().empty());
    for (platform::Menu* menu : bar.items()) {
        const QString title = shown(menu->Caption()) + " Menu";
        SCOPED_TRACE(title.toStdString());
        const QString text = textOf(title);
        ASSERT_FALSE(text.isEmpty()) << "no topic " << title.toStdString();
        std::function<void(const platform::Menu&)> check = [&](const platform::Menu& m) {
            for (const platform::Menu* item : m.items()) {
                // The category items take their captions from the marker table.
                if (item->index() >= 0) continue;
                EXPECT_TRUE(text.contains(shown(item->Caption()))) << item->Caption().toStdString();
                check(*item);
            }
        };
        check(*menu);
    }

    const QString window = textOf("The Main Window");
    ASSERT_FALSE(window.isEmpty());
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &main.imgCal[0], &main.imgCal[1], &main.imgCal[2], &main.imgOpt[0], &main.imgOpt[1]})
        EXPECT_TRUE(window.contains(c->ToolTipText())) << c->ToolTipText().toStdString();
    for (const QString& caption :
         {main.Label1->Caption(), main.lblSelect->Caption(), main.cmdAlert->Caption(), main.lblHelpSubject->Caption()})
        EXPECT_TRUE(window.contains(caption) || textOf("Getting Started").contains(caption)) << caption.toStdString();

    // F1 belongs to the one-month view.
    EXPECT_TRUE(textOf("Calendar View Menu").contains(shown(main.mnuCalOneMonth->Caption()) + " (F1)"));
}

} // namespace
