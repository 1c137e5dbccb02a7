/*
 * The dialog for the frequent-terms preferences. Load copies UserPrefs into the controls, with
 * ShowFUT and AutoCompleteWord shown inverted, so a ticked box means the feature is off. The
 * keystroke box writes UserPrefs.AutoStartPosition on every change, while the check boxes reach
 * UserPrefs only on Save. Save also writes the preference lines, saves and re-reads the
 * preferences, keeping the list now in use. Exit unloads without touching the check boxes'
 * settings, though a typed number is stored already.
 */
#include "notes/FrmPref.h"

#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "notes/FUTPreferenceLines.h"
#include "notes/NotesState.h"
#include "notes/modPreferences.h"

using namespace platform;

namespace {
FormSlot<FrmPref> slot;

// Only 1 to 9 pass; both the box's filter and its KeyPress use this test.
bool isStartDigit(QChar c) {
    return c >= u'1' && c <= u'9';
}

// The leading digits of the box, as a number; 0 when there are none.
int numberIn(const QString& text) {
    // Reading stops at the first non-digit: "12" gives 12, an empty box gives 0.
    int n = 0;
    for (QChar c : text) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}
} // namespace

FrmPref& frmPref() {
    return slot.get();
}
FrmPref* frmPrefIfLoaded() {
    return slot.ifLoaded();
}

FrmPref::FrmPref() : Form(QStringLiteral("frmPref")) {
    setCaption(QStringLiteral("Frequent Used Terms Preferences"));
    setDialogFrame();
    auto* before = new Label(client(), QStringLiteral("lblAutoStartPos"),
                             QStringLiteral("Start Suggesting Terms for Completion After"));
    before->Move(120, 180, 3255, 255);
    lblAutoStartPos.add(0, before);
    txtStartPos = new TextBox(client(), QStringLiteral("txtStartPos"));
    txtStartPos->Move(3420, 120, 375, 285);
    // Four digits fit the stored 16-bit number; a paste brings no other character in.
    txtStartPos->setMaxLength(4);
    txtStartPos->setCharacterFilter(isStartDigit);
    txtStartPos->setText(QStringLiteral("1"));
    auto* after = new Label(client(), QStringLiteral("lblAutoStartPos"), QStringLiteral("Keystroke(s)"));
    after->Move(3960, 180, 975, 255);
    lblAutoStartPos.add(1, after);
    chkShowFUT =
        new CheckBox(client(), QStringLiteral("chkShowFUT"), QStringLiteral("Always Display Frequently Used Terms"));
    chkShowFUT->Move(120, 480, 4695, 255);
    chkMinimizeFUT = new CheckBox(client(), QStringLiteral("chkMinimizeFUT"),
                                  QStringLiteral("Load the Frequent Terms at Minimized State"));
    chkMinimizeFUT->Move(120, 840, 4695, 255);
    chkACEnable =
        new CheckBox(client(), QStringLiteral("chkACEnable"), QStringLiteral("Disable Automatic Term Completion"));
    chkACEnable->Move(120, 1200, 4695, 255);
    cmdExit = new CommandButton(client(), QStringLiteral("cmdExit"), QStringLiteral("Exit without Saving"));
    cmdExit->Move(480, 1680, 1815, 315);
    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save and Exit"));
    cmdSave->Move(2700, 1680, 1815, 315);

    txtStartPos->KeyPress = [this](int& k) { txtStartPos_KeyPress(k); };
    txtStartPos->Change = [this] { txtStartPos_Change(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };
    setClientSizeCentred(4980, 2085);
}

void FrmPref::Form_Load() {
    // The box shows the stored count plus one: a stored 0 shows as "1".
    txtStartPos->setText(QString::number(UserPrefs.AutoStartPosition + 1));
    // Ticked means the editor does not open the terms window by itself.
    chkShowFUT->setValue(UserPrefs.ShowFUT ? 0 : 1);
    chkMinimizeFUT->setValue(UserPrefs.MinimizeFUT ? 1 : 0);
    // Inverted, since the box is worded as Disable.
    chkACEnable->setValue(UserPrefs.AutoCompleteWord ? 0 : 1);
}

void FrmPref::txtStartPos_KeyPress(int& keyAscii) {
    // Backspace (8) passes; any other key outside 1 to 9 is dropped by zeroing it.
    if (keyAscii != 8 && !isStartDigit(QChar(keyAscii))) keyAscii = 0;
}

void FrmPref::txtStartPos_Change() {
    // Stored at once, before any save.
    const int n = numberIn(txtStartPos->Text());
    // A box of "5" stores 4; an empty box stores 0, the same as "1". Four digits stay within
    // int16_t.
    UserPrefs.AutoStartPosition = int16_t(n > 0 ? n - 1 : 0);
}

void FrmPref::cmdSave_Click() {
    // Undoes the inversions made on load.
    UserPrefs.ShowFUT = chkShowFUT->Value() == 0;
    UserPrefs.MinimizeFUT = chkMinimizeFUT->Value() == 1;
    UserPrefs.AutoCompleteWord = chkACEnable->Value() == 0;
    // When the lines cannot be set, nothing is saved or re-read, but the new values stay in
    // UserPrefs and the window still closes.
    if (SetPreferenceLines({PreferenceLine::AutoCompleteWord, PreferenceLine::AutoStartPosition,
                            PreferenceLine::ShowFUT, PreferenceLine::MinimizeFUT})) {
        SaveUserPreferences();
        // The re-read makes the default list current again; the list on show stays bound to its own file.
        const QString current = FUTFileName;
        GetUserPreferences();
        FUTFileName = current;
    }
    Unload(*this);
}

void FrmPref::cmdExit_Click() {
    Unload(*this);
}
