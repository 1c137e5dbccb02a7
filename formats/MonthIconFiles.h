#pragma once

#include <QString>

// The icons placed on a month: "<yyyy>/<Mmm>_Icons.dat" in the program folder; the template that a month
// without its own file shows: "Template.dat".
inline const QString TemplateFileName = QStringLiteral("Template.dat");
// The folder of a year's month files, "yyyy/".
QString MonthIconsFolderName(int year);
// A month's (1-12) file within its year's folder.
QString MonthIconsFileName(int month);
