/*
 * Builds the folder and file names for a year's per-month icon files.
 */
#include "formats/MonthIconFiles.h"

#include "platform/core/Dates.h"

QString MonthIconsFolderName(int year) {
    return QString::number(year) + QLatin1Char('/');
}

QString MonthIconsFileName(int month) {
    return platform::monthName(month, true) + QStringLiteral("_Icons.dat");
}
