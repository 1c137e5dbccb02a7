#include "formats/PreferenceLine.h"
#include "LineCodecTable.h"
#include "platform/core/Files.h"

#include <QLocale>
#include <string>
#include <utility>
#include <vector>

TEST(PreferenceLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    const QStringList lines = platform::readLines(QStringLiteral(VA_RESOURCES_DIR "/") + PreferencesFileName);
    ASSERT_EQ(lines.size(), PreferenceLineCount);
    for (int i = 0; i < PreferenceLineCount; ++i) {
        const auto line = PreferenceLine(i);
        EXPECT_EQ(FormatPreferenceLine(line, ParsePreferenceLine(line, lines[i])), lines[i]) << i;
    }
    // A line is known by its place: what stands where the key should is not looked at.
    EXPECT_EQ(ParsePreferenceLine(PreferenceLine::AutoCompleteWord, QStringLiteral("Auto Complete Xxxx:True")),
              QStringLiteral("True"));
    EXPECT_EQ(ParsePreferenceLine(PreferenceLine::Heading, QStringLiteral("Anything: at all")),
              QStringLiteral("Anything: at all"));
    EXPECT_EQ(FormatPreferenceLine(PreferenceLine::LoadFUTPosition, PreferenceSwitch(true)),
              QStringLiteral("Load FUT Position:True"));
}

// Each line's name stands for the line at its place in the shipped file, with that line's key.
TEST(PreferenceLine, EachNamedLineHasTheKeyOfItsPlaceInTheFile) {
    const QStringList lines = platform::readLines(QStringLiteral(VA_RESOURCES_DIR "/") + PreferencesFileName);
    ASSERT_EQ(lines.size(), PreferenceLineCount);
    using P = PreferenceLine;
    const struct {
        PreferenceLine line;
        const char* key;
        const char* shipped; // the line as the shipped file holds it
    } cases[] = {
        {P::Heading, "", "Velmora Aster Preferences:"},
        {P::SharedDirectory, "Shared Directory:", "Shared Directory:"},
        {P::CompanyName, "Company Name:", "Company Name:"},
        {P::CompanyAddress1, "Company Address 1:", "Company Address 1:"},
        {P::CompanyAddress2, "Company Address 2:", "Company Address 2:"},
        {P::CompanyCityStateZip, "Company City, State Zip:", "Company City, State Zip:"},
        {P::CompanyPhone, "Company Phone:", "Company Phone:"},
        {P::CompanyFax, "Company Fax:", "Company Fax:"},
        {P::CompanyWebsite, "Company Website:", "Company Website:"},
        {P::CompanyEmail, "Company Email:", "Company Email:"},
        {P::AutoCompleteWord, "Auto Complete Word:", "Auto Complete Word:True"},
        {P::AutoStartPosition, "Auto Start Position:", "Auto Start Position:3"},
        {P::ShowFUT, "Show FUT:", "Show FUT:False"},
        {P::MinimizeFUT, "Minimize FUT:", "Minimize FUT:False"},
        {P::FirstReserved, "", "Reserved:"},
        {P::DefaultPrinter, "Default Printer:", "Default Printer:"},
        {P::SecondReserved, "", "Reserved:"},
        {P::DefaultFUTFile, "Frequent Terms File:", "Frequent Terms File:"},
        {P::LoadFUTPosition, "Load FUT Position:", "Load FUT Position:False"},
        {P::FUTPosition, "FUT Position:", "FUT Position:"},
    };
    ASSERT_EQ(std::size(cases), size_t(PreferenceLineCount));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shipped);
        EXPECT_EQ(PreferenceKey(c.line).toStdString(), c.key);
        EXPECT_EQ(lines.value(PreferenceIndex(c.line)).toStdString(), c.shipped);
    }
}

TEST(PreferenceLine, ALineShorterThanItsKeyHasNoValue) {
    for (const auto& [name, line] :
         {std::pair{PreferenceLine::SharedDirectory, "Shared Dir"}, std::pair{PreferenceLine::FUTPosition, ""},
          std::pair{PreferenceLine::ShowFUT, "Show FUT"}}) {
        try {
            ParsePreferenceLine(name, QString::fromLatin1(line));
            ADD_FAILURE() << line;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), 5) << line;
        }
    }
    EXPECT_EQ(ParsePreferenceLine(PreferenceLine::ShowFUT, QStringLiteral("Show FUT:")), QString());
}

namespace {
struct Position {
    float left = -1, top = -1, width = -1, height = -1;
};
Position parsePosition(const QString& text) {
    Position p;
    ParseWindowPosition(text, p.left, p.top, p.width, p.height);
    return p;
}
QString formatPosition(const Position& p) {
    return FormatWindowPosition(p.left, p.top, p.width, p.height);
}
} // namespace

TEST(PreferenceLine, TheTermsWindowPositionReadsAndWritesAsTheLineHoldsIt) {
    ExpectLineTable<Position>(parsePosition, formatPosition,
                              {{"Left=120:Top=240:Width=360:Height=480"},
                               {"Left=11820:Top=3045:Width=2805:Height=6345"},
                               {"Left=7.5:Top=0:Width=-15:Height=6345.25"},
                               {"Left=120", 5},
                               {"Left=abc:Top=240:Width=360:Height=480", 13},
                               {"Left=120:Top=240:Width=360:Height=", 13}});
}

TEST(PreferenceLine, AKeyTheTermsWindowPositionLacksLeavesItsValue) {
    const Position kept = parsePosition(QStringLiteral("Top=240:Height=480"));
    EXPECT_EQ(kept.left, -1);
    EXPECT_EQ(kept.top, 240);
    EXPECT_EQ(kept.width, -1);
    EXPECT_EQ(kept.height, 480);
    // A failing value keeps the values read before it.
    float left = -1, top = -1, width = -1, height = -1;
    try {
        ParseWindowPosition(QStringLiteral("Left=120:Top=240:Width=360"), left, top, width, height);
        ADD_FAILURE() << "read without error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_EQ(left, 120);
    EXPECT_EQ(top, 240);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
}

namespace {

// The default locale for one scope, as the person's locale would be at a start.
class InLocale {
public:
    explicit InLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~InLocale() { QLocale::setDefault(before_); }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;

private:
    QLocale before_;
};

// A place and size at 110 dots per inch, where a pixel is 1440/110 twips: 37, 12, 300 and 452 pixels.
Position fractionalPosition() {
    const double twipsPerPixel = 1440.0 / 110.0;
    return {float(37 * twipsPerPixel), float(12 * twipsPerPixel), float(300 * twipsPerPixel),
            float(452 * twipsPerPixel)};
}

// The line as the program has always written it in English; the place it reads back as.
const char* const FractionalText = "Left=484.3636:Top=157.0909:Width=3927.273:Height=5917.091";
const Position FractionalRead{484.3636f, 157.0909f, 3927.273f, 5917.091f};

} // namespace

// The position written in one locale reads back in any other: the file holds "." whatever the locale, every
// character of it in the file's code page, and a file the program wrote on Windows in a comma locale reads too.
TEST(PreferenceLine, TheTermsWindowPositionReadsBackInEveryLocale) {
    const char* const writers[] = {"ar_EG", "de_DE", "C"};
    const char* const readers[] = {"ar_EG", "ar_SA", "fa_IR", "de_DE", "en_US", "C"};
    std::vector<std::pair<std::string, QByteArray>> files; // who wrote the line, and its bytes in the file
    for (const char* writer : writers) {
        const InLocale in(writer);
        const QString text = formatPosition(fractionalPosition());
        EXPECT_EQ(text.toStdString(), FractionalText) << "written in " << writer;
        EXPECT_EQ(platform::fromCp1252(platform::toCp1252(text)).toStdString(), text.toStdString())
            << "written in " << writer;
        files.emplace_back(writer, platform::toCp1252(text));
    }
    files.emplace_back("a comma locale on Windows", "Left=484,3636:Top=157,0909:Width=3927,273:Height=5917,091");
    for (const auto& [writer, bytes] : files) {
        for (const char* reader : readers) {
            SCOPED_TRACE("written in " + writer + ", read in " + reader);
            const InLocale in(reader);
            try {
                const Position p = parsePosition(platform::fromCp1252(bytes));
                EXPECT_EQ(p.left, FractionalRead.left);
                EXPECT_EQ(p.top, FractionalRead.top);
                EXPECT_EQ(p.width, FractionalRead.width);
                EXPECT_EQ(p.height, FractionalRead.height);
            } catch (const platform::RuntimeError& e) {
                ADD_FAILURE() << bytes.toStdString() << ": error " << e.number();
            }
        }
    }
}
