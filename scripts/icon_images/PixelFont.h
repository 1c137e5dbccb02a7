#pragma once

#include <array>
#include <cstddef>

// The letters and digits of the palette's "Other" pictures, drawn from a fixed 5 x 7 grid of our own so that
// the pictures come out the same on every machine, whatever fonts it has.
namespace pixel_font {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

using Glyph = std::array<const char*, GlyphHeight>;

// The glyph of an upper-case letter or a digit; '#' marks an inked cell. Any other character has none.
const Glyph* glyphOf(char c);

} // namespace pixel_font
