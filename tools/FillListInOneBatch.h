#pragma once

#include "platform/forms/ListBox.h"
#include <QStringList>

// Adds many items to an unsorted list at once: one by one, tens of thousands take far too long.
void FillListInOneBatch(platform::ListBox& list, const QStringList& items);
