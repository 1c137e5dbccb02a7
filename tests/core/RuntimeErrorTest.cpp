/*
 * Checks that each error number carries a fixed description. The description is checked as
 * errorDescription returns it and as the RuntimeError thrown by raise carries it, whose what()
 * text must contain that description. An error built with a text of its own keeps that text and
 * its number.
 */
#include "CoreTestSupport.h"

using namespace platform;

TEST(RuntimeErrorTest, NumbersCarryTheDescriptionsThatReportsQuote) {
    struct Case {
        int number;
        const char* description;
    };
    // 31999 has no err constant in this list, yet it still gets the application-defined
    // description.
    const Case cases[] = {
        {err::InvalidProcedureCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::TypeMismatch, "Type mismatch"},
        {err::BadFileName, "Bad file name or number"},
        {err::FileNotFound, "File not found"},
        {err::FileAlreadyExists, "File already exists"},
        {err::DiskFull, "Disk full"},
        {err::InputPastEnd, "Input past end of file"},
        {err::PermissionDenied, "Permission denied"},
        {err::PathFileAccess, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::PrinterError, "Printer error"},
        {31999, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(errorDescription(c.number), QString::fromLatin1(c.description));
        try {
            // raise must throw; reaching the next line means it returned, which counts as a
            // failure.
            platform::raise(c.number);
            ADD_FAILURE() << "raise returned";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), QString::fromLatin1(c.description));
            EXPECT_NE(std::string(e.what()).find(c.description), std::string::npos);
        }
    }
}

TEST(RuntimeErrorTest, AnErrorKeepsADescriptionOfItsOwn) {
    const RuntimeError e(482, QStringLiteral("No printer is installed."));
    EXPECT_EQ(e.number(), 482);
    EXPECT_EQ(e.description(), u"No printer is installed.");
    // what() is formatted as "Error ", the number, a colon and a space, then the description.
    EXPECT_STREQ(e.what(), "Error 482: No printer is installed.");
}
