#include "markings/MarkerTable.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "formats/MarkerLine.h"
#include "markings/FrmColors.h"
#include "markings/FrmMarkers.h"
#include "markings/MarkingsState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

const char* const DesignMarkerCaptions[MarkerSlotCount] = {"Account Payable", "Account Receivable",
                                                           "Anniversary",     "Appointment",
                                                           "Birthday",        "Celebration",
                                                           "Dining",          "Event",
                                                           "Holiday",         "Meeting",
                                                           "Travel",          "Vacation",
                                                           "Quick Marks",     "Today's Date"};

namespace {

// A label's caption colour: the day-number choice, except that brown takes plain yellow and black keeps
// what the entry held.
void FillMarkerTextColor(int i) {
    const Color c = MarkerColors[size_t(i)];
    if (c == 0) return;
    if (c == 0x004080) {
        MarkerTextColors[size_t(i)] = 0x00FFFF;
        return;
    }
    if (const auto t = MarkerContrastColor(c)) MarkerTextColors[size_t(i)] = *t;
}

void ReadTable(bool displayState) {
    try {
        if (FileExists(AppPath, MarkerColorsFileName)) {
            const QStringList lines = readLines(AppPath + MarkerColorsFileName);
            // No caption holds a line feed: a line holding one is lines that do not end the Windows way.
            requireWindowsLineEnds(lines, MarkerColorsFileName);
            // A line beyond the table's slots has nowhere to go.
            if (lines.size() > MarkerSlotCount) raise(err::SubscriptOutOfRange);
            for (int i = 0; i < lines.size(); ++i)
                MarkerNames[size_t(i)] = lines[i];
            for (int i = int(lines.size()); i < MarkerSlotCount; ++i)
                MarkerNames[size_t(i)].clear();
        } else {
            for (QString& n : MarkerNames)
                n.clear();
        }

        MainWindowPort& main = mainWindow();
        for (int i = 0; i < MarkerSlotCount; ++i) {
            const QString& line = MarkerNames[size_t(i)];
            if (displayState && MarkerLineHidden(line)) MarkerHidden[size_t(i)] = true;
            if (displayState) main.tickCategory(i, !MarkerHidden[size_t(i)]);
            // A slot without its line, or a line without a colour, has no colour to convert.
            const MarkerRecord marker = ParseMarkerLine(line);
            MarkerColors[size_t(i)] = marker.colour;
            MarkerNames[size_t(i)] = marker.caption;
        }

        // Before the editors are touched: the colour editor's load would read the file again.
        MarkerColorsRead = true;
        for (int i = 0; i < MarkerSlotCount; ++i)
            FillMarkerTextColor(i);

        FrmColors& colors = frmColors();
        for (int i = 0; i < MarkerSlotCount; ++i) {
            Label& l = colors.lblMarker[i];
            l.setBackColor(MarkerColors[size_t(i)]);
            l.setForeColor(MarkerTextColors[size_t(i)]);
            l.setCaption(MarkerNames[size_t(i)]);
            main.setCategoryCaption(i, MarkerNames[size_t(i)]);
        }
        // Loading the marker options sets its boxes from the hidden flags; the colour editor's read leaves
        // them as they are.
        FrmMarkers* markers = displayState ? &frmMarkers() : frmMarkersIfLoaded();
        if (markers)
            for (int i = 0; i < MarkerSlotCount; ++i)
                markers->chkMarker[i].setCaption(MarkerNames[size_t(i)]);
        for (int i = 0; i < MarkAsItemCount; ++i)
            main.setMarkAsCaption(i, MarkerNames[size_t(MarkAsSlot(i))]);
        markingsState.markerTableRead.readWhole();
    } catch (const RuntimeError& e) {
        // The colour editor's labels are what a save writes: unfilled, they must not reach the file.
        markingsState.markerTableRead.stoppedAt(e);
        ReportError(QStringLiteral("ReadMarkerColors"), e.number(), e.description());
    }
}

} // namespace

void ReadMarkerColors() {
    ReadTable(true);
}

void ReadMarkerColorsForColorEditor() {
    ReadTable(false);
}

bool MayWriteMarkerColors() {
    try {
        markingsState.markerTableRead.checkWhole();
        return true;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveMarkerColors"), e.number(), e.description());
        return false;
    }
}

bool SaveMarkerColors() {
    const bool withHidden = SaveHiddenMarkers;
    SaveHiddenMarkers = false;
    // Touching the colour editor loads it when it is closed, and its load reads the file into the labels.
    FrmColors& colors = frmColors();
    if (!MayWriteMarkerColors()) return false;
    try {
        QStringList lines;
        for (int i = 0; i < MarkerSlotCount; ++i) {
            const Label& l = colors.lblMarker[i];
            lines << FormatMarkerLine({l.Caption(), l.BackColor(), withHidden && MarkerHidden[size_t(i)]});
        }
        if (FileExists(AppPath, MarkerColorsFileName)) setNormalAttributes(AppPath + MarkerColorsFileName);
        writeLines(AppPath + MarkerColorsFileName, lines);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveMarkerColors"), e.number(), e.description());
        return false;
    }
    MsgBox(QStringLiteral("Marker Colors Saved."));
    return true;
}
