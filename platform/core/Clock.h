#pragma once

#include "Dates.h"

namespace platform {

// The present moment, from the system clock unless a test has fixed it.
Date now();
Date today();

void setFixedNow(Date moment); // tests
void useSystemClock();

} // namespace platform
