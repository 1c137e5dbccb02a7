#pragma once

#include "platform/forms/Form.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

// A window of the program and how a person opens it, once the main window shows.
struct ProgramWindow {
    const char* window;
    std::function<platform::Form&()> open;
};

// Every window the program opens besides the main window, each opened as the program opens it.
const std::vector<ProgramWindow>& everyProgramWindow();
// Those of them named, in the list's order; a name the list lacks fails the test.
std::vector<ProgramWindow> programWindowsNamed(std::initializer_list<std::string_view> names);

// The editor on a day's note, as every opener opens it.
void openNote();
