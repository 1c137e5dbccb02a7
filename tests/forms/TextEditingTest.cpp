/*
 * Checks a TextBox's selected-text setter (the text it leaves, the caret, Change, one undo step
 * and an unmoved scroll bar) and its maximum length and character filter. Each case parents its
 * boxes to a fresh host widget made in SetUp; the boxes are locals of the test body, so they are
 * destroyed before TearDown frees the host.
 */
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

class TextEditingTest : public ::testing::Test {
protected:
    void SetUp() override { host = std::make_unique<QWidget>(); }
    void TearDown() override { host.reset(); }
    std::unique_ptr<QWidget> host;
};

// Selecting 4 for 3 covers "two"; writing "2" in its place leaves the caret after it, at 5, with
// nothing selected.
TEST_F(TextEditingTest, SettingTheSelectedTextReplacesOnlyTheSelectionAndRaisesChange) {
    TextBox box(host.get(), "txt", true);
    box.setText("one two\r\nthree");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.setSelStart(4);
    box.setSelLength(3);
    box.setSelText("2");
    EXPECT_EQ(box.Text(), "one 2\r\nthree");
    EXPECT_EQ(box.SelStart(), 5);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_GE(changes, 1);
    // A line break given as CR LF stays one break, counted as two characters.
    box.setSelStart(int(box.Text().size()));
    box.setSelText("\r\nfour");
    EXPECT_EQ(box.Text(), "one 2\r\nthree\r\nfour");
    EXPECT_EQ(box.SelStart(), int(box.Text().size()));
}

TEST_F(TextEditingTest, SettingTheSelectedTextCanBeUndoneAndKeepsTheScrollPosition) {
    host->resize(300, 200);
    TextBox box(host.get(), "txt", true);
    box.Move(0, 0, 3000, 1200);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString("line %1\r\n").arg(i);
    box.setText(text);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QScrollBar* bar = box.plainTextEdit()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    // An edit in the visible part, as a completion makes it at the caret.
    const QString shown = box.plainTextEdit()->cursorForPosition(QPoint(2, 20)).block().text();
    const int at = int(text.indexOf(shown + "\r\n"));
    ASSERT_GE(at, 0);
    box.setSelStart(at);
    box.setSelLength(4);
    // Replaces the word "line" of the shown line; the one undo below must restore the whole
    // original text.
    box.setSelText("LINE");
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_TRUE(box.Text().contains("LINE " + shown.mid(5)));
    box.plainTextEdit()->undo();
    EXPECT_EQ(box.Text(), text);
}

TEST_F(TextEditingTest, ASingleLineBoxSetsItsSelectedTextToo) {
    TextBox box(host.get(), "txt");
    box.setText("abcdef");
    box.setSelStart(1);
    box.setSelLength(2);
    box.setSelText("X");
    EXPECT_EQ(box.Text(), "aXdef");
    EXPECT_EQ(box.SelStart(), 2);
}

// The filter takes only 1 to 9 and the limit is 4, so typing "1a0e23456" drops a, 0 and e and
// stops at "1234"; a paste is refused whole if any character fails the filter, but cut to the
// limit otherwise.
TEST_F(TextEditingTest, MaximumLengthAndCharacterFilterHoldForTypedAndPastedText) {
    TextBox box(host.get(), "txt");
    box.setMaxLength(4);
    box.setCharacterFilter([](QChar c) { return c >= u'1' && c <= u'9'; });
    EXPECT_EQ(box.MaxLength(), 4);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    box.SetFocus();
    QTest::keyClicks(box.lineEdit(), "1a0e23456");
    EXPECT_EQ(box.Text(), "1234");

    box.setText(QString());
    QApplication::clipboard()->setText("1e5");
    box.lineEdit()->paste();
    EXPECT_EQ(box.Text(), "") << "a paste with a character the filter refuses is refused whole";
    QApplication::clipboard()->setText("987654");
    box.lineEdit()->paste();
    EXPECT_EQ(box.Text(), "9876");

    // A null filter and a length of 0 lift both limits.
    box.setCharacterFilter(nullptr);
    box.setMaxLength(0);
    box.setText(QString());
    QTest::keyClicks(box.lineEdit(), "a0b12345");
    EXPECT_EQ(box.Text(), "a0b12345");
}

} // namespace
