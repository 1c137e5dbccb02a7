/*
 * Tests ReportError, ErrorReportText and WriteErrorLog. ReportError builds a report of a time
 * stamp, the procedure name, the error number and the description, joined by CR LF. It shows the
 * report in an OK box titled "Program Error", and only after that box closes does it append the
 * same text, encoded as Windows-1252, to Error.log in the program folder, whatever the spelling of
 * the log's name. WriteErrorLog appends its bare text. If the log cannot be written, whether it is
 * a folder, a FIFO, a socket, a link to a FIFO, or lies in a missing program folder, one more OK
 * box says so and that entry is left as it was.
 */
#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "support/ProgramFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <limits>
#include <optional>

using platform::Date;
using platform::MsgButtons;

namespace {

// The first piece of every report: the moment in the locale's general date format.
QByteArray stamp() {
    // Reads platform::now, which setNow moves, so it matches the report's moment only while the
    // clock is not changed in between.
    return platform::toCp1252(platform::formatDate(platform::now(), "General Date"));
}

QStringList logNamesInFolder(const QString& folder) {
    QStringList names;
    // Entries of every kind, hidden ones included, named Error.log in any case, to show that an
    // existing log under another spelling is reused and no second one is made.
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (n.compare("Error.log", Qt::CaseInsensitive) == 0) names << n;
    return names;
}

} // namespace

class ErrorReportingTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (exists("Error.log")) removeFile("Error.log");
    }
};

TEST_F(ErrorReportingTest, AReportShowsTheBoxThenCreatesTheLogHoldingExactlyThatEntry) {
    ASSERT_FALSE(exists("Error.log"));
    bool logAtBoxTime = true;
    // onAsk runs while the box is up, so logAtBoxTime records whether the log existed at that
    // moment.
    dialogs().onAsk = [&](const platform::ScriptedDialogService::Asked&) { logAtBoxTime = exists("Error.log"); };
    dialogs().answer(platform::MsgResult::OK);

    ReportError("ReadAlerts", 53, "File not found");

    ASSERT_FALSE(stamp().isEmpty());
    // Stamp, CR LF, three labelled lines and an empty line, so the entry ends with two CR LF.
    const QByteArray entry = stamp() + "\r\nAn error occurred in ReadAlerts.\r\nError Number: 53\r\n"
                                       "Error Description: File not found\r\n\r\n";
    EXPECT_FALSE(logAtBoxTime) << "the log is written only after the box was closed";
    EXPECT_EQ(readFile("Error.log"), entry);

    ASSERT_EQ(dialogs().asked().size(), 1u);
    const auto& box = dialogs().asked()[0];
    EXPECT_FALSE(box.input);
    // The box shows exactly the bytes that go to the log once encoded.
    EXPECT_EQ(platform::toCp1252(box.text), entry);
    EXPECT_EQ(box.title, "Program Error");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
}

TEST_F(ErrorReportingTest, LaterReportsAppendAndAnEarlierEntryStaysAsItWas) {
    dialogs().setAutoAcknowledge(true);
    ReportError("GetUserPreferences", 53, "File not found");
    const QByteArray first = readFile("Error.log");
    const QByteArray firstStamp = stamp();

    // A moment of its own, so the second entry's stamp differs from the first.
    setNow(platform::dateSerial(2011, 7, 4) + platform::timeSerial(18, 5, 9));
    std::vector<QByteArray> logAtBoxTime;
    dialogs().onAsk = [&](const platform::ScriptedDialogService::Asked&) {
        logAtBoxTime.push_back(readFile("Error.log"));
    };
    ReportError("SaveThisYearsNotes", 61, "Disk full");

    ASSERT_NE(stamp(), firstStamp) << "the second entry carries its own moment";
    // At the second box the log still holds only the first entry: each append follows its box.
    EXPECT_EQ(logAtBoxTime, std::vector<QByteArray>{first});
    EXPECT_EQ(readFile("Error.log"), first + stamp() +
                                         "\r\nAn error occurred in SaveThisYearsNotes.\r\nError Number: 61\r\n"
                                         "Error Description: Disk full\r\n\r\n");
}

TEST_F(ErrorReportingTest, AnEmptyDescriptionEndsItsLineRightAfterTheLabel) {
    dialogs().setAutoAcknowledge(true);
    ReportError("ReadMarkerColors", 13, "");
    const QByteArray log = readFile("Error.log");
    const QList<QByteArray> lines = log.split('\n');
    // Split on LF, the stamp line, the three labelled lines ending in CR, a lone CR and an empty
    // tail give six pieces.
    ASSERT_EQ(lines.size(), 6); // four lines, the empty one, and nothing after the last line end
    EXPECT_EQ(lines[3], "Error Description: \r");
    EXPECT_EQ(lines[4], "\r");
    EXPECT_EQ(lines[5], "");
    EXPECT_TRUE(log.endsWith("Error Number: 13\r\nError Description: \r\n\r\n"));
}

TEST_F(ErrorReportingTest, NumbersAreWrittenInDecimalWithTheirSign) {
    // Zero, a negative, both 16-bit limits and both 32-bit limits, so a narrowed or unsigned
    // number would show.
    const std::vector<std::pair<int32_t, QString>> cases = {
        {0, "0"},
        {-1, "-1"},
        {482, "482"},
        {32767, "32767"},
        {-32768, "-32768"},
        {std::numeric_limits<int32_t>::max(), "2147483647"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
    };
    for (const auto& [number, expected] : cases) {
        const QString text = ErrorReportText("P", number, "d");
        // Split on CR LF gives stamp, three lines, the empty line and an empty tail; the number
        // line is the third.
        const QStringList lines = text.split(platform::CrLf);
        ASSERT_EQ(lines.size(), 6) << text.toStdString();
        EXPECT_EQ(lines[2], "Error Number: " + expected);
    }
}

TEST_F(ErrorReportingTest, TheLogIsWindows1252) {
    dialogs().setAutoAcknowledge(true);
    ReportError(QString::fromUtf8("Caf\u00e9"), 5, QString::fromUtf8("5 \u20ac lost"));
    const QByteArray log = readFile("Error.log");
    // In Windows-1252 é is the single byte E9 and € the single byte 80.
    EXPECT_TRUE(log.contains("An error occurred in Caf\xe9.\r\n"));
    EXPECT_TRUE(log.contains("Error Description: 5 \x80 lost\r\n"));
}

TEST_F(ErrorReportingTest, ALogOfAnotherSpellingIsTheSameLog) {
    writeFile("error.LOG", "old entry\r\n");
    dialogs().setAutoAcknowledge(true);
    ReportError("ReadBirthdays", 62, "Input past end of file");

    EXPECT_EQ(logNamesInFolder(folder()), QStringList{"error.LOG"});
    EXPECT_EQ(readFile("error.LOG"), "old entry\r\n" + stamp() +
                                         "\r\nAn error occurred in ReadBirthdays.\r\nError Number: 62\r\n"
                                         "Error Description: Input past end of file\r\n\r\n");
}

TEST_F(ErrorReportingTest, WriteErrorLogAppendsTheBareTextWithoutALineEnd) {
    WriteErrorLog("AssignNextYearsDateholders");
    EXPECT_EQ(readFile("Error.log"), "AssignNextYearsDateholders");
    EXPECT_TRUE(dialogs().asked().empty());

    dialogs().setAutoAcknowledge(true);
    ReportError("ReadAlerts", 53, "File not found");
    // With no line end after the bare text, the next report's stamp follows it directly.
    EXPECT_TRUE(readFile("Error.log").startsWith("AssignNextYearsDateholders" + stamp() + "\r\nAn error occurred"));
}

TEST_F(ErrorReportingTest, ALogThatCannotBeWrittenIsToldOnceAndNothingElseHappens) {
    // A folder in the log's place: the log cannot be created.
    ASSERT_TRUE(QDir(folder()).mkdir("Error.log"));
    // One OK for the report and one for the write failure that follows it.
    dialogs().answer(platform::MsgResult::OK);
    dialogs().answer(platform::MsgResult::OK);

    ReportError("ReadAlerts", 53, "File not found");

    const auto& asked = dialogs().asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Program Error");
    EXPECT_EQ(asked[1].text, "Error writing to Error.log.");
    EXPECT_EQ(asked[1].title, platform::programTitle());
    EXPECT_EQ(asked[1].buttons, MsgButtons::OK);
    // The folder in the log's place is still a folder and still empty.
    EXPECT_TRUE(QFileInfo(path("Error.log")).isDir());
    EXPECT_TRUE(QDir(path("Error.log")).isEmpty());
}

// A log that is no file (a FIFO, which would hold the report until someone read it, a socket, a link to a
// FIFO) cannot be written either, and is left as it was.
TEST_F(ErrorReportingTest, ALogThatIsNoFileIsToldAtOnceAndLeftAsItWas) {
    FifoWatchdog watchdog;
    ASSERT_TRUE(watchdog.make(path("fifo")));
    const QString kinds[] = {"a FIFO", "a socket", "a link to a FIFO"};
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        std::optional<SocketEntry> socket;
        if (kind == "a FIFO") {
            ASSERT_TRUE(watchdog.make(path("Error.log")));
        }
        if (kind == "a socket") {
            ASSERT_TRUE(socket.emplace(path("Error.log")).made());
        }
        if (kind == "a link to a FIFO") {
            ASSERT_TRUE(QFile::link("fifo", path("Error.log")));
        }
        // Kept before the report, so that the check afterwards proves the entry kept its kind.
        const mode_t type = entryType(path("Error.log"));
        dialogs().clear();
        dialogs().setAutoAcknowledge(true);

        ReportError("ReadAlerts", 53, "File not found");

        EXPECT_EQ(dialogs().texts().size(), 2);
        EXPECT_EQ(dialogs().texts().value(1), "Error writing to Error.log.");
        EXPECT_EQ(entryType(path("Error.log")), type);
        EXPECT_EQ(entryType(path("fifo")), S_IFIFO);
        // Removed on each pass, so the next kind is made in an empty place.
        ASSERT_TRUE(QFile::remove(path("Error.log")));
    }
    EXPECT_FALSE(watchdog.waitedOn()) << "the report waited on the FIFO";
    // The wildcard also catches any other name containing Error.log.
    EXPECT_EQ(QDir(folder()).entryList({"*Error.log*"}, QDir::AllEntries | QDir::Hidden | QDir::System), QStringList())
        << "nothing was left in the log's place";
}

TEST_F(ErrorReportingTest, AMissingProgramFolderIsAWriteFailureToo) {
    // A program folder that does not exist; the log under it cannot be written, and the folder
    // must not be made.
    AppPath = folder() + "gone/";
    dialogs().answer(platform::MsgResult::OK);
    WriteErrorLog("text");
    EXPECT_EQ(dialogs().texts(), QStringList{"Error writing to Error.log."});
    EXPECT_FALSE(QFileInfo::exists(folder() + "gone"));
}
