#pragma once

#include "platform/forms/Surface.h"

// The hover of the month pictures: which day lies under the mouse and what is painted there. The day's
// birthdays and holiday are named by their subsystems through calendar/Overlays.h.

// The marker category whose colour is painted on the picture within 0.2 units left and right of (x, y):
// the lowest-numbered category found anywhere in that band, or -1 when none is.
int ProbeCategory(const platform::Surface& picture, float x, float y);
