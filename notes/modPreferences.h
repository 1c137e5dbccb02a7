#pragma once

// The user's preferences in UserPreferences.txt: read into PrefLines and UserPrefs (base/UserPreferences.h) and
// applied at once, and written back whole from PrefLines.

// Reads the file and applies it: the printer, the current list of frequent terms, the auto-completion
// switches, the frequent-terms window's position and the Backup folder. The first failure ends the reading
// with one report; what was done before it stays.
void GetUserPreferences();
// Rewrites the file from PrefLines, line for line.
void SaveUserPreferences();
