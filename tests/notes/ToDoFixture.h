#pragma once

#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

// A program whose to-do file a test writes first; the editor is opened from the main window's menu, as a
// person opens it.
class ToDoFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        platform::setEndHandler([this] { ended = true; });
    }

public:
    // One line of the file: the done mark (byte 0xF3) or the open mark (0xF5), the text and CR LF.
    static QByteArray row(bool done, const QByteArray& text) {
        return QByteArray(1, done ? '\xF3' : '\xF5') + text + "\r\n";
    }
    static QByteArray tenOpenRows() {
        QByteArray b;
        for (int i = 0; i < 10; ++i)
            b += row(false, "");
        return b;
    }

protected:
    void writeToDo(const QByteArray& bytes) const { writeFile(QStringLiteral("To Do.dat"), bytes); }
    QByteArray toDoBytes() const { return readFile(QStringLiteral("To Do.dat")); }

    FrmToDo& openEditor() {
        EXPECT_TRUE(frmMain().mnuManageToDo->click());
        EXPECT_TRUE(frmToDoLoaded());
        return frmToDo();
    }

    QStringList editorTexts() const {
        QStringList out;
        for (int i = 0; i < 10; ++i)
            out << frmToDo().txt[i].Text();
        return out;
    }
    std::vector<bool> editorTicks() const {
        FrmToDo& e = frmToDo();
        return ticksOf(e.imgChkBox, *e.imgChkBoxChecked, *e.imgChkBoxUnChecked);
    }
    QStringList panelCaptions() const {
        QStringList out;
        for (int i = 0; i < 10; ++i)
            out << frmMain().lblToDo[i].Caption();
        return out;
    }
    std::vector<bool> panelTicks() const {
        FrmMain& m = frmMain();
        return ticksOf(m.imgChkBox, *m.imgChkBoxChecked, *m.imgChkBoxUnChecked);
    }
    static std::vector<bool> doneFlags() { return std::vector<bool>(ToDoDone.begin(), ToDoDone.end()); }

    // Ten texts, the given ones first.
    static QStringList rows(QStringList first) {
        while (first.size() < 10)
            first << QString();
        return first;
    }
    static std::vector<bool> ticks(std::vector<bool> first) {
        first.resize(10, false);
        return first;
    }

    bool ended = false;

private:
    // Which of ten boxes show the ticked picture. A box must show one of the two; anything else fails.
    static std::vector<bool> ticksOf(const platform::ControlArray<platform::Image>& boxes,
                                     const platform::Image& checked, const platform::Image& unchecked) {
        std::vector<bool> out;
        for (int i = 0; i < 10; ++i) {
            const bool isChecked = platform::samePicture(boxes[i].Picture(), checked.Picture());
            const bool isUnchecked = platform::samePicture(boxes[i].Picture(), unchecked.Picture());
            EXPECT_NE(isChecked, isUnchecked) << "box " << i << " shows neither box picture";
            out.push_back(isChecked);
        }
        return out;
    }
};
