#include "markings/FrmColors.h"
#include "markings/FrmHolidays.h"
#include "markings/MarkingsFixture.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using platform::MsgResult;

namespace {

using HolidayEnterChainTest = MarkingsFixture;

// A person inserting a holiday by keys alone: the date, Enter, the description, Enter to the save button,
// Enter to save.
TEST_F(HolidayEnterChainTest, EnterInTheDateTheDescriptionAndOnTheSaveButtonSavesTheHoliday) {
    dialogs().answer(MsgResult::OK); // there is no list for 2010 yet
    frmMain().mnuManageHolidays->click();
    FrmHolidays& h = frmHolidays();
    h.Show();
    QApplication::setActiveWindow(h.window());
    h.cmdAddNew->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), h.txtDate->widget());

    const auto typeAtFocus = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    typeAtFocus(QStringLiteral("Mar 17, 2010"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), h.txtDesc->widget());
    typeAtFocus(QStringLiteral("St Patrick"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), h.cmdSave->widget());
    enter();
    EXPECT_EQ(holidayFile(2010), "17/03/10:St Patrick\r\n");
    EXPECT_EQ(h.lstHolidays->ListCount(), 1);
    EXPECT_TRUE(dialogs().asked().size() == 1) << "no message for a complete holiday";
}

using ColourEditorPaletteTest = MarkingsFixture;

// The sixteen colours a category can take show on the palette's buttons exactly as they will be painted.
TEST_F(ColourEditorPaletteTest, EachPaletteButtonShowsItsExactColour) {
    FrmColors& f = frmColors();
    f.Show();
    QCoreApplication::processEvents();
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        platform::CommandButton& b = f.cmdColor[k];
        const QColor wanted = platform::toQColor(PaletteColor(k));
        const QImage image = b.widget()->grab().toImage();
        ASSERT_GT(image.width(), 8);
        for (const QPoint at : {QPoint(image.width() / 2, image.height() / 2), QPoint(3, 3),
                                QPoint(image.width() - 4, image.height() - 4)})
            EXPECT_EQ(image.pixelColor(at).name(), wanted.name()) << at.x() << "," << at.y();
    }
    // Red is stored with red in the lowest byte, and blue in the highest.
    EXPECT_EQ(f.cmdColor[0].widget()->grab().toImage().pixelColor(12, 12), QColor(255, 0, 0));
    EXPECT_EQ(f.cmdColor[10].widget()->grab().toImage().pixelColor(12, 12), QColor(0, 0, 255));
}

} // namespace
