#pragma once

// Icons on the days of the month view, per month (<yyyy>/<Mmm>_Icons.dat) or as the month template
// (Template.dat).
void ReadTemplateTags();
void Read1MonthIcons();
void SaveTemplateIcons();
void Save1MonthIcons();
