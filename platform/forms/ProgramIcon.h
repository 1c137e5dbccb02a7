#pragma once

#include <QString>

namespace platform {

// The program's own icon lies beside the executables: every size a desktop shows in one icon file, which
// the windows show, and the biggest size alone as a PNG, the kind of file a desktop entry names.
QString programIconFile();
QString desktopIconFile();

// Gives every window of the application, child windows included, the program's icon in place of Qt's.
// Call once the application object exists.
void applyProgramIcon();

} // namespace platform
