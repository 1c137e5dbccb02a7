/*
 * Checks how month icon files are named: a year folder, a three-letter month with "_Icons.dat",
 * and the template file's name.
 */
#include "formats/MonthIconFiles.h"

#include <gtest/gtest.h>

TEST(MonthIconFiles, NamesStandAsTheFilesAreNamed) {
    EXPECT_EQ(MonthIconsFolderName(2010) + MonthIconsFileName(1), QStringLiteral("2010/Jan_Icons.dat"));
    EXPECT_EQ(MonthIconsFileName(9), QStringLiteral("Sep_Icons.dat"));
    EXPECT_EQ(MonthIconsFileName(12), QStringLiteral("Dec_Icons.dat"));
    EXPECT_EQ(TemplateFileName, QStringLiteral("Template.dat"));
}
