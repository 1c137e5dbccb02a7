#include "markings/IconPlacement.h"

#include "calendar/FrmMonth.h"
#include "markings/MarkingsState.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

IconPlacement ReadIconPlacement(const QString& line) {
    IconPlacement p;
    p.day = toInt16(mid(line, 1, 2));
    p.slot = toInt16(mid(line, 4, 2));
    const int at = inStr(1, line, QStringLiteral("Index:"));
    if (at == 0) raise(err::TypeMismatch);
    p.palette = toInt16(mid(line, at + 6, 2));
    // The slot names a place in the day and the palette index a palette picture: both index fixed tables.
    if (p.slot < 0 || p.slot > 3 || p.palette < 0 || p.palette > 95) raise(err::SubscriptOutOfRange);
    return p;
}

QString IconPlacementText(int day, int slot, int palette) {
    return QStringLiteral("%1:0%2 Index:%3").arg(day, 2, 10, QChar('0')).arg(slot).arg(palette, 2, 10, QChar('0'));
}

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
    f.picMonth->moveChild(icon, column + IconSlotLeft[size_t(slot)], row + IconTopOffset);
    icon.setVisible(true);
}
