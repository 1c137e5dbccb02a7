#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// Loads a picture file (a Windows icon, a bitmap, any image Qt reads) found under `folder` without regard to
// case; `relative` may name sub-folders ("Images/7.ico"). A missing file throws 53 "File not found", a file
// that holds no readable picture 481 "Invalid picture". An icon with several sizes gives its 16 x 16 image
// when it has one, else its first.
QPixmap LoadPicture(const QString& folder, const QString& relative);

} // namespace platform
