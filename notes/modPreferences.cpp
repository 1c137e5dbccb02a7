#include "notes/modPreferences.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "formats/PreferenceLine.h"
#include "notes/NotesState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"

using platform::RuntimeError;
namespace err = platform::err;

namespace {

QString lineValue(PreferenceLine line) {
    // A file of fewer lines fails at the first line it lacks.
    const qsizetype index = PreferenceIndex(line);
    if (index >= PrefLines.size()) platform::raise(err::SubscriptOutOfRange);
    return ParsePreferenceLine(line, PrefLines[index]);
}

bool isPrinterError(const RuntimeError& e) {
    return e.number() == err::PrinterError;
}

void showPrinterError() {
    platform::MsgBox(QStringLiteral("Printer error."));
}

// The preferred printer by its exact device name, else the system's default. A printer that cannot be
// asked or set is told once and the reading goes on without it.
void choosePreferredPrinter(const QString& wanted) {
    QStringList names;
    try {
        names = platform::printerBackend().deviceNames();
    } catch (const RuntimeError& e) {
        if (!isPrinterError(e)) throw;
        showPrinterError();
        return;
    }
    try {
        for (const QString& name : names) {
            if (name == wanted) {
                platform::choosePrinter(name);
                return;
            }
        }
        platform::chooseDefaultPrinter();
    } catch (const RuntimeError& e) {
        if (!isPrinterError(e)) throw;
        showPrinterError();
    }
}

} // namespace

void GetUserPreferences() {
    try {
        PrefLines.clear();
        const auto path = platform::findNoCase(AppPath, PreferencesFileName, false);
        if (!path) platform::raise(err::FileNotFound);
        PrefLines = platform::readLines(*path);

        // Each field from its line, in the file's order: the first line that fails ends the reading, and the
        // fields before it keep what was read.
        ForEachPreferenceField(UserPrefs,
                               [](PreferenceLine line, auto& field) { ParsePreferenceValue(lineValue(line), field); });

        // The name comes from a data file, so it must stay a plain name inside the program folder.
        if (!UserPrefs.DefaultFUTFile.isEmpty() && !IllegalFileName(UserPrefs.DefaultFUTFile))
            FUTFileName = UserPrefs.DefaultFUTFile;

        if (!UserPrefs.DefaultPrinter.isEmpty()) choosePreferredPrinter(UserPrefs.DefaultPrinter);

        if (!UserPrefs.SharedDirectory.isEmpty()) {
            const QString& line = PrefLines[PreferenceIndex(PreferenceLine::SharedDirectory)];
            SharedDriveLetter = line.mid(line.indexOf(QChar(':')) + 1);
        }

        AutoStartPos = UserPrefs.AutoStartPosition;
        AutoCompleteOn = UserPrefs.AutoCompleteWord;

        // A key that is missing leaves the window's own value.
        ParseWindowPosition(UserPrefs.FUTPosition, FUTLeft, FUTTop, FUTWidth, FUTHeight);

        if (!FolderExists(AppPath, QStringLiteral("Backup"))) platform::makeFolder(AppPath + QStringLiteral("Backup"));
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("GetUserPreferences"), e.number(), e.description());
    }
}

void SaveUserPreferences() {
    try {
        // An existing file keeps its name on disk, whatever its case.
        const auto existing = platform::findNoCase(AppPath, PreferencesFileName, false);
        const QString path = existing ? *existing : AppPath + PreferencesFileName;
        if (existing) platform::setNormalAttributes(path);
        // Replaced whole in one step, so a failed write leaves the old preferences as they were.
        platform::writeLines(path, PrefLines);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveUserPreferences"), e.number(), e.description());
    }
}
