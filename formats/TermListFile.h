#pragma once

#include <QString>
#include <QStringList>

// A list of frequently used terms, "<name>.fut" in the program folder: the terms joined by CR LF, none
// after the last.
inline const QString TermListExtension = QStringLiteral(".fut");
QString TermListFileName(const QString& name);
// The list's name, its file's name without the extension.
QString TermListName(const QString& fileName);
// The file's text of a list of terms.
QString FormatTermListText(const QStringList& terms);
