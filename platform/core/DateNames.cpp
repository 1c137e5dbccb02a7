#include "platform/core/DateNames.h"

#include <QLocale>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

// One text with all it names: the first meaning added for a month wins, so the forms the formatter writes
// come first, then the other forms of the locale, then the English ones.
void add(std::vector<DateName>& names, const QString& name, const DateName& meaning) {
    const QString text = name.trimmed();
    // A month's number is read as a number, even where the locale gives it as the month's name ("12", "༡").
    const QList<uint> codePoints = text.toUcs4();
    if (std::none_of(codePoints.begin(), codePoints.end(), [](uint c) { return QChar::isLetter(c); })) return;
    QStringList forms{text};
    // An abbreviation is also read without its full stop ("Okt" for "Okt.").
    if (text.endsWith(u'.') && text.size() > 1) forms << text.chopped(1);
    for (const QString& form : forms) {
        const QString key = foldedText(form);
        auto it = std::find_if(names.begin(), names.end(), [&](const DateName& n) { return n.folded == key; });
        if (it == names.end()) {
            DateName entry = meaning;
            entry.folded = key;
            names.push_back(entry);
            continue;
        }
        if (!it->month) it->month = meaning.month;
        it->weekday = it->weekday || meaning.weekday;
        if (!it->marker) it->marker = meaning.marker;
    }
}

std::vector<DateName> namesOf(const QLocale& locale) {
    std::vector<DateName> names;
    const QLocale english = QLocale::c();
    constexpr QLocale::FormatType forms[] = {QLocale::LongFormat, QLocale::ShortFormat};
    for (const QLocale& l : {locale, english}) {
        for (const auto form : forms)
            for (int m = 1; m <= 12; ++m)
                add(names, l.standaloneMonthName(m, form), {QString(), m, false, 0});
        for (const auto form : forms)
            for (int m = 1; m <= 12; ++m)
                add(names, l.monthName(m, form), {QString(), m, false, 0});
        for (const auto form : forms) {
            for (int d = 1; d <= 7; ++d) {
                add(names, l.dayName(d, form), {QString(), 0, true, 0});
                add(names, l.standaloneDayName(d, form), {QString(), 0, true, 0});
            }
        }
    }
    add(names, locale.amText(), {QString(), 0, false, 1});
    add(names, locale.pmText(), {QString(), 0, false, 2});
    add(names, QStringLiteral("AM"), {QString(), 0, false, 1});
    add(names, QStringLiteral("PM"), {QString(), 0, false, 2});
    std::stable_sort(names.begin(), names.end(),
                     [](const DateName& a, const DateName& b) { return a.folded.size() > b.folded.size(); });
    return names;
}

char32_t codePointAt(QStringView text, qsizetype at) {
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    return c.unicode();
}

char32_t codePointBefore(QStringView text, qsizetype end) {
    const QChar c = text.at(end - 1);
    if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(end - 2), c);
    return c.unicode();
}

// A name ends where its word does: "Mar" is no name in "Mars", "1月" none in "11月".
bool endsAWord(QStringView text, qsizetype end) {
    if (end >= text.size()) return true;
    const char32_t next = codePointAt(text, end);
    if (QChar::isLetter(next) || QChar::isMark(next)) return false;
    return !(QChar::isDigit(codePointBefore(text, end)) && QChar::isDigit(next));
}

} // namespace

QString foldedText(const QString& text) {
    // One code unit at a time, the same way as the texts compared with it are folded.
    QString out = text;
    for (QChar& c : out)
        c = c.toCaseFolded();
    return out;
}

const std::vector<DateName>& dateNames() {
    static std::optional<QLocale> madeFor;
    static std::vector<DateName> names;
    const QLocale locale;
    if (!madeFor || *madeFor != locale) {
        names = namesOf(locale);
        madeFor = locale;
    }
    return names;
}

qsizetype foldedLengthAt(QStringView text, qsizetype at, QStringView what) {
    qsizetype i = at;
    const QStringView n = what;
    for (qsizetype k = 0; k < n.size(); ++k) {
        if (n.at(k).isSpace()) {
            // The locale may part a name with a no-break space where a person types a blank.
            if (i >= text.size() || !text.at(i).isSpace()) return -1;
            while (i < text.size() && text.at(i).isSpace())
                ++i;
            while (k + 1 < n.size() && n.at(k + 1).isSpace())
                ++k;
            continue;
        }
        if (i >= text.size() || text.at(i).toCaseFolded() != n.at(k)) return -1;
        ++i;
    }
    return i - at;
}

const DateName* dateNameAt(QStringView text, qsizetype at, qsizetype& length) {
    if (at >= text.size()) return nullptr;
    const QChar first = text.at(at).toCaseFolded();
    for (const DateName& name : dateNames()) {
        if (name.folded.at(0) != first) continue;
        const qsizetype n = foldedLengthAt(text, at, name.folded);
        if (n > 0 && endsAWord(text, at + n)) {
            length = n;
            return &name;
        }
    }
    return nullptr;
}

} // namespace platform
