#include "tools/FillListInOneBatch.h"

void FillListInOneBatch(platform::ListBox& list, const QStringList& items) {
    // Every item is one line of text, so the list need not measure each one.
    list.list()->setUniformItemSizes(true);
    list.list()->addItems(items);
}
