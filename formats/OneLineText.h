#pragma once

#include <QString>

// A text with every line end made a blank, so that it fits on one line of a file.
QString OneLineText(const QString& text);
