#include "platform/core/ProgramInfo.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

QString withoutTrailingSlash(QString folder) {
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace

QString programFolder() {
    if (!chosenFolder().isEmpty()) return chosenFolder();
    // Before the application object exists there is no executable path to ask for.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return withoutTrailingSlash(QDir::fromNativeSeparators(folder));
}

// An empty folder goes back to the executable's own.
void setProgramFolder(const QString& folder) {
    chosenFolder() = withoutTrailingSlash(QDir::fromNativeSeparators(folder));
}

QString programTitle() {
    return QStringLiteral("Velmora Aster");
}

// Kept in step with the project version of the build.
int versionMajor() {
    return 1;
}
int versionMinor() {
    return 4;
}
int versionRevision() {
    return 6;
}

QString versionComments() {
    return QStringLiteral("Desktop calendar and day planner.");
}

ProgramNames mainProgramNames() {
    return {QStringLiteral("Velmora Aster.exe"), QStringLiteral("Shortcut to Velmora Aster")};
}

ProgramNames upgradeManagerNames() {
    return {QStringLiteral("Upgrade Manager Aster.exe"), QStringLiteral("Velmora Aster Upgrade Manager")};
}

} // namespace platform
