#include "platform/forms/Look.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

// Whether the style's picture for `sp` is the same whatever widget and option ask for it: the title bar's
// buttons, the message boxes' icons and the dialog buttons' icons.
bool fixedPicture(QStyle::StandardPixmap sp) {
    switch (sp) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
    case QStyle::SP_MessageBoxInformation:
    case QStyle::SP_MessageBoxWarning:
    case QStyle::SP_MessageBoxCritical:
    case QStyle::SP_MessageBoxQuestion:
    case QStyle::SP_DialogOkButton:
    case QStyle::SP_DialogCancelButton:
    case QStyle::SP_DialogYesButton:
    case QStyle::SP_DialogNoButton:
    case QStyle::SP_DialogCloseButton:
        return true;
    default:
        return false;
    }
}

// The style makes a new icon each time it is asked for one, and Qt caches each icon's scaled pictures under
// a key of that icon: every repaint of a child window's title bar or of its buttons in the menu bar, and
// every message box, put new entries into the pixmap cache, and Qt keeps a little of each entry it later
// throws away. One icon for each picture lets the cache find them again (live heap per round, measured:
// a "Notes Saved" box 0.85 KiB before, 14 B after; Alert Management opened and closed 0.5 KiB, 1 B; the
// three views 11.7 KiB, 7.4 KiB with this alone).
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override {
        if (!fixedPicture(sp)) return QProxyStyle::standardIcon(sp, option, widget);
        auto it = icons_.constFind(sp);
        if (it == icons_.constEnd()) it = icons_.insert(sp, QProxyStyle::standardIcon(sp, nullptr, nullptr));
        return *it;
    }

private:
    mutable QHash<int, QIcon> icons_;
};

} // namespace

void applyProgramLook() {
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new ProgramStyle(s));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    QApplication::setFont(f);
    // The old program's font names map to the installed stand-in.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

} // namespace platform
