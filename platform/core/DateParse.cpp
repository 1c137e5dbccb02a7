#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"

#include <QLocale>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct Token {
    enum Kind { Number, Word, Colon, Separator } kind;
    QString text;
};

bool isBlank(QChar c) {
    return c.isSpace();
}

bool isSeparator(QChar c) {
    return c == u'/' || c == u'-' || c == u'.' || c == u',' || dateSeparator().contains(c);
}

// Numbers, words, colons and the separators between fields. Blanks only part tokens.
std::optional<std::vector<Token>> tokenize(const QString& text) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.unicode() < 128 && c.isDigit()) {
            const qsizetype start = i;
            while (i < text.size() && text.at(i).unicode() < 128 && text.at(i).isDigit())
                ++i;
            tokens.push_back({Token::Number, text.mid(start, i - start)});
        } else if (c.isLetter()) {
            const qsizetype start = i;
            while (i < text.size() && text.at(i).isLetter())
                ++i;
            tokens.push_back({Token::Word, text.mid(start, i - start)});
            // An abbreviated name may carry its full stop ("Okt.").
            if (i < text.size() && text.at(i) == u'.') ++i;
        } else if (c == u':') {
            tokens.push_back({Token::Colon, QString()});
            ++i;
        } else if (isSeparator(c)) {
            tokens.push_back({Token::Separator, QString(c)});
            ++i;
        } else if (isBlank(c)) {
            ++i;
        } else {
            return std::nullopt;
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

bool sameWord(const QString& word, const QString& name) {
    QString n = name;
    if (n.endsWith(u'.')) n.chop(1);
    return !n.isEmpty() && word.compare(n, Qt::CaseInsensitive) == 0;
}

// Month names of the locale, in every form it has, and the English ones, which the program's own texts use.
int monthOf(const QString& word) {
    const QLocale locale;
    const QLocale english = QLocale::c();
    for (int m = 1; m <= 12; ++m) {
        for (const QLocale& l : {locale, english}) {
            for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
                if (sameWord(word, l.monthName(m, form)) || sameWord(word, l.standaloneMonthName(m, form))) return m;
            }
        }
    }
    return 0;
}

bool isDayName(const QString& word) {
    const QLocale locale;
    const QLocale english = QLocale::c();
    for (int d = 1; d <= 7; ++d)
        for (const QLocale& l : {locale, english})
            for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat})
                if (sameWord(word, l.dayName(d, form)) || sameWord(word, l.standaloneDayName(d, form))) return true;
    return false;
}

// 0 for none, 1 morning, 2 afternoon.
int designatorOf(const QString& word) {
    const QLocale locale;
    if (sameWord(word, locale.amText()) || word.compare(u"AM", Qt::CaseInsensitive) == 0) return 1;
    if (sameWord(word, locale.pmText()) || word.compare(u"PM", Qt::CaseInsensitive) == 0) return 2;
    return 0;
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

Date parse(const QString& text, YearRule rule, int knownYear) {
    const auto all = tokenize(text.trimmed());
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
                k + 1 < t.size() && t[k + 1].kind == Token::Word && designatorOf(t[k + 1].text);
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
                continue;
            }
            numbers.push_back(number(k));
        } else if (t[k].kind == Token::Word) {
            if (const int des = designatorOf(t[k].text)) {
                if (designator || !hasTime) mismatch();
                designator = des;
            } else if (const int m = monthOf(t[k].text)) {
                if (monthWord) mismatch();
                monthWord = m;
            } else if (!isDayName(t[k].text)) {
                mismatch();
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
