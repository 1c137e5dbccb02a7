#include "formats/TermListFile.h"

#include "platform/core/Text.h"

QString TermListFileName(const QString& name) {
    return name + TermListExtension;
}

QString TermListName(const QString& fileName) {
    return fileName.left(fileName.size() - 4);
}

QString FormatTermListText(const QStringList& terms) {
    return terms.join(platform::CrLf);
}
