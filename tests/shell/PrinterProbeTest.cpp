// The printer is asked only when something needs the answer: a start that prints nothing never reaches the
// print system, and the first print command or notes sizing gets the answer the start-up probe gave.

#include "base/PrinterProbe.h"
#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/modPrint.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/Screen.h"
#include "reminders/FrmBDay.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <functional>

using namespace platform;

namespace {

// Printers that count every question put to the print system, and every probe of a printer.
class CountingBackend : public PrinterBackend {
public:
    // The installed flag fixes every answer this backend gives: one device named "Counting
    // Printer" or none, a matching default name, and the no-printer flag on each device it opens.
    explicit CountingBackend(bool installed) : installed_(installed) {}
    QStringList deviceNames() override {
        // Listing devices, naming the default and opening a device each add one to asked, so asked
        // counts every question put to the print system, opening included.
        ++asked;
        return installed_ ? QStringList{"Counting Printer"} : QStringList{};
    }
    QString defaultDeviceName() override {
        ++asked;
        return installed_ ? QStringLiteral("Counting Printer") : QString();
    }
    std::unique_ptr<PrinterDevice> open(const QString&) override {
        ++asked;
        // Each opened device shares the backend's probe counter, so its counts still add up after
        // the caller drops the returned device; last points into that device only while the caller
        // keeps it.
        auto p = std::make_unique<Probed>(probes);
        p->setNoPrinter(!installed_);
        last = p.get();
        return p;
    }

    int asked = 0;
    // Held by shared_ptr so that every device opened, however many, increments the same int that
    // the tests read.
    std::shared_ptr<int> probes = std::make_shared<int>(0);
    RecordingPrinter* last = nullptr;

private:
    class Probed : public RecordingPrinter {
    public:
        explicit Probed(std::shared_ptr<int> count) : RecordingPrinter("Counting Printer"), count_(std::move(count)) {}
        // A call to fontCount is what counts as one probe of the printer; it adds to the shared
        // counter and then answers as the recording printer does.
        int fontCount() override {
            ++*count_;
            return RecordingPrinter::fontCount();
        }

    private:
        std::shared_ptr<int> count_;
    };
    bool installed_;
};

} // namespace

class PrinterProbeTest : public ProgramFixture {
protected:
    // Each call installs a new backend whose counters start at zero, so a test's counts cover only
    // what follows the call.
    std::shared_ptr<CountingBackend> use(bool installed) {
        auto b = std::make_shared<CountingBackend>(installed);
        setPrinterBackend(b);
        resetPrinter();
        return b;
    }
    QStringList boxes() const {
        QStringList texts;
        for (const auto& a : const_cast<PrinterProbeTest*>(this)->dialogs().asked())
            texts << a.text;
        return texts;
    }
};

TEST_F(PrinterProbeTest, AStartThatPrintsNothingNeverAsksThePrintSystem) {
    // Both machines run in one test; the end of each pass destroys the forms and resets the
    // program state so the second pass starts from a fresh start-up.
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "a printer installed" : "no printer");
        auto printers = use(installed);
        showMainWindow();
        QApplication::processEvents();
        // Showing the main window and letting its events run must not list, name or open any
        // printer.
        EXPECT_EQ(printers->asked, 0);
        EXPECT_EQ(*printers->probes, 0);
        // Until something asks, no printer has answered.
        EXPECT_FALSE(PrinterAvailable);
        platform::destroyAllForms();
        ResetProgramState();
        // The reset is followed by pointing AppPath at the fixture's folder again, ready for the
        // next pass.
        AppPath = folder();
    }
}

// One use of the printer's answer; run is called twice per machine, and refusal is compared only
// when no printer is installed.
struct Need {
    const char* what;
    std::function<void(PrinterProbeTest&)> run;
    // What the person sees without a printer (empty: nothing).
    QString refusal;
};

TEST_F(PrinterProbeTest, TheFirstNeedProbesOnceAndGetsTheStartUpAnswer) {
    const std::vector<Need> needs = {
        {"the month calendar's printout", [](PrinterProbeTest&) { Print1MonthCalendar(); },
         "Printer could not be found"},
        {"the birthday list's printout",
         [](PrinterProbeTest&) {
             // A name in the first text box gives the birthday list a row to print.
             FrmBDay& f = frmBDay();
             f.txt[0].setText("Ann");
             f.mnuFilePrint_Click();
         },
         ""},
        {"the notes editor's sizing",
         [](PrinterProbeTest&) {
             SelectedDate = dateSerial(2010, 3, 17);
             SetDateVariables();
             DisplayThisNote();
             // The window system maximises the editor.
             QApplication::processEvents();
             // Called after the events have run, so the resize sees the window the window system
             // has sized; this is where the editor's text box width, checked below, is set.
             frmNotes().Form_Resize();
         },
         ""},
        {"the note's printout",
         [](PrinterProbeTest&) {
             SelectedDate = dateSerial(2010, 3, 17);
             SetDateVariables();
             frmNotes().mnuFilePrint_Click();
         },
         "Could not find Printer."},
    };
    for (const Need& need : needs) {
        for (bool installed : {true, false}) {
            SCOPED_TRACE(std::string(need.what) + (installed ? ", a printer installed" : ", no printer"));
            // What the start-up probe answered for this machine.
            use(installed);
            // The start-up probe runs first, on its own backend, to record what this machine
            // answers; the state is then reset and a new backend installed, so its probe count
            // starts from zero for the needs.
            CheckForPrinter();
            const bool startUpAnswer = PrinterAvailable;
            ASSERT_EQ(startUpAnswer, installed);

            ResetProgramState();
            AppPath = folder();
            platform::setScreenSizeOverride(1600, 1000);
            auto printers = use(installed);
            showMainWindow();
            dialogs().setAutoAcknowledge(true);
            // Only boxes shown after this point count, which leaves out any that showing the main
            // window raised.
            const auto before = dialogs().asked().size();
            need.run(*this);
            // The second run must reuse the first answer: probes stays at 1.
            need.run(*this);
            EXPECT_EQ(*printers->probes, 1) << "probed once, on the first need";
            EXPECT_EQ(bool(PrinterAvailable), startUpAnswer);
            QStringList seen;
            for (size_t i = before; i < dialogs().asked().size(); ++i)
                seen << dialogs().asked()[i].text;
            if (!installed && !need.refusal.isEmpty()) {
                // The answer is cached, but each of the two runs still refuses once, so the same
                // text appears twice.
                EXPECT_EQ(seen, QStringList({need.refusal, need.refusal}));
            }
            // Matched by substring: "the notes editor's sizing" contains "notes" and "the note's
            // printout" does not, so only the sizing need has its width checked.
            if (installed && std::string(need.what).find("notes") != std::string::npos) {
                EXPECT_DOUBLE_EQ(frmNotes().txtNotes->Width(), 11160) << "a printer caps the box";
            }
            if (!installed && std::string(need.what).find("notes") != std::string::npos) {
                EXPECT_GT(frmNotes().txtNotes->Width(), 11160) << "without one the box fills the window";
            }

            platform::destroyAllForms();
            // The 1600 by 1000 screen of this pass is given up before the next pass sets it again.
            platform::setScreenSizeOverride(0, 0);
            ResetProgramState();
            AppPath = folder();
        }
    }
}

TEST_F(PrinterProbeTest, AnAnswerAlreadyGivenIsNotAskedAgain) {
    auto printers = use(false);
    // An answer already set is returned as it stands, even though this backend has no printer, and
    // no device is probed.
    PrinterAvailable = true;
    EXPECT_TRUE(PrinterIsAvailable());
    EXPECT_EQ(*printers->probes, 0);
}
