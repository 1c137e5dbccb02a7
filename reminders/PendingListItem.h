#pragma once

#include "platform/core/Text.h"
#include <QString>

// An item of a pending list in the main window: the shown text, five tabs, Chr(224) and the number of the
// record it shows. The list shows the text up to the first tab; a click reads the number after the last
// Chr(224), so a shown text holding that character does no harm.
inline QString PendingListItem(const QString& shownText, int number) {
    return shownText + QString(5, QChar('\t')) + platform::chr(224) + QString::number(number);
}
