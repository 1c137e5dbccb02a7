#pragma once

#include "formats/PreferenceLine.h"
#include <QString>
#include <utility>
#include <vector>

// Replaces the values of preference lines. A line the file did not have changes none of them and is reported
// as the preferences' save; answers whether the lines were set.
bool SetPreferenceValues(const std::vector<std::pair<PreferenceLine, QString>>& values);
