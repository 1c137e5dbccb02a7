#pragma once

#include <QString>

// The day notes of one year, "<yyyy>/Notes.dat" in the program folder: one "mm/dd/yy:MMCCRR:text" line per
// day (the day's key, its cell in the year's date grids, the note), the text's line breaks held as the
// characters 213 (CR) and 210 (LF).
inline const QString NotesFileLeafName = QStringLiteral("Notes.dat");
// The year's folder, its number in four digits.
QString NotesFolderName(int year);
// The year's file within the program folder.
QString NotesFileName(int year);

struct NoteRecord {
    QString date;
    QString cell;
    QString text;
    int month = 0, column = 0, row = 0;
};

// A line too short for its key and cell, or whose cell is no number (Type mismatch), or names no cell of
// the grids (Subscript out of range), is unreadable.
NoteRecord ParseNoteLine(const QString& line);
// A line of `year`'s file: besides the above, a key that names no day of that year (two digits each for the
// month, the day and the year's last two, with literal slashes) makes it unreadable (Type mismatch).
NoteRecord ParseYearsNoteLine(const QString& line, int year);
QString FormatNoteLine(const NoteRecord& note);

// Line breaks to the stored characters and back.
QString EncodeNoteText(const QString& text);
QString DecodeNoteText(const QString& stored);
