#pragma once

#include <array>

// The palette's drawn pictures as 16 x 16 grids of colour letters (IconPictures.cpp says which letter is
// which colour in each scheme; '.' is clear).
namespace icon_art {

constexpr int Size = 16;

struct Drawing {
    const char* caption;
    std::array<const char*, Size> rows;
};

// Bills, Transportation and Miscellaneous: pictures 0-47, and again as 96-143 in the second scheme.
extern const std::array<Drawing, 48> GroupDrawings;
// The marks, the weather and the clock at the end of "Other": pictures 84-95.
extern const std::array<Drawing, 12> SymbolDrawings;

} // namespace icon_art
