/*
 * Matches markColor against a fixed list of colours: the dark ones give white text, 0x004080 alone
 * gives 0xFFFFCC, and the light ones give black.
 */
#include "markings/SetMarkerTextColor.h"
#include "markings/MarkingsState.h"

void SetMarkerTextColor(uint32_t markColor) {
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
    case 0xFF0000: TextColor = 0xFFFFFF; break;
    case 0x004080: TextColor = 0xFFFFCC; break;
    case 0x0080FF:
    case 0x00FF00:
    case 0x00FFFF:
    case 0xC0C0C0:
    case 0xFF00FF:
    case 0xFFFF00: TextColor = 0x000000; break;
    default: break;
    }
}
