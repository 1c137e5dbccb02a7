/*
 * Edits the marker categories: one label per slot carries a caption and back colour, and sixteen
 * buttons offer the palette. A label click borders that label alone, records it in SelectedMarker
 * and loads its caption into the edit box. Typing copies the text back onto that label, and a
 * palette click recolours the bordered one. Save refuses repeated colours, writes the table,
 * rereads it and repaints the current view.
 */
#include "markings/FrmColors.h"

#include "base/MainWindowPort.h"
#include "base/TakeOutCharacter.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/Painters.h"
#include "markings/MarkerTable.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "platform/forms/Dialogs.h"

#include <set>

using namespace platform;

namespace {
FormSlot<FrmColors> slot;

// Button k takes entry k: even k on the top row, odd k below, in column k / 2.
constexpr Color Palette[16] = {0x0000FF, 0x000080, 0x0080FF, 0x004080, 0x00FFFF, 0x008080, 0x00FF00, 0x008000,
                               0xFFFF00, 0x808000, 0xFF0000, 0x800000, 0xFF00FF, 0x800080, 0xC0C0C0, 0x808080};
} // namespace

FrmColors& frmColors() {
    return slot.get();
}
FrmColors* frmColorsIfLoaded() {
    return slot.ifLoaded();
}

Color PaletteColor(int index) {
    return Palette[index];
}

FrmColors::FrmColors() : Form(QStringLiteral("frmColors")) {
    setCaption(QStringLiteral("Available Marker Colors"));
    setDialogFrame();

    lblMain = new Label(client(), QStringLiteral("lblMain"),
                        QStringLiteral("Click on a category to select, then click on a color."));
    lblMain->Move(180, 120, 3855, 255);
    lblMain->label()->setWordWrap(true);

    for (int i = 0; i < MarkerSlotCount; ++i) {
        auto* l = new Label(client(), QStringLiteral("lblMarker"));
        // Slots 0 to 6 fill the left column and the next seven the right; slot 9 lands at x 2100,
        // y 420 + 360 × 2 = 1140.
        l->Move(i < 7 ? 120 : 2100, 420 + 360 * (i % 7), 1875, 255);
        l->setToolTipText(QStringLiteral("Click to Select"));
        l->setAlignment(Qt::AlignCenter);
        lblMarker.add(i, l);
        l->Click = [this, i] { lblMarker_Click(i); };
    }

    picColors = new PictureBox(client(), QStringLiteral("picColors"));
    picColors->Move(120, 3000, 3915, 1035);
    for (int k = 0; k < 16; ++k) {
        auto* b = new CommandButton(picColors->widget(), QStringLiteral("cmdColor"));
        // For k = 5 the button sits in column 2, so x = 60 + 960 = 1020, on the lower row at y
        // 540.
        b->Move(60 + 480 * (k / 2), k % 2 == 0 ? 60 : 540, 375, 375);
        b->setBackColor(Palette[k]);
        cmdColor.add(k, b);
        b->Click = [this, k] { cmdColor_Click(k); };
    }

    lblCaption = new Label(client(), QStringLiteral("lblCaption"), QStringLiteral("Category Caption ="));
    lblCaption->Move(180, 4140, 1755, 255);
    txtEdit = new TextBox(client(), QStringLiteral("txtEdit"));
    txtEdit->Move(2100, 4140, 1875, 285);
    txtEdit->Change = [this] { txtEdit_Change(); };

    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save Changes and Exit"));
    cmdSave->Move(120, 4560, 1935, 315);
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdExit = new CommandButton(client(), QStringLiteral("cmdExit"), QStringLiteral("Exit Without Saving"));
    cmdExit->Move(2100, 4560, 1935, 315);
    cmdExit->Click = [this] { cmdExit_Click(); };

    setClientSizeCentred(4125, 4995);
}

void FrmColors::Form_Load() {
    for (int i = 0; i < MarkerSlotCount; ++i)
        lblMarker[i].setFontBold(true);
    if (!MarkerColorsRead) ReadMarkerColorsForColorEditor();
    // No label carries a border yet, so a palette click before any label click recolours nothing.
    SelectedMarker = 0;
}

void FrmColors::Form_Unload(int&) {
    // The next load fills the labels from the file again.
    MarkerColorsRead = false;
}

// Clearing every border first leaves exactly one bordered label, the one cmdColor_Click recolours;
// the quick-mark slot's caption is shown locked, so it is not renamed here.
void FrmColors::lblMarker_Click(int index) {
    for (int i = 0; i < MarkerSlotCount; ++i)
        lblMarker[i].setBorder(false);
    lblMarker[index].setBorder(true);
    // Before the box is written: its change handler copies the text onto the selected label.
    SelectedMarker = int16_t(index);
    txtEdit->setText(lblMarker[index].Caption());
    if (index == QuickMarkSlot) {
        txtEdit->setLocked(true);
        return;
    }
    txtEdit->setLocked(false);
    txtEdit->setSelStart(0);
    txtEdit->setSelLength(int(txtEdit->Text().size()));
    // The box is disabled while it holds a protected caption, and focus goes to it only when it is
    // enabled.
    if (txtEdit->Enabled()) txtEdit->SetFocus();
}

void FrmColors::txtEdit_Change() {
    // The file splits each line at its first ":", so a caption can never hold one.
    if (TakeOutCharacter(*txtEdit, QChar(':'))) return;
    const QString text = txtEdit->Text();
    // Text equal to any of the three protected captions disables the box, yet the selected label
    // still takes that text.
    static const QStringList protectedCaptions = {QuickMarkCaption, HolidayCaption, TodayCaption};
    txtEdit->setEnabled(!protectedCaptions.contains(text));
    lblMarker[SelectedMarker].setCaption(text);
}

void FrmColors::cmdColor_Click(int index) {
    for (int i = 0; i < MarkerSlotCount; ++i) {
        if (!lblMarker[i].Border()) continue;
        lblMarker[i].setBackColor(Palette[index]);
        return;
    }
}

void FrmColors::cmdExit_Click() {
    Unload(*this);
}

void FrmColors::cmdSave_Click() {
    // Unread, the labels hold no table: that is the reason to give, not their colours.
    if (!MayWriteMarkerColors()) return;
    std::set<Color> used;
    for (int i = 0; i < MarkerSlotCount; ++i) {
        // The insert's second is false for a colour already seen, so the message shows at the
        // second label sharing a colour and nothing is written.
        if (used.insert(lblMarker[i].BackColor()).second) continue;
        MsgBox(QStringLiteral("You cannot use the same color twice. Choose a different color for each category."));
        return;
    }
    if (!MayRepaintMonthIcons()) return;
    // A save that failed leaves the window open with its edits, for another try.
    if (!SaveMarkerColors()) return;
    // The table is read back from what was written before the view repaints with it.
    ReadMarkerColors();
    if (!currentView()) return;
    RepaintCurrentView();
    Unload(*this);
}
