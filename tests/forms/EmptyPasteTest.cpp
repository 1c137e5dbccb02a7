#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// These cases run on the headless platform and once more on a real X display (see tests/CMakeLists.txt): only
// X11 has the primary selection that a middle click pastes, and only there does a cleared clipboard, owned by
// no program, hand over data of no format; the headless one holds such data only when it is given it.

using namespace platform;

namespace {

// One of the program's boxes and the widgets each way of pasting reaches.
struct Box {
    const char* name;
    QWidget* keys;   // has the focus and takes the keys
    QWidget* mouse;  // takes the clicks
    QWidget* editor; // the Qt box behind it: its context menu and its paste slot
    QString typed;   // what the person typed before pasting
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
};

struct Route {
    const char* name;
    std::function<void(const Box&)> paste;
};

std::unique_ptr<QMenu> contextMenuOf(QWidget* editor) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(editor)) return std::unique_ptr<QMenu>(e->createStandardContextMenu());
    if (auto* e = qobject_cast<QLineEdit*>(editor)) return std::unique_ptr<QMenu>(e->createStandardContextMenu());
    return nullptr;
}

QAction* pasteItemOf(QMenu& menu) {
    // The multi-line box names its items; the single-line one only labels them.
    for (QAction* a : menu.actions())
        if (a->objectName() == QStringLiteral("edit-paste") || a->text().section(QChar('\t'), 0, 0) == "&Paste")
            return a;
    return nullptr;
}

const std::vector<Route>& routes() {
    static const std::vector<Route> r = {
        {"Ctrl+V", [](const Box& b) { QTest::keyClick(b.keys, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](const Box& b) { QTest::keyClick(b.keys, Qt::Key_Insert, Qt::ShiftModifier); }},
        // Pastes the primary selection where there is one (X11).
        {"middle click", [](const Box& b) { QTest::mouseClick(b.mouse, Qt::MiddleButton, {}, QPoint(4, 4)); }},
        // The context menu's item, greyed out with nothing to paste, runs the box's paste slot when chosen.
        {"context menu's Paste",
         [](const Box& b) {
             std::unique_ptr<QMenu> menu = contextMenuOf(b.editor);
             ASSERT_TRUE(menu);
             QAction* paste = pasteItemOf(*menu);
             ASSERT_NE(paste, nullptr);
             EXPECT_FALSE(paste->isEnabled()) << "nothing to paste, so the item is greyed out";
             ASSERT_TRUE(QMetaObject::invokeMethod(b.editor, "paste"));
         }},
    };
    return r;
}

// What the clipboard and the primary selection hold: nothing at all, or something that is not text.
struct Holding {
    const char* name;
    std::function<QMimeData*()> make; // null: cleared
};

const std::vector<Holding>& holdings() {
    static const std::vector<Holding> h = {
        // On X11 the cleared clipboard is owned by no program, and asking it gives data of no format at all.
        {"nothing", nullptr},
        // The same data headless.
        {"data of no format", [] { return new QMimeData; }},
        {"a picture alone",
         [] {
             auto* data = new QMimeData;
             QImage picture(8, 8, QImage::Format_RGB32);
             picture.fill(Qt::red);
             data->setImageData(picture);
             return data;
         }},
    };
    return h;
}

class EmptyPasteTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        lines = new TextBox(host.get(), QStringLiteral("txtLines"), true);
        lines->widget()->setGeometry(10, 10, 300, 100);
        line = new TextBox(host.get(), QStringLiteral("txtLine"));
        line->widget()->setGeometry(10, 120, 300, 24);
        combo = new ComboBox(host.get(), QStringLiteral("cboText"));
        combo->widget()->setGeometry(10, 160, 300, 24);
        combo->AddItem(QStringLiteral("January"));
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    void TearDown() override {
        host.reset();
        QApplication::clipboard()->clear(QClipboard::Clipboard);
        if (QApplication::clipboard()->supportsSelection()) QApplication::clipboard()->clear(QClipboard::Selection);
    }
    static void hold(const Holding& h) {
        QClipboard* c = QApplication::clipboard();
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            if (mode == QClipboard::Selection && !c->supportsSelection()) continue;
            if (h.make)
                c->setMimeData(h.make(), mode);
            else
                c->clear(mode);
        }
        ASSERT_TRUE(c->text(QClipboard::Clipboard).isEmpty());
    }
    std::vector<Box> boxes() const {
        return {
            {"multi-line box", lines->plainTextEdit(), lines->plainTextEdit()->viewport(), lines->plainTextEdit(),
             QStringLiteral("a note\r\ntyped"), [b = lines] { return b->Text(); },
             [b = lines](const QString& t) { b->setText(t); }},
            {"single-line box", line->lineEdit(), line->lineEdit(), line->lineEdit(), QStringLiteral("typed"),
             [b = line] { return b->Text(); }, [b = line](const QString& t) { b->setText(t); }},
            {"combo box", combo->combo()->lineEdit(), combo->combo()->lineEdit(), combo->combo()->lineEdit(),
             QStringLiteral("typed"), [b = combo] { return b->Text(); },
             [b = combo](const QString& t) { b->setText(t); }},
        };
    }

    std::unique_ptr<QWidget> host;
    TextBox* lines = nullptr;
    TextBox* line = nullptr;
    ComboBox* combo = nullptr;
};

TEST_F(EmptyPasteTest, APasteThatCarriesNoTextLeavesEveryBoxAsItWas) {
    for (const Box& box : boxes()) {
        SCOPED_TRACE(box.name);
        box.keys->setFocus();
        for (const Holding& holding : holdings()) {
            SCOPED_TRACE(holding.name);
            for (const Route& route : routes()) {
                SCOPED_TRACE(route.name);
                box.setText(box.typed);
                hold(holding);
                route.paste(box);
                EXPECT_EQ(box.text(), box.typed);
            }
        }
    }
}

// The guard refuses only what carries no text: text still pastes by every way of asking.
TEST_F(EmptyPasteTest, APasteOfTextStillPastesIntoEveryBox) {
    for (const Box& box : boxes()) {
        SCOPED_TRACE(box.name);
        box.keys->setFocus();
        for (const char* key : {"Ctrl+V", "Shift+Insert"}) {
            SCOPED_TRACE(key);
            box.setText(QString());
            QApplication::clipboard()->setText(QStringLiteral("pasted"));
            for (const Route& route : routes())
                if (route.name == std::string(key)) route.paste(box);
            EXPECT_EQ(box.text(), "pasted");
        }
        box.setText(QString());
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        ASSERT_TRUE(QMetaObject::invokeMethod(box.editor, "paste"));
        EXPECT_EQ(box.text(), "pasted") << "the context menu's Paste";
        if (QApplication::clipboard()->supportsSelection()) {
            box.setText(QString());
            QApplication::clipboard()->setText(QStringLiteral("selected"), QClipboard::Selection);
            QTest::mouseClick(box.mouse, Qt::MiddleButton, {}, QPoint(4, 4));
            EXPECT_EQ(box.text(), "selected") << "a middle click";
        }
    }
}

} // namespace

namespace {

// Text reaching a box by each way there is, line breaks and all: a single-line box holds it on one line, the
// breaks at its ends dropped and each one inside a blank; a multi-line box keeps every break.
class LineBreakPasteTest : public EmptyPasteTest {
protected:
    struct Way {
        const char* name;
        // Hands the text to the box; false where the box has no such way.
        std::function<bool(const Box&, const QString&)> give;
    };

    static void drop(QWidget* target, const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF at(4, 4);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
    }

    std::vector<Way> ways() const {
        return {
            {"set by the program",
             [](const Box& b, const QString& t) {
                 b.setText(t);
                 return true;
             }},
            {"put in the selection by the program",
             [this](const Box& b, const QString& t) {
                 TextBox* box = b.keys == line->lineEdit() ? line : b.keys == lines->plainTextEdit() ? lines : nullptr;
                 if (!box) return false;
                 box->setSelText(t);
                 return true;
             }},
            {"Ctrl+V",
             [](const Box& b, const QString& t) {
                 QApplication::clipboard()->setText(t);
                 QTest::keyClick(b.keys, Qt::Key_V, Qt::ControlModifier);
                 return true;
             }},
            {"Shift+Insert",
             [](const Box& b, const QString& t) {
                 QApplication::clipboard()->setText(t);
                 QTest::keyClick(b.keys, Qt::Key_Insert, Qt::ShiftModifier);
                 return true;
             }},
            {"the context menu's Paste",
             [](const Box& b, const QString& t) {
                 QApplication::clipboard()->setText(t);
                 std::unique_ptr<QMenu> menu = contextMenuOf(b.editor);
                 QAction* paste = menu ? pasteItemOf(*menu) : nullptr;
                 EXPECT_NE(paste, nullptr);
                 if (!paste) return false;
                 EXPECT_TRUE(paste->isEnabled());
                 paste->trigger();
                 return true;
             }},
            {"a middle click",
             [](const Box& b, const QString& t) {
                 if (!QApplication::clipboard()->supportsSelection()) return false;
                 QApplication::clipboard()->setText(t, QClipboard::Selection);
                 QTest::mouseClick(b.mouse, Qt::MiddleButton, {}, QPoint(4, 4));
                 return true;
             }},
            {"a drop",
             [](const Box& b, const QString& t) {
                 drop(b.mouse, t);
                 return true;
             }},
        };
    }
};

TEST_F(LineBreakPasteTest, ASingleLineBoxHoldsOneLineAndAMultiLineBoxKeepsItsBreaks) {
    struct Case {
        const char* given;
        const char* oneLine;   // a single-line box's text
        const char* multiLine; // a multi-line box's text
    };
    const Case cases[] = {
        {"Ann Smith\n", "Ann Smith", "Ann Smith\r\n"},
        {"Ann\nLee", "Ann Lee", "Ann\r\nLee"},
        {"line one\rline two", "line one line two", "line one\r\nline two"},
        {"Ann Smith\r\n", "Ann Smith", "Ann Smith\r\n"},
        {"\r", "", "\r\n"},
        {"\r\nAnn\r\nLee\n\r", "Ann Lee", "\r\nAnn\r\nLee\r\n\r\n"},
    };
    for (const Box& box : boxes()) {
        SCOPED_TRACE(box.name);
        const bool multi = box.keys == lines->plainTextEdit();
        Control& control = multi                          ? static_cast<Control&>(*lines)
                           : box.keys == line->lineEdit() ? static_cast<Control&>(*line)
                                                          : *combo;
        for (const Way& way : ways()) {
            SCOPED_TRACE(way.name);
            for (const Case& c : cases) {
                const QString given = QString::fromLatin1(c.given);
                SCOPED_TRACE(testing::PrintToString(given.toStdString()));
                box.setText(QString());
                box.keys->setFocus();
                int changes = 0;
                control.Change = [&] { ++changes; };
                const bool taken = way.give(box, given);
                control.Change = nullptr;
                if (!taken) continue;
                const QString expected = QString::fromLatin1(multi ? c.multiLine : c.oneLine);
                EXPECT_EQ(testing::PrintToString(box.text().toStdString()),
                          testing::PrintToString(expected.toStdString()));
                if (!expected.isEmpty()) {
                    EXPECT_EQ(changes, 1) << "one Change for the one change";
                }
            }
        }
    }
}

// The box's room counts what it holds: a line break made a blank is one character, one dropped is none.
TEST_F(LineBreakPasteTest, TheBoxsMaxLengthCountsTheTextAsItHoldsIt) {
    line->setMaxLength(7);
    line->lineEdit()->setFocus();
    line->setText(QStringLiteral("Ann\r\nLee\r\n"));
    EXPECT_EQ(line->Text(), "Ann Lee");
    line->setText(QString());
    line->setSelText(QStringLiteral("Ann\r\nLee and more"));
    EXPECT_EQ(line->Text(), "Ann Lee");
}

} // namespace

namespace {

// Given amid what the box holds, the text loses the breaks at its own ends, not those beside the box's text;
// the caret ends after it, as after any paste.
TEST_F(LineBreakPasteTest, TextGivenAmidTheBoxsTextLosesTheBreaksAtItsOwnEnds) {
    struct Case {
        const char* held;
        int caret;
        int selected; // characters selected from the caret on, which the text given replaces
        const char* given;
        const char* text;
        int caretAfter;
    };
    const Case cases[] = {
        {"Ann Lee", 4, 0, "Smith\n", "Ann SmithLee", 9},
        {"Ann Lee", 4, 0, "\r\nSmith ", "Ann Smith Lee", 10},
        {"Ann Lee", 3, 0, " Jo\rSmith", "Ann Jo Smith Lee", 12},
        {"Dr ", 3, 0, "Ann Lee\r\n", "Dr Ann Lee", 10},
        {"Lee", 0, 0, "\nAnn \n", "Ann Lee", 4},
        // The text given begins as the text it replaces begins.
        {"Anniversary", 0, 11, "Ann\nLee", "Ann Lee", 7},
        {"Ann Lee", 4, 3, "Leigh\r\n", "Ann Leigh", 9},
    };
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        if (way.name == std::string("set by the program") || way.name == std::string("a drop") ||
            way.name == std::string("a middle click"))
            continue; // these take no caret of the box's
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(std::string(c.given)));
            line->setText(QString::fromLatin1(c.held));
            line->lineEdit()->setFocus();
            line->setSelStart(c.caret);
            line->setSelLength(c.selected);
            const Box box = boxes()[1];
            way.give(box, QString::fromLatin1(c.given));
            EXPECT_EQ(line->Text().toStdString(), c.text);
            EXPECT_EQ(line->SelStart(), c.caretAfter);
        }
    }
}

} // namespace
