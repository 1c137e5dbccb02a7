#include "platform/forms/DesktopEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

QString& desktopOverride() {
    static QString folder;
    return folder;
}

QString& applicationsOverride() {
    static QString folder;
    return folder;
}

// The escapes every string value of a desktop entry knows.
QString escapeValue(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One quoted argument of an Exec line. "%" would start a field code, so it is doubled.
QString quoteArgument(const QString& s) {
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
        if (c == u'%') out += u'%';
        out += c;
    }
    out += u'"';
    return out;
}

} // namespace

QString desktopExecValue(const QString& targetPath, const QString& arguments) {
    QString exec = quoteArgument(targetPath);
    if (!arguments.isEmpty()) {
        QString args = arguments;
        args.replace(u'%', QStringLiteral("%%"));
        exec += u' ' + args;
    }
    // The value escapes are undone before the quoting is read, so the quoting's backslashes are doubled.
    return escapeValue(exec);
}

bool createDesktopEntry(const QString& folder, const QString& caption, const QString& targetPath,
                        const QString& arguments, const QString& iconPath, const QString& windowClass, QString* error) {
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };

    if (caption.isEmpty() || caption.contains(u'/'))
        return fail(QStringLiteral("\"%1\" cannot name a shortcut file.").arg(caption));
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("Could not create the folder %1.").arg(folder));

    const QString targetFolder = QFileInfo(targetPath).absolutePath();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + escapeValue(caption) + u'\n';
    text += QStringLiteral("Exec=") + desktopExecValue(targetPath, arguments) + u'\n';
    text += QStringLiteral("Path=") + escapeValue(targetFolder) + u'\n';
    if (!iconPath.isEmpty()) text += QStringLiteral("Icon=") + escapeValue(iconPath) + u'\n';
    if (!windowClass.isEmpty()) text += QStringLiteral("StartupWMClass=") + escapeValue(windowClass) + u'\n';
    text += QStringLiteral("Terminal=false\n");

    const QString path = QDir(folder).filePath(caption + QStringLiteral(".desktop"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
    file.write(text.toUtf8());
    if (!file.commit()) return fail(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));

    // Desktops start only entries that are marked executable.
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (!QFile::setPermissions(path, perms)) return fail(QStringLiteral("Could not mark %1 as executable.").arg(path));
    if (error) error->clear();
    return true;
}

// The executable's file name, which Qt takes for the class by itself from the name the program was started
// by: set as the application name, it holds when the program is started through a link of another name too.
QString windowClassOf(const ProgramNames& names) {
    return names.executable;
}

// The instance half of WM_CLASS stays the name the program was started by; the class half is the one the
// entry names. Started by its own file, the application name was the executable's already, so the titles
// that fall back to it read as before.
void applyProgramNames(const ProgramNames& names) {
    QCoreApplication::setApplicationName(windowClassOf(names));
    QGuiApplication::setDesktopFileName(names.shortcutCaption);
}

QString desktopFolder() {
    const QString& folder = desktopOverride();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : folder;
}

QString applicationsFolder() {
    const QString& folder = applicationsOverride();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) : folder;
}

void setShortcutFolders(const QString& desktop, const QString& applications) {
    desktopOverride() = desktop;
    applicationsOverride() = applications;
}

} // namespace platform
