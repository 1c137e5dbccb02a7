/*
 * Paints the palette's 16 x 16 pictures and gives the captions of its slots. paintPicture splits
 * picture numbers into ranges: 0-47 group drawings, 48-73 letter tiles A-Z, 74-83 digit tiles 0-9,
 * 84-95 symbol drawings, and 96-143 the group drawings again in the second colour scheme.
 * captionOf uses the same ranges without the recoloured one. A number outside the counts, a row
 * not 16 wide, an unknown colour letter or a missing glyph throws. Nothing is painted in that
 * case.
 */
#include "IconPictures.h"

#include "IconArt.h"
#include "PixelFont.h"

#include <QColor>
#include <QPainter>
#include <cstring>
#include <stdexcept>

namespace icon_pictures {
namespace {

constexpr int FirstLetter = 48;
constexpr int FirstDigit = 74;
constexpr int FirstSymbol = 84;
constexpr int FirstRecoloured = 96;

enum class Scheme { First, Second };

// The colour of a drawing's letter. The second scheme swaps the hues in pairs, turns brown to navy and keeps
// black, white and the greys, so every drawing keeps its shape and outline and changes its colours.
QColor colourOf(char c, Scheme scheme) {
    const bool second = scheme == Scheme::Second;
    switch (c) {
    case 'K':
        return QColor(0x20, 0x20, 0x20);
    case 'W':
        return QColor(0xff, 0xff, 0xff);
    case 'L':
        return QColor(0xd4, 0xd4, 0xd4);
    case 'S':
        return QColor(0x98, 0x98, 0x98);
    case 'D':
        return QColor(0x58, 0x58, 0x58);
    case 'T':
        return QColor(0xf2, 0xc8, 0x9a);
    case 'R':
        return second ? QColor(0x20, 0x5c, 0xd8) : QColor(0xd8, 0x20, 0x20);
    case 'B':
        return second ? QColor(0xd8, 0x20, 0x20) : QColor(0x20, 0x5c, 0xd8);
    case 'G':
        return second ? QColor(0x98, 0x38, 0xc8) : QColor(0x20, 0xa0, 0x30);
    case 'M':
        return second ? QColor(0x20, 0xa0, 0x30) : QColor(0x98, 0x38, 0xc8);
    case 'Y':
        return second ? QColor(0xf0, 0x88, 0x00) : QColor(0xf8, 0xd0, 0x10);
    case 'O':
        return second ? QColor(0xf8, 0xd0, 0x10) : QColor(0xf0, 0x88, 0x00);
    case 'C':
        return second ? QColor(0xf4, 0x8c, 0xc0) : QColor(0x78, 0xc4, 0xf8);
    case 'P':
        return second ? QColor(0x78, 0xc4, 0xf8) : QColor(0xf4, 0x8c, 0xc0);
    case 'N':
        return second ? QColor(0x34, 0x44, 0x8c) : QColor(0x8c, 0x54, 0x24);
    default:
        return QColor();
    }
}

QImage clearImage() {
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage paintDrawing(const icon_art::Drawing& drawing, Scheme scheme) {
    QImage image = clearImage();
    for (int y = 0; y < Size; ++y) {
        const char* row = drawing.rows[size_t(y)];
        // The width is checked before any pixel of the row is read, so a short row cannot be read
        // past its end.
        if (std::strlen(row) != size_t(Size))
            throw std::runtime_error(std::string(drawing.caption) + ": row " + std::to_string(y) + " is not 16 wide");
        for (int x = 0; x < Size; ++x) {
            if (row[x] == '.') continue;
            const QColor colour = colourOf(row[x], scheme);
            // colourOf answers an invalid colour for any letter it does not know, and that is
            // turned into an error that names the drawing.
            if (!colour.isValid())
                throw std::runtime_error(std::string(drawing.caption) + ": unknown colour '" + row[x] + "'");
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

// A letter or digit in white, twice the font's size, on a tile with its corners cut.
QImage paintGlyphTile(char c, const QColor& tile) {
    const pixel_font::Glyph* glyph = pixel_font::glyphOf(c);
    if (!glyph) throw std::runtime_error(std::string("no glyph for '") + c + "'");
    QImage image = clearImage();
    QPainter painter(&image);
    // Antialiasing is off so that each filled cell covers whole pixels only.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(0, 0, Size, Size, tile);
    // Source mode makes the transparent fill replace the corner pixels. In the default mode,
    // painting transparent over the tile would leave them unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [x, y] : {std::pair{0, 0}, {Size - 1, 0}, {0, Size - 1}, {Size - 1, Size - 1}})
        painter.fillRect(x, y, 1, 1, Qt::transparent);
    constexpr int scale = 2;
    // The doubled glyph is centred. Any odd leftover pixel goes to the right and bottom, because
    // of integer division.
    constexpr int left = (Size - pixel_font::GlyphWidth * scale) / 2;
    constexpr int top = (Size - pixel_font::GlyphHeight * scale) / 2;
    for (int gy = 0; gy < pixel_font::GlyphHeight; ++gy)
        for (int gx = 0; gx < pixel_font::GlyphWidth; ++gx)
            if ((*glyph)[size_t(gy)][gx] == '#')
                painter.fillRect(left + gx * scale, top + gy * scale, scale, scale, Qt::white);
    return image;
}

char glyphCharOf(int n) {
    // Only meaningful for 48-83. For example, 50 gives 'C' and 76 gives '2'.
    return n < FirstDigit ? char('A' + n - FirstLetter) : char('0' + n - FirstDigit);
}

} // namespace

QImage paintPicture(int n) {
    if (n < 0 || n >= PictureCount) throw std::out_of_range("no picture " + std::to_string(n));
    // The ranges are tested from the highest down, so each test needs only its lower bound.
    if (n >= FirstRecoloured) return paintDrawing(icon_art::GroupDrawings[size_t(n - FirstRecoloured)], Scheme::Second);
    if (n >= FirstSymbol) return paintDrawing(icon_art::SymbolDrawings[size_t(n - FirstSymbol)], Scheme::First);
    if (n >= FirstDigit) return paintGlyphTile(glyphCharOf(n), QColor(0x20, 0x80, 0x40));
    if (n >= FirstLetter) return paintGlyphTile(glyphCharOf(n), QColor(0x40, 0x48, 0x58));
    return paintDrawing(icon_art::GroupDrawings[size_t(n)], Scheme::First);
}

QString captionOf(int slot) {
    if (slot < 0 || slot >= SlotCount) throw std::out_of_range("no slot " + std::to_string(slot));
    // Slots from 84 take symbol captions, slots 48-83 their single character, and lower slots the
    // group drawing's caption.
    if (slot >= FirstSymbol) return QString::fromLatin1(icon_art::SymbolDrawings[size_t(slot - FirstSymbol)].caption);
    if (slot >= FirstLetter) return QString(QChar::fromLatin1(glyphCharOf(slot)));
    return QString::fromLatin1(icon_art::GroupDrawings[size_t(slot)].caption);
}

} // namespace icon_pictures
