#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The marker table's categories as read (markings/MarkerTable.h reads and writes the file), below every
// subsystem: the marks, the holidays and the birthdays are painted in their categories' colours.
struct MarkerPaletteData {
    // 14 categories, colours with red in the lowest byte.
    std::array<QString, 14> MarkerNames{};
    std::array<uint32_t, 14> MarkerColors{};
    std::array<uint32_t, 14> MarkerTextColors{};
    std::array<bool, 14> MarkerHidden{};
    // The colour of a day number printed on a coloured box (SetMarkerTextColor).
    uint32_t TextColor = 0;
    // Today's box is drawn (its category is shown).
    bool ShowTodayMark = false;
};

inline MarkerPaletteData markerPalette;

inline auto& MarkerNames = markerPalette.MarkerNames;
inline auto& MarkerColors = markerPalette.MarkerColors;
inline auto& MarkerTextColors = markerPalette.MarkerTextColors;
inline auto& MarkerHidden = markerPalette.MarkerHidden;
inline auto& TextColor = markerPalette.TextColor;
inline auto& ShowTodayMark = markerPalette.ShowTodayMark;

inline void ResetMarkerPalette() {
    markerPalette = MarkerPaletteData{};
}
