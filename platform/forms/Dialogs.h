#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// Buttons and answers of a message box, as the program names them.
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { OK, Cancel, Yes, No };

// Every message box and input box of the program goes through here.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MsgResult msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon) = 0;
    // Cancel answers an empty text, as the program expects.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

DialogService& dialogs();
void setDialogService(std::shared_ptr<DialogService> service); // nullptr restores Qt's dialogs

// The program's calls. An empty title means the program's title.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& title = QString(),
                 MsgIcon icon = MsgIcon::None);
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// Shows Qt's own dialogs.
class QtDialogService : public DialogService {
public:
    MsgResult msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

// What a scripted box throws when the script has no answer for it. It is a fault of the test, so it
// passes through every handler to the test that drove the window.
class DialogScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// For tests: records every box and answers from a script. A box that meets no scripted answer throws
// DialogScriptError carrying the box's text, so the test fails with it.
class ScriptedDialogService : public DialogService {
public:
    struct Asked {
        bool input = false;
        QString text;  // message or prompt
        QString title; // as shown (the program's title when the caller gave none)
        MsgButtons buttons = MsgButtons::OK;
        QString defaultText;
    };

    void answer(MsgResult result);      // next message box
    void answerInput(const QString& s); // next input box
    // Answers every OK-only box with OK without scripting it.
    void setAutoAcknowledge(bool on) { autoOk_ = on; }
    // Called with every box as it is asked, before it is answered: a test can look at the world as the
    // person would see it while the box is up.
    std::function<void(const Asked&)> onAsk;

    const std::vector<Asked>& asked() const { return asked_; }
    QStringList texts() const;
    int pending() const { return int(answers_.size() + inputs_.size()); }
    void clear();

    MsgResult msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    std::vector<Asked> asked_;
    std::vector<MsgResult> answers_;
    std::vector<QString> inputs_;
    bool autoOk_ = false;
};

} // namespace platform
