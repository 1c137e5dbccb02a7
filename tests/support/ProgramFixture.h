#pragma once

#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"
#include "support/BytesPrinter.h"
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class FrmMain;

// Every test starts from a fresh program: a temporary program folder with the shipped resources copied
// in, a fixed clock, the C locale, scripted dialogs and every application-wide variable at its start.
// The folder's "Images" links to the test program's one copy of the shipped pictures (SharedPictures): a
// test that changes a picture calls ownPictures() first, which writeFile and removeFile do for it.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder, ending in '/'.
    QString folder() const { return folder_; }
    QString path(const QString& relative) const { return folder_ + relative; }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;
    bool exists(const QString& relative) const;
    void removeFile(const QString& relative) const;
    // Gives this test a copy of the shipped pictures of its own, to change as it likes.
    void ownPictures() const;
    void setNow(platform::Date moment);

    platform::ScriptedDialogService& dialogs() { return *dialogs_; }
    // The boxes shown that report an error of the named procedure.
    int errorReportsOf(const QString& procedure) const;

    // The main window as the program shows it, active, on the small test screen (12000 x 9000 twips).
    FrmMain& showMainWindow();

    // The fixed moment every test starts at: 15 March 2010, 09:30:00.
    static platform::Date defaultNow();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    std::shared_ptr<platform::ScriptedDialogService> dialogs_;
};
