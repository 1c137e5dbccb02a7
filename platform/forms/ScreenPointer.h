#pragma once

#include "platform/forms/Control.h"

namespace platform {

// The mouse pointer over the whole screen, whatever the control under it asks for (the hourglass while
// the program is busy). Default gives every control its own pointer back.
void setScreenMousePointer(MousePointer p);
MousePointer screenMousePointer();

} // namespace platform
