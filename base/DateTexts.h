#pragma once

#include <QString>

// Swaps the first two fields of "dd/mm/yy" (fullDate) or "dd/mm".
QString ReverseDate(const QString& dateText, bool fullDate);
