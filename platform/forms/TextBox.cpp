#include "platform/forms/TextBox.h"
#include "platform/core/Text.h"
#include "platform/forms/EditingKeys.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QValidator>

namespace platform {

namespace {
// Qt 6.4's multi-line box reads the first format of whatever it is given to paste without looking whether
// there is one, and an empty clipboard (on X11 one that no program owns) gives data of no format: the paste
// would end the program. Every way of pasting (the keys, the middle button, the context menu, a drop) comes
// through these two, so here a paste that carries no text does nothing. The single-line box has no such fault.
class PlainTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText()) QPlainTextEdit::insertFromMimeData(source);
    }
};

QWidget* makeWidget(QWidget* parent, bool multiLine) {
    if (multiLine) {
        auto* e = new PlainTextBox(parent);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The selection stays visible while the box has no focus.
        QPalette p = e->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        e->setPalette(p);
        return e;
    }
    return new QLineEdit(parent);
}
// Holds the box's text on one line, whatever way it came in (typed, pasted by the keys, the menu or the middle
// button, dropped): Qt's single-line box keeps line breaks as it is given them, and every way ends here. With a
// filter, the text is accepted only when every character passes it.
class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(QObject* parent, std::function<bool(QChar)> accept = {})
        : QValidator(parent), accept_(std::move(accept)) {}
    State validate(QString& input, int& pos) const override {
        if (input.contains(u'\r') || input.contains(u'\n')) {
            const QString whole = singleLine(input);
            // The caret stays after what came before it: that part as the line holds it, cut to the whole.
            pos = int(std::min(singleLine(input.left(pos) + u'x').size() - 1, whole.size()));
            input = whole;
        }
        if (accept_)
            for (QChar c : input)
                if (!accept_(c)) return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(QChar)> accept_;
};

} // namespace

void holdOnOneLine(QLineEdit* box) {
    box->setValidator(new OneLineValidator(box));
}

TextBox::TextBox(QWidget* parent, const QString& name, bool multiLine) : Control(makeWidget(parent, multiLine), name) {
    if (multiLine) {
        plain_ = static_cast<QPlainTextEdit*>(widget());
        watch(plain_->viewport());
        QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] { fire(Change); });
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        holdOnOneLine(line_);
        QObject::connect(line_, &QLineEdit::textChanged, this, [this] { fire(Change); });
    }
}

QString TextBox::Text() const {
    if (line_) return line_->text();
    QString t = plain_->toPlainText();
    t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return t;
}

void TextBox::setText(const QString& text) {
    if (line_) {
        // Made one line before the box's room is counted, so the room counts what the box will hold.
        line_->setText(singleLine(text));
        return;
    }
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    plain_->setPlainText(t);
}

bool TextBox::Locked() const {
    return line_ ? line_->isReadOnly() : plain_->isReadOnly();
}

void TextBox::setLocked(bool on) {
    if (line_)
        line_->setReadOnly(on);
    else
        plain_->setReadOnly(on);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (yieldShortcutToMenus(watched, widget(), event)) return true;
    if (passFocusKeysOn(watched, widget(), event)) return true;
    if (Control::eventFilter(watched, event)) return true;
    return keyNotForBox(watched, widget(), event);
}

int TextBox::toQt(int pos) const {
    if (line_) return pos;
    const QString t = Text();
    int qt = 0;
    for (int i = 0; i < pos && i < t.size(); ++i) {
        if (t[i] == QChar('\r') && i + 1 < t.size() && t[i + 1] == QChar('\n')) {
            ++i; // the pair is one character in the box
            if (i >= pos) break;
        }
        ++qt;
    }
    return qt;
}

int TextBox::fromQt(int pos) const {
    if (line_) return pos;
    const QString t = plain_->toPlainText();
    int n = 0;
    for (int i = 0; i < pos && i < t.size(); ++i)
        n += (t[i] == QChar('\n')) ? 2 : 1;
    return n;
}

int TextBox::SelStart() const {
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    QTextCursor c = plain_->textCursor();
    return fromQt(c.selectionStart());
}

int TextBox::SelLength() const {
    if (line_) return int(line_->selectedText().size());
    QTextCursor c = plain_->textCursor();
    return fromQt(c.selectionEnd()) - fromQt(c.selectionStart());
}

QString TextBox::SelText() const {
    return Text().mid(SelStart(), SelLength());
}

void TextBox::setSelText(const QString& text) {
    if (line_) {
        line_->insert(singleLine(text));
        return;
    }
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    QTextCursor c = plain_->textCursor();
    c.insertText(t);
    plain_->setTextCursor(c);
}

int TextBox::MaxLength() const {
    if (!line_) return 0;
    return line_->maxLength() == 32767 ? 0 : line_->maxLength();
}

void TextBox::setMaxLength(int length) {
    if (line_) line_->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::setCharacterFilter(std::function<bool(QChar)> accept) {
    if (!line_) return;
    delete line_->validator();
    line_->setValidator(new OneLineValidator(line_, std::move(accept)));
}

QWidget* TextBox::dropWidget() const {
    return plain_ ? plain_->viewport() : widget();
}

void TextBox::select(int start, int length) {
    if (line_) {
        if (length > 0)
            line_->setSelection(start, length);
        else
            line_->setCursorPosition(start);
        return;
    }
    int a = toQt(start);
    int b = toQt(start + length);
    QTextCursor c = plain_->textCursor();
    c.setPosition(a);
    c.setPosition(b, QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

void TextBox::setSelStart(int pos) {
    int len = int(Text().size());
    selStart_ = std::clamp(pos, 0, len);
    select(selStart_, 0);
}

void TextBox::setSelLength(int length) {
    int len = int(Text().size());
    int start = SelStart();
    select(start, std::clamp(length, 0, len - start));
}

QStringList TextBox::DisplayedLines() const {
    if (line_) return {line_->text()};
    // Each block is laid out as the box lays it out: its font, its wrap option, the width its viewport
    // leaves for text.
    QTextDocument* doc = plain_->document();
    const qreal width =
        std::max<qreal>(1, plain_->viewport()->width() - 2 * doc->documentMargin() - plain_->cursorWidth());
    QStringList lines;
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        QTextLayout layout(text, plain_->font());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        int count = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            lines << text.mid(l.textStart(), l.textLength());
            ++count;
        }
        layout.endLayout();
        if (count == 0) lines << QString();
    }
    return lines;
}

} // namespace platform
