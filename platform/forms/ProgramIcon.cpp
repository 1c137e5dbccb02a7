#include "platform/forms/ProgramIcon.h"

#include "platform/core/ProgramInfo.h"

#include <QApplication>
#include <QIcon>

namespace platform {

namespace {
// Named after the program, as the executables are.
QString iconFile(const char* suffix) {
    return programFolder() + u'/' + programTitle() + QLatin1String(suffix);
}
} // namespace

QString programIconFile() {
    return iconFile(".ico");
}
QString desktopIconFile() {
    return iconFile(".png");
}

// One small file, read once at the start. A folder without it (or with a file that is no icon) keeps Qt's
// icon, which is no reason to stop: an icon of no sizes would leave the windows none at all.
void applyProgramIcon() {
    const QIcon icon(programIconFile());
    if (!icon.availableSizes().isEmpty()) QApplication::setWindowIcon(icon);
}

} // namespace platform
