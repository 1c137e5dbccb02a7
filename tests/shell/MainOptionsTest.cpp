#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/DesktopEntry.h"
#include "shell/FrmMain.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <optional>

using namespace platform;

namespace {

// The tests write this file into the fixture's folder and compare it byte for byte after each
// save.
const QString PrefsFile = QStringLiteral("UserPreferences.txt");
// The exact prompt and title that the share command's input box must show.
const QString Prompt = QStringLiteral("Enter the Network Share Drive letter below. Example d, e, f, etc.");
const QString PromptTitle = QStringLiteral("Setting Network Share Drive");

// A preferences file whose reserved lines hold what no writer of ours would write: they must come back as
// they are.
QStringList oddLines() {
    // Index 1 is the only line the share command rewrites. The other lines hold trailing spaces,
    // an en dash, accented letters, a tab with a no-break space and a bare ":::", which prove they
    // are written back as read and not re-parsed.
    return {
        QStringLiteral("Réglages – Velmora  "),
        QStringLiteral("Shared Directory:c"),
        QStringLiteral("Company Name:Müller & Söhne"),
        QStringLiteral("Company Address 1:"),
        QStringLiteral("Company Address 2:"),
        QStringLiteral("Company City, State Zip:"),
        QStringLiteral("Company Phone:"),
        QStringLiteral("Company Fax:"),
        QStringLiteral("Company Website:"),
        QStringLiteral("Company Email:"),
        QStringLiteral("Auto Complete Word:False"),
        QStringLiteral("Auto Start Position:0"),
        QStringLiteral("Show FUT:False"),
        QStringLiteral("Minimize FUT:False"),
        QStringLiteral("Reserved:\tkeep\u00A0this"),
        QStringLiteral("Default Printer:"),
        QStringLiteral(":::"),
        QStringLiteral("Frequent Terms File:"),
        QStringLiteral("Load FUT Position:False"),
        QStringLiteral("FUT Position:"),
    };
}

// Every line, the last included, is encoded with toCp1252 and ends in CR LF, so byte comparisons
// also check the encoding and the line ends of a save.
QByteArray bytesOf(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines)
        b += toCp1252(l) + "\r\n";
    return b;
}

} // namespace

class MainOptionsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        shortcuts_ = std::make_unique<QTemporaryDir>();
        // Without a usable temporary folder the shortcut tests would write to the real folders, so
        // setup stops here.
        ASSERT_TRUE(shortcuts_->isValid());
        desktop_ = shortcuts_->path() + "/Desktop";
        applications_ = shortcuts_->path() + "/applications";
        // The folders themselves are not created here, so the tests can see which folders the
        // command made.
        setShortcutFolders(desktop_, applications_);
    }
    void TearDown() override {
        // Clears the redirection before the temporary folder is deleted, so no later test writes
        // into a folder that is gone.
        setShortcutFolders(QString(), QString());
        shortcuts_.reset();
        ProgramFixture::TearDown();
    }

    // Starts the program on a preferences file of these lines.
    FrmMain& startWith(const QStringList& lines) {
        removeFile(PrefsFile);
        writeFile(PrefsFile, bytesOf(lines));
        // Building the main window reads the preferences at start; any box shown then is printed
        // with the failure.
        FrmMain& main = frmMain();
        EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("\n"));
        return main;
    }

    // The entries of a folder, without "." and "..".
    static QStringList entries(const QString& folder) {
        // Sorting by name makes lists compare in a fixed order, and Hidden also counts dot files,
        // so a temporary file left by a save would show.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static QByteArray readAll(const QString& path) {
        QFile f(path);
        // A missing or unreadable file gives empty bytes, which then fail the content checks
        // instead of stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> shortcuts_;
    QString desktop_;
    QString applications_;
};

// ---------------------------------------------------------------------------------------------------------
// Change Network Share Drive

struct ShareCase {
    const char* answer;
    // nullptr covers both the refused answers and the blank ones, which leave letter and file
    // untouched.
    const char* stored; // the letter stored; nullptr when nothing changes
    bool refused;       // "Could not determine drive letter."
};

void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << '"' << c.answer << '"';
}

class MainOptionsShareTest : public MainOptionsTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(MainOptionsShareTest, StoresTheFirstLetterInLowerCaseAndRewritesTheRestAsItWas) {
    const ShareCase c = GetParam();
    const QStringList lines = oddLines();
    FrmMain& main = startWith(lines);
    ASSERT_EQ(SharedDriveLetter, "c");
    const QByteArray before = readFile(PrefsFile);
    // The bytes and the folder listing are kept to prove that an unchanged answer leaves the file
    // alone and that a save leaves nothing beside it.
    const QStringList folderBefore = entries(folder());

    dialogs().answerInput(QString::fromUtf8(c.answer));
    // Answers are queued in the order the boxes appear: first the input box, then OK for the
    // refusal box that only a non-letter answer brings.
    if (c.refused) dialogs().answer(MsgResult::OK);
    EXPECT_TRUE(main.mnuOptNetworkShare->click());

    const auto& asked = dialogs().asked();
    ASSERT_EQ(asked.size(), c.refused ? 2u : 1u);
    EXPECT_TRUE(asked[0].input);
    EXPECT_EQ(asked[0].text, Prompt);
    EXPECT_EQ(asked[0].title, PromptTitle);
    // The input box starts empty, not with the current letter "c".
    EXPECT_EQ(asked[0].defaultText, "");
    if (c.refused) {
        EXPECT_FALSE(asked[1].input);
        EXPECT_EQ(asked[1].text, "Could not determine drive letter.");
        EXPECT_EQ(asked[1].title, programTitle());
        EXPECT_EQ(asked[1].buttons, MsgButtons::OK);
    }

    if (c.stored) {
        QStringList expected = lines;
        // Only index 1 changes; every other expected line is the one written at start.
        expected[1] = QStringLiteral("Shared Directory:") + QString::fromLatin1(c.stored);
        EXPECT_EQ(SharedDriveLetter, QString::fromLatin1(c.stored));
        EXPECT_EQ(readFile(PrefsFile), bytesOf(expected));
    } else {
        EXPECT_EQ(SharedDriveLetter, "c");
        EXPECT_EQ(readFile(PrefsFile), before);
        // With no change, the lines held in memory are still those read at start.
        EXPECT_EQ(PrefLines, lines);
    }
    // The file was replaced in one step: nothing is left beside it.
    EXPECT_EQ(entries(folder()), folderBefore);
}

// The first non-blank character decides. " E " and "  f: drive" give "e" and "f", and "dx" keeps
// only "d". "7", "-" and "é" are refused, so only a to z in either case is taken. Empty and blank
// answers change nothing and show no refusal.
INSTANTIATE_TEST_SUITE_P(MainOptionsAnswers, MainOptionsShareTest,
                         ::testing::Values(ShareCase{" E ", "e", false}, ShareCase{"e", "e", false},
                                           ShareCase{"Z", "z", false}, ShareCase{"dx", "d", false},
                                           ShareCase{"  f: drive", "f", false}, ShareCase{"7", nullptr, true},
                                           ShareCase{"-d", nullptr, true}, ShareCase{"é", nullptr, true},
                                           ShareCase{"", nullptr, false}, ShareCase{"   ", nullptr, false}),
                         ReadableCaseName());

// Two answers in one run: the second save writes over the first one's file.
TEST_F(MainOptionsTest, ShareDriveCanBeChangedTwice) {
    const QStringList lines = oddLines();
    FrmMain& main = startWith(lines);
    dialogs().answerInput("q");
    main.mnuOptNetworkShare->click();
    dialogs().answerInput("R");
    main.mnuOptNetworkShare->click();
    QStringList expected = lines;
    // The second answer "R" replaces the first answer's "q", lower-cased like it, and nothing of
    // the first save remains.
    expected[1] = "Shared Directory:r";
    EXPECT_EQ(readFile(PrefsFile), bytesOf(expected));
    EXPECT_EQ(SharedDriveLetter, "r");
}

struct MissingLineCase {
    const char* name;
    // std::nullopt means no file exists at start; otherwise these bytes are written before the
    // program starts.
    std::optional<QByteArray> file; // the preferences file at start; none when missing
    QByteArray written;             // what the save leaves
};

void PrintTo(const MissingLineCase& c, std::ostream* os) {
    *os << c.name;
}

class MainOptionsShareWithoutLineTest : public MainOptionsTest,
                                        public ::testing::WithParamInterface<MissingLineCase> {};

// Without a line 1 the letter holds for this run only, and the save writes just the lines that were read.
TEST_P(MainOptionsShareWithoutLineTest, HoldsTheLetterAndWritesOnlyTheLinesRead) {
    const MissingLineCase& c = GetParam();
    removeFile(PrefsFile);
    if (c.file) writeFile(PrefsFile, *c.file);
    dialogs().setAutoAcknowledge(true); // the start reports the unreadable preferences
    FrmMain& main = frmMain();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    ASSERT_EQ(dialogs().asked()[0].title, "Program Error");
    dialogs().clear();
    dialogs().setAutoAcknowledge(false);

    dialogs().answerInput("e");
    main.mnuOptNetworkShare->click();

    EXPECT_EQ(SharedDriveLetter, "e");
    ASSERT_EQ(dialogs().asked().size(), 1u) << qPrintable(dialogs().texts().join("\n"));
    ASSERT_TRUE(exists(PrefsFile));
    // For a missing file the save creates an empty file; for a one-line file that line comes back
    // byte for byte with its CR LF.
    EXPECT_EQ(readFile(PrefsFile), c.written);
}

INSTANTIATE_TEST_SUITE_P(MainOptionsFiles, MainOptionsShareWithoutLineTest,
                         ::testing::Values(MissingLineCase{"missing", std::nullopt, QByteArray()},
                                           MissingLineCase{"one line", QByteArray("Only the header \x96 here\r\n"),
                                                           QByteArray("Only the header \x96 here\r\n")}),
                         ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// Create Shortcut for this Program

TEST_F(MainOptionsTest, ShortcutCommandWritesFourDesktopEntries) {
    FrmMain& main = frmMain();
    dialogs().answer(MsgResult::OK);
    main.mnuOptCreateShortcut->click();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "A Shortcut has been successfully added to Programs.");
    EXPECT_EQ(dialogs().asked()[0].title, programTitle());
    EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::OK);

    // One entry for the program and one for its upgrade manager, written under the same names in
    // both folders: four files in all.
    const QStringList names = {"Shortcut to Velmora Aster.desktop", "Velmora Aster Upgrade Manager.desktop"};
    EXPECT_EQ(entries(desktop_), names);
    EXPECT_EQ(entries(applications_), names);
    const QString program = programFolder();
    for (const QString& where : {desktop_, applications_}) {
        const QByteArray mainEntry = readAll(where + "/" + names[0]);
        const QByteArray upgradeEntry = readAll(where + "/" + names[1]);
        EXPECT_TRUE(mainEntry.startsWith("[Desktop Entry]\n"));
        EXPECT_TRUE(mainEntry.contains("\nName=Shortcut to Velmora Aster\n")) << mainEntry.constData();
        // Exec quotes the executable's full path, whose file name holds a space.
        EXPECT_TRUE(mainEntry.contains("\nExec=\"" + program.toUtf8() + "/Velmora Aster.exe\"\n"))
            << mainEntry.constData();
        EXPECT_TRUE(upgradeEntry.contains("\nName=Velmora Aster Upgrade Manager\n")) << upgradeEntry.constData();
        EXPECT_TRUE(upgradeEntry.contains("\nExec=\"" + program.toUtf8() + "/Upgrade Manager Aster.exe\"\n"))
            << upgradeEntry.constData();
        // Each names the class of the windows of the program it starts, so a dock groups them under it.
        EXPECT_TRUE(mainEntry.contains("\nStartupWMClass=Velmora Aster.exe\n")) << mainEntry.constData();
        EXPECT_TRUE(upgradeEntry.contains("\nStartupWMClass=Upgrade Manager Aster.exe\n")) << upgradeEntry.constData();
    }
}

// Each entry names the program's icon where it lies, beside the executables, as a file a desktop can show.
TEST_F(MainOptionsTest, EveryShortcutNamesTheProgramsIconInTheProgramFolder) {
    dialogs().answer(MsgResult::OK);
    frmMain().mnuOptCreateShortcut->click();

    const QString icon = programFolder() + "/Velmora Aster.png";
    // The icon must really exist at 256 by 256, not only be named in the entries.
    EXPECT_EQ(QImage(icon).size(), QSize(256, 256)) << "the icon the entries name lies there";
    for (const QString& where : {desktop_, applications_})
        for (const QString& name : entries(where)) {
            const QByteArray entry = readAll(where + "/" + name);
            EXPECT_TRUE(entry.contains("\nIcon=" + icon.toUtf8() + "\n")) << entry.constData();
        }
    EXPECT_EQ(entries(desktop_).size() + entries(applications_).size(), 4);
}

struct ShortcutFailureCase {
    const char* name;
    bool desktopBlocked;
    bool applicationsBlocked;
    // The desktop entries counted in the desktop_ folder.
    int desktopEntries; // made before the failure ended the command
};

void PrintTo(const ShortcutFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class MainOptionsShortcutFailureTest : public MainOptionsTest,
                                       public ::testing::WithParamInterface<ShortcutFailureCase> {};

// A folder that cannot be made (a regular file stands where its parent should be) ends the command with the
// reason; the entries not yet made are not made and no success is claimed.
TEST_P(MainOptionsShortcutFailureTest, AFailureIsReportedAndEndsTheCommand) {
    const ShortcutFailureCase c = GetParam();
    FrmMain& main = frmMain();
    // A regular file where a parent folder should be makes any folder path beneath it impossible
    // to create.
    const QString blocker = shortcuts_->path() + "/not-a-folder";
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Only blocked folders are moved under the blocker; an unblocked one stays at its usual place
    // in the temporary folder.
    const QString desktop = c.desktopBlocked ? blocker + "/Desktop" : desktop_;
    const QString applications = c.applicationsBlocked ? blocker + "/applications" : applications_;
    setShortcutFolders(desktop, applications);

    dialogs().answer(MsgResult::OK);
    main.mnuOptCreateShortcut->click();

    ASSERT_EQ(dialogs().asked().size(), 1u) << qPrintable(dialogs().texts().join("\n"));
    const auto& box = dialogs().asked()[0];
    EXPECT_EQ(box.title, programTitle());
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    const QString head = QStringLiteral("Unable to Create Shortcut : ");
    const QString tail = QStringLiteral(" : 75");
    ASSERT_TRUE(box.text.startsWith(head)) << qPrintable(box.text);
    ASSERT_TRUE(box.text.endsWith(tail)) << qPrintable(box.text);
    // For "Unable to Create Shortcut : X : 75" the reason is X, the text between the head and the
    // tail.
    const QString reason = box.text.mid(head.size(), box.text.size() - head.size() - tail.size());
    // With both folders blocked, the desktop path is the one reported, as the desktop folder is
    // tried first and its failure ends the command.
    EXPECT_TRUE(reason.contains(c.desktopBlocked ? desktop : applications)) << qPrintable(reason);

    EXPECT_EQ(int(entries(desktop_).size()), c.desktopEntries);
    EXPECT_TRUE(entries(applications_).isEmpty());
    // The temporary folder holds the blocker, plus the Desktop folder only when desktop entries
    // were made, since no blocked path could be created.
    EXPECT_EQ(entries(shortcuts_->path()).size(),
              QStringList({"not-a-folder"}).size() + (c.desktopEntries ? 1 : 0)); // nothing else was made
}

// The applications case leaves both desktop entries: desktop entries are written before the
// applications folder is tried.
INSTANTIATE_TEST_SUITE_P(MainOptionsFolders, MainOptionsShortcutFailureTest,
                         ::testing::Values(ShortcutFailureCase{"desktop", true, false, 0},
                                           ShortcutFailureCase{"applications", false, true, 2},
                                           ShortcutFailureCase{"both", true, true, 0}),
                         ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// Get Software Version

TEST_F(MainOptionsTest, VersionBoxShowsTheVersionAndTheComment) {
    FrmMain& main = frmMain();
    // An empty comment would let the check below pass on the version line alone.
    ASSERT_FALSE(versionComments().isEmpty());
    dialogs().answer(MsgResult::OK);
    main.mnuHelpSoftwareVersion->click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    // The version line and the comments are joined by CR LF.
    EXPECT_EQ(dialogs().asked()[0].text, "Velmora Aster Vers. 1.4.6\r\n" + versionComments());
    EXPECT_EQ(dialogs().asked()[0].title, "Velmora Aster");
    EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::OK);
}
