#pragma once

#include <QImage>
#include <array>

// The program's own icon: a day page of a calendar, a coloured band with two rings at its top and a grid of
// days below, one of them marked in colour. Each size is laid out on whole pixels of its own, so that the
// small ones stay sharp instead of being a big one scaled down.
namespace program_icon {

// The sizes a desktop asks a window or a launcher for.
constexpr std::array<int, 7> Sizes = {16, 24, 32, 48, 64, 128, 256};

// The icon painted on a clear `size` x `size` image.
QImage paintIcon(int size);

} // namespace program_icon
