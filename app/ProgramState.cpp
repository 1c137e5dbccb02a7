#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "reminders/RemindersState.h"
#include "tools/ToolsState.h"

void ResetProgramState() {
    ResetShellState();
    ResetCalendarState();
    ResetMarkingsState();
    ResetNotesState();
    ResetRemindersState();
    ResetToolsState();
}
