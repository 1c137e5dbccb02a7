/*
 * Reads and writes icon caption lines: a three-digit picture number, a ':' and the caption.
 */
#include "formats/IconCaptionLine.h"

#include "formats/NumberField.h"
#include "formats/OneLineText.h"
#include "platform/core/Text.h"

using namespace platform;

IconCaptionRecord ParseIconCaptionLine(const QString& line) {
    // The caption starts at character 5, after the ':' at 4.
    return {int16_t(PaddedNumberField(left(line, 3), 3)), mid(line, 5)};
}

QString FormatIconCaptionLine(const IconCaptionRecord& slot) {
    return OneLineText(formatNumber(slot.Picture, QStringLiteral("000")) + QChar(':') + slot.Caption);
}
