#include "markings/FrmIconTag.h"

#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "base/WindowPlacement.h"
#include "formats/IconCaptionLine.h"
#include "markings/FrmIcons.h"
#include "markings/IconPalette.h"
#include "markings/MarkingsState.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Pictures.h"

#include <optional>

using namespace platform;

namespace {
FormSlot<FrmIconTag> slot;

constexpr int Pictures = 144;
} // namespace

FrmIconTag& frmIconTag() {
    return slot.get();
}
FrmIconTag* frmIconTagIfLoaded() {
    return slot.ifLoaded();
}

FrmIconTag::FrmIconTag() : Form(QStringLiteral("frmIconTag")) {
    setCaption(QStringLiteral("Icon Manager"));
    setDialogFrame();

    imgSelectedIcon = new Image(client(), QStringLiteral("imgSelectedIcon"));
    imgSelectedIcon->Move(180, 240, 270, 270);
    imgSelectedIcon->setBorder(true);

    txtTag = new TextBox(client(), QStringLiteral("txtTag"));
    txtTag->Move(600, 240, 2535, 315);

    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdSave->Move(3300, 240, 555, 315);
    cmdSave->Click = [this] { cmdSave_Click(); };

    lblSelect = new Label(client(), QStringLiteral("lblSelect"), QStringLiteral("Select Different Icon Below"));
    lblSelect->Move(240, 780);
    lblSelect->setAutoSize(true);

    picMain = new PictureBox(client(), QStringLiteral("picMain"));
    picMain->Move(120, 1080, 3855, 4455);

    // Only the first picture exists before the window loads; the load makes the other 143 after it.
    auto makePicture = [this](int i) {
        auto* img = new Image(picMain->widget(), QStringLiteral("imgIcon"));
        img->Move(120, 120, 270, 270);
        img->setBorder(true);
        img->Click = [this, i] { imgIcon_Click(i); };
        return img;
    };
    imgIcon.add(0, makePicture(0));
    imgIcon.setFactory([this, makePicture](int i) {
        Image* img = makePicture(i);
        img->setVisible(false);
        return img;
    });

    setClientSizeCentred(4125, 5670);
}

void FrmIconTag::Form_Load() {
    MakeMeTopmost(*this, true);
    LoadMyIcons();
}

void FrmIconTag::LoadMyIcons() {
    // A picture that cannot be read stays empty and cannot be chosen; the first such failure is reported once.
    std::optional<RuntimeError> failure;
    for (int i = 0; i < Pictures; ++i) {
        if (!imgIcon.exists(i)) imgIcon.Load(i);
        Image& img = imgIcon[i];
        try {
            img.setPicture(
                LoadPicture(AppPath, QStringLiteral("Images/") + QString::number(i) + QStringLiteral(".ico")));
        } catch (const RuntimeError& e) {
            if (!failure) failure = e;
        }
        img.Move(120 + 300 * (i % 12), 120 + 360 * (i / 12));
        img.setVisible(true);
    }
    if (failure) ReportError(QStringLiteral("LoadMyIcons"), failure->number(), failure->description());
}

void FrmIconTag::imgIcon_Click(int index) {
    const QPixmap& picture = imgIcon[index].Picture();
    // A picture that could not be read would leave the palette a slot whose next read fails.
    if (picture.isNull()) return;
    IconEditPicture = int16_t(index);
    imgSelectedIcon->setPicture(picture);
}

void FrmIconTag::cmdSave_Click() {
    // A slot opened without a picture number has nothing to save until a picture is clicked.
    if (IconEditPicture < 0) return;
    // The palette's load reads the file again, so it comes before this slot's change.
    FrmIcons& palette = frmIcons();
    const auto s = size_t(IconEditSlot);
    const QString caption = txtTag->Text();
    IconTags[s] = caption;
    IconFileNumbers[s] = QString::number(IconEditPicture);
    palette.imgIcon[IconEditSlot].setToolTipText(caption);
    IconTagLines[s] = FormatIconCaptionLine({IconEditPicture, caption});
    palette.imgIcon[IconEditSlot].setPicture(imgSelectedIcon->Picture());
    SaveIconTags();
}
