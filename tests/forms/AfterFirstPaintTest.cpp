/*
 * Checks two start-up helpers. afterFirstPaint must hold its work until a shown window has
 * painted, then run it exactly once, however many windows are shown or reshown later.
 * loadPrintSupportInBackground must load every print support plugin found in Qt's library paths
 * without opening a printer through the installed backend. It must also give back an already
 * finished future when it is called a second time.
 */
#include "platform/forms/AfterFirstPaint.h"
#include "platform/forms/PrintSupportPreload.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// A window that counts its paints and notes how many it had when the work ran.
class PaintCounter : public QWidget {
public:
    // Read by the work when it runs, to prove a paint had already happened.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

// Registered before any window exists, so the work has to wait for the first show rather than run
// at once.
TEST(AfterFirstPaintTest, TheWorkRunsOnceAfterTheFirstWindowShownHasPainted) {
    int runs = 0;
    int paintsWhenRun = -1;
    PaintCounter first;
    first.resize(200, 100);
    afterFirstPaint([&] {
        ++runs;
        paintsWhenRun = first.paints;
    });
    // Spinning the event loop with nothing shown must not be enough to trigger the work.
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing was shown yet";

    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, windowSystemCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, windowSystemCap)) << "the work never ran";
    EXPECT_GE(paintsWhenRun, 1) << "the work ran before the window had painted";

    PaintCounter second;
    second.resize(200, 100);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, windowSystemCap));
    // A second window and a reshow of the first give the work more chances to run; the count must
    // still stay at one.
    const int paintsBefore = first.paints;
    first.hide();
    first.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.paints > paintsBefore; }, windowSystemCap))
        << "shown again, the window never painted";
    // Work posted as those windows were exposed runs before work posted after it.
    bool after = false;
    // A zero-delay timer queued now runs after any work queued while those windows were exposed,
    // so once it fires a second run would already have happened.
    QTimer::singleShot(0, [&] { after = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, windowSystemCap));
    EXPECT_EQ(runs, 1);
}

// Plugins are listed from each "printsupport" folder under the library paths. Each must be loaded
// once the future is ready.
TEST(PrintSupportPreloadTest, BringsEveryPrintPluginInOnceWithoutOpeningAPrinter) {
    std::vector<QByteArray> plugins;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir dir(folder + QStringLiteral("/printsupport"));
        for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
            plugins.push_back(QFile::encodeName(dir.absoluteFilePath(name)));
    }
    // With no plugin to load, the check below would pass without testing anything, so the test is
    // skipped.
    if (plugins.empty()) GTEST_SKIP() << "this Qt has no print support plugin to load";

    auto printers = std::make_shared<RecordingPrinterBackend>();
    setPrinterBackend(printers);
    // The recording backend shows whether loading opened a printer. It is removed at the end so
    // later tests do not use it.
    const std::shared_future<void> loading = loadPrintSupportInBackground();
    ASSERT_EQ(loading.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_NO_THROW(loading.get());
    for (const QByteArray& plugin : plugins) {
        // RTLD_NOLOAD only finds a library that is already loaded and never loads it, so a
        // non-null handle proves the preload brought it in. dlclose then drops the extra reference
        // this call took.
        void* loaded = dlopen(plugin.constData(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(loaded, nullptr) << plugin.constData() << " is not loaded";
        if (loaded) dlclose(loaded);
    }
    // A second call starts nothing new.
    const std::shared_future<void> again = loadPrintSupportInBackground();
    // A zero wait that reports ready shows the second call gave back finished work rather than
    // starting a new load.
    EXPECT_EQ(again.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(printers->openedNames().isEmpty()) << "a printer was opened";
    setPrinterBackend(nullptr);
}

} // namespace
