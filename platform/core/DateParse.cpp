#include "platform/core/Clock.h"
#include "platform/core/DateNames.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"

#include <QLocale>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct Token {
    enum Kind { Number, Name, Colon, Separator } kind;
    QString text;                   // a number's digits
    const DateName* name = nullptr; // what a name names
};

bool isBlank(QChar c) {
    return c.isSpace();
}

bool isSeparator(QChar c) {
    return c == u'/' || c == u'-' || c == u'.' || c == u',' || dateSeparator().contains(c);
}

// Numbers, names, colons and the separators between fields. Blanks only part tokens. A name is taken whole as the
// locale writes it before anything else, since some begin with the month's number ("3月") or hold a blank.
std::optional<std::vector<Token>> tokenize(const QString& text) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        qsizetype length = 0;
        if (isBlank(c)) {
            ++i;
        } else if (const DateName* name = dateNameAt(text, i, length)) {
            // A weekday, which is passed over, stands as a word of its own: "13月" is no 13 and a Monday.
            const bool weekdayOnly = !name->month && !name->marker;
            if (weekdayOnly && i > 0 && text.at(i - 1).isDigit()) return std::nullopt;
            tokens.push_back({Token::Name, QString(), name});
            i += length;
            // An abbreviated name may carry its full stop ("Okt.").
            if (i < text.size() && text.at(i) == u'.' && text.at(i - 1) != u'.') ++i;
        } else if (c.unicode() < 128 && c.isDigit()) {
            const qsizetype start = i;
            while (i < text.size() && text.at(i).unicode() < 128 && text.at(i).isDigit())
                ++i;
            tokens.push_back({Token::Number, text.mid(start, i - start)});
        } else if (c == u':') {
            tokens.push_back({Token::Colon, QString()});
            ++i;
        } else if (isSeparator(c)) {
            tokens.push_back({Token::Separator, QString(c)});
            ++i;
        } else {
            return std::nullopt; // a word that is no month, weekday or AM/PM, or any other character
        }
    }
    return tokens;
}

// A separator stands between two fields; one at either end or next to another leaves a field empty ("March 5, "
// from a date selector whose year is blank), and such a text names no day.
std::optional<std::vector<Token>> fields(const std::vector<Token>& tokens) {
    std::vector<Token> kept;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != Token::Separator) {
            kept.push_back(tokens[k]);
            continue;
        }
        const bool inside = k > 0 && k + 1 < tokens.size() && tokens[k - 1].kind != Token::Separator &&
                            tokens[k + 1].kind != Token::Separator;
        if (!inside) return std::nullopt;
    }
    return kept;
}

struct Number {
    int value;
    int digits;
};

enum class YearRule { Window, KnownCentury };

int fullYear(const Number& n, YearRule rule, int knownYear) {
    if (n.digits > 2) return n.value;
    if (rule == YearRule::KnownCentury) return knownYear / 100 * 100 + n.value;
    // What a person types with two digits: 30-99 are 1930-1999, 0-29 are 2000-2029.
    return n.value < 30 ? 2000 + n.value : 1900 + n.value;
}

[[noreturn]] void mismatch() {
    raise(err::TypeMismatch);
}

// The text field by field: numbers day first, a month's name, weekdays passed over, a time with its marker.
Date readFields(const QString& text, YearRule rule, int knownYear) {
    const auto all = tokenize(text);
    if (!all) mismatch();
    const auto tokens = fields(*all);
    if (!tokens || tokens->empty()) mismatch();

    std::vector<Number> numbers; // the numbers of the date part, in order
    int monthWord = 0;
    bool hasTime = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int designator = 0;
    size_t timeEnd = 0; // the token after the time
    const auto& t = *tokens;
    auto number = [&](size_t k) {
        if (t[k].text.size() > 4) mismatch();
        return Number{t[k].text.toInt(), int(t[k].text.size())};
    };
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind == Token::Number) {
            const bool timeFollows =
                k + 2 < t.size() && t[k + 1].kind == Token::Colon && t[k + 2].kind == Token::Number;
            const bool designatorFollows =
                k + 1 < t.size() && t[k + 1].kind == Token::Name && t[k + 1].name->marker && !t[k + 1].name->month;
            if (timeFollows || designatorFollows) {
                if (hasTime) mismatch();
                hasTime = true;
                hours = number(k).value;
                if (timeFollows) {
                    if (t[k + 2].text.size() > 2) mismatch();
                    minutes = number(k + 2).value;
                    k += 2;
                    if (k + 2 < t.size() && t[k + 1].kind == Token::Colon && t[k + 2].kind == Token::Number) {
                        if (t[k + 2].text.size() > 2) mismatch();
                        seconds = number(k + 2).value;
                        k += 2;
                    }
                }
                timeEnd = k + 1;
                continue;
            }
            numbers.push_back(number(k));
        } else if (t[k].kind == Token::Name) {
            const DateName& name = *t[k].name;
            // A name that is a month's and a marker's too is the marker right after a time.
            if (name.marker && (!name.month || (hasTime && k == timeEnd))) {
                if (designator || !hasTime) mismatch();
                designator = name.marker;
            } else if (name.month) {
                if (monthWord) mismatch();
                monthWord = name.month;
            }
        } else {
            mismatch(); // a colon that joins no time
        }
    }

    if (designator) {
        if (hours > 12) mismatch();
        if (designator == 1 && hours == 12) hours = 0;
        if (designator == 2 && hours < 12) hours += 12;
    }
    if (hours > 23 || minutes > 59 || seconds > 59) mismatch();

    const int currentYear = rule == YearRule::KnownCentury ? knownYear : year(today());
    int y = 0;
    int m = 0;
    int d = 0;
    // Only texts that name a day are dates: "Oct 2008" or "10/2008" name a month.
    if (monthWord) {
        m = monthWord;
        if (numbers.size() == 1 && numbers[0].digits <= 2) {
            d = numbers[0].value; // "Oct 16": a day of the current year
            y = currentYear;
        } else if (numbers.size() == 2) {
            const bool yearFirst = numbers[0].digits > 2; // "2008 Oct 16"
            if (numbers[yearFirst ? 1 : 0].digits > 2) mismatch();
            d = numbers[yearFirst ? 1 : 0].value;
            y = fullYear(numbers[yearFirst ? 0 : 1], rule, knownYear);
        } else {
            mismatch();
        }
    } else if (numbers.size() == 3) {
        // Day, month, year; a year of more than two digits in front reads year, month, day (2010-03-15).
        if (numbers[0].digits > 2) {
            y = numbers[0].value;
            m = numbers[1].value;
            d = numbers[2].value;
        } else {
            d = numbers[0].value;
            m = numbers[1].value;
            y = fullYear(numbers[2], rule, knownYear);
        }
        if (numbers[1].digits > 2 || (numbers[0].digits > 2 ? numbers[2] : numbers[0]).digits > 2) mismatch();
    } else if (numbers.size() == 2 && numbers[0].digits <= 2 && numbers[1].digits <= 2) {
        d = numbers[0].value; // "16/10": a day of the current year
        m = numbers[1].value;
        y = currentYear;
    } else if (numbers.empty() && !monthWord && hasTime) {
        // A time alone has the date part zero, as the date values always had.
        return timeSerial(hours, minutes, seconds);
    } else {
        mismatch();
    }
    if (!isValidDay(y, m, d)) mismatch();
    const Date date = dateSerial(y, m, d);
    const Date time = timeSerial(hours, minutes, seconds);
    return date >= 0 ? date + time : date - time;
}

// The long date as the locale writes it: its pattern's fields ("d", "MMMM", "yyyy", ...) and texts in between.
struct Piece {
    enum Kind { Text, Day, Month, Year } kind;
    QString text; // the text between fields, folded
    int letters = 0;
};

std::vector<Piece> piecesOf(const QString& pattern) {
    std::vector<Piece> pieces;
    auto text = [&](QChar c) {
        if (pieces.empty() || pieces.back().kind != Piece::Text) pieces.push_back({Piece::Text, QString()});
        pieces.back().text += c.toCaseFolded();
    };
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // Two quotes are a quote, in quoted text or out of it.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                text(c);
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (!quoted && (c == u'd' || c == u'M' || c == u'y')) {
            qsizetype end = i;
            while (end < pattern.size() && pattern.at(end) == c)
                ++end;
            const Piece::Kind kind = c == u'd' ? Piece::Day : c == u'M' ? Piece::Month : Piece::Year;
            pieces.push_back({kind, QString(), int(end - i)});
            i = end;
            continue;
        }
        text(c);
        ++i;
    }
    return pieces;
}

struct LongDate {
    int day = 0;
    int month = 0;
    Number year{0, 0};
};

// Digits of any script, as the locale writes its numbers (Arabic-Indic in Egypt).
Number digitsAt(QStringView text, qsizetype& at, int most) {
    Number n{0, 0};
    while (at < text.size() && n.digits < most) {
        char32_t c = text.at(at).unicode();
        qsizetype width = 1;
        if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            width = 2;
        }
        if (QChar::category(c) != QChar::Number_DecimalDigit) break;
        n.value = n.value * 10 + QChar::digitValue(c);
        ++n.digits;
        at += width;
    }
    return n;
}

// Field by field from `p`, trying each name that fits, since a name need not end a word here ("במרץ": "ב" and
// the month).
bool readPieces(const std::vector<Piece>& pieces, size_t p, QStringView text, qsizetype at, LongDate& found) {
    if (p == pieces.size()) return at == text.size();
    const Piece& piece = pieces[p];
    if (piece.kind == Piece::Text) {
        const qsizetype n = foldedLengthAt(text, at, piece.text);
        return n >= 0 && readPieces(pieces, p + 1, text, at + n, found);
    }
    if (piece.letters >= 3 && piece.kind != Piece::Year) {
        for (const DateName& name : dateNames()) {
            if (piece.kind == Piece::Month ? !name.month : !name.weekday) continue;
            const qsizetype n = foldedLengthAt(text, at, name.folded);
            if (n <= 0) continue;
            LongDate next = found;
            if (piece.kind == Piece::Month) next.month = name.month;
            if (readPieces(pieces, p + 1, text, at + n, next)) {
                found = next;
                return true;
            }
        }
        return false;
    }
    qsizetype end = at;
    const Number n = digitsAt(text, end, piece.kind == Piece::Year ? 4 : 2);
    if (n.digits == 0) return false;
    if (piece.kind == Piece::Day) found.day = n.value;
    if (piece.kind == Piece::Month) found.month = n.value;
    if (piece.kind == Piece::Year) found.year = n;
    return readPieces(pieces, p + 1, text, end, found);
}

std::optional<Date> readLongDate(const QString& text, YearRule rule, int knownYear) {
    const std::vector<Piece> pieces = piecesOf(QLocale().dateFormat(QLocale::LongFormat));
    LongDate found;
    if (!readPieces(pieces, 0, text, 0, found)) return std::nullopt;
    const int y = found.year.digits ? fullYear(found.year, rule, knownYear)
                                    : (rule == YearRule::KnownCentury ? knownYear : year(today()));
    if (!isValidDay(y, found.month, found.day)) return std::nullopt;
    return dateSerial(y, found.month, found.day);
}

Date parse(const QString& text, YearRule rule, int knownYear) {
    const QString trimmed = text.trimmed();
    try {
        return readFields(trimmed, rule, knownYear);
    } catch (const RuntimeError&) {
        // The locale's long date need not part its words ("2010年3月15日月曜日") and may write its own digits.
        if (const auto date = readLongDate(trimmed, rule, knownYear)) return *date;
        throw;
    }
}

} // namespace

Date cDate(const QString& text) {
    return parse(text, YearRule::Window, 0);
}

bool isDate(const QString& text) {
    try {
        cDate(text);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

Date cDateInYear(const QString& text, int knownYear) {
    return parse(text, YearRule::KnownCentury, knownYear);
}

} // namespace platform
