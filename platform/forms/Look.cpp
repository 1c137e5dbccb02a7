#include "platform/forms/Look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace platform {

void applyProgramLook() {
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(s);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    QApplication::setFont(f);
    // The old program's font names map to the installed stand-in.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

} // namespace platform
