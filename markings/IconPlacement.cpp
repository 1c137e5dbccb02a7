/*
 * Keeps the bookkeeping of the month view's icon controls: which of each day's four slots are
 * taken, and on which day and slot each control stands. CurrentIconTag and CurrentIconCount choose
 * the template's or the month's tables by TemplateMode, so one set of callers edits either.
 * StandIconControl marks a slot and moves the control there; FreeIconControlSlot undoes that mark.
 */
#include "markings/IconPlacement.h"

#include "calendar/FrmMonth.h"
#include "markings/MarkingsState.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

QString& CurrentIconTag(int index) {
    return TemplateMode ? TemplateIconTags[size_t(index)] : MonthIconTags[size_t(index)];
}

int16_t& CurrentIconCount() {
    return TemplateMode ? TemplateIconCount : MonthIconCount;
}

int FirstFreeIconSlot(int day) {
    for (int s = 0; s < 4; ++s)
        if (!IconSlotUsed[size_t(day)][size_t(s)]) return s;
    return -1;
}

void FreeIconControlSlot(int index) {
    if (index < 0 || size_t(index) >= IconControls.size()) return;
    auto& record = IconControls[size_t(index)];
    // A record whose day or slot is -1 stands nowhere, so freeing it again changes nothing.
    if (record.Day >= 0 && record.Slot >= 0) IconSlotUsed[size_t(record.Day)][size_t(record.Slot)] = false;
    record.Day = -1;
    record.Slot = -1;
}

void StandIconControl(int index, int day, int slot, int column, int row) {
    IconSlotUsed[size_t(day)][size_t(slot)] = true;
    auto& record = IconControls[size_t(index)];
    record.Day = int16_t(day);
    record.Slot = int16_t(slot);
    FrmMonth& f = frmMonth();
    PictureBox& icon = f.picIcon[index];
    // The slot picks the horizontal offset within the day cell; every slot shares the same top
    // offset.
    f.picMonth->moveChild(icon, column + IconSlotLeft[size_t(slot)], row + IconTopOffset);
    icon.setVisible(true);
}
