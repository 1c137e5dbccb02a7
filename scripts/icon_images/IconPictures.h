#pragma once

#include <QImage>
#include <QString>

// The 144 pictures of the icon palette and the captions of its 96 slots.
//   0-47    Bills, Transportation, Miscellaneous
//   48-95   Other: A-Z, 0-9, the marks, the weather, the clock
//   96-143  pictures 0-47 again in the second colour scheme
namespace icon_pictures {

constexpr int PictureCount = 144;
constexpr int SlotCount = 96;
constexpr int Size = 16;

// Picture n painted on a clear 16 x 16 image. A drawing that is not a 16 x 16 grid of known colour letters
// throws std::runtime_error naming it.
QImage paintPicture(int n);

// The caption the shipped palette gives slot s, which shows picture s.
QString captionOf(int slot);

} // namespace icon_pictures
