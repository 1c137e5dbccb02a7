/*
 * Builds the icon palette: help text, four group labels and 96 bordered pictures, twelve to a row,
 * each sending its mouse events by index to the form's handlers. Loading marks the palette open,
 * reads each slot's caption and picture, and sets the tooltips; unloading clears the open flag. A
 * left press arms a drag only while the month view is open. The first move with the button still
 * held records the dragged picture in the shared drag state and starts the drag, and a release
 * disarms it. A right press loads the Icon Manager with the slot and shows it.
 */
#include "markings/FrmIcons.h"

#include "base/WindowPlacement.h"
#include "calendar/CalendarState.h"
#include "markings/FrmIconTag.h"
#include "markings/IconPalette.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

namespace {
FormSlot<FrmIcons> slot;

constexpr int Slots = 96;
// Compared with the pressed key in Form_KeyDown; with Ctrl held and template mode on, it saves the
// template icons.
constexpr int KeyT = 84;
// The tops of the palette's eight rows of twelve pictures, under their group labels.
constexpr double RowTops[8] = {480, 1200, 1980, 2340, 3060, 3420, 3780, 4140};
} // namespace

FrmIcons& frmIcons() {
    return slot.get();
}
FrmIcons* frmIconsIfLoaded() {
    return slot.ifLoaded();
}

FrmIcons::FrmIcons() : Form(QStringLiteral("frmIcons")) {
    setCaption(QStringLiteral("Available Icons"));
    setDialogFrame();
    setToolWindow(true);
    KeyPreview = true;

    auto* help = new Label(client(), QStringLiteral("lblMain"),
                           QStringLiteral("Use the Mouse to Click and Drag an Icon Below and Insert it into a Day of "
                                          "the Month. Right Click on the icon to edit it."));
    help->Move(300, 120, 3495, 675);
    help->setWordWrap(true);
    lblMain.add(0, help);

    picMain = new PictureBox(client(), QStringLiteral("picMain"));
    picMain->Move(120, 960, 3855, 4575);

    struct Group {
        Label*& label;
        const char* name;
        const char* caption;
        double top;
    };
    const Group groups[] = {{lblBills, "lblBills", "Bills", 240},
                            {lblTransportation, "lblTransportation", "Transportation", 960},
                            {lblMisc, "lblMisc", "Miscellaneous", 1740},
                            {lblAlpha, "lblAlpha", "Other", 2820}};
    for (const Group& g : groups) {
        g.label = new Label(picMain->widget(), QString::fromLatin1(g.name), QString::fromLatin1(g.caption));
        g.label->Move(120, g.top);
        g.label->setAutoSize(true);
    }

    for (int i = 0; i < Slots; ++i) {
        auto* img = new Image(picMain->widget(), QStringLiteral("imgIcon"));
        // Column i % 12 sets the left and row i / 12 picks the top; for example, slot 25 lands at
        // left 120 + 300 = 420 and top RowTops[2] = 1980.
        img->Move(120 + 300 * (i % 12), RowTops[i / 12], 270, 270);
        img->setBorder(true);
        imgIcon.add(i, img);
        // Each lambda captures its own index, so one set of handlers serves all 96 pictures
        // through the control array.
        img->MouseDown = [this, i](int button, int shift, double x, double y) {
            imgIcon_MouseDown(i, button, shift, x, y);
        };
        img->MouseMove = [this, i](int button, int shift, double x, double y) {
            imgIcon_MouseMove(i, button, shift, x, y);
        };
        img->MouseUp = [this, i](int button, int shift, double x, double y) {
            imgIcon_MouseUp(i, button, shift, x, y);
        };
    }

    setClientSizeCentred(4080, 5640);
}

void FrmIcons::Form_Load() {
    // The flag is set before the tags are read, so code that checks it sees the palette as open
    // during the read.
    IconPaletteOpen = true;
    // The month icons' readers take their pictures from here; their load stays out of sight.
    if (!LoadingIcons) MakeMeTopmost(*this, true);
    ReadIconTags();
    ReassignIconTags();
}

void FrmIcons::Form_Unload(int&) {
    IconPaletteOpen = false;
}

void FrmIcons::Form_KeyDown(int& keyCode, int shift) {
    // Shift must equal Ctrl exactly, so Ctrl+Shift with the key does nothing; outside template
    // mode the shortcut is ignored.
    if (keyCode != KeyT || shift != shiftkey::Ctrl || !TemplateMode) return;
    SaveTemplateIcons();
}

void FrmIcons::imgIcon_MouseDown(int index, int button, int, double, double) {
    if (button == mouse::Left) {
        if (MonthViewOpen) {
            // Only arms the drag; nothing moves until imgIcon_MouseMove sees the left button still
            // held.
            PaletteDragArmed = true;
            return;
        }
        MsgBox(QStringLiteral("Icons can only be inserted on the 1 Month Calendar.") + CrLf +
               QStringLiteral("Right Click on any Icon to change the Caption or Picture."));
        return;
    }
    // Middle and other buttons are ignored.
    if (button != mouse::Right) return;

    FrmIconTag& manager = frmIconTag();
    // The caption comes from the picture's tooltip, which ReassignIconTags set from IconTags.
    manager.txtTag->setText(imgIcon[index].ToolTipText());
    manager.txtTag->setSelStart(0);
    // Selecting the whole caption lets typing replace it outright.
    manager.txtTag->setSelLength(int(manager.txtTag->Text().size()));
    // Records which slot the manager edits, so its save knows where to write.
    IconEditSlot = int16_t(index);
    // A slot read without a picture number offers no picture until one is clicked.
    const QString number = IconFileNumbers[size_t(index)];
    bool numeric = false;
    const int picture = number.toInt(&numeric);
    // A number that does not parse, such as "abc", gives -1 and an empty picture in the manager.
    IconEditPicture = int16_t(numeric ? picture : -1);
    manager.imgSelectedIcon->setPicture(numeric ? imgIcon[index].Picture() : QPixmap());
    manager.Show();
}

void FrmIcons::imgIcon_MouseMove(int index, int button, int, double, double) {
    // The button argument is tested as a bit mask; a move without the left button, or one after
    // the drag began, does nothing.
    if (!(button & mouse::Left) || !PaletteDragArmed) return;
    Image& icon = imgIcon[index];
    // Before the drag: the month view's drop reads what is being dragged while it runs.
    DragPicture = icon.Picture().toImage();
    DragSource = QStringLiteral("Image");
    DragIconNumber = int16_t(index);
    // Disarmed before Drag so that later moves during the same press cannot start a second drag.
    PaletteDragArmed = false;
    icon.setDragIcon(icon.Picture());
    icon.Drag();
}

void FrmIcons::imgIcon_MouseUp(int, int button, int, double, double) {
    // A press released without moving disarms, so the next move needs a new press.
    if (button == mouse::Left) PaletteDragArmed = false;
}
