#pragma once

namespace platform {
class Form;
} // namespace platform

// Where a window stands: above the others, or in the middle of the screen.

// Keeps the window above all others and shows it. Some callers pass four further numbers, which have no
// effect: the window keeps its place and size.
void MakeMeTopmost(platform::Form& form, bool topmost, double = 0, double = 0, double = 0, double = 0);
// Moves the window to the middle of the screen; a minimized window stays where it is.
void CenterForm(platform::Form& form);
