#include "formats/OwnFileNames.h"

#include "formats/AlertLine.h"
#include "formats/BirthdayLine.h"
#include "formats/HolidayLine.h"
#include "formats/IconCaptionLine.h"
#include "formats/MarkLine.h"
#include "formats/MarkerLine.h"
#include "formats/MonthIconFiles.h"
#include "formats/NoteLine.h"
#include "formats/PreferenceLine.h"
#include "formats/TermListFile.h"
#include "formats/ToDoLine.h"

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The year that the name starts with ("2026Marks.dat"), or 0; a name of the year's file is then built from
// it and compared, so a year spelt otherwise ("02026") is no year's file.
int leadingYear(const QString& name) {
    qsizetype digits = 0;
    while (digits < name.size() && digits < 4 && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    return name.left(digits).toInt();
}

} // namespace

bool IsProgramFolderFile(const QString& name) {
    for (const QString& file : {AlertsFileName, BirthdaysFileName, IconTagsFileName, MarkerColorsFileName,
                                TemplateFileName, PreferencesFileName, ToDoFileName})
        if (sameName(name, file)) return true;
    if (const int year = leadingYear(name);
        year > 0 && (sameName(name, MarksFileName(year)) || sameName(name, MarksBackupFileName(year))))
        return true;
    // A list of terms may have any name a person gives it.
    return name.size() > TermListExtension.size() && name.endsWith(TermListExtension, Qt::CaseInsensitive);
}

bool IsHolidaysFolderFile(const QString& name) {
    const int year = leadingYear(name);
    return year > 0 && sameName(name, HolidayFileName(QString::number(year)));
}

bool IsYearFolderFile(const QString& name) {
    if (sameName(name, NotesFileLeafName)) return true;
    for (int month = 1; month <= 12; ++month)
        if (sameName(name, MonthIconsFileName(month))) return true;
    return false;
}
