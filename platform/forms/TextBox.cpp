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
// button, dropped): Qt's single-line box keeps line breaks as it is given them, and every way ends here. The box
// never holds a break, so every break is in what was just given, which took the place of the selection (or went in
// at the caret) of what the box held: that text alone is made one line. With a filter, the text is accepted only
// when every character passes it.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(QLineEdit* box, std::function<bool(QChar)> accept) : QValidator(box), accept_(std::move(accept)) {
        // Qt tells of the new text, caret and selection only once the validator has had the new text.
        const auto remember = [this, box] {
            held_ = box->text();
            from_ = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            to_ = box->hasSelectedText() ? box->selectionEnd() : from_;
        };
        remember();
        QObject::connect(box, &QLineEdit::textChanged, this, remember);
        QObject::connect(box, &QLineEdit::cursorPositionChanged, this, remember);
        QObject::connect(box, &QLineEdit::selectionChanged, this, remember);
    }
    State validate(QString& input, int& pos) const override {
        if (input.contains(u'\r') || input.contains(u'\n')) {
            qsizetype before = 0, after = 0;
            heldAround(input, before, after);
            const QString given = input.mid(before, input.size() - before - after);
            const QString line = singleLine(given);
            // The caret keeps its place: what came before it in the text given, as the line holds it.
            const qsizetype inGiven = std::min<qsizetype>(pos - before, given.size());
            if (pos > before)
                pos = int(before + std::min(singleLine(given.left(inGiven) + u'x').size() - 1, line.size()) +
                          (pos - before - inGiven));
            input = input.left(before) + line + input.right(after);
        }
        if (accept_)
            for (QChar c : input)
                if (!accept_(c)) return Invalid;
        return Acceptable;
    }

private:
    // How much of the new text, before and after what was given, the box held already: what lay before and after
    // its selection or caret, where the new text agrees; otherwise (a drop moves the caret first) what the two
    // texts share at their ends.
    void heldAround(const QString& input, qsizetype& before, qsizetype& after) const {
        const qsizetype tail = held_.size() - to_;
        if (from_ >= 0 && from_ <= to_ && from_ + tail <= input.size() &&
            QStringView(input).left(from_) == QStringView(held_).left(from_) &&
            QStringView(input).right(tail) == QStringView(held_).right(tail)) {
            before = from_;
            after = tail;
            return;
        }
        const qsizetype room = std::min(input.size(), held_.size());
        while (before < room && input.at(before) == held_.at(before))
            ++before;
        while (after < room - before && input.at(input.size() - 1 - after) == held_.at(held_.size() - 1 - after))
            ++after;
    }

    std::function<bool(QChar)> accept_;
    // What the box holds, a line always, and its selection (or caret: from_ == to_).
    QString held_;
    qsizetype from_ = 0, to_ = 0;
};

} // namespace

void holdOnOneLine(QLineEdit* box) {
    box->setValidator(new OneLineValidator(box, {}));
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
