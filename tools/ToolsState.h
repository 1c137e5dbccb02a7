#pragma once

#include <QString>

// The variables of the date tools that the main window sets.
struct ToolsStateData {
    QString DateDiffInterval;
};

inline ToolsStateData toolsState;

inline auto& DateDiffInterval = toolsState.DateDiffInterval;

inline void ResetToolsState() { toolsState = ToolsStateData{}; }
