#include "formats/PreferenceLine.h"

#include "platform/core/RuntimeError.h"

#include <QLocale>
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

const QString& PreferenceKey(int index) {
    return KeyTexts[size_t(index)];
}

QString ParsePreferenceLine(int index, const QString& line) {
    const QString& key = PreferenceKey(index);
    if (line.size() < key.size()) platform::raise(platform::err::InvalidProcedureCall);
    return line.mid(key.size());
}

QString FormatPreferenceLine(int index, const QString& value) {
    return PreferenceKey(index) + value;
}

QString PositionNumber(double twips) {
    QString s = QString::number(float(twips), 'g', 7);
    s.replace(u'.', QLocale().decimalPoint());
    return s;
}

QString PreferenceSwitch(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
