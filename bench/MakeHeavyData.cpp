// make_heavy_data <folder> [years]: fills a program folder with the heavy data, the years ending with the
// current year, for measuring the program from outside.

#include "bench/HeavyData.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = true;
    const int years = args.size() > 2 ? args[2].toInt(&ok) : heavy::DefaultYears;
    if (args.size() < 2 || args.size() > 3 || !ok || years < 1) {
        std::fprintf(stderr, "usage: make_heavy_data <program folder> [years]\n");
        return 2;
    }
    if (!QDir(args[1]).exists()) {
        std::fprintf(stderr, "make_heavy_data: no folder %s\n", qPrintable(args[1]));
        return 1;
    }
    try {
        heavy::writeHeavyData(QDir(args[1]).absolutePath(), platform::today(), years);
    } catch (const platform::RuntimeError& e) {
        std::fprintf(stderr, "make_heavy_data: %s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
