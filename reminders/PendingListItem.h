#pragma once

#include <QString>

// An item of a pending list: the shown text, five tabs (which push the rest out of sight), the character of
// code 224 and the record's number. The number after the item's last code 224 names the record.
QString PendingListItem(const QString& shown, int index);
// The number an item carries after its last character of code 224 (a shown text may hold that character
// too); -1 when it carries none.
int PendingItemIndex(const QString& item);
