#include "formats/OneLineText.h"

#include "platform/core/Text.h"

using namespace platform;

QString OneLineText(const QString& text) {
    QString t = text;
    t.replace(CrLf, QStringLiteral(" "));
    t.replace(QChar('\r'), QChar(' '));
    t.replace(QChar('\n'), QChar(' '));
    return t;
}
