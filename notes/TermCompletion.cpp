#include "notes/TermCompletion.h"

#include "notes/FrmFUT.h"
#include "notes/NotesState.h"
#include "platform/core/Text.h"
#include "platform/forms/TextBox.h"

#include <QStringView>

using namespace platform;

namespace {
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyShift = 16;
constexpr int KeySpace = 32;
constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;
constexpr int KeyInsert = 45;
constexpr int KeyDelete = 46;

bool startsWord(QChar c) {
    return c == u'\n' || c == u' ';
}
bool endsWord(QChar c) {
    return c == u'\r' || c == u'\n' || c == u' ';
}

// The typed word re-cased in its own style, the term in that style; none for a style of its own ('mAc').
bool recaseLike(const QString& typed, const QString& term, QString& offered) {
    if (typed == typed.toLower())
        offered = term.toLower();
    else if (typed == ProperCase(typed))
        offered = ProperCase(term);
    else if (typed == typed.toUpper())
        offered = term.toUpper();
    else
        return false;
    return true;
}

void acceptOffer(TextBox& box) {
    CompletionPending = false;
    CompletionTerm.clear();
    box.setSelStart(CompletionEnd);
    NotesCaretPos = CompletionEnd;
}
} // namespace

QString ProperCase(const QString& text) {
    QString r = text.toLower();
    bool atStart = true;
    for (QChar& c : r) {
        if (atStart && c.isLetter()) c = c.toUpper();
        const char16_t u = c.unicode();
        atStart = u == 0 || u == 9 || u == 10 || u == 11 || u == 12 || u == 13 || u == 32;
    }
    return r;
}

void txtNotes_KeyUp(TextBox& box, int& keyCode, int shift) {
    (void)shift;
    const int p = box.SelStart();
    NotesCaretPos = p;
    if (!AutoCompleteOn) return;
    switch (keyCode) {
    case KeyDelete:
    case KeyBackspace:
    case KeyLeft:
    case KeyShift:
    case KeyRight:
    case KeyEnter:
        return;
    default:
        break;
    }
    const QString text = box.Text();
    if (p == 1) {
        WordStartFound = true;
        TypedWordStart = 0;
    } else if (p >= 2 && p - 2 < text.size() && startsWord(text.at(p - 2))) {
        WordStartFound = true;
        TypedWordStart = p - 1;
    }
    if (WordStartFound) {
        WordStartFound = false;
        InWord = true;
    }
    // Only at the end of a word: the end of the text, or before a blank or a line break.
    if (p < text.size() && !endsWord(text.at(p))) {
        InWord = false;
        return;
    }
    if (!InWord) return;
    TypedWordLength = p - TypedWordStart;
    if (TypedWordLength <= 0) return;
    PartialWord = text.mid(TypedWordStart, TypedWordLength);
    if (TypedWordLength <= AutoStartPos) return;

    const QString typedUpper = PartialWord.toUpper();
    QString offered;
    bool found = false;
    for (const QString& term : FUTTerms) {
        const QStringView head = QStringView(term).left(TypedWordLength);
        if (head == PartialWord) {
            CompletionTerm = term;
            offered = term;
            found = true;
            break;
        }
        // The quick case-blind test first; the typed word and the term's start are then compared upper-cased.
        if (head.compare(PartialWord, Qt::CaseInsensitive) != 0 || head.toString().toUpper() != typedUpper) continue;
        CompletionTerm = term;
        // The first case-blind match ends the search, offered or not.
        found = recaseLike(PartialWord, term, offered);
        break;
    }
    if (!found) return;

    // Only the typed word changes: the term's own first letters replace it, the rest of the term follows it
    // selected, and the text around stays as it was.
    CompletionPending = true;
    box.setSelStart(TypedWordStart);
    box.setSelLength(TypedWordLength);
    box.setSelText(offered);
    box.setSelStart(TypedWordStart + TypedWordLength);
    box.setSelLength(int(offered.size()) - TypedWordLength);
    CompletionEnd = box.SelStart() + box.SelLength();
}

void txtNotes_KeyDown(TextBox& box, int& keyCode, int shift) {
    if (CompletionPending && box.SelLength() == 0) CompletionPending = false;
    NotesCaretPos = box.SelStart();
    if (!AutoCompleteOn) return;
    if (shift == 1) {
        if (keyCode == KeySpace && CompletionPending) acceptOffer(box);
        if (keyCode == KeyRight && CompletionPending) acceptOffer(box);
    } else if (shift == 0) {
        if (keyCode == KeyEnter && CompletionPending) {
            // Enter keeps the term and moves on like Right: no line break.
            keyCode = KeyRight;
            acceptOffer(box);
        } else if ((keyCode == KeyInsert || keyCode == KeyRight) && CompletionPending) {
            acceptOffer(box);
        }
    }
}

void txtNotes_DragDrop(TextBox& box, Control& source) {
    CompletionTerm = DraggedTerm;
    const QString text = box.Text();
    QString added;
    if (!text.isEmpty() && !text.endsWith(CrLf)) added = QStringLiteral(" ");
    added += CompletionTerm;
    box.setSelStart(int(text.size()));
    box.setSelText(added);
    if (FrmFUT* f = frmFUTIfLoaded(); f && &source == f->lstFUT) source.EndDrag();
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
}

void SendTermToNote(TextBox& box, const QString& term) {
    const QString text = box.Text();
    QString added;
    if (text.isEmpty())
        added = term + u' ';
    else if (text.endsWith(u' ') || text.endsWith(CrLf))
        added = term + u' ';
    else
        added = u' ' + term + u' ';
    box.setSelStart(int(text.size()));
    box.setSelText(added);
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
}
