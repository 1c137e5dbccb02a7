/*
 * Tests GetUserPreferences and SaveUserPreferences in the fixture folder. Reading fills PrefLines
 * with every line of UserPreferences.txt, fills UserPrefs from the lines at fixed places, and
 * applies some values to shared state: the chosen printer, the terms file, auto-complete and the
 * terms window's position. Saving writes PrefLines back with CR LF ends, so a file read and saved
 * unchanged must come out byte for byte the same, including reserved lines, extra lines and high
 * bytes. A failing line ends the reading with one Program Error report and no Backup folder, while
 * a printer list that fails gives a plain message and the reading goes on.
 */
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "formats/PreferenceLine.h"
#include "notes/FUTPreferenceLines.h"
#include "notes/NotesState.h"
#include "notes/modPreferences.h"
#include "platform/core/Text.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const QString FileName = QStringLiteral("UserPreferences.txt");

// A complete preferences file with a value on every line.
QStringList fullLines() {
    // Twenty lines in file order, index 0 being the heading. Tests change a line by its index: for
    // example, 11 is Auto Start Position, 15 Default Printer, 17 the terms file and 19 the FUT
    // position.
    return {
        "Preferences of the test:",
        "Shared Directory:e",
        "Company Name:Acme Planning",
        "Company Address 1:1 High Street",
        "Company Address 2:Suite 4",
        "Company City, State Zip:Springfield, ST 12345",
        "Company Phone:555-0100",
        "Company Fax:555-0101",
        "Company Website:www.example.com",
        "Company Email:office@example.com",
        "Auto Complete Word:True",
        "Auto Start Position:4",
        "Show FUT:True",
        "Minimize FUT:False",
        "Reserved:",
        "Default Printer:PDF Writer",
        "Reserved:",
        "Frequent Terms File:Work.fut",
        "Load FUT Position:True",
        "FUT Position:Left=120:Top=240:Width=360:Height=480",
    };
}

// Encodes each line with toCp1252 and ends it with CR LF, the form the tests expect the program to
// write back.
QByteArray fileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::toCp1252(line) + "\r\n";
    return bytes;
}

class PreferencesTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Gives the tests three printer names to choose among by name; setDeviceNames later
        // replaces the list.
        printers_ = std::make_shared<platform::RecordingPrinterBackend>(
            QStringList{"Office Laser", "PDF Writer", "Label Printer"}, "Office Laser");
        platform::setPrinterBackend(printers_);
        // The frequent-terms window's own defaults, which a missing key must leave alone.
        FUTLeft = -1;
        FUTTop = -2;
        FUTWidth = -3;
        FUTHeight = -4;
    }

    void writePreferences(const QStringList& lines, const QString& name = FileName) {
        // The program's spelling of the file is removed before writing under `name`, so a file
        // spelled in another case is the only one there.
        removeFile(FileName);
        writeFile(name, fileBytes(lines));
    }

    // The check is case-sensitive, so it finds only a folder spelled exactly "Backup". The tests
    // expect one after each successful reading.
    bool backupExists() const { return QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains("Backup"); }

    // The one "Program Error" box of GetUserPreferences.
    void expectOneReport(int number) {
        // Exactly one box may appear. The "\r\n" after the number keeps a report of 5 from
        // matching one of 53.
        ASSERT_EQ(dialogs().asked().size(), 1u);
        const auto& box = dialogs().asked()[0];
        EXPECT_EQ(box.title, "Program Error");
        EXPECT_TRUE(box.text.contains("An error occurred in GetUserPreferences.")) << qPrintable(box.text);
        EXPECT_TRUE(box.text.contains(QString("Error Number: %1\r\n").arg(number))) << qPrintable(box.text);
        EXPECT_TRUE(readFile("Error.log").contains("An error occurred in GetUserPreferences."));
    }

    std::shared_ptr<platform::RecordingPrinterBackend> printers_;
};

// No file is written here, so the reading meets the file the fixture folder starts with. It must
// read without a report and give the values checked below, with no terms file and no printer
// chosen.
TEST_F(PreferencesTest, ShippedFileReadsWithoutReport) {
    GetUserPreferences();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(PrefLines.size(), PreferenceLineCount);
    EXPECT_TRUE(UserPrefs.AutoCompleteWord);
    EXPECT_EQ(UserPrefs.AutoStartPosition, 3);
    EXPECT_FALSE(UserPrefs.ShowFUT);
    EXPECT_FALSE(UserPrefs.LoadFUTPosition);
    EXPECT_TRUE(AutoCompleteOn);
    EXPECT_EQ(AutoStartPos, 3);
    EXPECT_TRUE(FUTFileName.isEmpty());
    EXPECT_TRUE(platform::chosenPrinterName().isEmpty());
    EXPECT_TRUE(backupExists());
    // The shipped file is what the program itself would write back.
    const QByteArray shipped = readFile(FileName);
    SaveUserPreferences();
    // Saving right after reading must reproduce the starting bytes.
    EXPECT_EQ(readFile(FileName), shipped);
}

TEST_F(PreferencesTest, EveryLineGoesToItsFieldAndIsApplied) {
    writePreferences(fullLines());
    GetUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    // PrefLines holds the lines as written, without their CR LF ends.
    EXPECT_EQ(PrefLines, fullLines());
    EXPECT_EQ(UserPrefs.SharedDirectory, "e");
    EXPECT_EQ(UserPrefs.CompanyName, "Acme Planning");
    EXPECT_EQ(UserPrefs.CompanyAddress1, "1 High Street");
    EXPECT_EQ(UserPrefs.CompanyAddress2, "Suite 4");
    EXPECT_EQ(UserPrefs.CompanyCityStateZip, "Springfield, ST 12345");
    EXPECT_EQ(UserPrefs.CompanyPhone, "555-0100");
    EXPECT_EQ(UserPrefs.CompanyFax, "555-0101");
    EXPECT_EQ(UserPrefs.CompanyWebsite, "www.example.com");
    EXPECT_EQ(UserPrefs.CompanyEmail, "office@example.com");
    EXPECT_TRUE(UserPrefs.AutoCompleteWord);
    EXPECT_EQ(UserPrefs.AutoStartPosition, 4);
    EXPECT_TRUE(UserPrefs.ShowFUT);
    EXPECT_FALSE(UserPrefs.MinimizeFUT);
    EXPECT_EQ(UserPrefs.DefaultPrinter, "PDF Writer");
    EXPECT_EQ(UserPrefs.DefaultFUTFile, "Work.fut");
    EXPECT_TRUE(UserPrefs.LoadFUTPosition);
    EXPECT_EQ(UserPrefs.FUTPosition, "Left=120:Top=240:Width=360:Height=480");

    // The applied state comes from the fields: the drive letter from Shared Directory, and the
    // four FUT numbers from the "Left=…:Height=…" keys.
    EXPECT_EQ(SharedDriveLetter, "e");
    EXPECT_EQ(FUTFileName, "Work.fut");
    EXPECT_EQ(platform::chosenPrinterName(), "PDF Writer");
    EXPECT_TRUE(AutoCompleteOn);
    EXPECT_EQ(AutoStartPos, 4);
    EXPECT_EQ(FUTLeft, 120);
    EXPECT_EQ(FUTTop, 240);
    EXPECT_EQ(FUTWidth, 360);
    EXPECT_EQ(FUTHeight, 480);
    EXPECT_TRUE(backupExists());
}

TEST_F(PreferencesTest, AFullFileIsWrittenBackByteForByte) {
    writePreferences(fullLines());
    const QByteArray before = readFile(FileName);

    GetUserPreferences();
    ASSERT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    SaveUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(readFile(FileName), before);
}

// Each line's name stands for the line at its place in the file: read from a file where every line holds a
// value of its own, the name gives that value, and so does the field the reader fills from it.
TEST_F(PreferencesTest, EachNamedLineIsTheLineAtItsPlace) {
    QStringList lines = fullLines();
    lines[14] = "Reserved:first";
    lines[16] = "Reserved:second";
    writePreferences(lines);
    GetUserPreferences();
    ASSERT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();

    using P = PreferenceLine;
    // Each helper returns a lambda holding a reference to a UserPrefs field, so read() gives the
    // field's value after GetUserPreferences, not when the table was built. switchOf turns a bool
    // into its line text through PreferenceSwitch.
    const auto text = [](const QString& field) { return [&field] { return field; }; };
    const auto switchOf = [](const bool& field) { return [&field] { return PreferenceSwitch(field); }; };
    const struct {
        PreferenceLine line;
        const char* value;
        std::function<QString()> read; // the field the reader fills, as text; none for a line it keeps only
    } cases[] = {
        {P::Heading, "Preferences of the test:", nullptr},
        {P::SharedDirectory, "e", text(UserPrefs.SharedDirectory)},
        {P::CompanyName, "Acme Planning", text(UserPrefs.CompanyName)},
        {P::CompanyAddress1, "1 High Street", text(UserPrefs.CompanyAddress1)},
        {P::CompanyAddress2, "Suite 4", text(UserPrefs.CompanyAddress2)},
        {P::CompanyCityStateZip, "Springfield, ST 12345", text(UserPrefs.CompanyCityStateZip)},
        {P::CompanyPhone, "555-0100", text(UserPrefs.CompanyPhone)},
        {P::CompanyFax, "555-0101", text(UserPrefs.CompanyFax)},
        {P::CompanyWebsite, "www.example.com", text(UserPrefs.CompanyWebsite)},
        {P::CompanyEmail, "office@example.com", text(UserPrefs.CompanyEmail)},
        {P::AutoCompleteWord, "True", switchOf(UserPrefs.AutoCompleteWord)},
        {P::AutoStartPosition, "4", [] { return QString::number(UserPrefs.AutoStartPosition); }},
        {P::ShowFUT, "True", switchOf(UserPrefs.ShowFUT)},
        {P::MinimizeFUT, "False", switchOf(UserPrefs.MinimizeFUT)},
        {P::FirstReserved, "Reserved:first", nullptr},
        {P::DefaultPrinter, "PDF Writer", text(UserPrefs.DefaultPrinter)},
        {P::SecondReserved, "Reserved:second", nullptr},
        {P::DefaultFUTFile, "Work.fut", text(UserPrefs.DefaultFUTFile)},
        {P::LoadFUTPosition, "True", switchOf(UserPrefs.LoadFUTPosition)},
        {P::FUTPosition, "Left=120:Top=240:Width=360:Height=480", text(UserPrefs.FUTPosition)},
    };
    // The table must have one entry per preference line.
    ASSERT_EQ(std::size(cases), size_t(PreferenceLineCount));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const qsizetype index = PreferenceIndex(c.line);
        ASSERT_LT(index, PrefLines.size());
        // The heading and reserved lines parse to the whole line, as their values show, while the
        // others give only the text after the key.
        EXPECT_EQ(ParsePreferenceLine(c.line, PrefLines[index]).toStdString(), c.value);
        if (c.read) {
            EXPECT_EQ(c.read().toStdString(), c.value);
        }
    }
}

// What the table of lines drives: a record not yet read holds each field's default; each line that fills a field,
// read into it and written back from it, is the line it was, and the lines that fill none are kept as read.
TEST_F(PreferencesTest, EachFieldIsWrittenBackFromTheRecordAsItsLineWas) {
    using P = PreferenceLine;
    const struct {
        PreferenceLine line;
        const char* fresh; // the field's value, as its line holds it, before any reading
    } fields[] = {
        {P::SharedDirectory, ""},     {P::CompanyName, ""},
        {P::CompanyAddress1, ""},     {P::CompanyAddress2, ""},
        {P::CompanyCityStateZip, ""}, {P::CompanyPhone, ""},
        {P::CompanyFax, ""},          {P::CompanyWebsite, ""},
        {P::CompanyEmail, ""},        {P::AutoCompleteWord, "False"},
        {P::AutoStartPosition, "0"},  {P::ShowFUT, "False"},
        {P::MinimizeFUT, "False"},    {P::DefaultPrinter, ""},
        {P::DefaultFUTFile, ""},      {P::LoadFUTPosition, "False"},
        {P::FUTPosition, ""},
    };
    const PreferenceLine kept[] = {P::Heading, P::FirstReserved, P::SecondReserved};
    // 17 fields and 3 kept lines must together make up the full line count.
    ASSERT_EQ(std::size(fields) + std::size(kept), size_t(PreferenceLineCount));
    // A default-constructed record gives each field's starting value, rendered as its line would
    // hold it.
    const UserPreferencesRecord fresh;
    for (const auto& f : fields)
        EXPECT_EQ(PreferenceFieldValue(fresh, f.line).toStdString(), f.fresh) << PreferenceKey(f.line).toStdString();

    QStringList lines = fullLines();
    lines[14] = "Reserved:first";
    lines[16] = "Reserved:second";
    // A 21st line that the program does not know must also survive the round trip.
    lines << "The person's own line";
    writePreferences(lines);
    const QByteArray before = readFile(FileName);
    GetUserPreferences();
    ASSERT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    for (const PreferenceLine line : kept)
        EXPECT_TRUE(PreferenceFieldValue(UserPrefs, line).isEmpty()) << PreferenceIndex(line);
    // Each line cut to its key, then written from its field alone.
    for (const auto& f : fields) {
        // Each known line is cut to its bare key and rebuilt from its field alone. The byte
        // compare after saving then proves each field writes its line back exactly as it was read.
        PrefLines[PreferenceIndex(f.line)] = PreferenceKey(f.line);
        ASSERT_TRUE(SetPreferenceLines({f.line})) << PreferenceKey(f.line).toStdString();
    }
    SaveUserPreferences();
    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(readFile(FileName), before);
}

TEST_F(PreferencesTest, ALoneLineFeedInAReservedLineStaysInItsLineAndIsWrittenBack) {
    QStringList lines = fullLines();
    // The LF has no CR before it, so it does not end the line: the file still holds 20 lines, and
    // the later lines keep their places.
    lines[14] = "Reserved:first\nsecond";
    writePreferences(lines);
    const QByteArray before = readFile(FileName);

    GetUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(PrefLines.size(), PreferenceLineCount);
    EXPECT_EQ(UserPrefs.DefaultPrinter, "PDF Writer") << "the lines after it keep their places";
    EXPECT_EQ(FUTFileName, "Work.fut");
    SaveUserPreferences();
    EXPECT_EQ(readFile(FileName), before);
}

// Lines after the twentieth mean nothing to the program, but they are the person's: however many there are,
// a save writes every one of them back.
TEST_F(PreferencesTest, AFileOfFortyThousandLinesIsWrittenBackWhole) {
    QStringList lines = fullLines();
    // Pads the 20 known lines with "Kept:20" through "Kept:39999", making 40000 lines in all.
    for (int i = lines.size(); i < 40000; ++i)
        lines << QStringLiteral("Kept:%1").arg(i);
    writePreferences(lines);
    const QByteArray before = readFile(FileName);

    GetUserPreferences();
    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(PrefLines.size(), 40000);
    SaveUserPreferences();
    EXPECT_EQ(readFile(FileName), before);
}

TEST_F(PreferencesTest, EmptyValuesReadWithoutReportAndChangeNothing) {
    QStringList lines = fullLines();
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 17, 19})
        lines[i] = lines[i].left(lines[i].indexOf(':') + 1);
    for (int i : {10, 12, 13, 18})
        lines[i] = lines[i].left(lines[i].indexOf(':') + 1) + "False";
    lines[11] = "Auto Start Position:0";
    writePreferences(lines);
    // State set beforehand that empty values must leave alone. Auto-complete is set on, but it
    // does take the False read from the file.
    FUTFileName = "Current.fut";
    SharedDriveLetter = "z";
    AutoCompleteOn = true;
    platform::choosePrinter("Label Printer");

    GetUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_TRUE(UserPrefs.CompanyName.isEmpty());
    EXPECT_TRUE(UserPrefs.DefaultPrinter.isEmpty());
    EXPECT_EQ(FUTFileName, "Current.fut");
    EXPECT_EQ(SharedDriveLetter, "z");
    EXPECT_FALSE(AutoCompleteOn);
    EXPECT_EQ(AutoStartPos, 0);
    EXPECT_EQ(platform::chosenPrinterName(), "Label Printer"); // no printer is chosen
    // An empty position line holds no keys, so the window's own -1 and -4 stay.
    EXPECT_EQ(FUTLeft, -1);
    EXPECT_EQ(FUTHeight, -4);
    EXPECT_TRUE(backupExists());
}

TEST_F(PreferencesTest, ValueIsCutByKeyLengthWhateverTheKeySays) {
    QStringList lines = fullLines();
    lines[2] = "Name of the company:Acme";                         // 13 characters go, as "Company Name:" has
    lines[10] = QString(19, 'x') + "False";                        // "Auto Complete Word:" has 19
    // Pads "Start at:" with x to 20 characters, so what remains after 20 characters is "7", read
    // as 7.
    lines[11] = QString("Start at:").leftJustified(20, 'x') + "7"; // "Auto Start Position:" has 20
    writePreferences(lines);

    GetUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(UserPrefs.CompanyName, "ompany:Acme");
    EXPECT_FALSE(UserPrefs.AutoCompleteWord);
    EXPECT_EQ(UserPrefs.AutoStartPosition, 7);
}

struct FailureCase {
    const char* name;
    int line;         // the line replaced, or -1 to cut the file after `keep` lines
    const char* text; // its new text
    // How many lines are kept when `line` is -1; unused otherwise.
    int keep;
    int number;      // the error reported
    bool futFileSet; // whether the reading got as far as the frequent-terms file
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PreferencesFailureTest : public PreferencesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PreferencesFailureTest, FirstFailureEndsTheReadingWithOneReport) {
    const FailureCase& c = GetParam();
    QStringList lines = fullLines();
    if (c.line >= 0)
        lines[c.line] = c.text;
    else
        lines = lines.mid(0, c.keep);
    writePreferences(lines);
    dialogs().answer(platform::MsgResult::OK);

    GetUserPreferences();

    expectOneReport(c.number);
    // PrefLines still holds every line read even though parsing failed partway.
    EXPECT_EQ(PrefLines.size(), lines.size());
    EXPECT_EQ(FUTFileName.isEmpty(), !c.futFileSet);
    // Fields before the failing line are kept, the steps after it are not done.
    EXPECT_EQ(UserPrefs.CompanyEmail, "office@example.com");
    // Only the cases that reach the last line, the FUT position, have applied the start position
    // of 4. The others fail earlier and leave it at 0.
    EXPECT_EQ(AutoStartPos, c.futFileSet ? 4 : 0);
    // A failed reading makes no Backup folder.
    EXPECT_FALSE(backupExists());
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesFailureTest,
                         ::testing::Values(FailureCase{"EmptySwitch", 10, "Auto Complete Word:", 0, 13, false},
                                           FailureCase{"EmptyNumber", 11, "Auto Start Position:", 0, 13, false},
                                           FailureCase{"NumberTooLarge", 11, "Auto Start Position:40000", 0, 6, false},
                                           FailureCase{"WordForSwitch", 12, "Show FUT:Maybe", 0, 13, false},
                                           FailureCase{"LastSwitchEmpty", 18, "Load FUT Position:", 0, 13, false},
                                           FailureCase{"LineShorterThanKey", 13, "Minimize", 0, 5, false},
                                           // A missing line is an index past the lines read.
                                           FailureCase{"FifteenLines", -1, "", 15, 9, false},
                                           FailureCase{"NineteenLines", -1, "", 19, 9, false},
                                           FailureCase{"PositionWithoutColon", 19, "FUT Position:Left=120", 0, 5, true},
                                           FailureCase{"PositionNotANumber", 19, "FUT Position:Top=high:Height=4", 0,
                                                       13, true},
                                           FailureCase{"HeightNotANumber", 19, "FUT Position:Height=", 0, 13, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, MissingFileIsReportedAndLeavesEverythingEmpty) {
    removeFile(FileName);
    // A leftover line shows that a missing file empties PrefLines instead of keeping old contents.
    PrefLines = {"left from before"};
    dialogs().answer(platform::MsgResult::OK);

    GetUserPreferences();

    expectOneReport(53);
    EXPECT_TRUE(dialogs().asked()[0].text.contains("Error Description: File not found"));
    EXPECT_TRUE(PrefLines.isEmpty());
    EXPECT_TRUE(UserPrefs.SharedDirectory.isEmpty());
    EXPECT_TRUE(UserPrefs.DefaultPrinter.isEmpty());
    EXPECT_FALSE(UserPrefs.AutoCompleteWord);
    EXPECT_EQ(UserPrefs.AutoStartPosition, 0);
    EXPECT_TRUE(FUTFileName.isEmpty());
    EXPECT_TRUE(platform::chosenPrinterName().isEmpty());
    EXPECT_FALSE(backupExists());
}

// The file is found under an all-capitals spelling of its name.
TEST_F(PreferencesTest, FileFoundWhateverTheCaseOfItsName) {
    writePreferences(fullLines(), "USERPREFERENCES.txt");
    GetUserPreferences();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(PrefLines.size(), PreferenceLineCount);
}

struct PrinterCase {
    const char* wanted;
    QStringList listed;
    const char* chosen; // "" for the system default
};

TEST_F(PreferencesTest, PrinterIsChosenByItsExactName) {
    // Only an exact name is chosen. A difference in case, a trailing space, or an empty list falls
    // back to the system default, shown as "".
    const PrinterCase cases[] = {
        {"PDF Writer", {"Office Laser", "PDF Writer", "Label Printer"}, "PDF Writer"},
        {"pdf writer", {"Office Laser", "PDF Writer", "Label Printer"}, ""},
        {"PDF Writer ", {"Office Laser", "PDF Writer"}, ""},
        {"Label Printer", {"Label Printer"}, "Label Printer"},
        {"Gone Printer", {}, ""},
    };
    for (const PrinterCase& c : cases) {
        SCOPED_TRACE(c.wanted);
        QStringList lines = fullLines();
        lines[15] = QString("Default Printer:") + c.wanted;
        writePreferences(lines);
        // A choice left from an earlier reading must not survive a name that matches nothing.
        printers_->setDeviceNames(c.listed + QStringList{"Earlier"});
        platform::choosePrinter("Earlier");
        // Removed from the list before the reading, so the earlier choice names a printer no
        // longer offered.
        printers_->setDeviceNames(c.listed);

        GetUserPreferences();

        EXPECT_TRUE(dialogs().asked().empty());
        EXPECT_EQ(platform::chosenPrinterName(), c.chosen);
    }
}

TEST_F(PreferencesTest, PrinterErrorIsToldAndTheReadingGoesOn) {
    writePreferences(fullLines());
    // When the printer list fails, a plain message is shown instead of a logged Program Error, and
    // the reading still applies the lines after the printer.
    printers_->setListFails(true);
    dialogs().answer(platform::MsgResult::OK);

    GetUserPreferences();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Printer error.");
    EXPECT_EQ(dialogs().asked()[0].title, "Velmora Aster");
    EXPECT_FALSE(exists("Error.log"));
    EXPECT_TRUE(platform::chosenPrinterName().isEmpty());
    EXPECT_EQ(SharedDriveLetter, "e");
    EXPECT_TRUE(AutoCompleteOn);
    EXPECT_EQ(FUTHeight, 480);
    EXPECT_TRUE(backupExists());
}

struct PositionCase {
    const char* value;
    float left, top, width, height; // -1 .. -4: left as the window had it
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << (*c.value ? c.value : "nothing");
}

class FutPositionTest : public PreferencesTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(FutPositionTest, KeysFoundSetTheirNumbers) {
    const PositionCase& c = GetParam();
    QStringList lines = fullLines();
    lines[19] = QString("FUT Position:") + c.value;
    writePreferences(lines);

    GetUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(FUTLeft, c.left);
    EXPECT_EQ(FUTTop, c.top);
    EXPECT_EQ(FUTWidth, c.width);
    EXPECT_EQ(FUTHeight, c.height);
}

// Keys may come in any order, and only those present are set. A fraction such as 1.5 is read, and
// a trailing colon causes no report.
INSTANTIATE_TEST_SUITE_P(Values, FutPositionTest,
                         ::testing::Values(PositionCase{"Left=120:Top=240:Width=360:Height=480", 120, 240, 360, 480},
                                           PositionCase{"Height=480", -1, -2, -3, 480},
                                           PositionCase{"Width=360:Left=120:Height=480", 120, -2, 360, 480},
                                           PositionCase{"Left=1.5:Top=2:", 1.5f, 2, -3, -4},
                                           PositionCase{"", -1, -2, -3, -4}),
                         ReadableCaseName());

// The terms window's place, saved where a pixel is a fraction of twips (110 dots per inch) in one locale, reads at
// a later start in any other, and the reading goes on to its last step.
TEST_F(PreferencesTest, APositionSavedInOneLocaleReadsInAnother) {
    // de_DE writes numbers with a decimal comma, yet the saved line must hold dots, and each
    // locale must read what any of them wrote.
    const char* const locales[] = {"ar_EG", "de_DE", "C"};
    // About 13.0909 twips per pixel: 37 px × 13.0909 gives 484.3636, and 452 px gives 5917.091,
    // the values the saved line must show.
    const double twipsPerPixel = 1440.0 / 110.0;
    dialogs().setAutoAcknowledge(true); // a failing reading's report is told, not thrown
    for (const char* writer : locales) {
        for (const char* reader : locales) {
            SCOPED_TRACE(std::string("saved in ") + writer + ", read in " + reader);
            dialogs().clear();
            writePreferences(fullLines());
            QLocale::setDefault(QLocale(QString::fromLatin1(writer)));
            GetUserPreferences();
            ASSERT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
            UserPrefs.FUTPosition = FormatWindowPosition(float(37 * twipsPerPixel), float(12 * twipsPerPixel),
                                                         float(300 * twipsPerPixel), float(452 * twipsPerPixel));
            ASSERT_TRUE(SetPreferenceLines({PreferenceLine::FUTPosition}));
            SaveUserPreferences();
            EXPECT_TRUE(readFile(FileName).contains(
                "\r\nFUT Position:Left=484.3636:Top=157.0909:Width=3927.273:Height=5917.091\r\n"));
            // Removing Backup lets the second reading's backupExists check prove that this reading
            // made one.
            ASSERT_TRUE(QDir(folder() + "Backup").removeRecursively());

            QLocale::setDefault(QLocale(QString::fromLatin1(reader)));
            // All four coordinates are reset to -1, so the values checked can only come from the
            // second reading.
            FUTLeft = FUTTop = FUTWidth = FUTHeight = -1;
            GetUserPreferences();

            EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
            EXPECT_EQ(FUTLeft, 484.3636f);
            EXPECT_EQ(FUTTop, 157.0909f);
            EXPECT_EQ(FUTWidth, 3927.273f);
            EXPECT_EQ(FUTHeight, 5917.091f);
            EXPECT_TRUE(backupExists());
        }
    }
    // Puts the default locale back so later tests format numbers as usual.
    QLocale::setDefault(QLocale::c());
}

TEST_F(PreferencesTest, BackupFolderMadeOnlyWhenNoneOfAnyCase) {
    ownPictures(); // the loop empties every folder, the pictures' too
    // Each round, at most one Backup folder exists, spelled some way; the reading adds "Backup"
    // only when no spelling of it is there.
    for (const QString& existing : {QString(), QString("backup"), QString("BACKUP"), QString("Backup")}) {
        SCOPED_TRACE(qPrintable(existing));
        // Every folder is emptied each round, so only this round's spelling can be found.
        for (const QString& entry : QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(folder() + entry).removeRecursively();
        if (!existing.isEmpty()) QDir(folder()).mkdir(existing);

        GetUserPreferences();

        EXPECT_TRUE(dialogs().asked().empty());
        const QStringList folders = QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(folders, QStringList{existing.isEmpty() ? QString("Backup") : existing});
    }
}

TEST_F(PreferencesTest, FrequentTermsNameThatCouldLeaveTheFolderIsRefused) {
    // Names holding "..", "/", a drive colon or "\".
    for (const char* name : {"../Other.fut", "sub/Work.fut", "C:Work.fut", "a\\b.fut"}) {
        SCOPED_TRACE(name);
        dialogs().clear();
        QStringList lines = fullLines();
        lines[17] = QString("Frequent Terms File:") + name;
        writePreferences(lines);
        FUTFileName = "Current.fut";
        dialogs().answer(platform::MsgResult::OK);

        GetUserPreferences();

        ASSERT_EQ(dialogs().asked().size(), 1u);
        EXPECT_TRUE(dialogs().asked()[0].text.startsWith("Action Cancelled. File Name cannot include any of "));
        EXPECT_EQ(FUTFileName, "Current.fut");
        // The refused name stays in the record as read; only FUTFileName keeps its earlier value.
        EXPECT_EQ(UserPrefs.DefaultFUTFile, name);
        // The reading goes on past the refused name.
        EXPECT_EQ(FUTHeight, 480);
        EXPECT_FALSE(exists("Error.log"));
    }
}

TEST_F(PreferencesTest, SaveWritesReservedLinesBackByteForByte) {
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += char(b);
    QByteArray bytes = fileBytes(fullLines());
    QList<QByteArray> raw = bytes.split('\n');
    raw[0] = "\x01\t Odd: \x7F" + high.left(64) + "\r";
    raw[14] = high.mid(64) + "  \r";
    raw[16] = "\r"; // an empty reserved line
    bytes = raw.join('\n');
    removeFile(FileName);
    writeFile("userPreferences.TXT", bytes);

    GetUserPreferences();
    ASSERT_TRUE(dialogs().asked().empty());
    PrefLines[1] = "Shared Directory:d";
    SaveUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    // The file keeps its name on disk and gets no twin of the program's spelling.
    EXPECT_FALSE(QDir(folder()).entryList(QDir::Files).contains(FileName));
    raw[1] = "Shared Directory:d\r";
    EXPECT_EQ(readFile("userPreferences.TXT"), raw.join('\n'));
}

TEST_F(PreferencesTest, SaveWithoutFileWritesTheLinesInMemory) {
    removeFile(FileName);
    // With no file on disk, the save writes PrefLines as they stand, even just two lines, each
    // ended with CR LF.
    PrefLines = {"Reserved line", "Shared Directory:f"};

    SaveUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(readFile(FileName), QByteArray("Reserved line\r\nShared Directory:f\r\n"));
}

TEST_F(PreferencesTest, SaveReplacesAReadOnlyFileWithAnOrdinaryOne) {
    writePreferences(fullLines());
    GetUserPreferences();
    ASSERT_TRUE(QFile::setPermissions(path(FileName), QFile::ReadOwner | QFile::ReadUser));
    PrefLines[2] = "Company Name:New Name";

    SaveUserPreferences();

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_TRUE(readFile(FileName).contains("\r\nCompany Name:New Name\r\n"));
    // After the save, the file is writable by its owner.
    EXPECT_TRUE(QFile::permissions(path(FileName)) & QFile::WriteOwner);
}

TEST_F(PreferencesTest, SaveFailureIsReportedAndWritesNothing) {
    // A folder where the file would go: the write cannot replace it.
    removeFile(FileName);
    // A folder under the file's name makes the write fail. It must give exactly one report and
    // leave the folder in place.
    QDir(folder()).mkdir(FileName);
    PrefLines = fullLines();
    dialogs().answer(platform::MsgResult::OK);

    SaveUserPreferences();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_TRUE(dialogs().asked()[0].text.contains("An error occurred in SaveUserPreferences."));
    EXPECT_TRUE(QFileInfo(path(FileName)).isDir());
}

} // namespace
