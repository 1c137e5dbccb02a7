#pragma once

#include "formats/HelpTopicsFile.h"
#include "platform/core/Dates.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The program's application-wide variables that every subsystem reads (the program folder, today, the printer's
// answer, the help topics), with their starting values; the preferences are in UserPreferences.h, included only
// where they are used. The program uses them by their plain names (AppPath, StartingUp, ...); ResetShellState()
// puts every one back to its start.

// Whether a printer answered the probe. Asking a printer brings up the whole print system, so it is asked only
// when a print command or the notes editor's sizing needs the answer (PrinterIsAvailable); the answer then
// holds for the run. Read before that, it is false, as before any probe.
class PrinterAnswer {
public:
    PrinterAnswer& operator=(bool answered) {
        answered_ = answered;
        known_ = true;
        return *this;
    }
    operator bool() const { return answered_; }
    bool known() const { return known_; }

private:
    bool answered_ = false;
    bool known_ = false;
};

struct ShellStateData {
    QString AppPath; // program folder, ending in '/'
    float TwipsPerPixelX = 15;
    float TwipsPerPixelY = 15;
    platform::Date TodaysDate = 0;
    bool StartingUp = false;
    bool ClosingProgram = false;
    bool CancelPressed = false;
    std::array<QString, 7> WeekdayAbbrev{};
    PrinterAnswer PrinterAvailable;
    bool NumbersOffset = false;

    // The network share's drive letter, from the preferences.
    QString SharedDriveLetter;

    // The help topics in the file's order: a topic's number is its place here.
    std::vector<HelpTopic> HelpTopics;
};

inline ShellStateData shellState;

inline auto& AppPath = shellState.AppPath;
inline auto& TwipsPerPixelX = shellState.TwipsPerPixelX;
inline auto& TwipsPerPixelY = shellState.TwipsPerPixelY;
inline auto& TodaysDate = shellState.TodaysDate;
inline auto& StartingUp = shellState.StartingUp;
inline auto& ClosingProgram = shellState.ClosingProgram;
inline auto& CancelPressed = shellState.CancelPressed;
inline auto& WeekdayAbbrev = shellState.WeekdayAbbrev;
inline auto& PrinterAvailable = shellState.PrinterAvailable;
inline auto& NumbersOffset = shellState.NumbersOffset;
inline auto& SharedDriveLetter = shellState.SharedDriveLetter;
inline auto& HelpTopics = shellState.HelpTopics;

inline void ResetShellState() {
    shellState = ShellStateData{};
}
