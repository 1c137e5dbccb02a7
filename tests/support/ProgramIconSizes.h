#pragma once

#include <QList>
#include <QSize>

// The sizes the program's icon is drawn in: each size a desktop asks a window or a launcher for.
inline QList<QSize> programIconSizes() {
    QList<QSize> sizes;
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        sizes << QSize(side, side);
    return sizes;
}
