/*
 * A dialog that edits one term: the terms window fills its box with the selected term before
 * showing it. Save Changes removes whatever item is selected in that window at the moment of the
 * press and adds the box's text through AddTermToList, which saves and re-reads the list.
 * Cancel/Exit unloads the dialog and leaves the list untouched.
 */
#include "notes/FrmEditFUT.h"

#include "notes/FrmAddFUT.h"
#include "notes/FrmFUT.h"

using namespace platform;

namespace {
FormSlot<FrmEditFUT> slot;
} // namespace

FrmEditFUT& frmEditFUT() {
    return slot.get();
}
FrmEditFUT* frmEditFUTIfLoaded() {
    return slot.ifLoaded();
}

FrmEditFUT::FrmEditFUT() : Form(QStringLiteral("frmEditFUT")) {
    setCaption(QStringLiteral("Edit Frequently Used Term"));
    setDialogFrame();
    lblEditFUT = new Label(client(), QStringLiteral("lblEditFUT"), QStringLiteral("Edit Term Below"));
    lblEditFUT->Move(120, 60, 3375, 255);
    txtEditFUT = new TextBox(client(), QStringLiteral("txtEditFUT"));
    txtEditFUT->Move(120, 330, 3375, 315);
    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save Changes"));
    cmdSave->Move(120, 810, 1605, 315);
    cmdExit = new CommandButton(client(), QStringLiteral("cmdExit"), QStringLiteral("Cancel/Exit"));
    cmdExit->Move(1890, 810, 1605, 315);
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };
    setClientSizeCentred(3615, 1290);
}

void FrmEditFUT::cmdSave_Click() {
    // Whatever is selected now is replaced: the terms window may have moved on while this was open.
    ListBox& list = *frmFUT().lstFUT;
    // With nothing selected nothing is removed, so the save adds the text as a new term instead of
    // replacing one.
    if (list.ListIndex() >= 0) list.RemoveItem(list.ListIndex());
    AddTermToList(txtEditFUT->Text());
}

void FrmEditFUT::cmdExit_Click() {
    Unload(*this);
}
