#pragma once

#include "markings/FrmIcons.h"
#include "markings/MarkingsFixture.h"
#include "platform/forms/Control.h"
#include "platform/forms/Screen.h"

#include <QMouseEvent>
#include <QTest>
#include <cmath>

// The program on 15 March 2010 with the month view open, and a person's hands on its icons: drags from the
// palette and of placed icons end where the test says, through the layer's drag script.
class MonthIconsFixture : public MarkingsFixture {
protected:
    struct Point {
        double x = 0, y = 0;
    };

    void TearDown() override {
        platform::setDragScript(nullptr);
        MarkingsFixture::TearDown();
    }

    // The month view of a month, opened from the main window as a person does.
    void showMonth(int y, int m) {
        FrmMain& f = frmMain();
        f.cmbMonth->setText(platform::formatDate(platform::dateSerial(2008, m, 1), "mmmm"));
        f.cmbDay->setText("1");
        f.cmbYear->setText(QString::number(y));
        f.mnuCalOneMonth->click();
    }
    static FrmMonth& month() { return frmMonth(); }
    static platform::PictureBox& icon(int i) { return frmMonth().picIcon[i]; }

    // The middle of the lower half of a day's cell in the month shown (the template's in template mode).
    static Point dayPoint(int day) {
        const int m = SelectedMonth - 1;
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r) {
                const QString& cell = ThisYearsDateHolders[size_t(m)][size_t(c)][size_t(r)];
                if (!cell.isEmpty() && cell[0] != QChar(0) && cell.left(2).toInt() == day &&
                    (!TemplateMode || cell.mid(3, 2) == "01"))
                    return {c + 0.5, r + 1.25};
            }
        ADD_FAILURE() << "no cell for day " << day;
        return {};
    }
    static Point cellPoint(int column, int row) { return {column + 0.5, row + 1.25}; }

    // Drags a palette picture onto the month picture at a point of its user scale.
    void dragPaletteTo(int slot, Point at) { dragWithMouse(frmIcons().imgIcon[slot].widget(), at); }
    void dragPaletteToDay(int slot, int day) { dragPaletteTo(slot, dayPoint(day)); }
    // Drags a placed icon to a point of the month picture.
    void dragIconTo(int control, Point at) { dragWithMouse(icon(control).widget(), at); }
    // Drags a placed icon and lets it go where nothing takes a drop.
    void dragIconNowhere(int control) {
        platform::setDragScript([](platform::Control&) {});
        pressMoveRelease(icon(control).widget());
        platform::setDragScript(nullptr);
    }

    // A key pressed by the person with the month picture in focus (the window sees keys first).
    static void pressMonthKey(Qt::Key key) {
        // The palette, shown above every window, leaves the main window where a person's click puts it.
        QCoreApplication::processEvents();
        frmMain().window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmMain().window()));
        frmMonth().picMonth->SetFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), frmMonth().picMonth->widget())
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none") << " in "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }

    void rightPressIcon(int control) {
        QWidget* w = icon(control).widget();
        QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, w->rect().center());
        QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, w->rect().center());
    }
    // "Remove Selected Icon" from the pop-up of a right press on an icon.
    void removeByPopup(int control) {
        platform::setPopupHandler([](platform::Menu&) { frmMain().mnuOptDateRemoveIcon->click(); });
        rightPressIcon(control);
        platform::setPopupHandler([](platform::Menu&) {});
    }

    // Where a control stands, in the month picture's units.
    static Point placeOf(int control) {
        const platform::PictureBox& pic = *frmMonth().picMonth;
        return {pic.childLeft(icon(control)), pic.childTop(icon(control))};
    }
    // One pixel of the month picture, in its units: the tolerance of a place.
    static double pixelX() { return 7.0 / frmMonth().picMonth->widget()->width(); }
    static double pixelY() { return 6.75 / frmMonth().picMonth->widget()->height(); }
    static void expectStandsAt(int control, int column, int row, int slot) {
        const Point p = placeOf(control);
        EXPECT_NEAR(p.x, column + IconSlotLeft[size_t(slot)], 1.5 * pixelX()) << "icon " << control;
        EXPECT_NEAR(p.y, row + 1.45, 1.5 * pixelY()) << "icon " << control;
        EXPECT_TRUE(icon(control).Visible()) << "icon " << control;
    }

    static QByteArray lines(std::initializer_list<const char*> ls) {
        QByteArray b;
        for (const char* l : ls)
            b += QByteArray(l) + "\r\n";
        return b;
    }
    QByteArray monthFile(const QString& relative = "2010/Mar_Icons.dat") const { return readFile(relative); }

    int boxesTitled(const QString& title) const {
        int n = 0;
        for (const auto& a : const_cast<MonthIconsFixture*>(this)->dialogs().asked())
            if (a.title == title) ++n;
        return n;
    }

private:
    void dragWithMouse(QWidget* from, Point at) {
        platform::setDragScript([at](platform::Control& source) {
            platform::PictureBox& pic = *frmMonth().picMonth;
            const QPoint px = pic.toPixel(at.x, at.y);
            platform::dropOnto(source, pic, platform::pixelsToTwipsX(px.x()), platform::pixelsToTwipsY(px.y()));
        });
        pressMoveRelease(from);
        platform::setDragScript(nullptr);
    }
    static void pressMoveRelease(QWidget* w) {
        const QPoint c = w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, c);
        QMouseEvent move(QEvent::MouseMove, QPointF(c + QPoint(1, 1)), w->mapToGlobal(QPointF(c + QPoint(1, 1))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, c);
    }
};
