/*
 * Hands the text to the platform's text layer, which turns its line breaks into blanks.
 */
#include "formats/OneLineText.h"

#include "platform/core/Text.h"

QString OneLineText(const QString& text) {
    return platform::lineBreaksAsBlanks(text);
}
