// The style caches its pictures under the palette's and the icon's keys: a window loaded again with the same
// colours must hand it the same keys, or every load leaves new entries in Qt's pixmap cache for good.

#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QtColor.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

constexpr Color Face = rgb(212, 208, 200);
constexpr Color Ink = rgb(128, 0, 0);

// A strip as the views make theirs: a coloured picture box, a button made inside it after its colour and
// one made before, and a label with a fore colour of its own.
struct Strip {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    PictureBox* picture = new PictureBox(host.get(), QStringLiteral("picNav"));
    CommandButton* madeBefore = new CommandButton(picture->widget(), QStringLiteral("cmdPrev"), QStringLiteral("<"));
    CommandButton* madeAfter = nullptr;
    Label* label = nullptr;

    Strip() {
        picture->setBackColor(Face);
        madeAfter = new CommandButton(picture->widget(), QStringLiteral("cmdNext"), QStringLiteral(">"));
        label = new Label(picture->widget(), QStringLiteral("lblDate"), QStringLiteral("Mar 15, 2010"));
        label->setForeColor(Ink);
    }
    std::vector<qint64> keys() const {
        return {picture->widget()->palette().cacheKey(), madeBefore->widget()->palette().cacheKey(),
                madeAfter->widget()->palette().cacheKey(), label->widget()->palette().cacheKey()};
    }
};

TEST(SharedPaletteTest, TheSameColoursGiveTheSamePaletteAtEveryLoad) {
    std::vector<qint64> first;
    {
        Strip strip;
        first = strip.keys();
        // The buttons inside take the picture box's very palette, as they take its colours.
        EXPECT_EQ(first[1], first[0]);
        EXPECT_EQ(first[2], first[0]);
    }
    Strip again;
    EXPECT_EQ(again.keys(), first);
}

TEST(SharedPaletteTest, ColoursReachTheControlsInsideAsQtWouldGiveThem) {
    Strip strip;
    QPushButton* before = strip.madeBefore->button();
    EXPECT_EQ(before->palette().color(QPalette::Button), toQColor(Face));
    EXPECT_EQ(strip.madeAfter->button()->palette().color(QPalette::Button), toQColor(Face));
    EXPECT_EQ(strip.label->widget()->palette().color(QPalette::Window), toQColor(Face));
    EXPECT_EQ(strip.label->ForeColor(), Ink);

    // A new back colour of the box reaches what inherits it, and the label keeps its own fore colour.
    strip.picture->setBackColor(colors::White);
    EXPECT_EQ(before->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_EQ(strip.madeAfter->button()->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_EQ(strip.label->widget()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(strip.label->ForeColor(), Ink);
    EXPECT_EQ(strip.label->BackColor(), colors::White);

    // A colour of the button's own wins over the box's, and the box's later colour still reaches the rest.
    strip.madeBefore->setBackColor(Face);
    strip.picture->setBackColor(colors::Black);
    EXPECT_EQ(before->palette().color(QPalette::Button), toQColor(Face));
    EXPECT_EQ(strip.madeAfter->button()->palette().color(QPalette::Button), QColor(Qt::black));
}

// Another desktop theme's palette still reaches what the coloured controls inherit.
TEST(SharedPaletteTest, ANewApplicationPaletteReachesTheColoursTheControlsInherit) {
    const QPalette original = QApplication::palette();
    Strip strip;
    QPalette themed = original;
    const QColor highlight(10, 20, 30);
    themed.setColor(QPalette::Highlight, highlight);
    QApplication::setPalette(themed);
    QWidget* label = strip.label->widget();
    QWidget* button = strip.madeAfter->widget();
    // Until the window has it and its controls have theirs, as the event loop hands them over.
    for (int i = 0; i < 100 && (label->palette().color(QPalette::Highlight) != highlight ||
                                button->palette().color(QPalette::Highlight) != highlight);
         ++i)
        QCoreApplication::processEvents();
    const QPalette labels = label->palette();
    const QPalette buttons = button->palette();
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    EXPECT_EQ(labels.color(QPalette::Highlight), highlight);
    EXPECT_EQ(buttons.color(QPalette::Highlight), highlight);
    EXPECT_EQ(labels.color(QPalette::WindowText), toQColor(Ink));
    EXPECT_EQ(buttons.color(QPalette::Button), toQColor(Face));
}

// The title bars' buttons and the message boxes' icons: the style makes each picture once.
TEST(SharedPaletteTest, TheStylesFixedPicturesAreMadeOnce) {
    QStyle* style = QApplication::style();
    for (QStyle::StandardPixmap sp : {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton,
                                      QStyle::SP_TitleBarMenuButton, QStyle::SP_MessageBoxInformation}) {
        const QPixmap first = style->standardIcon(sp).pixmap(QSize(10, 10), 1.0);
        const QPixmap again = style->standardIcon(sp).pixmap(QSize(10, 10), 1.0);
        EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "standard pixmap " << int(sp);
    }
}

} // namespace
