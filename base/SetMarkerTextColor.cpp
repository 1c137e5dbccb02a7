/*
 * Maps seventeen known mark colours to a day-number colour. SetMarkerTextColor stores that colour
 * in the shared TextColor only when there is one.
 */
#include "base/SetMarkerTextColor.h"

#include "base/MarkerPalette.h"

std::optional<uint32_t> MarkerContrastColor(uint32_t markColor) {
    switch (markColor) {
    case 0x000000:
    case 0x000080:
    case 0x0000FF:
    case 0x008000:
    case 0x008080:
    case 0x800000:
    case 0x800080:
    case 0x808000:
    case 0x808080:
    case 0xFF0000:
        return 0xFFFFFF;
    case 0x004080:
        // This is the only colour that gets neither 0xFFFFFF nor 0x000000.
        return 0xFFFFCC;
    case 0x0080FF:
    case 0x00FF00:
    case 0x00FFFF:
    case 0xC0C0C0:
    case 0xFF00FF:
    case 0xFFFF00:
        return 0x000000;
    default:
        return std::nullopt;
    }
}

void SetMarkerTextColor(uint32_t markColor) {
    if (const auto c = MarkerContrastColor(markColor)) TextColor = *c;
}
