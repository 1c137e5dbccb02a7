#include "formats/NoteLine.h"

#include "formats/GridCell.h"
#include "formats/OneLineText.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

QString NotesFolderName(int year) {
    return QStringLiteral("%1").arg(year, 4, 10, QChar('0'));
}

QString NotesFileName(int year) {
    return NotesFolderName(year) + QChar('/') + NotesFileLeafName;
}

NoteRecord ParseNoteLine(const QString& line) {
    if (line.size() < 16) raise(err::TypeMismatch);
    NoteRecord n;
    n.month = toInt16(mid(line, 10, 2));
    n.column = toInt16(mid(line, 12, 2));
    n.row = toInt16(mid(line, 14, 2));
    if (!IsGridCell(n.month, n.column, n.row)) raise(err::SubscriptOutOfRange);
    n.date = left(line, 8);
    n.cell = mid(line, 10, 6);
    n.text = line.mid(16);
    return n;
}

namespace {

// The number written in two ASCII digits at `at`, or -1.
int twoDigitsAt(const QString& text, int at) {
    int n = 0;
    for (const QChar c : QStringView(text).mid(at, 2)) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

NoteRecord ParseYearsNoteLine(const QString& line, int year) {
    NoteRecord n = ParseNoteLine(line);
    // A year has one key per day, so its store never holds more slots than the year has days.
    const QString& key = n.date;
    const int m = twoDigitsAt(key, 0), d = twoDigitsAt(key, 3), yy = twoDigitsAt(key, 6);
    if (key.at(2) != u'/' || key.at(5) != u'/' || yy != year % 100 || !isValidDay(year, m, d)) raise(err::TypeMismatch);
    return n;
}

QString FormatNoteLine(const NoteRecord& note) {
    // The text keeps its line breaks in the form the file holds them; nothing else of the line has any.
    return OneLineText(note.date + QChar(':') + note.cell + QChar(':') + EncodeNoteText(note.text));
}

QString EncodeNoteText(const QString& text) {
    QString s = text;
    s.replace(QChar('\r'), chr(213));
    s.replace(QChar('\n'), chr(210));
    return s;
}

QString DecodeNoteText(const QString& stored) {
    QString s = stored;
    s.replace(chr(213), QChar('\r'));
    s.replace(chr(210), QChar('\n'));
    return s;
}
