#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class ComboBox;
class Form;
} // namespace platform

// The one error reporter: shows the "Program Error" box, then appends the same text to Error.log.
void ReportError(const QString& procedureName, int32_t errorNumber, const QString& description);
// Appends the text to AppPath + "Error.log", creating it when missing.
void WriteErrorLog(const QString& logText);
// The text of one report, as the box shows it and the log keeps it.
QString ErrorReportText(const QString& procedureName, int32_t errorNumber, const QString& description);

// Existence tests that ignore case. `folderPath` ends in '/'.
bool FileExists(const QString& folderPath, const QString& fileName);
bool FolderExists(const QString& folderPath, const QString& folderName);

// Swaps the first two fields of "dd/mm/yy" (fullDate) or "dd/mm".
QString ReverseDate(const QString& dateText, bool fullDate);
// True, after one message, when the name holds a character that file names cannot hold.
bool IllegalFileName(const QString& fileName);

// Keeps the window above all others and shows it. Some callers pass four further numbers, which have no
// effect: the window keeps its place and size.
void MakeMeTopmost(platform::Form& form, bool topmost, double = 0, double = 0, double = 0, double = 0);
void CenterForm(platform::Form& form);
void CheckForPrinter();
// The probe's answer, probing on the first call that needs it; what the probe answered is kept for the run.
bool PrinterIsAvailable();
void ShowDateInCombos();
// Fills the lists of a date selector: the locale's month names, the days 1-31 and the years from 2008 to ten
// years past the present (at least to 2020). What the boxes show is left as it was.
void FillDateCombos(platform::ComboBox& month, platform::ComboBox& day, platform::ComboBox& year);
// Fills a month, day and year selector (the locale's month names, days 1-31, the years from 2008 to ten
// years ahead) and shows today in it.
void LoadDateCombos(platform::ComboBox& month, platform::ComboBox& day, platform::ComboBox& year);
void AskToSaveChanges();
// Asks the save questions; false when the person cancelled (the flag is cleared again), so the caller stops.
bool SaveQuestionsLetGoOn();
// A repaint of the month view rebuilds its icons from their files: unsaved ones are offered for saving
// first. False when the person cancelled, so the command that would repaint does nothing.
bool MayRepaintMonthIcons();
void FindCurrentDateCell();
