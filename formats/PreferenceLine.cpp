#include "formats/PreferenceLine.h"

#include "formats/NumberField.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <array>

namespace {

const std::array<QString, PreferenceLineCount> KeyTexts = {
    QString(),
    QStringLiteral("Shared Directory:"),
    QStringLiteral("Company Name:"),
    QStringLiteral("Company Address 1:"),
    QStringLiteral("Company Address 2:"),
    QStringLiteral("Company City, State Zip:"),
    QStringLiteral("Company Phone:"),
    QStringLiteral("Company Fax:"),
    QStringLiteral("Company Website:"),
    QStringLiteral("Company Email:"),
    QStringLiteral("Auto Complete Word:"),
    QStringLiteral("Auto Start Position:"),
    QStringLiteral("Show FUT:"),
    QStringLiteral("Minimize FUT:"),
    QString(),
    QStringLiteral("Default Printer:"),
    QString(),
    QStringLiteral("Frequent Terms File:"),
    QStringLiteral("Load FUT Position:"),
    QStringLiteral("FUT Position:"),
};

} // namespace

const QString& PreferenceKey(PreferenceLine line) {
    return KeyTexts[size_t(PreferenceIndex(line))];
}

QString ParsePreferenceLine(PreferenceLine line, const QString& text) {
    const QString& key = PreferenceKey(line);
    if (text.size() < key.size()) platform::raise(platform::err::InvalidProcedureCall);
    return text.mid(key.size());
}

QString FormatPreferenceLine(PreferenceLine line, const QString& value) {
    return PreferenceKey(line) + value;
}

QString PositionNumber(double twips) {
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
        const qsizetype at = position.indexOf(k.key);
        if (at < 0) continue;
        const qsizetype start = at + k.key.size();
        const qsizetype end = position.indexOf(QChar(':'), start);
        if (end < 0) platform::raise(platform::err::InvalidProcedureCall);
        k.target = DecimalField(position.mid(start, end - start));
    }
    const QString heightKey = QStringLiteral("Height=");
    if (const qsizetype at = position.indexOf(heightKey); at >= 0)
        height = DecimalField(position.mid(at + heightKey.size()));
}

QString PreferenceSwitch(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
