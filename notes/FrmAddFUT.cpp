/*
 * A small dialog for adding terms: Save trims the typed term, appends it to the terms window's
 * list, then has that list saved and read again; Clear empties the box and Exit unloads the
 * dialog. The one instance lives in a file-level slot reached through frmAddFUT and
 * frmAddFUTIfLoaded.
 */
#include "notes/FrmAddFUT.h"

#include "notes/FrmFUT.h"
#include "notes/modFUT.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

namespace {
FormSlot<FrmAddFUT> slot;
} // namespace

FrmAddFUT& frmAddFUT() {
    return slot.get();
}
FrmAddFUT* frmAddFUTIfLoaded() {
    return slot.ifLoaded();
}

FrmAddFUT::FrmAddFUT() : Form(QStringLiteral("frmAddFUT")) {
    setCaption(QStringLiteral("Add Frequently Used Term(s)"));
    setDialogFrame();
    lblAddFUT = new Label(client(), QStringLiteral("lblAddFUT"), QStringLiteral("Enter Frequently Used Term(s) Below"));
    lblAddFUT->Move(120, 60, 3375, 255);
    txtAddFUT = new TextBox(client(), QStringLiteral("txtAddFUT"));
    txtAddFUT->Move(120, 330, 3375, 315);
    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdSave->Move(120, 810, 1035, 315);
    cmdClear = new CommandButton(client(), QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    cmdClear->Move(1290, 810, 1035, 315);
    cmdExit = new CommandButton(client(), QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    cmdExit->Move(2460, 810, 1035, 315);
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClear->Click = [this] { cmdClear_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };
    setClientSizeCentred(3615, 1290);
}

// Only the trimmed text is added: "  tax  " becomes "tax", and an all-blank entry becomes an empty
// item. The list is saved with the new item before it is read again.
void AddTermToList(const QString& typed) {
    frmFUT().lstFUT->AddItem(trim(typed));
    SaveFrequentlyUsedTerms();
    ReadFrequentlyUsedTerms();
}

void FrmAddFUT::cmdSave_Click() {
    // Blanks alone pass this test and add an empty term.
    if (txtAddFUT->Text().isEmpty()) {
        MsgBox(QStringLiteral("No term has been added to save."));
        return;
    }
    AddTermToList(txtAddFUT->Text());
}

void FrmAddFUT::cmdClear_Click() {
    txtAddFUT->setText(QString());
    // Focus returns to the box so the next term can be typed straight away.
    txtAddFUT->SetFocus();
}

void FrmAddFUT::cmdExit_Click() {
    Unload(*this);
}
