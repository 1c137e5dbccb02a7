#include "platform/forms/PrintSupportPreload.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <dlfcn.h>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The plugin files where Qt's factory loader looks for print support, the same paths it opens them by, so
// that its own load later finds each one loaded already.
std::vector<QByteArray> printSupportPlugins() {
    std::vector<QByteArray> files;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir dir(folder + QStringLiteral("/printsupport"));
        for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
            files.push_back(QFile::encodeName(dir.absoluteFilePath(name)));
    }
    return files;
}

} // namespace

std::shared_future<void> loadPrintSupportInBackground() {
    static std::shared_future<void> loading = [] {
        std::packaged_task<void(std::vector<QByteArray>)> task([](std::vector<QByteArray> files) {
            // Kept loaded for the run: Qt keeps its plugins loaded too, so this costs nothing later.
            for (const QByteArray& file : files)
                dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        });
        std::shared_future<void> done = task.get_future().share();
        try {
            std::thread(std::move(task), printSupportPlugins()).detach();
        } catch (const std::system_error&) {
            // No thread to spare: the first printer question loads the libraries itself, as it always did.
            std::promise<void> none;
            none.set_value();
            return none.get_future().share();
        }
        return done;
    }();
    return loading;
}

} // namespace platform
