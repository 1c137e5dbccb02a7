/*
 * Builds pending-list items that carry a hidden record number after a character of code 224, and
 * reads that number back from the last such character.
 */
#include "reminders/PendingListItem.h"

#include "platform/core/Text.h"

QString PendingListItem(const QString& shown, int index) {
    return shown + QString(5, QChar('\t')) + platform::chr(224) + QString::number(index);
}

int PendingItemIndex(const QString& item) {
    const int at = int(item.lastIndexOf(platform::chr(224)));
    if (at < 0) return -1;
    bool ok = false;
    const int i = item.mid(at + 1).trimmed().toInt(&ok);
    return ok ? i : -1;
}
