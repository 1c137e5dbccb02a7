/*
 * Builds the installer's window in code and drives it. The drive, folder and file lists follow one
 * another through their change handlers. A click in the file list records the file and its folder
 * and shows a confirm panel over the lists, and OK hands both to the upgrade swap. Form_Load
 * starts the lists at the program's own folder, and closing the window by any means ends the
 * program.
 */
#include "installer/FrmFile.h"
#include "installer/UpgradeSwap.h"
#include "installer/modInstaller.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

namespace {
FormSlot<FrmFile> slot;

// Every caption label here is bold and sized to its text; left and top are in twips, like every
// Move in this window.
Label* boldLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top) {
    auto* label = new Label(parent, name, caption);
    label->setFontBold(true);
    label->setAutoSize(true);
    label->Move(left, top);
    return label;
}
} // namespace

FrmFile& frmFile() {
    return slot.get();
}
FrmFile* frmFileIfLoaded() {
    return slot.ifLoaded();
}

FrmFile::FrmFile() : Form(QStringLiteral("frmFile")) {
    setCaption(QStringLiteral("Open Upgrade File From..."));
    QWidget* c = client();

    lblHelp = new Label(c, QStringLiteral("lblHelp"));
    lblHelp->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblHelp->label()->setWordWrap(true);
    lblHelp->Move(180, 0, 5475, 555);

    lblDrive = boldLabel(c, QStringLiteral("lblDrive"), QStringLiteral("Drive:"), 60, 660);
    Drive1 = new DriveListBox(c, QStringLiteral("Drive1"));
    Drive1->Move(0, 960, 2235, 315);
    // Changing the drive moves the folder list, and the folder list's change then moves the file
    // list.
    Drive1->Change = [this] { Drive1_Change(); };

    lblDir1 = boldLabel(c, QStringLiteral("lblDir1"), QStringLiteral("Folder:"), 60, 1440);
    Dir1 = new DirListBox(c, QStringLiteral("Dir1"));
    Dir1->Move(60, 1740, 2715, 2565);
    Dir1->Change = [this] { Dir1_Change(); };
    Dir1->Click = [this] { Dir1_Click(); };
    // A folder that cannot be opened shows the error's text in the installer's box.
    Dir1->OpenFailed = [](const RuntimeError& e) { InstallerMsg(e.description()); };

    lblFileList1 = boldLabel(c, QStringLiteral("lblFileList1"), QStringLiteral("Upgrade File Name:"), 3000, 1440);
    FileList1 = new FileListBox(c, QStringLiteral("FileList1"));
    FileList1->Move(2940, 1740, 3015, 2625);
    // Only upgrade files are listed.
    FileList1->setPattern(QStringLiteral("*.qex"));
    FileList1->Click = [this] { FileList1_Click(); };

    // The confirm panel lies over the middle of both lists, so it is made after them.
    picFileOpen = new Frame(c, QStringLiteral("picFileOpen"));
    picFileOpen->setBackColor(colors::ButtonFace);
    picFileOpen->Move(1380, 1620, 3375, 1395);
    // Hidden until a file is clicked.
    picFileOpen->setVisible(false);
    QWidget* panel = picFileOpen->widget();
    lblPointOpen =
        boldLabel(panel, QStringLiteral("lblPointOpen"), QStringLiteral("Upgrade with this file..."), 120, 60);
    lblOpenFileName = new Label(panel, QStringLiteral("lblOpenFileName"));
    lblOpenFileName->Move(120, 360, 2250, 240);
    cmdOpenOK = new CommandButton(panel, QStringLiteral("cmdOpenOK"), QStringLiteral("OK"));
    cmdOpenOK->Move(120, 780, 855, 255);
    cmdOpenOK->Click = [this] { cmdOpenOK_Click(); };
    cmdOpenCancel = new CommandButton(panel, QStringLiteral("cmdOpenCancel"), QStringLiteral("Cancel"));
    cmdOpenCancel->Move(1080, 780, 795, 255);
    cmdOpenCancel->Click = [this] { cmdOpenCancel_Click(); };
    cmdOpenBack = new CommandButton(panel, QStringLiteral("cmdOpenBack"), QStringLiteral("Return to List"));
    cmdOpenBack->Move(1980, 780, 1155, 255);
    cmdOpenBack->Click = [this] { cmdOpenBack_Click(); };

    // The window is 6105 twips wide; its client area holds the lists whole below this platform's title bar.
    setClientSizeCentred(6015, 4440);
    setDialogFrame();
}

void FrmFile::Form_Load() {
    // Only a warning: a running program's executable can be renamed here, and the upgrade works all the same.
    InstallerMsg(QStringLiteral("WARNING!!! Please be sure that Velmora Aster has been") + CrLf +
                 QStringLiteral("shut down prior to continuing the upgrade process."));
    lblHelp->setCaption(QStringLiteral("Browse to the upgrade file that you've saved and click on it.") + CrLf +
                        QStringLiteral("Once selected, click OK to start the upgrade process."));
    // ProgramFolder must be set first, because SelectProgramDrive and the folder list both start
    // from it.
    ProgramFolder = WithTrailingSlash(programFolder());
    SelectProgramDrive();
    try {
        Dir1->setPath(ProgramFolder);
    } catch (const RuntimeError& e) {
        InstallerMsg(e.description());
    }
    // Read back from the folder list, so the file list shows whatever folder that list reached,
    // even when setting the program folder failed.
    BrowseFolder = WithTrailingSlash(Dir1->Path());
    FileList1->setPath(BrowseFolder);
    Dir1_Click();
}

void FrmFile::Form_Unload(int&) {
    // The installer is this window: closing it, by any way, ends the program.
    End();
}

void FrmFile::SelectProgramDrive() {
    try {
        Drive1->setDrive(ProgramFolder);
    } catch (const RuntimeError&) {
        // A drive that cannot be selected is only reported, and the load goes on.
        InstallerMsg(QStringLiteral("A:\\ not accesssible."));
    }
}

void FrmFile::Drive1_Change() {
    try {
        // The drive's text serves as the folder list's path, so the folder list moves to that
        // drive.
        Dir1->setPath(Drive1->Drive());
    } catch (const RuntimeError&) {
        InstallerMsg(QStringLiteral("This Drive is currently unavailable."));
        // Choosing the program's own drive runs this handler again, for that drive.
        SelectProgramDrive();
    }
}

void FrmFile::Dir1_Change() {
    // Keeps BrowseFolder and the file list on the folder list's path, with the trailing '/' that
    // every folder here has.
    BrowseFolder = WithTrailingSlash(Dir1->Path());
    FileList1->setPath(BrowseFolder);
}

// A single click only selects a row: the lists stay on the folder list's path.
void FrmFile::Dir1_Click() {
    Dir1_Change();
}

void FrmFile::FileList1_Click() {
    ChosenFile = FileList1->FileName();
    // The folder is taken at the click, so OK upgrades from the folder the file was clicked in.
    ChosenFolder = BrowseFolder;
    setCaption(QStringLiteral("Open... ") + ChosenFile);
    lblOpenFileName->setCaption(ChosenFile);
    picFileOpen->setVisible(true);
    // Raised so that the panel draws above both lists lying under it.
    picFileOpen->widget()->raise();
}

void FrmFile::cmdOpenOK_Click() {
    // The window unloads, and the program ends, only when the swap succeeded; after a refusal or a
    // failure the panel stays up for another choice.
    if (SwapInUpgrade(ProgramFolder, ChosenFolder, ChosenFile)) Unload(*this);
}

void FrmFile::cmdOpenBack_Click() {
    // Hides the panel and puts back a caption without the chosen name; ChosenFile keeps its value
    // until the next click.
    picFileOpen->setVisible(false);
    setCaption(QStringLiteral("Open File From..."));
}

void FrmFile::cmdOpenCancel_Click() {
    // Unloading the window ends the installer through Form_Unload.
    Unload(*this);
}
