/*
 * Exercises the platform's file layer on a real disk, in a fresh temporary folder for each test.
 * It covers byte-exact code-page text with CR LF line ends, the lookup of names without regard to
 * case, saves that replace a file only once the new bytes are written, the error numbers each
 * failure raises, and the handling of links, FIFOs, sockets and devices. The fixture's helpers
 * read and write the disk through Qt or POSIX calls directly, so every check compares the code
 * under test with what is actually stored. Interrupted saves are staged with a FileSizeLimit held
 * in a scope, or by killing a forked child that runs under a file-size limit.
 */
#include "platform/core/Files.h"
#include "CoreTestSupport.h"
#include "platform/core/Text.h"
#include "support/FileSizeLimit.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// A fresh folder per test, with helpers that touch the disk directly rather than through the code under test.
class FilesTest : public CoreTest {
protected:
    // The temporary folder is made for each test and removed with the fixture, so no test sees
    // another test's files; a folder that could not be made stops the test here.
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // Ending the base in a slash lets path() append a relative name directly, and gives tests
        // a folder argument in the form that has a trailing slash.
        base_ = dir_.path() + u'/';
    }

    QString path(const QString& relative) const { return base_ + relative; }

    // Writes straight through QFile, not through the code under test, after making any missing
    // parent folders, so a test can lay out nested files as its starting state; a failed open ends
    // only this helper, not the test.
    void put(const QString& relative, const QByteArray& bytes) const {
        const QFileInfo info(path(relative));
        QDir().mkpath(info.absolutePath());
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A file that cannot be opened reads as the text <missing>, so a missing file is told apart
    // from an empty one.
    QByteArray bytesOf(const QString& relative) const {
        QFile f(path(relative));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
        return f.readAll();
    }

    // Lists hidden and system entries too, so a leftover temporary whose name starts with a dot
    // shows up; the sort is by name with regard to case, so B comes before a.
    QStringList entries(const QString& relative = QString()) const {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Leaves the read bits only, taking write permission away from owner, group and others.
    void makeReadOnly(const QString& relative) const {
        QFile::setPermissions(path(relative), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }

    // Runs `save` in a child process that a file-size limit kills in the middle of its writing, as the
    // program would be without its own set-up.
    static void killPartWay(const std::function<void()>& save) {
        // The save runs in a forked child, so the signal kills only the child and the parent can
        // inspect what is left on disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Restores the default action for SIGXFSZ, which ends the process, so a write past the
            // limit kills the child instead of returning an error to the save.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes, to 1024 bytes, which the saves passed in by the tests
            // are too large to finish under.
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            save();
            // _exit skips the exit handlers in the child; reaching it means the save finished
            // under the limit, which the parent then reports as a failure.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Passes only when the child died of SIGXFSZ; callers check HasFatalFailure afterwards,
        // because a failed assertion returns from this helper alone.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    }

    // Owns the folder for each test; base_ holds its path plus a slash.
    QTemporaryDir dir_;
    QString base_;
};

} // namespace

// ---- Bytes of text files ----

TEST_F(FilesTest, LinesAreWrittenInTheCodePageEachWithCrLf) {
    // Each line, the last one included, ends in CR LF, and each character is stored as a single
    // byte of the code page.
    writeLines(path(QStringLiteral("To Do.dat")),
               {QString(chr(243)) + QStringLiteral("Café"), QString(chr(245)), QString(), QStringLiteral("€5")});
    EXPECT_EQ(bytesOf(QStringLiteral("To Do.dat")), QByteArray("\xF3"
                                                               "Caf\xE9\r\n\xF5\r\n\r\n\x80"
                                                               "5\r\n"));

    // An empty list writes a file of zero bytes, not one holding a lone line end.
    writeLines(path(QStringLiteral("empty.dat")), {});
    EXPECT_EQ(bytesOf(QStringLiteral("empty.dat")), QByteArray());
}

TEST_F(FilesTest, TextIsWrittenAsGiven) {
    // writeAllText adds no line ends of its own and keeps the CR LF it is given; writeAllBytes
    // stores a NUL and high bytes unchanged.
    writeAllText(path(QStringLiteral("a.txt")), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(bytesOf(QStringLiteral("a.txt")), QByteArray("one\r\ntwo"));
    writeAllBytes(path(QStringLiteral("b.bin")), QByteArray("\x00\xFF\r", 3));
    EXPECT_EQ(bytesOf(QStringLiteral("b.bin")), QByteArray("\x00\xFF\r", 3));
}

TEST_F(FilesTest, AFileOfTheWindowsProgramReadsAndWritesBackByteForByte) {
    // Every byte value from 1 to 255 except CR and LF, as one line, then the first 40 of them as a
    // second line.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes += char(b);
    const QByteArray file = bytes + "\r\n" + bytes.left(40) + "\r\n";
    put(QStringLiteral("Notes.dat"), file);

    const QStringList lines = readLines(path(QStringLiteral("Notes.dat")));
    ASSERT_EQ(lines.size(), 2);
    // One character per byte: the line is exactly as long as the bytes it came from, so no byte
    // was merged or dropped while reading.
    EXPECT_EQ(lines[0].size(), bytes.size());
    // Writing the read lines back, and reading the whole file as text or as bytes, must each give
    // the file's exact bytes.
    writeLines(path(QStringLiteral("Notes.dat")), lines);
    EXPECT_EQ(bytesOf(QStringLiteral("Notes.dat")), file);
    EXPECT_EQ(toCp1252(readAllText(path(QStringLiteral("Notes.dat")))), file);
    EXPECT_EQ(readAllBytes(path(QStringLiteral("Notes.dat"))), file);
}

TEST_F(FilesTest, LinesEndAtCrLfOrALoneCrAndALoneLfStaysInItsLine) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A lone CR ends a line just as CR LF does, while a lone LF stays inside its line: a\rb\nc
    // gives a and b\nc, and a\r\r\nb gives a, an empty line and b. A final line without an ending
    // still counts, and a last CR LF adds no empty line after it, so x followed by two line ends
    // gives x and one empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b\nc"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a\n", "b"}},
        {"Reserved:x\ny\r\nNext:1\r\n", {"Reserved:x\ny", "Next:1"}},
        {"\n", {"\n"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"only", {"only"}},
        {"x\r\n\r\n", {"x", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        put(QStringLiteral("lines.txt"), c.bytes);
        EXPECT_EQ(readLines(path(QStringLiteral("lines.txt"))), c.lines);
    }
}

TEST_F(FilesTest, AppendingAddsToTheEndAndCreatesTheFile) {
    // The first call makes the missing file, and the second adds after it, with non-ASCII text
    // stored in the code page as writeLines stores it.
    appendText(path(QStringLiteral("Error.log")), QStringLiteral("first\r\n"));
    appendText(path(QStringLiteral("Error.log")), QStringLiteral("zweite Größe\r\n"));
    EXPECT_EQ(bytesOf(QStringLiteral("Error.log")), QByteArray("first\r\nzweite Gr\xF6\xDF"
                                                               "e\r\n"));
}

// ---- Names without regard to case ----

TEST_F(FilesTest, NamesAreFoundWithoutRegardToCase) {
    // The folder and the file exist only in spellings whose case differs from the ones asked for
    // below.
    put(QStringLiteral("holidays/2026HOLIDAYS.DAT"), "01/01/26:New Year\r\n");
    const QString real = path(QStringLiteral("holidays/2026HOLIDAYS.DAT"));

    // Both the folder part and the name are matched without regard to case, whether or not the
    // folder has a trailing slash.
    EXPECT_TRUE(fileExistsNoCase(path(QStringLiteral("Holidays/")), QStringLiteral("2026Holidays.dat")));
    EXPECT_TRUE(fileExistsNoCase(path(QStringLiteral("Holidays")), QStringLiteral("2026holidays.DAT")));
    EXPECT_TRUE(folderExistsNoCase(base_, QStringLiteral("HOLIDAYS")));
    // findNoCase returns the path as spelled on disk; its third argument asks for a folder instead
    // of a file.
    EXPECT_EQ(findNoCase(path(QStringLiteral("Holidays/")), QStringLiteral("2026Holidays.dat"), false), real);
    EXPECT_EQ(findNoCase(base_, QStringLiteral("Holidays"), true), path(QStringLiteral("holidays")));
    EXPECT_EQ(resolveNoCase(base_, QStringLiteral("Holidays/2026Holidays.dat")), real);
    // Readers resolve case in every part of a path, so a path with wrong case throughout still
    // reads the real file.
    EXPECT_EQ(readLines(path(QStringLiteral("Holidays/2026Holidays.dat"))), QStringList{"01/01/26:New Year"});
    // 19 bytes: nine for the date and its colon, eight for the name, and two for CR LF.
    EXPECT_EQ(fileLength(path(QStringLiteral("HOLIDAYS/2026holidays.dat"))), 19);
}

TEST_F(FilesTest, AnExistingFileOfAnotherSpellingIsTheOneReplaced) {
    put(QStringLiteral("holidays/2026HOLIDAYS.DAT"), "old\r\n");
    // Writing under another spelling replaces the existing file in place, keeping the spelling of
    // both the file and its folder, instead of making a second file.
    writeLines(path(QStringLiteral("Holidays/2026Holidays.dat")), {QStringLiteral("new")});
    EXPECT_EQ(entries(), QStringList{"holidays"});
    EXPECT_EQ(entries(QStringLiteral("holidays")), QStringList{"2026HOLIDAYS.DAT"});
    EXPECT_EQ(bytesOf(QStringLiteral("holidays/2026HOLIDAYS.DAT")), QByteArray("new\r\n"));
}

TEST_F(FilesTest, ANewFileGetsTheProgramsSpellingInsideTheExistingFolder) {
    QDir().mkpath(path(QStringLiteral("holidays")));
    // The folder part takes the spelling found on disk while the missing name keeps the given
    // spelling; a missing folder keeps the given spelling too.
    EXPECT_EQ(resolveNoCase(base_, QStringLiteral("Holidays/2027Holidays.dat")),
              path(QStringLiteral("holidays/2027Holidays.dat")));
    EXPECT_EQ(resolveNoCase(base_, QStringLiteral("2010/Notes.dat")), path(QStringLiteral("2010/Notes.dat")));
    writeLines(path(QStringLiteral("Holidays/2027Holidays.dat")), {QStringLiteral("x")});
    EXPECT_EQ(entries(QStringLiteral("holidays")), QStringList{"2027Holidays.dat"});
}

TEST_F(FilesTest, ExistenceTellsFilesFromFolders) {
    QDir().mkpath(path(QStringLiteral("Images")));
    put(QStringLiteral(".hidden"), "h");
    put(QStringLiteral("Images/0.ico"), "i");
    // A name that exists only as a folder is no file, and one that exists only as a file is no
    // folder; names that start with a dot are found like any other.
    EXPECT_FALSE(fileExistsNoCase(base_, QStringLiteral("images")));
    EXPECT_TRUE(folderExistsNoCase(base_, QStringLiteral("images")));
    EXPECT_TRUE(fileExistsNoCase(base_, QStringLiteral(".HIDDEN")));
    EXPECT_FALSE(folderExistsNoCase(base_, QStringLiteral(".hidden")));
    EXPECT_TRUE(fileExistsNoCase(base_, QStringLiteral("images/0.ICO")));
    // Missing names and folders answer false; nothing throws.
    EXPECT_FALSE(fileExistsNoCase(base_, QStringLiteral("Alerts.dat")));
    EXPECT_FALSE(fileExistsNoCase(path(QStringLiteral("nowhere/")), QStringLiteral("Alerts.dat")));
    EXPECT_FALSE(folderExistsNoCase(path(QStringLiteral("nowhere/")), QStringLiteral("x")));
    EXPECT_FALSE(fileExistsNoCase(base_, QString()));
    // With the folder flag false, a folder of the same name is not returned.
    EXPECT_EQ(findNoCase(base_, QStringLiteral("Images"), false), std::nullopt);
}

TEST_F(FilesTest, TheExactSpellingWinsOverOthers) {
    put(QStringLiteral("a.txt"), "lower");
    put(QStringLiteral("A.TXT"), "upper");
    // With two files that differ only in case, an exact spelling picks its own file.
    EXPECT_EQ(findNoCase(base_, QStringLiteral("A.TXT"), false), path(QStringLiteral("A.TXT")));
    EXPECT_EQ(findNoCase(base_, QStringLiteral("a.txt"), false), path(QStringLiteral("a.txt")));
    EXPECT_EQ(readAllBytes(path(QStringLiteral("A.TXT"))), QByteArray("upper"));
    // Another spelling picks one of them, the same one every time.
    const auto first = findNoCase(base_, QStringLiteral("a.TXT"), false);
    ASSERT_TRUE(first.has_value());
    // The same other spelling gives the same file on a second call.
    EXPECT_EQ(findNoCase(base_, QStringLiteral("a.TXT"), false), first);
}

// ---- Atomic replace ----

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAsItWas) {
    struct Case {
        const char* what;
        int lines;
        const char* line;
    };
    // Past the file's buffer, the write itself fails; a few lines fail only when the buffer is flushed.
    for (const Case& c : {Case{"many lines", 2000, "a line long enough to pass the limit"},
                          Case{"a few lines", 100, "007:a caption"}}) {
        SCOPED_TRACE(c.what);
        put(QStringLiteral("Marks.dat"), "old contents\r\n");
        {
            // The limit lives only inside these braces, so the checks after them read the disk
            // without it. 2000 lines of 38 bytes, 76000 in all, pass 1024 bytes long before the
            // end, while 100 lines of 15 bytes make 1500, which pass it only at the flush.
            FileSizeLimit limit(1024);
            const QStringList lines(c.lines, QString::fromLatin1(c.line));
            // Any nonzero error number will do here; the next test but one pins down which number.
            EXPECT_NE(errorNumberOf([&] { writeLines(path(QStringLiteral("Marks.dat")), lines); }), 0);
        }
        // The old bytes survive and nothing else is left in the folder, so the new bytes went to a
        // separate file that did not outlast the failure.
        EXPECT_EQ(bytesOf(QStringLiteral("Marks.dat")), QByteArray("old contents\r\n"));
        EXPECT_EQ(entries(), QStringList{"Marks.dat"}); // no half-written file left beside it
    }
}

TEST_F(FilesTest, AFailedFirstWriteLeavesNoFile) {
    {
        FileSizeLimit limit(4096);
        // 100000 bytes pass the 4096-byte limit; with no file there before, the failed save must
        // leave the folder empty.
        EXPECT_NE(errorNumberOf([&] { writeAllBytes(path(QStringLiteral("new.dat")), QByteArray(100000, 'x')); }), 0);
    }
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FilesTest, AWritePastTheFileSizeLimitFailsAsAFullDisk) {
    put(QStringLiteral("Notes.dat"), "old\r\n");
    {
        FileSizeLimit limit(4096);
        // Running into the file-size limit raises the same number as a full disk does.
        EXPECT_EQ(errorNumberOf([&] { writeAllBytes(path(QStringLiteral("Notes.dat")), QByteArray(100000, 'x')); }),
                  err::DiskFull);
    }
    EXPECT_EQ(bytesOf(QStringLiteral("Notes.dat")), QByteArray("old\r\n"));
}

// A save killed while it writes leaves its temporary, under a name that only a save gives a file; removing
// the leftovers of unfinished saves of the folder's own files takes exactly those and leaves every file a
// person may have made, a temporary's name for another file among them.
TEST_F(FilesTest, ASaveKilledPartWayLeavesOnlyATemporaryThatTheSweepRemoves) {
    const QByteArray old = "01/01/26:old\r\n";
    put(QStringLiteral("Notes.dat"), old);
    // Names a person might give that resemble a save's temporary yet do not match one: no marker
    // at all, five or seven characters after the marker, an underscore among them, no file name
    // before the marker, no leading dot, the marker in capitals, a trailing tilde. The last one
    // does match, but it names a file that is not among the folder's own.
    const QStringList persons = {"Alerts.dat.backup",
                                 "Notes.dat.old",
                                 "Notes.dat.Ab12Cd",
                                 ".Notes.dat.va-save-Ab12C",
                                 ".Notes.dat.va-save-Ab12Cde",
                                 ".Notes.dat.va-save-Ab_2Cd",
                                 ".va-save-Ab12Cd",
                                 "Notes.dat.va-save-Ab12Cd",
                                 ".Notes.dat.VA-SAVE-Ab12Cd",
                                 ".Notes.dat.va-save-Ab12Cd~",
                                 ".Letter.txt.va-save-backup"};
    for (const QString& name : persons)
        put(name, "mine");
    // A folder and a link that carry a temporary's name, to show that the sweep removes neither.
    QDir().mkpath(path(".Marks.dat.va-save-Ab12Cd"));
    QFile::link(path("Notes.dat"), path(".To Do.dat.va-save-Zz90aa"));

    // 2000 lines pass the child's 1024-byte limit, so the save dies partway through.
    killPartWay([&] {
        writeLines(path(QStringLiteral("Notes.dat")), QStringList(2000, QStringLiteral("01/01/26:a new note")));
    });
    // killPartWay's assertion returns only from the helper itself, so the test stops here when it
    // failed.
    if (HasFatalFailure()) return;

    // The kill came before the temporary took the file's place, so the old notes remain.
    EXPECT_EQ(bytesOf(QStringLiteral("Notes.dat")), old);
    QStringList leftovers = entries();
    // Taking away every name the test made itself leaves exactly the one that the killed save
    // made.
    for (const QString& name :
         persons + QStringList{"Notes.dat", ".Marks.dat.va-save-Ab12Cd", ".To Do.dat.va-save-Zz90aa"})
        leftovers.removeOne(name);
    ASSERT_EQ(leftovers.size(), 1) << leftovers.join(", ").toStdString();
    // A dot, the file's name, the save marker, then six letters or digits.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\.Notes\\.dat\\.va-save-[A-Za-z0-9]{6}$")).match(leftovers[0]).hasMatch())
        << leftovers[0].toStdString();
    // unfinishedSaveOf gives back the name of the file a temporary was saving, even for a file
    // that is not the folder's own.
    EXPECT_EQ(unfinishedSaveOf(leftovers[0]), "Notes.dat");
    EXPECT_EQ(unfinishedSaveOf(".Letter.txt.va-save-backup"), "Letter.txt");

    // The folder's own files, matched without regard to case; the temporary for Letter.txt
    // survives the sweep because this does not accept its name, while the one for Notes.dat is
    // removed.
    const auto ownFile = [](const QString& name) {
        return QStringList{"Notes.dat", "Marks.dat", "To Do.dat"}.contains(name, Qt::CaseInsensitive);
    };
    // A missing folder must not make the sweep throw.
    removeUnfinishedSaves(path("NOTHING-HERE"), ownFile);
    removeUnfinishedSaves(base_, ownFile);
    EXPECT_FALSE(entries().contains(leftovers[0]));
    // Every person's file survives the sweep with its bytes; of them, only the Letter.txt
    // temporary reads as an unfinished save.
    for (const QString& name : persons) {
        SCOPED_TRACE(name.toStdString());
        if (!name.startsWith(".Letter")) {
            EXPECT_EQ(unfinishedSaveOf(name), std::nullopt);
        }
        EXPECT_EQ(bytesOf(name), QByteArray("mine"));
    }
    EXPECT_TRUE(QFileInfo(path(".Marks.dat.va-save-Ab12Cd")).isDir()) << "a folder is nobody's temporary";
    EXPECT_TRUE(QFileInfo(path(".To Do.dat.va-save-Zz90aa")).isSymLink()) << "nor is a link";
    EXPECT_EQ(bytesOf(QStringLiteral("Notes.dat")), old);
}

TEST_F(FilesTest, AReadOnlyFileIsKeptUntilItsAttributesAreCleared) {
    put(QStringLiteral("Marker Colors.dat"), "old\r\n");
    makeReadOnly(QStringLiteral("Marker Colors.dat"));
    // The calls below use a spelling that differs in case, so the read-only check goes through the
    // case lookup.
    const QString file = path(QStringLiteral("marker colors.DAT"));
    // Writing, appending and removing a read-only file each raise a path or file access error and
    // leave its bytes alone.
    EXPECT_EQ(errorNumberOf([&] { writeLines(file, {QStringLiteral("new")}); }), err::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { appendText(file, QStringLiteral("more")); }), err::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { removeFile(file); }), err::PathFileAccess);
    EXPECT_EQ(bytesOf(QStringLiteral("Marker Colors.dat")), QByteArray("old\r\n"));

    // Clearing the attributes restores write permission, after which the same calls succeed.
    setNormalAttributes(file);
    writeLines(file, {QStringLiteral("new")});
    EXPECT_EQ(bytesOf(QStringLiteral("Marker Colors.dat")), QByteArray("new\r\n"));
    removeFile(file);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FilesTest, ReplacingKeepsTheFilesPermissions) {
    put(QStringLiteral("run.sh"), "old");
    // Owner read, write and execute, plus group read.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(path(QStringLiteral("run.sh")), mode);
    writeAllBytes(path(QStringLiteral("run.sh")), "new");
    // 0x7077 keeps the owner, group and other flags and drops the flags for the current user,
    // which depend on who runs the test.
    EXPECT_EQ(QFileInfo(path(QStringLiteral("run.sh"))).permissions() & 0x7077, mode); // owner, group, other bits
}

// ---- Failures and their numbers ----

TEST_F(FilesTest, FailuresCarryTheProgramsNumbers) {
    // here.txt and other.txt give the rename cases a source and a target, and Backup is a folder
    // for the calls that must refuse one.
    put(QStringLiteral("here.txt"), "x");
    put(QStringLiteral("other.txt"), "y");
    QDir().mkpath(path(QStringLiteral("Backup")));
    struct Case {
        const char* what;
        std::function<void()> call;
        int expected;
    };
    // Several calls reach an existing entry only through the case lookup: backup is the Backup
    // folder, BACKUP makes makeFolder find that folder, and OTHER.txt is other.txt, so the rename
    // onto it meets an existing file. A path below a file counts as a missing folder, and an empty
    // path is a bad file name.
    const Case cases[] = {
        {"read a missing file", [&] { readAllBytes(path(QStringLiteral("missing.txt"))); }, err::FileNotFound},
        {"read lines of a missing file", [&] { readLines(path(QStringLiteral("missing.txt"))); }, err::FileNotFound},
        {"read in a missing folder", [&] { readAllText(path(QStringLiteral("no/such.txt"))); }, err::PathNotFound},
        {"read below a file", [&] { readAllBytes(path(QStringLiteral("here.txt/x"))); }, err::PathNotFound},
        {"read a folder", [&] { readAllBytes(path(QStringLiteral("Backup"))); }, err::PathFileAccess},
        {"read an empty path", [&] { readAllBytes(QString()); }, err::BadFileName},
        {"write in a missing folder", [&] { writeLines(path(QStringLiteral("no/such.txt")), {}); }, err::PathNotFound},
        {"write over a folder", [&] { writeAllText(path(QStringLiteral("backup")), QString()); }, err::PathFileAccess},
        {"append in a missing folder", [&] { appendText(path(QStringLiteral("no/Error.log")), QString()); },
         err::PathNotFound},
        {"length of a missing file", [&] { fileLength(path(QStringLiteral("missing.txt"))); }, err::FileNotFound},
        {"remove a missing file", [&] { removeFile(path(QStringLiteral("missing.txt"))); }, err::FileNotFound},
        {"remove in a missing folder", [&] { removeFile(path(QStringLiteral("no/x.txt"))); }, err::PathNotFound},
        {"make an existing folder", [&] { makeFolder(path(QStringLiteral("BACKUP"))); }, err::PathFileAccess},
        {"make a folder in a missing one", [&] { makeFolder(path(QStringLiteral("no/2010"))); }, err::PathNotFound},
        {"rename a missing file", [&] { renameFile(path(QStringLiteral("missing")), path(QStringLiteral("m2"))); },
         err::FileNotFound},
        {"rename onto another file",
         [&] { renameFile(path(QStringLiteral("here.txt")), path(QStringLiteral("OTHER.txt"))); },
         err::FileAlreadyExists},
        {"rename into a missing folder",
         [&] { renameFile(path(QStringLiteral("here.txt")), path(QStringLiteral("no/here.txt"))); }, err::PathNotFound},
        {"copy a missing file", [&] { copyFile(path(QStringLiteral("missing")), path(QStringLiteral("c"))); },
         err::FileNotFound},
        {"copy into a missing folder",
         [&] { copyFile(path(QStringLiteral("here.txt")), path(QStringLiteral("no/c"))); }, err::PathNotFound},
        {"clear attributes of a missing file", [&] { setNormalAttributes(path(QStringLiteral("missing"))); },
         err::FileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorNumberOf(c.call), c.expected);
    }
    // None of them touched what was there.
    EXPECT_EQ(entries(), (QStringList{"Backup", "here.txt", "other.txt"}));
    EXPECT_EQ(bytesOf(QStringLiteral("here.txt")), QByteArray("x"));
    EXPECT_EQ(bytesOf(QStringLiteral("other.txt")), QByteArray("y"));
}

// ---- Folders, renames and copies ----

TEST_F(FilesTest, FoldersAreMadeWithTheSpellingGiven) {
    // The second call finds Backup through the case lookup and makes 2010 inside it, instead of
    // making a second folder spelled backup.
    makeFolder(path(QStringLiteral("Backup")));
    makeFolder(path(QStringLiteral("backup/2010")));
    EXPECT_EQ(entries(), QStringList{"Backup"});
    EXPECT_EQ(entries(QStringLiteral("Backup")), QStringList{"2010"});
}

TEST_F(FilesTest, TheInstallersSwapOfExecutables) {
    put(QStringLiteral("Velmora Aster.exe"), "version 1");
    put(QStringLiteral("Downloads/Velmora Aster.qex"), "version 2");
    // The owner's execute bit, which the copy must carry to the installed program.
    QFile::setPermissions(path(QStringLiteral("Downloads/Velmora Aster.qex")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The running executable is renamed aside first, the new one is copied beside it under its
    // download extension, and the copy is then renamed into place; the downloaded file stays where
    // it was.
    renameFile(path(QStringLiteral("Velmora Aster.exe")), path(QStringLiteral("Velmora Aster.old")));
    copyFile(path(QStringLiteral("Downloads/Velmora Aster.qex")), path(QStringLiteral("Velmora Aster.qex")));
    renameFile(path(QStringLiteral("Velmora Aster.qex")), path(QStringLiteral("Velmora Aster.exe")));

    EXPECT_EQ(entries(), (QStringList{"Downloads", "Velmora Aster.exe", "Velmora Aster.old"}));
    EXPECT_EQ(bytesOf(QStringLiteral("Velmora Aster.exe")), QByteArray("version 2"));
    EXPECT_EQ(bytesOf(QStringLiteral("Velmora Aster.old")), QByteArray("version 1"));
    EXPECT_EQ(bytesOf(QStringLiteral("Downloads/Velmora Aster.qex")), QByteArray("version 2"));
    // The copy still runs.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Velmora Aster.exe"))).permissions() & QFileDevice::ExeOwner);
}

TEST_F(FilesTest, CopyReplacesTheTarget) {
    put(QStringLiteral("a"), "new");
    put(QStringLiteral("B"), "old");
    // The target b is found as B and replaced under its own spelling, so no second file appears.
    copyFile(path(QStringLiteral("a")), path(QStringLiteral("b")));
    EXPECT_EQ(entries(), (QStringList{"B", "a"}));
    EXPECT_EQ(bytesOf(QStringLiteral("B")), QByteArray("new"));
}

TEST_F(FilesTest, RenamingCanChangeOnlyTheCase) {
    put(QStringLiteral("notes.dat"), "n");
    // A rename that changes only the case works, and renaming a file to its own name is no error.
    renameFile(path(QStringLiteral("notes.dat")), path(QStringLiteral("Notes.dat")));
    EXPECT_EQ(entries(), QStringList{"Notes.dat"});
    renameFile(path(QStringLiteral("Notes.dat")), path(QStringLiteral("Notes.dat")));
    EXPECT_EQ(entries(), QStringList{"Notes.dat"});
}

TEST_F(FilesTest, FoldersCanBeRenamed) {
    put(QStringLiteral("2010/Notes.dat"), "n");
    // Renaming moves a folder together with its contents.
    renameFile(path(QStringLiteral("2010")), path(QStringLiteral("2010-old")));
    EXPECT_EQ(entries(), QStringList{"2010-old"});
    EXPECT_EQ(bytesOf(QStringLiteral("2010-old/Notes.dat")), QByteArray("n"));
}

TEST_F(FilesTest, FileLengthCountsBytes) {
    // Length counts bytes, and an empty file has length 0 instead of failing.
    put(QStringLiteral("x.dat"), QByteArray(1234, 'x'));
    put(QStringLiteral("empty.dat"), QByteArray());
    EXPECT_EQ(fileLength(path(QStringLiteral("x.dat"))), 1234);
    EXPECT_EQ(fileLength(path(QStringLiteral("empty.dat"))), 0);
}

// ---- Folder listings and permissions ----

namespace {
// The assertion is inside the helper, so a failed mkpath ends only the helper and the test carries
// on.
void newFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path));
}
// Permission bits only; a failed stat leaves the zeroed struct and so gives 0.
int modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 0777);
}
} // namespace

TEST_F(FilesTest, FilesWithAnExtensionAreFoundWithoutRegardToCaseAndSortedSo) {
    // Three matches in mixed case sit beside a hidden match, another extension, a file named only
    // by the extension, a folder with the extension, and links to a file and to a folder.
    put("Up/b.qex", "x");
    put("Up/A.QEX", "x");
    put("Up/c.Qex", "x");
    put("Up/.hidden.qex", "x");
    put("Up/notes.txt", "x");
    put("Up/qex", "x");
    newFolder(path("Up/folder.qex"));
    QFile::link(path("Up/b.qex"), path("Up/link.qex"));
    QFile::link(path("Up/folder.qex"), path("Up/dirlink.qex"));

    // Only regular files and links to them match, hidden ones left out, sorted without regard to
    // case as A.QEX, b.qex, c.Qex, link.qex.
    EXPECT_EQ(filesWithExtension(path("Up"), ".qex"), QStringList({"A.QEX", "b.qex", "c.Qex", "link.qex"}));
    // The folder is found without regard to case too.
    EXPECT_EQ(filesWithExtension(path("UP/"), ".QEX"), QStringList({"A.QEX", "b.qex", "c.Qex", "link.qex"}));
    // A missing folder and a path that names a file both give an empty list instead of an error.
    EXPECT_TRUE(filesWithExtension(path("missing"), ".qex").isEmpty());
    EXPECT_TRUE(filesWithExtension(path("Up/notes.txt"), ".qex").isEmpty());
}

TEST_F(FilesTest, SubFoldersLeaveOutFilesAndHiddenOnesSortedWithoutRegardToCase) {
    newFolder(path("Top/zeta"));
    newFolder(path("Top/Alpha"));
    newFolder(path("Top/beta"));
    newFolder(path("Top/.git"));
    put("Top/file", "x");
    // A link to a folder counts as a subfolder.
    QFile::link(path("Top/beta"), path("Top/gamma"));

    // The hidden .git and the plain file are left out, and Alpha sorts before beta without regard
    // to case.
    EXPECT_EQ(subFolders(path("Top")), QStringList({"Alpha", "beta", "gamma", "zeta"}));
    EXPECT_TRUE(subFolders(path("Top/zeta")).isEmpty());
}

// Unlike filesWithExtension, which answers with an empty list, subFolders refuses a missing folder
// or a file.
TEST_F(FilesTest, SubFoldersOfWhatIsNoFolderThrowPathNotFound) {
    put("file", "x");
    EXPECT_EQ(errorNumberOf([&] { subFolders(path("missing")); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { subFolders(path("file")); }), err::PathNotFound);
}

TEST_F(FilesTest, CopyPermissionsGivesTheTargetTheSourcesBits) {
    put("exe", "x");
    ::chmod(QFile::encodeName(path("exe")).constData(), 0750);
    put("saved", "x");
    ::chmod(QFile::encodeName(path("saved")).constData(), 0600);
    // The target takes the source's 0750, and the source is not changed.
    copyPermissions(path("exe"), path("saved"));
    EXPECT_EQ(modeOf(path("saved")), 0750);
    EXPECT_EQ(modeOf(path("exe")), 0750);
    // A missing file on either side raises file not found.
    EXPECT_EQ(errorNumberOf([&] { copyPermissions(path("exe"), path("missing")); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { copyPermissions(path("missing"), path("saved")); }), err::FileNotFound);
}

TEST_F(FilesTest, SamePathComparesWhatThePathsNameOnDisk) {
    newFolder(path("P/sub"));
    QFile::link(path("P"), path("L"));
    // Two paths are the same when both name the same folder on disk: trailing slashes, .. steps, a
    // link to the folder and another case all resolve to it.
    EXPECT_TRUE(samePath(path("P/"), path("P")));
    EXPECT_TRUE(samePath(path("P/sub/../"), path("P/")));
    EXPECT_TRUE(samePath(path("L/"), path("P/")));
    EXPECT_TRUE(samePath(path("p/"), path("P/"))); // found without regard to case
    EXPECT_FALSE(samePath(path("P/sub/"), path("P/")));
    // A path to nothing is not the same as itself, even with equal strings.
    EXPECT_FALSE(samePath(path("missing/"), path("missing/")));
}

// ---- What is no regular file ----

namespace {
// The text a link holds, or nothing when `path` is no link.
QByteArray linkText(const QString& path) {
    // readlink adds no terminating NUL, so the byte count n bounds the text; a failure, as for an
    // entry that is no link, gives an empty array.
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QByteArray() : QByteArray(text, n);
}
void makeLink(const QString& path, const QByteArray& text) {
    // symlink takes the link's text first and the path to create second; the text is stored as
    // given, relative or absolute.
    ASSERT_EQ(::symlink(text.constData(), QFile::encodeName(path).constData()), 0) << path.toStdString();
}
// A character device like /dev/null, made where the test may make one (not in every container).
bool makeDevice(const QString& path) {
    // Making a device needs privileges a test may lack, so the callers check the result and leave
    // devices out when it fails.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
} // namespace

// Only a regular file, or a link to one, is read or appended to. A FIFO would hold the open until someone
// wrote to it, and a socket or a device is no file at all: each is refused at once as an unreadable file, and
// none is written over.
TEST_F(FilesTest, WhatIsNoRegularFileIsRefusedAtOnceAndLeftAsItIs) {
    FifoWatchdog watchdog;
    ASSERT_TRUE(watchdog.make(path("fifo")));
    SocketEntry socket(path("socket"));
    ASSERT_TRUE(socket.made());
    makeLink(path("link to fifo"), "fifo");
    makeLink(path("link to socket"), "socket");
    QStringList entriesNoFile = {"fifo", "link to fifo", "socket", "link to socket"};
    if (makeDevice(path("null"))) entriesNoFile << "null";
    // The type each entry must still have afterwards; links are expected as links, so entryType
    // reports the entry itself, not what it points at.
    const QMap<QString, mode_t> types = {{"fifo", S_IFIFO},
                                         {"socket", S_IFSOCK},
                                         {"null", S_IFCHR},
                                         {"link to fifo", S_IFLNK},
                                         {"link to socket", S_IFLNK}};

    struct Call {
        const char* what;
        std::function<void(const QString&)> call;
        bool throughLinks;
    };
    // Each call is tried on each special entry and on each link to one, and must raise a path or
    // file access error at once, so no open is left blocking on the FIFO.
    const Call calls[] = {
        {"read bytes", [](const QString& p) { readAllBytes(p); }, true},
        {"read text", [](const QString& p) { readAllText(p); }, true},
        {"read lines", [](const QString& p) { readLines(p); }, true},
        {"append", [](const QString& p) { appendText(p, QStringLiteral("an entry\r\n")); }, true},
        {"copy from", [this](const QString& p) { copyFile(p, path("copy")); }, true},
        // A save through a link has a test of its own.
        {"write whole", [](const QString& p) { writeAllBytes(p, "new"); }, false},
    };
    for (const QString& name : entriesNoFile) {
        for (const Call& c : calls) {
            // Whole writes are tried on the special entries themselves but not through links,
            // which the next test covers.
            if (!c.throughLinks && name.startsWith("link")) continue;
            SCOPED_TRACE(name.toStdString() + ": " + c.what);
            EXPECT_EQ(errorNumberOf([&] { c.call(path(name)); }), err::PathFileAccess);
        }
    }
    EXPECT_FALSE(watchdog.waitedOn()) << "a FIFO was opened as a file and waited on";
    for (const QString& name : entriesNoFile)
        EXPECT_EQ(entryType(path(name)), types[name]) << name.toStdString();
    EXPECT_EQ(linkText(path("link to fifo")), "fifo");
    EXPECT_EQ(linkText(path("link to socket")), "socket");
    // The copy calls refused their source before making any target, and nothing else appeared in
    // the folder.
    EXPECT_FALSE(QFileInfo::exists(path("copy")));
    EXPECT_EQ(entries().size(), entriesNoFile.size()) << "nothing was made beside them";
}

// A save through a link writes the file the link points at and keeps the link, when that is a regular file,
// or a missing one in a folder that is there. Anything else at the link's end is no file of ours to rename a
// temporary over: the save is refused as for an unreadable file and touches nothing.
TEST_F(FilesTest, ASaveThroughALinkReplacesOnlyARegularFileOrMakesAMissingOne) {
    FifoWatchdog watchdog;
    QDir().mkpath(path("Targets/folder"));
    put("Targets/file", "old");
    put("Targets/far", "old");
    ASSERT_TRUE(watchdog.make(path("Targets/fifo")));
    SocketEntry socket(path("Targets/socket"));
    ASSERT_TRUE(socket.made());
    const bool device = makeDevice(path("Targets/null"));
    // near is a link to far, for a save through two links in a row.
    makeLink(path("Targets/near"), "far");

    struct Case {
        const char* link;
        QByteArray target;
        int expected;
        const char* written; // the file that holds the new bytes after the save, if any
    };
    // A save through a link must land on a regular file, or on a missing file in an existing
    // folder; a missing folder, a folder, a FIFO, a socket, a link to itself and a two-link loop
    // are each refused.
    std::vector<Case> cases = {
        {"to a file", "Targets/file", 0, "Targets/file"},
        {"to a link to a file", "Targets/near", 0, "Targets/far"},
        {"to a missing file", "Targets/missing", 0, "Targets/missing"},
        {"to a missing folder", "Targets/nowhere/missing", err::PathFileAccess, nullptr},
        {"to a folder", "Targets/folder", err::PathFileAccess, nullptr},
        {"to a FIFO", "Targets/fifo", err::PathFileAccess, nullptr},
        {"to a socket", "Targets/socket", err::PathFileAccess, nullptr},
        {"to itself", "to itself", err::PathFileAccess, nullptr},
        {"to a loop", "loop", err::PathFileAccess, nullptr},
    };
    // Added only where the device could be made.
    if (device) cases.push_back({"to a device", "Targets/null", err::PathFileAccess, nullptr});
    // loop and to a loop point at each other once the case links are made below.
    makeLink(path("loop"), "to a loop");
    for (const Case& c : cases)
        makeLink(path(c.link), c.target);
    const QStringList targetsBefore = entries("Targets");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Captured before the save, so a refused save can be shown to leave the target's type as
        // it was.
        const mode_t typeBefore = entryType(path(c.target));
        EXPECT_EQ(errorNumberOf([&] { writeAllBytes(path(c.link), "new"); }), c.expected);
        EXPECT_EQ(linkText(path(c.link)), c.target) << "the link stays as it was";
        // Where a save succeeds, the new bytes reach the end of the chain: through near, they land
        // in far.
        if (c.written) {
            EXPECT_EQ(bytesOf(c.written), QByteArray("new"));
        } else {
            EXPECT_EQ(entryType(path(c.target)), typeBefore);
        }
    }
    EXPECT_FALSE(watchdog.waitedOn());
    EXPECT_EQ(bytesOf("Targets/file"), QByteArray("new"));
    EXPECT_EQ(linkText(path("Targets/near")), "far");
    // The only new entry in Targets is the file the save made for the missing target, so no
    // temporary remains.
    QStringList expected = targetsBefore + QStringList{"missing"};
    QStringList after = entries("Targets");
    expected.sort();
    after.sort();
    EXPECT_EQ(after, expected) << "no temporary is left, and only the missing file was made";
    EXPECT_TRUE(entries("Targets/folder").isEmpty());
}

// A link to a file not made yet (a person's data kept in a synced folder before the first save) is that
// missing file to every entry point: not there to the existence tests, a reader's 53 as for any missing
// file, and a write or an append makes the file the link names and keeps the link. Each call is made on a
// plain missing path and on such links, and must come out the same.
TEST_F(FilesTest, ALinkToAMissingFileIsThatMissingFileToEveryEntryPoint) {
    QDir().mkpath(path("Synced"));
    QDir().mkpath(path("Plain"));
    QDir().mkpath(path("Links"));
    put("source", "copied\r\n");
    // Turns a call into done, or error with its number, so the outcome on a plain path and through
    // a link compare as single strings.
    const auto outcome = [](const std::function<void()>& call) {
        const int number = errorNumberOf(call);
        return number == 0 ? QStringLiteral("done") : QStringLiteral("error %1").arg(number);
    };
    const auto answer = [](bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); };

    struct Call {
        const char* what;
        // The call on the file `name` of `folder` (ending in '/'): what it answered or how it ended.
        std::function<QString(const QString& folder, const QString& name)> call;
        QByteArray written; // what the file holds afterwards; empty when the call makes none
    };
    const Call calls[] = {
        {"file exists", [&](const QString& f, const QString& n) { return answer(fileExistsNoCase(f, n)); }, {}},
        {"found as a file",
         [&](const QString& f, const QString& n) { return answer(findNoCase(f, n, false).has_value()); },
         {}},
        {"found as a folder",
         [&](const QString& f, const QString& n) { return answer(findNoCase(f, n, true).has_value()); },
         {}},
        {"folder exists", [&](const QString& f, const QString& n) { return answer(folderExistsNoCase(f, n)); }, {}},
        {"read bytes", [&](const QString& f, const QString& n) { return outcome([&] { readAllBytes(f + n); }); }, {}},
        {"read lines", [&](const QString& f, const QString& n) { return outcome([&] { readLines(f + n); }); }, {}},
        {"length", [&](const QString& f, const QString& n) { return outcome([&] { fileLength(f + n); }); }, {}},
        {"remove", [&](const QString& f, const QString& n) { return outcome([&] { removeFile(f + n); }); }, {}},
        {"write lines",
         [&](const QString& f, const QString& n) { return outcome([&] { writeLines(f + n, {"new"}); }); }, "new\r\n"},
        {"write bytes",
         [&](const QString& f, const QString& n) { return outcome([&] { writeAllBytes(f + n, "new"); }); }, "new"},
        {"append", [&](const QString& f, const QString& n) { return outcome([&] { appendText(f + n, "new\r\n"); }); },
         "new\r\n"},
        {"copy onto",
         [&](const QString& f, const QString& n) { return outcome([&] { copyFile(path("source"), f + n); }); },
         "copied\r\n"},
    };
    struct Link {
        const char* name; // the link's name in Links/; the calls ask for "Alerts.dat"
        QByteArray text;
    };
    // A relative link, an absolute link, and a link whose own name differs in case from the one
    // the calls ask for.
    const Link links[] = {
        {"Alerts.dat", "../Synced/Alerts.dat"},
        {"Alerts.dat", QFile::encodeName(path("Synced/Alerts.dat"))},
        {"alerts.DAT", "../Synced/Alerts.dat"}, // found without regard to case, as any file of the program
    };

    // For each call the outcome on a plain missing path is the reference; each link must then give
    // the same outcome and leave the same bytes at its target.
    for (const Call& c : calls) {
        // Removed before each call, because the writing calls made the file on their turn.
        QFile::remove(path("Plain/Alerts.dat"));
        const QString missing = c.call(path("Plain/"), "Alerts.dat");
        // A call that writes nothing must leave no file, which bytesOf shows as <missing>.
        EXPECT_EQ(bytesOf("Plain/Alerts.dat"), c.written.isEmpty() ? "<missing>" : c.written) << c.what;
        for (const Link& l : links) {
            SCOPED_TRACE(std::string(c.what) + " through " + l.name + " -> " + l.text.toStdString());
            // The synced file and the link are removed each round, so every link starts out
            // pointing at nothing.
            QFile::remove(path("Synced/Alerts.dat"));
            makeLink(path("Links/") + l.name, l.text);
            EXPECT_EQ(c.call(path("Links/"), "Alerts.dat").toStdString(), missing.toStdString());
            EXPECT_EQ(linkText(path("Links/") + l.name), l.text) << "the link stays as it was";
            EXPECT_EQ(bytesOf("Synced/Alerts.dat"), c.written.isEmpty() ? "<missing>" : c.written);
            // Only the link remains in Links: the write went through it instead of putting a file
            // in its place.
            EXPECT_EQ(entries("Links"), QStringList{l.name}) << "nothing is made beside the link";
            QFile::remove(path("Links/") + l.name);
        }
    }
    // The last call left its copy in the synced folder and nothing beside it.
    EXPECT_EQ(entries("Synced"), QStringList{"Alerts.dat"}) << "no temporary is left beside the file";
}

// Beside a file of another spelling, a link of the exact spelling to a missing file is passed over by a write as
// by a read: both take the file that is there, and the link is left as it was.
TEST_F(FilesTest, AFileOfAnotherSpellingComesBeforeALinkToAMissingOne) {
    put("ALERTS.DAT", "old\r\n");
    // A link with the exact spelling points at a file that does not exist, next to ALERTS.DAT.
    makeLink(path("Alerts.dat"), "Synced/Alerts.dat");
    EXPECT_EQ(findNoCase(base_, "Alerts.dat", false), path("ALERTS.DAT"));
    EXPECT_EQ(readLines(path("Alerts.dat")), QStringList{"old"});
    // The save goes to ALERTS.DAT, as the read did, and not through the link.
    writeLines(path("Alerts.dat"), {"new"});
    EXPECT_EQ(bytesOf("ALERTS.DAT"), "new\r\n");
    EXPECT_EQ(linkText(path("Alerts.dat")), "Synced/Alerts.dat");
    EXPECT_EQ(entries(), QStringList({"ALERTS.DAT", "Alerts.dat"}));
}

// A save's temporary holds the new bytes before the file's own permissions are set on it: until then nobody
// but its owner may read it, whatever the umask lets a new file be.
TEST_F(FilesTest, ASavesTemporaryIsItsOwnersAloneUntilItTakesTheFilesPlace) {
    put("Notes.dat", "old\r\n");
    ::chmod(QFile::encodeName(path("Notes.dat")).constData(), 0644);
    // With umask 022 a new file would be readable by everyone, so a temporary at 0600 shows that
    // its mode does not come from the umask.
    const mode_t umaskBefore = ::umask(022);
    // One save replaces an existing 0644 file and one makes a new file; both are killed partway,
    // which leaves two temporaries.
    for (const QString& name : {QStringLiteral("Notes.dat"), QStringLiteral("New.dat")})
        killPartWay([&] { writeLines(path(name), QStringList(2000, QStringLiteral("01/01/26:a private note"))); });
    ::umask(umaskBefore);
    // The umask is restored before this check, so a failed kill does not carry it into later
    // tests.
    if (HasFatalFailure()) return;

    QStringList temporaries = entries();
    temporaries.removeOne("Notes.dat");
    ASSERT_EQ(temporaries.size(), 2) << temporaries.join(", ").toStdString();
    for (const QString& temporary : temporaries)
        EXPECT_EQ(modeOf(path(temporary)), 0600) << temporary.toStdString();
    // The killed save left the existing file's mode untouched.
    EXPECT_EQ(modeOf(path("Notes.dat")), 0644);
}

// A finished save gives a replaced file its old mode and a new file the mode of any new file.
TEST_F(FilesTest, ASavedFileHasItsOwnModeOrThatOfANewFile) {
    put("Old.dat", "old");
    ::chmod(QFile::encodeName(path("Old.dat")).constData(), 0604);
    // Under umask 027 a new file gets 0666 & ~027 = 0640.
    const mode_t umaskBefore = ::umask(027);
    writeAllBytes(path("Old.dat"), "new");
    writeAllBytes(path("New.dat"), "new");
    ::umask(umaskBefore);
    // The replaced file keeps 0604, which the umask alone would not give, while the new file gets
    // 0640.
    EXPECT_EQ(modeOf(path("Old.dat")), 0604);
    EXPECT_EQ(modeOf(path("New.dat")), 0640);
}
