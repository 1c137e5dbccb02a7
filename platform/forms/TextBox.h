#pragma once

#include "platform/forms/Control.h"
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// Keeps a Qt single-line box on one line whatever reaches it: the line breaks at the ends of what it is given
// dropped, each one inside made one blank (see singleLine). Every single-line box of the program has it.
void holdOnOneLine(QLineEdit* box);

// A single- or multi-line text box. The program's texts end lines with CR LF and count a line break as two
// characters in selection positions; the box maps both to Qt's single '\n'.
// Its keys are the program's own on every desktop: typing, the arrows, Home, End and the page keys (with Ctrl
// and Shift to move by words and to select), Delete, Backspace and the clipboard's Ctrl+C, Ctrl+X, Ctrl+V and
// Ctrl+Z. A key of the window's menus acts as the menu's, whatever the box would have made of it.
class TextBox : public Control {
public:
    TextBox(QWidget* parent, const QString& name, bool multiLine = false);
    QString Text() const;
    void setText(const QString& text);
    bool Locked() const;
    void setLocked(bool on);
    int SelStart() const;
    int SelLength() const;
    void setSelStart(int pos);
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret) as typing would: the box keeps its undo steps and
    // its scroll position, the caret ends after the new text, and Change is raised.
    void setSelText(const QString& text);
    // Single-line boxes: the most characters the box holds (0 for no limit); typed and pasted text is cut.
    int MaxLength() const;
    void setMaxLength(int length);
    // Single-line boxes: only characters the filter accepts reach the box, typed or pasted; a paste holding
    // any other character is refused whole. An empty filter lets everything in.
    void setCharacterFilter(std::function<bool(QChar)> accept);
    QWidget* dropWidget() const override;
    bool multiLine() const { return plain_ != nullptr; }
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* plainTextEdit() const { return plain_; }
    // The lines as a multi-line box shows them, wrapped at its width: an empty line of the text is an
    // empty line here. A single-line box answers its text.
    QStringList DisplayedLines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Program positions (CR LF = 2) to Qt positions ('\n' = 1) and back.
    int toQt(int pos) const;
    int fromQt(int pos) const;
    void select(int start, int length);

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    int selStart_ = 0;
};

} // namespace platform
