#pragma once

#include <cstdint>
#include <optional>

// Sets TextColor to the colour a day number needs on a box of markColor: white on dark colours, black
// on light ones. A colour outside the palette leaves TextColor as it was.
void SetMarkerTextColor(uint32_t markColor);

// The same choice as a value: the number colour on a box of markColor, or nothing outside the palette.
std::optional<uint32_t> MarkerContrastColor(uint32_t markColor);
