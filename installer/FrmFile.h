#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"

// The installer's one window: browse to the saved upgrade file, click it, confirm with OK.
class FrmFile : public platform::Form {
public:
    FrmFile();

    platform::Label* lblHelp = nullptr;
    platform::Label* lblDrive = nullptr;
    platform::DriveListBox* Drive1 = nullptr;
    platform::Label* lblDir1 = nullptr;
    platform::DirListBox* Dir1 = nullptr;
    platform::Label* lblFileList1 = nullptr;
    platform::FileListBox* FileList1 = nullptr;
    platform::Frame* picFileOpen = nullptr;
    platform::Label* lblPointOpen = nullptr;
    platform::Label* lblOpenFileName = nullptr;
    platform::CommandButton* cmdOpenOK = nullptr;
    platform::CommandButton* cmdOpenCancel = nullptr;
    platform::CommandButton* cmdOpenBack = nullptr;

    QString ProgramFolder; // the installer's folder, ending in "/"
    QString BrowseFolder;  // the folder the lists show, ending in "/"
    QString ChosenFile;    // the name last clicked in the file list
    QString ChosenFolder;  // the folder it was clicked in: what OK upgrades from

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click();
    void FileList1_Click();
    void cmdOpenOK_Click();
    void cmdOpenBack_Click();
    void cmdOpenCancel_Click();

private:
    void SelectProgramDrive();
};

FrmFile& frmFile();
FrmFile* frmFileIfLoaded();
