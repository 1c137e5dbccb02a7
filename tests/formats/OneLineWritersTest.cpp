#include "formats/AlertLine.h"
#include "formats/BirthdayLine.h"
#include "formats/HelpTopicsFile.h"
#include "formats/HolidayLine.h"
#include "formats/IconCaptionLine.h"
#include "formats/MarkLine.h"
#include "formats/MarkerLine.h"
#include "formats/NoteLine.h"
#include "formats/OneLineText.h"
#include "formats/PreferenceLine.h"
#include "formats/TermListFile.h"
#include "formats/ToDoLine.h"
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

using platform::CrLf;

namespace {

std::string shown(QString text) {
    text.replace(QChar('\r'), QStringLiteral("<CR>"));
    text.replace(QChar('\n'), QStringLiteral("<LF>"));
    return text.toStdString();
}

struct RuleCase {
    const char* text;
    const char* oneLine;    // as a line of a file holds it
    const char* singleLine; // as a single-line box holds it
};

TEST(OneLineRule, EachLineBreakIsOneBlankInAFileAndTheBoxDropsThoseAtItsEnds) {
    const RuleCase cases[] = {
        {"", "", ""},
        {"Ann Smith", "Ann Smith", "Ann Smith"},
        {"Ann Smith\n", "Ann Smith ", "Ann Smith"},
        {"Ann\nLee", "Ann Lee", "Ann Lee"},
        {"line one\rline two", "line one line two", "line one line two"},
        {"Ann\r\nLee", "Ann Lee", "Ann Lee"},
        {"\r\nAnn\r\n", " Ann ", "Ann"},
        {"\r", " ", ""},
        {"\r\n\n\r", "   ", ""},
        // An LF before a CR is two breaks; a CR before an LF is one.
        {"a\n\rb", "a  b", "a  b"},
        {"a\r\r\nb", "a  b", "a  b"},
        // Blanks are the person's own and stay.
        {" a \r\n b ", " a   b ", " a   b "},
    };
    for (const RuleCase& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(shown(OneLineText(text)), shown(QString::fromLatin1(c.oneLine)));
        EXPECT_EQ(shown(platform::singleLine(text)), shown(QString::fromLatin1(c.singleLine)));
    }
}

// A field as a person may have pasted it, by whatever route it reached the writer.
const QString Broken = QStringLiteral("a\rb\nc\r\nd");

struct Writer {
    const char* name;
    std::function<QString(const QString&)> write; // the field given, the text written
    int lines = 1;                                // the lines the written text is made of
};

const std::vector<Writer>& writers() {
    static const std::vector<Writer> w = {
        {"alert",
         [](const QString& t) {
             return FormatAlertLine({40252, 30, t});
         }},
        {"birthday's name",
         [](const QString& t) {
             return FormatBirthdayLine({"15/03", "7", t, "1970"});
         }},
        {"birthday's year",
         [](const QString& t) {
             return FormatBirthdayLine({"15/03", "7", "Ann", t});
         }},
        {"holiday",
         [](const QString& t) {
             return FormatHolidayLine({"15/03/10", t});
         }},
        {"icon caption",
         [](const QString& t) {
             return FormatIconCaptionLine({7, t});
         }},
        {"mark's note",
         [](const QString& t) {
             return FormatMarkLine({3, 2, 4, 255, QString(), t});
         }},
        {"marker caption",
         [](const QString& t) {
             return FormatMarkerLine({t, 255, false});
         }},
        {"hidden marker caption",
         [](const QString& t) {
             return FormatMarkerLine({t, 255, true});
         }},
        {"to-do row",
         [](const QString& t) {
             return FormatToDoLine({false, t});
         }},
        {"note's day",
         [](const QString& t) {
             return FormatNoteLine({t, "030204", "Lunch"});
         }},
        {"preference", [](const QString& t) { return FormatPreferenceLine(PreferenceLine::DefaultFUTFile, t); }},
        {"terms list's name", [](const QString& t) { return TermListFileName(t); }},
        {"term",
         [](const QString& t) {
             return FormatTermListText({"first", t, "last"});
         },
         3},
        {"help topic's title",
         [](const QString& t) {
             return FormatHelpTopicsText({{t, "One" + CrLf + "Two"}, {"Next", "Three"}});
         },
         5},
    };
    return w;
}

TEST(OneLineWriters, NoWriterSplitsALineWhereAFieldHoldsALineBreak) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const QString written = w.write(Broken);
        const QStringList lines = written.split(CrLf);
        EXPECT_EQ(lines.size(), w.lines) << shown(written);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.contains(QChar('\r'))) << shown(written);
            EXPECT_FALSE(line.contains(QChar('\n'))) << shown(written);
        }
        // The field's text is kept, each line break a blank in its place.
        EXPECT_TRUE(written.contains(QStringLiteral("a b c d"))) << shown(written);
    }
}

// A note is made of lines: its breaks stay, in the form the notes file has always held them.
TEST(OneLineWriters, ANotesBreaksStayInTheFormItsFileHoldsThem) {
    const QString text = QStringLiteral("Lunch") + CrLf + QStringLiteral("at one\rsharp\n");
    const QString line = FormatNoteLine({"03/15/10", "030204", text});
    EXPECT_EQ(line, FormatNoteLine({"03/15/10", "030204", EncodeNoteText(text)}));
    EXPECT_FALSE(line.contains(QChar('\r')) || line.contains(QChar('\n'))) << shown(line);
    EXPECT_EQ(DecodeNoteText(ParseNoteLine(line).text), text);
}

} // namespace
