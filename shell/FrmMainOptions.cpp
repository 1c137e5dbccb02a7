/*
 * Handles three menu commands of the main window: choosing the network share drive, creating
 * program shortcuts and showing the version. The drive command trims the typed answer, keeps its
 * first character, accepts it only as a letter A to Z in either case, stores it lower case in
 * SharedDriveLetter, writes it into its preference line when that line exists and then saves the
 * preferences. The shortcut command makes four entries in a fixed order and stops at the first
 * failure.
 */
#include "shell/FrmMain.h"

#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "formats/PreferenceLine.h"
#include "notes/modPreferences.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/DesktopEntry.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ProgramIcon.h"

#include <QRegularExpression>

using namespace platform;

void FrmMain::mnuOptNetworkShare_Click() {
    QString answer = InputBox(QStringLiteral("Enter the Network Share Drive letter below. Example d, e, f, etc."),
                              QStringLiteral("Setting Network Share Drive"), QString());
    answer = trim(answer);
    if (answer.isEmpty()) return;
    // Only the first character counts: "e:" or "e drive" both give "e".
    const QString letter = answer.left(1);
    static const QRegularExpression az(QStringLiteral("^[A-Z]$"));
    // Upper-casing before the match lets "e" and "E" both pass, while digits and punctuation fail.
    if (!az.match(letter.toUpper()).hasMatch()) {
        MsgBox(QStringLiteral("Could not determine drive letter."));
        return;
    }
    SharedDriveLetter = letter.toLower();
    // Without the line read from the file the letter holds for this run only.
    const qsizetype line = PreferenceIndex(PreferenceLine::SharedDirectory);
    if (line < PrefLines.size())
        PrefLines[line] = FormatPreferenceLine(PreferenceLine::SharedDirectory, SharedDriveLetter);
    SaveUserPreferences();
}

void FrmMain::mnuOptCreateShortcut_Click() {
    const ProgramNames programs[] = {mainProgramNames(), upgradeManagerNames()};
    const QString wheres[] = {desktopFolder(), applicationsFolder()};
    // Desktop first, then the applications folder, each for the main program and then the upgrade
    // manager; entries made before a failure are left in place.
    for (const QString& where : wheres)
        for (const ProgramNames& program : programs) {
            QString error;
            // Each shortcut is checked; the first that cannot be made ends the command with the reason.
            if (!createDesktopEntry(where, program.shortcutCaption, programFolder() + u'/' + program.executable,
                                    QString(), desktopIconFile(), windowClassOf(program), &error)) {
                MsgBox(QStringLiteral("Unable to Create Shortcut : ") + error + QStringLiteral(" : ") +
                       QString::number(75));
                return;
            }
        }
    MsgBox(QStringLiteral("A Shortcut has been successfully added to Programs."));
}

void FrmMain::mnuHelpSoftwareVersion_Click() {
    // Versions 2, 4 and 17 read "Vers. 2.4.17", with the comments on a second line.
    MsgBox(QStringLiteral("Velmora Aster Vers. ") + QString::number(versionMajor()) + "." +
           QString::number(versionMinor()) + "." + QString::number(versionRevision()) + CrLf + versionComments());
}
