#pragma once

#include "platform/core/Dates.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The variables of the day markings that other windows read or set.
struct MarkingsStateData {
    // The marker table: 14 categories, colours with red in the lowest byte.
    std::array<QString, 14> MarkerNames{};
    std::array<uint32_t, 14> MarkerColors{};
    std::array<uint32_t, 14> MarkerTextColors{};
    std::array<bool, 14> MarkerHidden{};
    bool ShowTodayMark = false;
    // The table was read since the colour editor last closed (its load reads the file only while false).
    bool MarkerColorsRead = false;
    // The next SaveMarkerColors writes the hidden flags as "*".
    bool SaveHiddenMarkers = false;
    // The colour of a day number printed on a coloured box (SetMarkerTextColor).
    uint32_t TextColor = 0;

    // The displayed year's marks as read from its file: "MM:CC:RR:colour", the hover note split off.
    std::vector<QString> MarkLines;
    int32_t MarkLineCount = 0;
    std::vector<QString> NextYearsMarkLines;
    int32_t NextYearsMarkLineCount = 0;

    // The holidays of the displayed year and of the year after it: dates "dd/mm/yy", names, cell keys.
    std::vector<QString> HolidayDates;
    std::vector<QString> HolidayNames;
    std::vector<QString> HolidayCells;
    int32_t HolidayCount = 0;
    std::vector<QString> NextYearsHolidayDates;
    std::vector<QString> NextYearsHolidayNames;
    std::vector<QString> NextYearsHolidayCells;
    int32_t NextYearsHolidayCount = 0;

    // Month icons and the month template.
    bool IconsChanged = false;
    bool TemplateMode = false;
    platform::Date TemplateDate = 0;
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
};

inline MarkingsStateData markingsState;

inline auto& MarkerNames = markingsState.MarkerNames;
inline auto& MarkerColors = markingsState.MarkerColors;
inline auto& MarkerTextColors = markingsState.MarkerTextColors;
inline auto& MarkerHidden = markingsState.MarkerHidden;
inline auto& ShowTodayMark = markingsState.ShowTodayMark;
inline auto& MarkerColorsRead = markingsState.MarkerColorsRead;
inline auto& SaveHiddenMarkers = markingsState.SaveHiddenMarkers;
inline auto& TextColor = markingsState.TextColor;
inline auto& MarkLines = markingsState.MarkLines;
inline auto& MarkLineCount = markingsState.MarkLineCount;
inline auto& NextYearsMarkLines = markingsState.NextYearsMarkLines;
inline auto& NextYearsMarkLineCount = markingsState.NextYearsMarkLineCount;
inline auto& HolidayDates = markingsState.HolidayDates;
inline auto& HolidayNames = markingsState.HolidayNames;
inline auto& HolidayCells = markingsState.HolidayCells;
inline auto& HolidayCount = markingsState.HolidayCount;
inline auto& NextYearsHolidayDates = markingsState.NextYearsHolidayDates;
inline auto& NextYearsHolidayNames = markingsState.NextYearsHolidayNames;
inline auto& NextYearsHolidayCells = markingsState.NextYearsHolidayCells;
inline auto& NextYearsHolidayCount = markingsState.NextYearsHolidayCount;
inline auto& IconsChanged = markingsState.IconsChanged;
inline auto& TemplateMode = markingsState.TemplateMode;
inline auto& TemplateDate = markingsState.TemplateDate;
inline auto& MonthIconsFile = markingsState.MonthIconsFile;
inline auto& IconControlUsed = markingsState.IconControlUsed;
inline auto& IconControlCount = markingsState.IconControlCount;
inline auto& MonthIconCount = markingsState.MonthIconCount;
inline auto& TemplateIconCount = markingsState.TemplateIconCount;
inline auto& MonthIconTags = markingsState.MonthIconTags;
inline auto& TemplateIconTags = markingsState.TemplateIconTags;
inline auto& IconSlotLeft = markingsState.IconSlotLeft;
inline auto& IconTopOffset = markingsState.IconTopOffset;

inline void ResetMarkingsState() { markingsState = MarkingsStateData{}; }
