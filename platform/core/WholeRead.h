#pragma once

#include "platform/core/RuntimeError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// What a store remembers of its file's last read, so that a save never writes a file over with less
// than the file held. A reader that stopped early (a bad line, more lines than the store holds, lines
// that do not end the Windows way) records its error; every save of that store checks first and, while
// the file is not read whole, writes nothing and raises the reader's error instead.
class WholeRead {
public:
    // The last read took every line of the file (or there was no file, so nothing can be lost).
    void readWhole() { error_.reset(); }
    // The last read did not take every line; `e` is what the reader reported.
    void stoppedAt(const RuntimeError& e) { error_ = e; }

    bool isWhole() const { return !error_.has_value(); }
    // Throws the reader's error while the file is not read whole; a save calls this before it writes.
    void checkWhole() const {
        if (error_) throw *error_;
    }

private:
    std::optional<RuntimeError> error_;
};

// Whether one line holds a line feed: lines are split at CR LF and at a lone CR, so such a line is one whose
// file did not end its lines the Windows way. None of the program's data files can hold a line feed inside a
// field.
inline bool holdsLineFeed(const QString& line) {
    return line.contains(QChar(u'\n'));
}

// The 0-based index of the first line that holds a line feed, or -1.
qsizetype firstLineHoldingLineFeed(const QStringList& lines);

// The error a reader reports for such a line: 13 "Type mismatch: <name> line <n> does not end in CR LF".
RuntimeError lineFeedError(const QString& fileName, qsizetype index);

// Throws lineFeedError for the first line that holds a line feed; for readers that refuse the whole file.
void requireWindowsLineEnds(const QStringList& lines, const QString& fileName);

} // namespace platform
