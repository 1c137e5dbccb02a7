#pragma once

#include "base/MarkerPalette.h"
#include "calendar/CalendarState.h"
#include "calendar/Holiday.h"
#include "platform/core/Dates.h"
#include "platform/core/FileWholeRead.h"
#include "platform/core/WholeRead.h"
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The variables of the day markings that other windows read or set. The marker table's categories are in
// base/MarkerPalette.h, where the birthdays' painter reaches them too.
struct MarkingsStateData {
    // The table was read since the colour editor last closed (its load reads the file only while false).
    bool MarkerColorsRead = false;
    // The next SaveMarkerColors writes the hidden flags as "*".
    bool SaveHiddenMarkers = false;

    // The good lines of the displayed year's marks file and of the following year's at their last read,
    // "MM:CC:RR:colour" with the hover note split off; none for a year without a file or whose file could not
    // be read.
    std::vector<QString> MarkLines;
    std::vector<QString> NextYearsMarkLines;

    // The holidays of the displayed year and of the year after it, one per line of the year's file; none for a
    // year without a file or whose file could not be read.
    std::vector<Holiday> Holidays;
    std::vector<Holiday> NextYearsHolidays;

    // Month icons and the month template (whether the month view shows the template is the view's own,
    // in calendar/CalendarState.h).
    bool IconsChanged = false;
    QString MonthIconsFile;
    std::array<bool, 124> IconControlUsed{};
    int16_t IconControlCount = 0;
    int16_t MonthIconCount = 0;
    int16_t TemplateIconCount = 0;
    std::array<QString, 124> MonthIconTags{};
    std::array<QString, 124> TemplateIconTags{};
    // Where icons sit in a day cell of the month view, in view units.
    std::array<float, 4> IconSlotLeft{};
    float IconTopOffset = 0;
    // One record per icon control in use; a removed icon's control is free for the next drop. Day and Slot
    // say where the control's icon stands (-1 while it stands nowhere), which for a template icon on a
    // shorter month is not the day its tag names.
    struct IconControlRecord {
        bool Free = false;
        int16_t Day = -1;
        int16_t Slot = -1;
    };
    std::vector<IconControlRecord> IconControls{IconControlRecord{}};
    // Day index 0-30 x slot 0-3: the slot holds an icon.
    std::array<std::array<bool, 4>, 31> IconSlotUsed{};
    bool LoadingIcons = false;
    int16_t CurrentIcon = 0;
    int16_t PressedIcon = -1;

    // The icon palette: the lines of Icon Tags.dat, each slot's picture number (no leading zeros) and caption.
    std::array<QString, 96> IconTagLines{};
    std::array<QString, 96> IconFileNumbers{};
    std::array<QString, 96> IconTags{};
    int16_t IconTagLast = 0;
    int16_t IconEditSlot = 0;
    int16_t IconEditPicture = 0;
    bool IconPaletteOpen = false;

    // A drag from the palette ("Image") or of a placed icon ("Picture"), for the month view's drop.
    QString DragSource;
    QImage DragPicture;
    int16_t DragIconNumber = 0;

    // Whether each store's file was read whole at its last read: while it was not, its save writes nothing
    // and reports the reader's error, so a file is never replaced with less than it held.
    platform::WholeRead markerTableRead;
    platform::WholeRead iconTagsRead;
    platform::FileWholeRead thisYearsMarksRead;
    platform::FileWholeRead nextYearsMarksRead;
    platform::FileWholeRead templateIconsRead;
    platform::FileWholeRead monthIconsRead;
};

inline MarkingsStateData markingsState;

inline auto& MarkerColorsRead = markingsState.MarkerColorsRead;
inline auto& SaveHiddenMarkers = markingsState.SaveHiddenMarkers;
inline auto& MarkLines = markingsState.MarkLines;
inline auto& NextYearsMarkLines = markingsState.NextYearsMarkLines;
inline auto& Holidays = markingsState.Holidays;
inline auto& NextYearsHolidays = markingsState.NextYearsHolidays;
inline auto& IconsChanged = markingsState.IconsChanged;
inline auto& MonthIconsFile = markingsState.MonthIconsFile;
inline auto& IconControlUsed = markingsState.IconControlUsed;
inline auto& IconControlCount = markingsState.IconControlCount;
inline auto& MonthIconCount = markingsState.MonthIconCount;
inline auto& TemplateIconCount = markingsState.TemplateIconCount;
inline auto& MonthIconTags = markingsState.MonthIconTags;
inline auto& TemplateIconTags = markingsState.TemplateIconTags;
inline auto& IconSlotLeft = markingsState.IconSlotLeft;
inline auto& IconTopOffset = markingsState.IconTopOffset;
inline auto& IconControls = markingsState.IconControls;
inline auto& IconSlotUsed = markingsState.IconSlotUsed;
inline auto& LoadingIcons = markingsState.LoadingIcons;
inline auto& CurrentIcon = markingsState.CurrentIcon;
inline auto& PressedIcon = markingsState.PressedIcon;
inline auto& IconTagLines = markingsState.IconTagLines;
inline auto& IconFileNumbers = markingsState.IconFileNumbers;
inline auto& IconTags = markingsState.IconTags;
inline auto& IconTagLast = markingsState.IconTagLast;
inline auto& IconEditSlot = markingsState.IconEditSlot;
inline auto& IconEditPicture = markingsState.IconEditPicture;
inline auto& IconPaletteOpen = markingsState.IconPaletteOpen;
inline auto& DragSource = markingsState.DragSource;
inline auto& DragPicture = markingsState.DragPicture;
inline auto& DragIconNumber = markingsState.DragIconNumber;

inline void ResetMarkingsState() {
    markingsState = MarkingsStateData{};
    ResetMarkerPalette();
}
