#pragma once

#include <QString>
#include <utility>
#include <vector>

// Replaces preference lines (by their PrefLines index). A line the file did not have changes none of them
// and is reported as the preferences' save; answers whether the lines were set.
bool SetPreferenceLines(const std::vector<std::pair<int, QString>>& lines);

// A twips value as the window position line holds it: decimals only when it has them.
QString PositionNumber(double twips);

// "True" or "False", as the preferences hold a switch.
QString PreferenceSwitch(bool on);
