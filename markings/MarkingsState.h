#pragma once

#include <array>

// The variables of the day markings that other windows read or set.
struct MarkingsStateData {
    bool ShowTodayMark = false;
    bool IconsChanged = false;
    bool TemplateMode = false;
    std::array<bool, 1> IconControlUsed{};
};

inline MarkingsStateData markingsState;

inline auto& ShowTodayMark = markingsState.ShowTodayMark;
inline auto& IconsChanged = markingsState.IconsChanged;
inline auto& TemplateMode = markingsState.TemplateMode;
inline auto& IconControlUsed = markingsState.IconControlUsed;

inline void ResetMarkingsState() { markingsState = MarkingsStateData{}; }
