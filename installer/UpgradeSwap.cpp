#include "installer/UpgradeSwap.h"
#include "installer/modInstaller.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <exception>
#include <functional>
#include <vector>

using namespace platform;

namespace {

QString failureText() {
    return QStringLiteral("Unable to upgrade file. Make sure the file is not write protected.") + CrLf +
           QStringLiteral("Contact us if you continue to have problems upgrading the software.");
}

// A name in `folder` that no file or folder has, in any case, for the kept old executable while the new one
// goes in.
QString freeAsideName(const QString& folder, FileOperations& ops) {
    for (int n = 1; n <= 1000; ++n) {
        const QString name = QStringLiteral("Velmora Aster.old.%1.tmp").arg(n);
        if (!ops.entryExists(folder, name)) return name;
    }
    raise(err::FileAlreadyExists);
}

} // namespace

bool SwapInUpgrade(const QString& programFolder, const QString& chosenFolder, const QString& chosenFile,
                   FileOperations& ops) {
    const QString& P = programFolder;
    const QString& B = chosenFolder;
    if (chosenFile != UpgradeName) {
        InstallerMsg(QStringLiteral("Only the file Velmora Aster.qex can be used for the upgrade."));
        return false;
    }
    const auto exe = ops.findFile(P, ExeName);
    if (!exe || !ops.findFile(B, UpgradeName)) {
        InstallerMsg(failureText());
        return false;
    }

    // Each step done leaves the way to take it back.
    std::vector<std::function<void()>> undo;
    QString aside;
    try {
        if (!ops.samePath(B, P)) {
            ops.copyFile(B + UpgradeName, P + UpgradeName);
            undo.push_back([&ops, P] { ops.removeFile(P + UpgradeName); });
        }
        if (const auto old = ops.findFile(P, OldName)) {
            const QString name = freeAsideName(P, ops);
            ops.renameFile(*old, P + name);
            aside = name;
            undo.push_back([&ops, P, name, was = *old] { ops.renameFile(P + name, was); });
        }
        ops.renameFile(*exe, P + OldName);
        undo.push_back([&ops, P, was = *exe] { ops.renameFile(P + OldName, was); });
        const QString upgrade = ops.findFile(P, UpgradeName).value_or(P + UpgradeName);
        ops.renameFile(upgrade, P + ExeName);
        undo.push_back([&ops, P, upgrade] { ops.renameFile(P + ExeName, upgrade); });
        // A saved upgrade file has no execute bits; the program it replaces had the right ones.
        ops.copyPermissions(P + OldName, P + ExeName);
    } catch (const std::exception&) {
        // A step that cannot be taken back leaves the rest where they are: renames never go over another
        // file, so each executable stays in the folder under one of its names.
        for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
            try {
                (*step)();
            } catch (const std::exception&) {
                // The later undo steps still run; the failure message below covers this one.
            }
        }
        InstallerMsg(failureText());
        return false;
    }
    if (!aside.isEmpty()) DeleteFile(P, aside, ops);
    InstallerMsg(QStringLiteral("Upgrade successful."));
    return true;
}
