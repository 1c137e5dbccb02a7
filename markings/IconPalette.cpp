#include "markings/IconPalette.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/ShellState.h"
#include "formats/IconCaptionLine.h"
#include "markings/FrmIcons.h"
#include "markings/MarkingsState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Pictures.h"

using namespace platform;

namespace {
constexpr int Slots = 96;
} // namespace

void ReadIconTags() {
    // The lines as read are what a save writes back: until they are all held, the file is not written over.
    bool linesHeld = false;
    try {
        if (!FileExists(AppPath, IconTagsFileName)) raise(err::FileNotFound);
        const QStringList lines = readLines(AppPath + IconTagsFileName);
        // No caption holds a line feed: a line holding one is lines that do not end the Windows way.
        requireWindowsLineEnds(lines, IconTagsFileName);
        // The palette has 96 slots; a further line has nowhere to go.
        if (lines.size() > Slots) raise(err::SubscriptOutOfRange);
        for (int i = 0; i < lines.size(); ++i)
            IconTagLines[size_t(i)] = lines[i];
        linesHeld = true;
        markingsState.iconTagsRead.readWhole();

        FrmIcons& palette = frmIcons();
        for (int s = 0; s < Slots; ++s) {
            // A slot the file has no line for has no picture number either.
            const QString line = s < lines.size() ? lines[s] : QString();
            const IconCaptionRecord slot = ParseIconCaptionLine(line);
            const QString number = QString::number(slot.Picture);
            // The picture first: a slot whose picture is missing keeps all it had, not a number without it.
            const QPixmap picture = LoadPicture(AppPath, QStringLiteral("Images/") + number + QStringLiteral(".ico"));
            IconFileNumbers[size_t(s)] = number;
            IconTags[size_t(s)] = slot.Caption;
            palette.imgIcon[s].setPicture(picture);
        }
        IconTagLast = Slots - 1;
    } catch (const RuntimeError& e) {
        if (!linesHeld) markingsState.iconTagsRead.stoppedAt(e);
        ReportError(QStringLiteral("ReadIconTags"), e.number(), e.description());
    }
}

void ReassignIconTags() {
    FrmIcons& palette = frmIcons();
    for (int i = 0; i <= IconTagLast; ++i)
        palette.imgIcon[i].setToolTipText(IconTags[size_t(i)]);
}

void SaveIconTags() {
    try {
        markingsState.iconTagsRead.checkWhole();
        // The file as it is spelt on disk; a missing one is not made anew.
        const QString file = resolveNoCase(AppPath, IconTagsFileName);
        setNormalAttributes(file);
        writeLines(file, QStringList(IconTagLines.begin(), IconTagLines.end()));
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveIconTags"), e.number(), e.description());
    }
}
