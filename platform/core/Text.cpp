#include "platform/core/Text.h"

#include "platform/core/RuntimeError.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Codes 128-159 of Windows-1252. The five codes the code page leaves undefined keep the control character of the
// same number, as Windows itself maps them, so that every byte of a data file survives a read and a write.
constexpr std::array<char16_t, 32> HighControlRange = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t unicodeOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return HighControlRange[byte - 0x80];
    return byte;
}

std::optional<char> byteOf(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return char(unit);
    for (size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == unit) return char(0x80 + i);
    return std::nullopt;
}

// "&H..." and "&O..." as the program has always read them: up to four hex digits (six octal) are a 16-bit value, so
// "&HFFFF" is -1; longer ones are 32-bit.
std::optional<double> parseRadix(const QString& s) {
    const QChar kind = s.at(1).toUpper();
    const int base = kind == u'H' ? 16 : 8;
    const QString digits = s.mid(2);
    const int shortLength = base == 16 ? 4 : 6;
    const int maxLength = base == 16 ? 8 : 11;
    if (digits.isEmpty() || digits.size() > maxLength) return std::nullopt;
    bool ok = false;
    const qulonglong raw = digits.toULongLong(&ok, base);
    if (!ok || raw > 0xFFFFFFFFull) return std::nullopt;
    if (digits.size() <= shortLength && raw <= 0xFFFF) return double(int16_t(uint16_t(raw)));
    return double(int32_t(uint32_t(raw)));
}

struct Parsed {
    bool syntaxOk = false;
    bool inRange = false;
    double value = 0;
};

// A number as the program's texts hold it: optional sign, digits with the locale's decimal separator, an optional
// exponent, blanks around it. No group separators: a stored number never has them.
Parsed parseNumber(const QString& text) {
    Parsed result;
    const QString s = text.trimmed();
    if (s.isEmpty()) return result;
    if (s.size() > 2 && s.at(0) == u'&' && (s.at(1).toUpper() == u'H' || s.at(1).toUpper() == u'O')) {
        const auto radix = parseRadix(s);
        if (!radix) return result;
        result.syntaxOk = result.inRange = true;
        result.value = *radix;
        return result;
    }
    const int n = int(s.size());
    // A plain whole number, by far the most common text, needs neither the locale nor a conversion.
    {
        const bool signed_ = s.at(0) == u'+' || s.at(0) == u'-';
        const int first = signed_ ? 1 : 0;
        if (n > first && n - first <= 15) {
            int64_t whole = 0;
            int k = first;
            for (; k < n && s.at(k).unicode() >= u'0' && s.at(k).unicode() <= u'9'; ++k)
                whole = whole * 10 + (s.at(k).unicode() - u'0');
            if (k == n) {
                result.syntaxOk = result.inRange = true;
                result.value = s.at(0) == u'-' ? -double(whole) : double(whole);
                return result;
            }
        }
    }
    const QChar decimal = QLocale().decimalPoint().at(0);
    QString plain;
    int i = 0;
    if (s.at(i) == u'+' || s.at(i) == u'-') plain += s.at(i++);
    int mantissaDigits = 0;
    while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128)
        plain += s.at(i++), ++mantissaDigits;
    if (i < n && s.at(i) == decimal) {
        plain += u'.';
        ++i;
        while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128)
            plain += s.at(i++), ++mantissaDigits;
    }
    if (mantissaDigits == 0) return result;
    if (i < n && (s.at(i) == u'e' || s.at(i) == u'E')) {
        plain += u'e';
        ++i;
        if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) plain += s.at(i++);
        int exponentDigits = 0;
        while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128)
            plain += s.at(i++), ++exponentDigits;
        if (exponentDigits == 0) return result;
    }
    if (i != n) return result;
    result.syntaxOk = true;
    bool ok = false;
    result.value = QLocale::c().toDouble(plain, &ok);
    result.inRange = ok && std::isfinite(result.value);
    return result;
}

double readNumberOrRaise(const QString& text) {
    const Parsed parsed = parseNumber(text);
    if (!parsed.syntaxOk) raise(err::TypeMismatch);
    if (!parsed.inRange) raise(err::Overflow);
    return parsed.value;
}

// Integer conversions round half to even, as the program's numbers always have (2.5 gives 2, 3.5 gives 4).
int64_t roundedInRange(const QString& text, double low, double high) {
    const double rounded = std::nearbyint(readNumberOrRaise(text));
    if (rounded < low || rounded > high) raise(err::Overflow);
    return int64_t(rounded);
}

// One section of a number pattern, taken apart into the literal text and digit places around the decimal point.
struct NumberPattern {
    struct Item {
        bool place = false; // a digit place; otherwise literal text
        QChar placeKind;    // '0' or '#'
        QString literal;
    };
    QString prefix;          // literal text before the first digit place
    std::vector<Item> whole; // the places (and literals between them) before the decimal point
    bool hasPoint = false;
    std::vector<Item> fraction; // the places and literals after it
    QString suffix;             // literal text after the last digit place
    bool grouped = false;
};

NumberPattern parsePattern(const QString& pattern) {
    NumberPattern p;
    std::vector<NumberPattern::Item> items; // all, in order; the decimal point is an item with placeKind '.'
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        NumberPattern::Item item;
        if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            item.place = true;
            item.placeKind = c;
        } else if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            item.literal = pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? pattern.size() : end;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            item.literal = pattern.at(++i);
        } else {
            item.literal = c;
        }
        items.push_back(item);
    }
    qsizetype firstDigit = -1;
    qsizetype lastDigit = -1;
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (items[i].place && items[i].placeKind != u',') {
            if (firstDigit < 0) firstDigit = i;
            lastDigit = i;
        }
    }
    if (firstDigit < 0) {
        for (const auto& item : items)
            p.prefix += item.place ? QString(item.placeKind) : item.literal;
        return p;
    }
    for (qsizetype i = 0; i < firstDigit; ++i)
        p.prefix += items[i].place ? QString(items[i].placeKind) : items[i].literal;
    for (qsizetype i = lastDigit + 1; i < qsizetype(items.size()); ++i)
        p.suffix += items[i].place ? QString(items[i].placeKind) : items[i].literal;
    for (qsizetype i = firstDigit; i <= lastDigit; ++i) {
        const auto& item = items[i];
        if (item.place && item.placeKind == u'.' && !p.hasPoint) {
            p.hasPoint = true;
            continue;
        }
        if (item.place && item.placeKind == u',') {
            // A comma between the digit places of the whole part asks for thousands separators.
            if (!p.hasPoint) p.grouped = true;
            continue;
        }
        if (item.place && item.placeKind == u'.') continue;
        (p.hasPoint ? p.fraction : p.whole).push_back(item);
    }
    return p;
}

QString formatSection(double magnitude, const NumberPattern& p, bool negative) {
    const QLocale locale;
    int decimals = 0;
    int requiredDecimals = 0;
    for (const auto& item : p.fraction) {
        if (!item.place) continue;
        ++decimals;
        if (item.placeKind == u'0') requiredDecimals = decimals;
    }
    int places = 0;
    int requiredWhole = 0;
    for (auto it = p.whole.rbegin(); it != p.whole.rend(); ++it) {
        if (!it->place) continue;
        ++places;
        if (it->placeKind == u'0') requiredWhole = places;
    }
    // Half away from zero, on the decimal digits the pattern shows.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(magnitude * scale) / scale;
    const QString fixed = QString::number(rounded, 'f', decimals);
    const qsizetype point = fixed.indexOf(u'.');
    QString wholeDigits = point < 0 ? fixed : fixed.left(point);
    QString fractionDigits = point < 0 ? QString() : fixed.mid(point + 1);
    if (wholeDigits == u"0") wholeDigits.clear();
    while (wholeDigits.size() < requiredWhole)
        wholeDigits.prepend(u'0');
    while (fractionDigits.size() > requiredDecimals && fractionDigits.endsWith(u'0'))
        fractionDigits.chop(1);

    const QString group = locale.groupSeparator();
    QString whole;
    qsizetype next = wholeDigits.size(); // digits not yet placed, taken from the right
    int placed = 0;
    auto placeDigit = [&](QChar digit) {
        if (p.grouped && placed > 0 && placed % 3 == 0) whole.prepend(group);
        whole.prepend(digit);
        ++placed;
    };
    for (auto it = p.whole.rbegin(); it != p.whole.rend(); ++it) {
        if (!it->place) {
            whole.prepend(it->literal);
            continue;
        }
        if (next > 0) placeDigit(wholeDigits.at(--next));
        // The leftmost place takes every digit that has no place of its own.
        const bool leftmost = std::none_of(std::next(it), p.whole.rend(), [](const auto& item) { return item.place; });
        if (leftmost)
            while (next > 0)
                placeDigit(wholeDigits.at(--next));
    }
    QString fraction;
    qsizetype used = 0;
    for (const auto& item : p.fraction) {
        if (!item.place) {
            fraction += item.literal;
            continue;
        }
        if (used < fractionDigits.size()) fraction += fractionDigits.at(used++);
    }
    const bool zero = rounded == 0;
    QString text = p.prefix + whole;
    if (p.hasPoint) text += locale.decimalPoint() + fraction;
    text += p.suffix;
    return (negative && !zero ? QStringLiteral("-") : QString()) + text;
}

} // namespace

QByteArray toCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes += '?';
            ++i;
            continue;
        }
        bytes += byteOf(unit).value_or('?');
    }
    return bytes;
}

QString fromCp1252(QByteArrayView bytes) {
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F, which most files never hold: the fast
    // conversion first, then those few put right.
    QString text = QString::fromLatin1(bytes);
    QChar* out = nullptr;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80 || byte >= 0xA0) continue;
        if (!out) out = text.data();
        out[i] = QChar(unicodeOf(byte));
    }
    return text;
}

QChar chr(int code) {
    if (code < 0 || code > 255) raise(err::InvalidProcedureCall);
    return QChar(unicodeOf(static_cast<unsigned char>(code)));
}

QString left(const QString& s, int n) {
    if (n < 0) raise(err::InvalidProcedureCall);
    return s.left(n);
}

QString right(const QString& s, int n) {
    if (n < 0) raise(err::InvalidProcedureCall);
    return s.right(n);
}

QString mid(const QString& s, int start1, int length) {
    if (start1 < 1 || length < -1) raise(err::InvalidProcedureCall);
    if (start1 > s.size()) return QString();
    return length < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, length);
}

int inStr(int start1, const QString& haystack, const QString& needle) {
    if (start1 < 1) raise(err::InvalidProcedureCall);
    if (haystack.isEmpty() || start1 > haystack.size()) return 0;
    if (needle.isEmpty()) return start1;
    return int(haystack.indexOf(needle, start1 - 1, Qt::CaseSensitive)) + 1;
}

QString trim(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == u' ')
        ++first;
    while (last > first && s.at(last - 1) == u' ')
        --last;
    return s.mid(first, last - first);
}

QString lineBreaksAsBlanks(const QString& text) {
    QString t = text;
    t.replace(CrLf, QStringLiteral(" "));
    t.replace(QChar('\r'), QChar(' '));
    t.replace(QChar('\n'), QChar(' '));
    return t;
}

namespace {
bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}
} // namespace

QString singleLine(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isLineBreak(text.at(first)))
        ++first;
    while (last > first && isLineBreak(text.at(last - 1)))
        --last;
    return lineBreaksAsBlanks(text.mid(first, last - first));
}

int16_t toInt16(const QString& text) {
    return int16_t(roundedInRange(text, -32768.0, 32767.0));
}

int32_t toInt32(const QString& text) {
    return int32_t(roundedInRange(text, -2147483648.0, 2147483647.0));
}

float toSingle(const QString& text) {
    const double value = readNumberOrRaise(text);
    if (std::fabs(value) > double(FLT_MAX)) raise(err::Overflow);
    return float(value);
}

bool toBoolean(const QString& text) {
    const QString s = text.trimmed();
    if (s.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (s.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    return readNumberOrRaise(s) != 0;
}

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty()) return QString::number(value, 'g', 15).replace(u'.', QLocale().decimalPoint());
    // Up to three sections: positive; negative (shown without a sign of its own); zero.
    QStringList sections;
    QString current;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'"') quoted = !quoted;
        if (c == u';' && !quoted) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    if (value == 0 && sections.size() >= 3) return formatSection(0, parsePattern(sections[2]), false);
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(-value, parsePattern(sections[1]), false);
    return formatSection(std::fabs(value), parsePattern(sections[0]), value < 0);
}

namespace {
// The text with each character folded as the case-blind comparison folds it, so that comparing keys plainly
// compares their texts case-blind. None for a text with a surrogate, which that comparison folds as a pair.
std::optional<QString> foldedKey(const QString& text) {
    QString key(text.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate()) return std::nullopt;
        out[i] = c.toCaseFolded();
    }
    return key;
}
} // namespace

bool inNoCaseOrder(const QString* texts, qsizetype count) {
    for (qsizetype next = 1; next < count; ++next)
        if (QString::compare(texts[next - 1], texts[next], Qt::CaseInsensitive) > 0) return false;
    return true;
}

std::vector<qsizetype> noCaseOrder(const QString* texts, qsizetype count) {
    std::vector<qsizetype> order(size_t(std::max<qsizetype>(count, 0)));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // A list in order is its own order, found without folding a copy of every text.
    if (inNoCaseOrder(texts, count)) return order;
    // Each text is folded once rather than at every comparison.
    std::vector<QString> keys;
    keys.reserve(order.size());
    for (qsizetype i = 0; i < count; ++i) {
        std::optional<QString> key = foldedKey(texts[i]);
        if (!key) {
            std::stable_sort(order.begin(), order.end(), [texts](qsizetype a, qsizetype b) {
                return QString::compare(texts[a], texts[b], Qt::CaseInsensitive) < 0;
            });
            return order;
        }
        keys.push_back(std::move(*key));
    }
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return order;
}

} // namespace platform
