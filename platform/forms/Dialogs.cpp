#include "platform/forms/Dialogs.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/DialogWindows.h"
#include "platform/forms/HandlerGuard.h"
#include "platform/forms/TextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

std::shared_ptr<DialogService>& installedService() {
    static std::shared_ptr<DialogService> service;
    return service;
}

QString titleOrProgramTitle(const QString& title) {
    return title.isEmpty() ? programTitle() : title;
}

bool fits(MsgResult result, MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return result == MsgResult::OK;
    case MsgButtons::OKCancel:
        return result == MsgResult::OK || result == MsgResult::Cancel;
    case MsgButtons::YesNo:
        return result == MsgResult::Yes || result == MsgResult::No;
    case MsgButtons::YesNoCancel:
        return result == MsgResult::Yes || result == MsgResult::No || result == MsgResult::Cancel;
    }
    return false;
}

DialogScriptError scriptError(const char* what, const QString& text) {
    return DialogScriptError(std::string(what) + text.toStdString());
}

// Every box opens above every window of the program, those kept on top of the others too, and is wide enough
// for its whole title. Called once the box is otherwise made.
void openAsTheProgramsBox(QDialog& box) {
    if (mustOpenOnTop(&box)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A box fixes its own size to its layout's as it shows, whatever least size it is given: the title's width is
    // an item of that layout. An input box makes its layout only when it is first measured.
    (void)box.sizeHint();
    QLayout* layout = box.layout();
    if (!layout) return;
    const QMargins margins = layout->contentsMargins();
    auto* room = new QSpacerItem(std::max(0, titleBarWidth(box.windowTitle()) - margins.left() - margins.right()), 0,
                                 QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(room);
}

} // namespace

DialogService& dialogs() {
    static QtDialogService qtDialogs;
    auto& service = installedService();
    return service ? *service : static_cast<DialogService&>(qtDialogs);
}

void setDialogService(std::shared_ptr<DialogService> service) {
    installedService() = std::move(service);
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon) {
    return dialogs().msgBox(text, buttons, titleOrProgramTitle(title), icon);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    // The answer is a single-line box's, by whichever service asked.
    return singleLine(dialogs().inputBox(prompt, titleOrProgramTitle(title), defaultText));
}

// ---- Qt's dialogs ----

MsgResult QtDialogService::msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // The program's texts are plain: "< >" in a message must not turn it into rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }

    // The first button is the default one, as the program's users are used to.
    QMessageBox::StandardButtons standard;
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (buttons) {
    case MsgButtons::OK:
        standard = QMessageBox::Ok;
        break;
    case MsgButtons::OKCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        first = QMessageBox::Yes;
        break;
    case MsgButtons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        first = QMessageBox::Yes;
        break;
    }
    box.setStandardButtons(standard);
    box.setDefaultButton(first);
    if (buttons == MsgButtons::OK) box.setEscapeButton(QMessageBox::Ok);

    openAsTheProgramsBox(box);
    ModalLoopScope modal;
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MsgResult::OK;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        break;
    }
    // Closed without a button: the answer a closed box always had.
    if (buttons == MsgButtons::OK) return MsgResult::OK;
    if (buttons == MsgButtons::YesNo) return MsgResult::No;
    return MsgResult::Cancel;
}

QString QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (auto* line = box.findChild<QLineEdit*>()) holdOnOneLine(line);
    openAsTheProgramsBox(box);
    ModalLoopScope modal;
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

// ---- Scripted dialogs for tests ----

void ScriptedDialogService::answer(MsgResult result) {
    answers_.push_back(result);
}

void ScriptedDialogService::answerInput(const QString& s) {
    inputs_.push_back(s);
}

QStringList ScriptedDialogService::texts() const {
    QStringList out;
    for (const auto& a : asked_)
        out << a.text;
    return out;
}

void ScriptedDialogService::clear() {
    asked_.clear();
    answers_.clear();
    inputs_.clear();
}

MsgResult ScriptedDialogService::msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon) {
    Asked a;
    a.text = text;
    a.title = title;
    a.buttons = buttons;
    asked_.push_back(a);
    if (onAsk) onAsk(asked_.back());

    // Acknowledged boxes never take an answer meant for a later question.
    if (autoOk_ && buttons == MsgButtons::OK) return MsgResult::OK;
    if (answers_.empty()) throw scriptError("Unscripted message box: ", text);
    const MsgResult result = answers_.front();
    answers_.erase(answers_.begin());
    if (!fits(result, buttons)) throw scriptError("Scripted answer does not fit the buttons of message box: ", text);
    return result;
}

QString ScriptedDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Asked a;
    a.input = true;
    a.text = prompt;
    a.title = title;
    a.buttons = MsgButtons::OKCancel;
    a.defaultText = defaultText;
    asked_.push_back(a);
    if (onAsk) onAsk(asked_.back());

    if (inputs_.empty()) throw scriptError("Unscripted input box: ", prompt);
    const QString result = inputs_.front();
    inputs_.erase(inputs_.begin());
    return result;
}

} // namespace platform
