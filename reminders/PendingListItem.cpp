#include "reminders/PendingListItem.h"

#include "platform/core/Text.h"

QString PendingListItem(const QString& shown, int index) {
    return shown + QString(5, QChar('\t')) + platform::chr(224) + QString::number(index);
}
