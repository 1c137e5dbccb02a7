#include "markings/MonthIconDrop.h"

#include "base/MainWindowPort.h"
#include "base/WindowPlacement.h"
#include "calendar/CalendarState.h"
#include "calendar/DaySelection.h"
#include "calendar/FrmMonth.h"
#include "markings/FrmIcons.h"
#include "markings/IconPlacement.h"
#include "markings/MarkingsState.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Menu.h"

#include <cmath>

using namespace platform;

namespace {

constexpr int MostIconControls = 124;
const QString MovedIcon = QStringLiteral("Picture");

// The day of the month that a cell of the month view shows, or 0 when the drop may not place an icon there.
int DropDay(int column, int row) {
    if (column < 0 || column > 6 || row < 0 || row > 5) return 0;
    const QString& cell = ThisYearsDateHolders[size_t(SelectedMonth - 1)][size_t(column)][size_t(row)];
    if (IsEmptyDateCell(cell)) return 0;
    const int d = toInt16(left(cell, 2));
    if (TemplateMode) {
        // The template is January: the selected month's own dates stay in the cells January leaves, and
        // the 29th and 30th are not every month's.
        const Date date = cDateInYear(cell, year(TemplateDate));
        if (month(date) != 1 || year(date) != year(TemplateDate)) return 0;
        if (d == 29 || d == 30) return 0;
    }
    return d;
}

// Sets CurrentIcon to a control for a new icon: a free one, else a new one.
void GetAvailableIcon(FrmMonth& view) {
    for (int i = 0; i < IconControlCount; ++i) {
        if (IconControls[size_t(i)].Free) {
            IconControls[size_t(i)].Free = false;
            CurrentIcon = int16_t(i);
            return;
        }
    }
    if (IconControlCount >= MostIconControls) {
        CurrentIcon = -1;
        return;
    }
    const int i = IconControlCount;
    if (!view.picIcon.exists(i)) view.picIcon.Load(i);
    IconControlUsed[size_t(i)] = true;
    IconControls.push_back(MarkingsStateData::IconControlRecord{});
    CurrentIcon = int16_t(i);
    ++IconControlCount;
}

} // namespace

void DropOnMonth(FrmMonth& view, double x, double y) {
    const bool moving = DragSource == MovedIcon;
    // A refused drop leaves a moved icon where it stood.
    auto refuse = [&] {
        if (moving) IconSlotUsed[size_t(view.MovedIconDay)][size_t(view.MovedIconSlot)] = true;
        DragSource.clear();
    };
    if (DragSource.isEmpty()) return;
    // Halves go to the even number, as the column and row always were rounded.
    const int column = int(std::nearbyint(x - 0.5));
    const int row = int(std::nearbyint(y - 1.25));
    const int d = DropDay(column, row);
    if (d == 0) return refuse();
    const int dayIndex = d - 1;
    const int slot = FirstFreeIconSlot(dayIndex);
    if (slot < 0) {
        MsgBox(QStringLiteral("Day Full"));
        return refuse();
    }

    int control = 0;
    if (moving) {
        if (PressedIcon < 0 || !view.picIcon.exists(PressedIcon)) return refuse();
        control = PressedIcon;
    } else if (IconControlCount > 0) {
        GetAvailableIcon(view);
        // Every control the icon files can hold is taken.
        if (CurrentIcon < 0) return refuse();
        control = CurrentIcon;
    } else {
        IconControls.assign(1, MarkingsStateData::IconControlRecord{});
        IconControlUsed[0] = true;
        IconControlCount = 1;
        control = 0;
    }
    CurrentIcon = int16_t(control);

    PictureBox& icon = view.picIcon[control];
    icon.setPicture(QPixmap::fromImage(DragPicture));
    StandIconControl(control, dayIndex, slot, column, row);
    const QString tag = FormatIconPlacementLine({dayIndex, slot, DragIconNumber});
    icon.Tag = tag;
    CurrentIconTag(control) = tag;
    icon.setToolTipText(frmIcons().imgIcon[DragIconNumber].ToolTipText());
    IconsChanged = true;
    DragSource.clear();
}

void PressIcon(FrmMonth& view, int index, int button) {
    PressedIcon = int16_t(index);
    if (button == mouse::Left) {
        view.IconDragArmed = true;
        if (IconPaletteOpen) MakeMeTopmost(frmIcons(), true);
    } else if (button == mouse::Right) {
        MainWindowPort& main = mainWindow();
        main.enableRemoveIcon(true);
        main.popUpDateMenu();
    }
}

void DragIcon(FrmMonth& view, int index, int button) {
    PictureBox& icon = view.picIcon[index];
    IconPlacement placed;
    try {
        placed = ParseIconPlacementLine(icon.Tag);
    } catch (const RuntimeError&) {
        // An icon not placed (control 0 before the first drop) has nothing to drag.
        return;
    }
    DragIconNumber = int16_t(placed.palette);
    if (!(button & mouse::Left) || !view.IconDragArmed || size_t(index) >= IconControls.size()) return;
    const auto& record = IconControls[size_t(index)];
    if (record.Day < 0 || record.Slot < 0) return;
    view.MovedIconDay = record.Day;
    view.MovedIconSlot = record.Slot;
    DragSource = MovedIcon;
    IconSlotUsed[size_t(view.MovedIconDay)][size_t(view.MovedIconSlot)] = false;
    DragPicture = icon.Picture().toImage();
    view.IconDragArmed = false;
    icon.setDragIcon(icon.Picture());
    icon.Drag();
    // A drag that ended anywhere but on the month picture leaves the icon where it stood.
    if (DragSource == MovedIcon) {
        IconSlotUsed[size_t(view.MovedIconDay)][size_t(view.MovedIconSlot)] = true;
        DragSource.clear();
    }
}

void ReleaseIcon(FrmMonth& view) {
    view.IconDragArmed = false;
}
