#pragma once

#include <cstdint>

// Sets TextColor to the colour a day number needs on a box of markColor: white on dark colours, black
// on light ones. A colour outside the palette leaves TextColor as it was.
void SetMarkerTextColor(uint32_t markColor);
