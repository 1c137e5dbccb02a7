#pragma once

#include "formats/PreferenceLine.h"
#include <initializer_list>

// Writes the record's fields of these lines into their lines of PrefLines, each as its line holds it. A line the
// file did not have changes none of them and is reported as the preferences' save; answers whether the lines
// were set.
bool SetPreferenceLines(std::initializer_list<PreferenceLine> lines);
