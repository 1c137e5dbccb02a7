#pragma once

#include "platform/core/Dates.h"
#include <QString>
#include <cstdint>

// The variables of the date tools that outlive their windows.
struct ToolsStateData {
    QString DateDiffInterval;
    // The weekday counter's period and weekday (0 Sunday to 6 Saturday); 0 is 30 December 1899.
    platform::Date NumDaysStart = 0;
    platform::Date NumDaysEnd = 0;
    int16_t NumDaysWeekday = 0;
    // The alarm clock's blinking.
    bool BlinkOn = false;
    int16_t BlinkCount = 0;
};

inline ToolsStateData toolsState;

inline auto& DateDiffInterval = toolsState.DateDiffInterval;
inline auto& NumDaysStart = toolsState.NumDaysStart;
inline auto& NumDaysEnd = toolsState.NumDaysEnd;
inline auto& NumDaysWeekday = toolsState.NumDaysWeekday;
inline auto& BlinkOn = toolsState.BlinkOn;
inline auto& BlinkCount = toolsState.BlinkCount;

inline void ResetToolsState() {
    toolsState = ToolsStateData{};
}
