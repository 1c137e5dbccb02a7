/*
 * Prints the to-do editor through its File menu and reads the recorded drawing calls back. The
 * tests check where the heading, row numbers, texts, boxes and crosses land on the page, which
 * font they use, and that one job ends. print clears the recording first, so each returned list
 * covers exactly one printout, and printedAt and crossedRows search it by position. The last two
 * tests swap the printer backend, first to one with no printer and then to a PDF writer, and reset
 * the printer before printing.
 */
#include "ToDoFixture.h"
#include "support/PdfPrinterBackend.h"

#include "notes/ToDoPrinting.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/RecordingPrinterBackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <list>
#include <tuple>

using Call = platform::RecordingSurface::Call;
using platform::RecordingPrinter;

namespace {

using Corners = std::tuple<double, double, double, double>;

// A call's two corner points, in the order x, y, x2, y2.
Corners cornersOf(const Call& c) {
    return {c.x, c.y, c.x2, c.y2};
}

} // namespace

class ToDoPrintingTest : public ToDoFixture {
protected:
    RecordingPrinter& printer() { return dynamic_cast<RecordingPrinter&>(platform::Printer()); }

    const std::vector<Call>& print(FrmToDo& e) {
        printer().surface().clearCalls();
        EXPECT_TRUE(e.mnuFilePrint->click());
        return printer().calls();
    }
    // The crossed boxes, by row, from the diagonals printed.
    std::vector<bool> crossedRows() {
        std::vector<bool> out(10, false);
        for (const Call& l : printer().calls("line")) {
            // The row follows from the upper end of a diagonal: a y of 1635 gives (1635 - 1290) /
            // 345 = 1.
            const int k = int((std::min(l.y, l.y2) - 1290) / 345);
            // Each diagonal must join opposite corners of that row's box, drawn in either
            // direction.
            EXPECT_EQ(cornersOf(l) == Corners(840, 1290 + 345 * k, 1095, 1545 + 345 * k) ||
                          cornersOf(l) == Corners(1095, 1290 + 345 * k, 840, 1545 + 345 * k),
                      true)
                << l.toString().toStdString();
            // A line outside the ten rows fails the check above and marks nothing.
            if (k >= 0 && k < 10) out[size_t(k)] = true;
        }
        EXPECT_EQ(printer().calls("line").size() % 2, 0u) << "each cross is both diagonals";
        return out;
    }
    // The printed text at a point; what it points at lives as long as the test.
    const Call* printedAt(double x, double y) {
        // A std::list element never moves when more are added, so every copy kept here stays at
        // the same address.
        const std::vector<Call>& printed = printedCalls_.emplace_back(printer().calls("print"));
        for (const Call& c : printed)
            if (c.x == x && c.y == y) return &c;
        return nullptr;
    }
    std::list<std::vector<Call>> printedCalls_;
};

TEST_F(ToDoPrintingTest, TheRowsPrintWhereTheyStandInTheWindowUnderADatedHeading) {
    writeToDo(row(false, "Call Ann") + row(true, "Buy milk") + row(true, ""));
    FrmToDo& e = openEditor();

    const std::vector<Call>& calls = print(e);

    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, "scale");
    // The first call sets the page scale, 12240 by 15840 twips.
    EXPECT_EQ(cornersOf(calls.front()), Corners(0, 0, 12240, 15840));
    const Call* heading = printedAt(720, 720);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, "Mar 15, 2010 To Do List");
    const QStringList texts = rows({"Call Ann", "Buy milk"});
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // Row k's number prints at x 1200 and its text at x 1440, both 30 twips below the top of
        // its box; for row 2 that is y 2010.
        const Call* number = printedAt(1200, 1320 + 345 * k);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text, QString::number(k + 1));
        const Call* text = printedAt(1440, 1320 + 345 * k);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, texts[k]) << "an empty row prints an empty text";
    }
    std::vector<Corners> boxes;
    for (const Call& b : printer().calls("box")) {
        boxes.push_back(cornersOf(b));
        EXPECT_FALSE(b.filled);
        EXPECT_EQ(b.color, platform::colors::Black);
    }
    std::vector<Corners> expected;
    for (int k = 0; k < 10; ++k)
        expected.emplace_back(840, 1290 + 345 * k, 1095, 1545 + 345 * k);
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(crossedRows(), ticks({false, true, true})) << "a done row without text is crossed too";
    for (const Call& c : printer().calls("print")) {
        EXPECT_EQ(std::tuple(c.fontName, c.fontSize, c.color),
                  std::tuple(QString("Arial"), 10.0, platform::colors::Black))
            << c.text.toStdString();
        EXPECT_EQ(c.page, 1);
    }
    EXPECT_EQ(printer().printed().size(), 21) << "heading, ten numbers, ten texts; no explanation, no buttons";
    EXPECT_EQ(calls.back().op, "endDoc");
    EXPECT_EQ(printer().jobsEnded(), 1);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(ToDoPrintingTest, UnsavedEditsAndMovedTicksPrintAsShown) {
    writeToDo(row(false, "") + row(true, "Buy milk") + row(false, "Post"));
    FrmToDo& e = openEditor();
    // Moving up drops the empty first row, so Buy milk and its tick become row 0, and Post becomes
    // row 1 before it is edited.
    ASSERT_TRUE(e.mnuOptMoveUp->click());
    e.txt[1].setText("Post office");

    print(e);

    EXPECT_EQ(printedAt(1440, 1320)->text, "Buy milk");
    EXPECT_EQ(printedAt(1440, 1320 + 345)->text, "Post office");
    EXPECT_EQ(crossedRows(), ticks({true})) << "the cross moved up with its row";
    EXPECT_EQ(toDoBytes(), row(false, "") + row(true, "Buy milk") + row(false, "Post")) << "the file is not read";
}

TEST_F(ToDoPrintingTest, WithoutAPrinterNothingIsPrintedAndNothingIsSaid) {
    FrmToDo& e = openEditor();
    // A backend with no printers: printing must give up quietly and leave the editor open.
    platform::setPrinterBackend(std::make_shared<platform::RecordingPrinterBackend>(QStringList{}, QString()));
    // Reset after the backend swap, so the printer is built from the new backend.
    platform::resetPrinter();

    ASSERT_TRUE(e.mnuFilePrint->click());

    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_TRUE(frmToDoLoaded());
}

TEST_F(ToDoPrintingTest, ARealPrintoutIsAOnePagePdf) {
    // The PDF goes to a temporary folder, which is removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("todo.pdf");
    platform::setPrinterBackend(std::make_shared<PdfPrinterBackend>(pdf));
    platform::resetPrinter();
    writeToDo(row(true, "Call Ann") + row(false, "Buy milk"));
    FrmToDo& e = openEditor();

    ASSERT_TRUE(e.mnuFilePrint->click());

    EXPECT_TRUE(dialogs().asked().empty());
    // The whole list fits on one page.
    EXPECT_EQ(pdfPageCount(pdf), 1);
}
