#pragma once

// Icons on the days of the month view, per month (<yyyy>/<Mmm>_Icons.dat) or as the month template
// (Template.dat).
void ReadTemplateTags();
void Read1MonthIcons();
void SaveTemplateIcons();
void Save1MonthIcons();
// A repaint of the month view rebuilds its icons from their files: unsaved ones are offered for saving
// first. False when the person cancelled, so the command that would repaint does nothing.
bool MayRepaintMonthIcons();
