#include "platform/core/ProcessSetup.h"

#include "platform/core/Prefault.h"

#include <csignal>

namespace platform {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    // Before Qt starts. A start fills about this much of the heap before its first paint, more with years of
    // data, so hardly any of a huge page of it stands unused. Measured with bench/startup.sh empty 20 against
    // a start without it, four rounds: 0.97, 0.96, 0.96 and 0.90 of its time, for 1.2 to 1.4 MB more peak RSS.
    giveHeapHugePageRoom(std::size_t(6) << 20);
}

std::optional<QByteArray> qtPlatformToAskFor(const QProcessEnvironment& environment, const QByteArrayList& arguments) {
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) return std::nullopt;
    // Qt reads "-platform NAME" and "--platform NAME" anywhere after the program's name, and takes it over
    // the environment; a last word with no name after it chooses nothing.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform") return std::nullopt;
    return QByteArray(PreferredQtPlatforms);
}

// The program reads no environment variable of its own. QT_QPA_PLATFORM is Qt's, read by Qt as the
// application object starts; this is the one place where the program sets it, and only where the person
// left it to Qt.
void chooseQtPlatform(int argc, const char* const* argv) {
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    if (const auto platform = qtPlatformToAskFor(QProcessEnvironment::systemEnvironment(), arguments))
        qputenv("QT_QPA_PLATFORM", *platform);
}

} // namespace platform
