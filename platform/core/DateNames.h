#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// A name that a date text may hold, with everything it names: one text may be a month's and a weekday's
// ("mar" in Spanish) or a month's and an afternoon's.
struct DateName {
    QString folded; // the name case-folded, as it is compared
    int month = 0;  // 1-12 when it names a month
    bool weekday = false;
    int marker = 0; // 1 morning, 2 afternoon
};

// The names of the locale in force, in every form it writes them (months as lists and dates show them,
// weekdays, morning and afternoon), and the English ones that the program's own texts use; longest first.
// Made again only when the locale changes.
const std::vector<DateName>& dateNames();

// The name that `text` holds whole at `at`: the longest one after which no letter goes on (and no digit after
// one that ends in a digit, so "Thg 1" is not read out of "Thg 10"); a blank in a name stands for any blanks.
// Sets `length` to the characters it takes; null when no name stands there.
const DateName* dateNameAt(QStringView text, qsizetype at, qsizetype& length);

// A text folded as the names are, to be looked for with foldedLengthAt.
QString foldedText(const QString& text);

// The characters that the folded text `what` takes of `text` from `at`, in any case and with any blanks where it
// has a blank, or -1 when it does not stand there.
qsizetype foldedLengthAt(QStringView text, qsizetype at, QStringView what);

} // namespace platform
