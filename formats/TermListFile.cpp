/*
 * Maps a list's name to its file name and back, and joins the terms as one line each.
 */
#include "formats/TermListFile.h"

#include "formats/OneLineText.h"
#include "platform/core/Text.h"

QString TermListFileName(const QString& name) {
    return OneLineText(name) + TermListExtension;
}

QString TermListName(const QString& fileName) {
    // Drops four characters, the length of ".fut".
    return fileName.left(fileName.size() - 4);
}

QString FormatTermListText(const QStringList& terms) {
    QStringList lines;
    lines.reserve(terms.size());
    for (const QString& term : terms)
        lines << OneLineText(term);
    return lines.join(platform::CrLf);
}
