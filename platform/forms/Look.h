#pragma once

namespace platform {

// One look on every machine: the Fusion style and an installed font that stands in for the old system
// font. Call once the application object exists.
void applyProgramLook();

} // namespace platform
