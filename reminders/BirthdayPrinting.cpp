#include "reminders/FrmBDay.h"

#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"

#include <functional>

using namespace platform;

namespace {

constexpr int LinesPerPage = 42;

// Each printer step goes through resumeNext on its own: one that fails is passed over and the next is tried,
// so the list prints what the printer takes, and no printer error is reported.

void printLine(PrinterDevice& p, double y, const QString& text) {
    resumeNext([&] { p.setCurrentX(720); });
    resumeNext([&] { p.setCurrentY(y); });
    resumeNext([&] { p.print(text); });
}

// The text a person reads of a row: what stands before its first tab.
QString shownText(const QString& row) {
    const int tab = int(row.indexOf(QLatin1Char('\t')));
    return tab < 0 ? row : row.left(tab);
}

// The list commands say so when there is no printer.
bool printerFound() {
    const bool found = PrinterIsAvailable();
    if (!found) MsgBox(QStringLiteral("Printer not found."));
    return found;
}

} // namespace

void FrmBDay::mnuFilePrint_Click() {
    if (txt[0].Text().isEmpty() || !PrinterIsAvailable()) return;
    PrinterDevice* p = nullptr;
    resumeNext([&] { p = &Printer(); });
    if (!p) return;
    printLine(*p, 1440, txt[0].Text());
    printLine(*p, 1740, txt[1].Text());
    printLine(*p, 2040, lblAge->Caption());
    resumeNext([&] { p->endDoc(); });
}

void FrmBDay::printLines(const QStringList& texts) {
    const int n = int(texts.size());
    const int pages = n / LinesPerPage + (n % LinesPerPage ? 1 : 0);
    // Nothing to print starts no job.
    if (pages == 0) return;
    if (pages > 1 && MsgBox(QStringLiteral("Click OK to begin printing these ") + QString::number(pages) +
                                QStringLiteral(" pages. Click Cancel to exit."),
                            MsgButtons::OKCancel, QStringLiteral("Beginning Print Process")) == MsgResult::Cancel)
        return;
    PrinterDevice* p = nullptr;
    resumeNext([&] { p = &Printer(); });
    if (!p) return;
    // The font goes back to what it was, so a record printed later gets the page's own.
    const QString fontName = p->fontName();
    const double fontSize = p->fontSize();
    const auto listFont = [&] {
        resumeNext([&] { p->setFontName(QStringLiteral("Times New Roman")); });
        resumeNext([&] { p->setFontSize(10); });
    };
    listFont();
    for (int k = 0; k < n; ++k) {
        if (k > 0 && k % LinesPerPage == 0) {
            resumeNext([&] { p->newPage(); });
            listFont();
        }
        printLine(*p, 1440 + 300 * (k % LinesPerPage), texts[k]);
    }
    resumeNext([&] { p->endDoc(); });
    resumeNext([&] { p->setFontName(fontName); });
    resumeNext([&] { p->setFontSize(fontSize); });
}

void FrmBDay::mnuFilePrintList_Click() {
    if (!printerFound()) return;
    QStringList texts;
    for (int r = 0; r < lstData[2].ListCount(); ++r)
        texts << shownText(lstData[2].List(r));
    printLines(texts);
}

void FrmBDay::mnuFilePrintSelected_Click() {
    if (!printerFound()) return;
    QStringList texts;
    for (int r = 0; r < lstData[2].ListCount(); ++r)
        if (lstData[2].Selected(r)) texts << shownText(lstData[2].List(r));
    if (texts.isEmpty()) {
        MsgBox(QStringLiteral("Nothing from the list has been selected to print."));
        return;
    }
    printLines(texts);
}
