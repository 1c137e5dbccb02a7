#include "formats/NumberField.h"

#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <QLocale>
#include <limits>

using namespace platform;

namespace {

int32_t numberWithin(const QString& text, int32_t highest) {
    const int32_t n = toInt32(text);
    if (n < 0 || n > highest) raise(err::Overflow);
    return n;
}

} // namespace

int32_t PaddedNumberField(const QString& text, int places) {
    int32_t highest = 1;
    for (int i = 0; i < places; ++i)
        highest *= 10;
    return numberWithin(text, highest - 1);
}

uint32_t ColourField(const QString& text) {
    return uint32_t(numberWithin(text, std::numeric_limits<int32_t>::max()));
}

float DecimalField(const QString& text) {
    // The platform's conversion reads the locale's mark, so the line's mark is handed to it as that one.
    const QChar mark = QLocale().decimalPoint().at(0);
    QString number = text;
    for (QChar& c : number)
        if (c == u'.' || c == u',') c = mark;
    return toSingle(number);
}
