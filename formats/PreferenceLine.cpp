/*
 * Reads and writes the preference lines by their place in the file. Each line's key comes from the
 * line table, and typed fields go to and from text through the overloads. The window position
 * value has its own keyed format of four decimal numbers.
 */
#include "formats/PreferenceLine.h"

#include "formats/NumberField.h"
#include "formats/OneLineText.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <array>

namespace {

// One entry per table line, in table order, so indexing by a PreferenceLine finds its key; a line
// that is only kept gets an empty key.
const std::array<QString, PreferenceLineCount> KeyTexts = {
#define VA_PREFERENCE_NO_KEY(name) QString(),
#define VA_PREFERENCE_KEY(name, key, ...) QStringLiteral(key),
    VA_PREFERENCE_LINES(VA_PREFERENCE_NO_KEY, VA_PREFERENCE_KEY)
#undef VA_PREFERENCE_NO_KEY
#undef VA_PREFERENCE_KEY
};

} // namespace

const QString& PreferenceKey(PreferenceLine line) {
    return KeyTexts[size_t(PreferenceIndex(line))];
}

QString ParsePreferenceLine(PreferenceLine line, const QString& text) {
    const QString& key = PreferenceKey(line);
    // The key itself is never compared: "Company Fax:555" gives "555" for CompanyFax, and an empty
    // key gives the whole line.
    if (text.size() < key.size()) platform::raise(platform::err::InvalidProcedureCall);
    return text.mid(key.size());
}

QString FormatPreferenceLine(PreferenceLine line, const QString& value) {
    return OneLineText(PreferenceKey(line) + value);
}

QString PositionNumber(double twips) {
    // Goes through float so the text reads back as the same float; 'g' with 7 digits drops
    // trailing zeros, so 120 gives "120" and 120.5 gives "120.5".
    return QString::number(float(twips), 'g', 7);
}

QString FormatWindowPosition(float left, float top, float width, float height) {
    return QStringLiteral("Left=") + PositionNumber(left) + QStringLiteral(":Top=") + PositionNumber(top) +
           QStringLiteral(":Width=") + PositionNumber(width) + QStringLiteral(":Height=") + PositionNumber(height);
}

void ParseWindowPosition(const QString& position, float& left, float& top, float& width, float& height) {
    const struct {
        QString key;
        float& target;
    } keyed[] = {{QStringLiteral("Left="), left}, {QStringLiteral("Top="), top}, {QStringLiteral("Width="), width}};
    for (const auto& k : keyed) {
        // Each of these numbers runs up to the next ':', so "Left=120:Top=240:..." gives "120" for
        // Left.
        const qsizetype at = position.indexOf(k.key);
        if (at < 0) continue;
        const qsizetype start = at + k.key.size();
        const qsizetype end = position.indexOf(QChar(':'), start);
        if (end < 0) platform::raise(platform::err::InvalidProcedureCall);
        k.target = DecimalField(position.mid(start, end - start));
    }
    const QString heightKey = QStringLiteral("Height=");
    // Height comes last, so its number runs to the end of the text.
    if (const qsizetype at = position.indexOf(heightKey); at >= 0)
        height = DecimalField(position.mid(at + heightKey.size()));
}

void ParsePreferenceValue(const QString& value, QString& field) {
    field = value;
}

void ParsePreferenceValue(const QString& value, bool& field) {
    field = platform::toBoolean(value);
}

void ParsePreferenceValue(const QString& value, int16_t& field) {
    field = platform::toInt16(value);
}

QString FormatPreferenceValue(const QString& field) {
    return field;
}

QString FormatPreferenceValue(bool field) {
    return PreferenceSwitch(field);
}

QString FormatPreferenceValue(int16_t field) {
    return QString::number(field);
}

QString PreferenceSwitch(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
