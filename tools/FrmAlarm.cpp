/*
 * An alarm clock window. An hour and a minute are picked from two rows of twelve buttons or typed
 * into the time box, and AM or PM turns that text into a stored time of day. Start arms a
 * ten-second timer and minimises the window. When the clock's hour and minute match, that timer
 * stops, the window comes back, and a one-second timer blinks the message and beeps. AlarmHour and
 * AlarmMinute build TimeText, AM or PM adds the half of the day to form AlarmText and AlarmTime,
 * and Reset clears them all. The eleven copies in each button row are loaded in Form_Load and then
 * captioned and placed once on the first resize.
 */
#include "tools/FrmAlarm.h"

#include "base/WindowPlacement.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Beep.h"
#include "platform/forms/Dialogs.h"
#include "tools/ToolsState.h"

using namespace platform;

namespace {
// Holds the one window that frmAlarm and frmAlarmLoaded reach.
FormSlot<FrmAlarm> slot;

// The highlight for the chosen hour, minute, and AM or PM button.
constexpr Color Cyan = 0xFFFF00;
const QString choosePrompt = QStringLiteral("Click on the Hour, Minute and AM or PM to set the alarm.");

// A text that reads as a time of day alone ("7 AM", "12:00 AM", "7:30 PM"), no date with it.
bool isTimeOfDay(const QString& text) {
    if (!isDate(text)) return false;
    const Date t = cDate(text);
    return t >= 0 && t < 1;
}
} // namespace

FrmAlarm& frmAlarm() {
    return slot.get();
}
bool frmAlarmLoaded() {
    return slot.loaded();
}

FrmAlarm::FrmAlarm() : Form(QStringLiteral("frmAlarm")) {
    setCaption(QStringLiteral("Tiko Alarm Clock"));
    setMaxButton(false);
    setMinButton(true);
    QWidget* c = client();

    lblAlarm = new Label(c, QStringLiteral("lblAlarm"));
    lblAlarm->setAlignment(Qt::AlignCenter);
    lblAlarm->setAutoSize(true);
    // Positions and sizes are in twips.
    lblAlarm->Move(120, 60);
    cmdStart = new CommandButton(c, QStringLiteral("cmdStart"), QStringLiteral("Start"));
    cmdStart->Move(1740, 360, 1215, 255);
    cmdStart->setVisible(false);
    cmdStart->Click = [this] { cmdStart_Click(); };
    cmdAM = new CommandButton(c, QStringLiteral("cmdAM"), QStringLiteral("AM"));
    cmdAM->Move(60, 720, 1515, 255);
    cmdAM->Click = [this] { cmdAM_Click(); };
    txtTime = new TextBox(c, QStringLiteral("txtTime"));
    txtTime->Move(1980, 720, 675, 285);
    txtTime->KeyPress = [this](int& k) { txtTime_KeyPress(k); };
    txtTime->Change = [this] { txtTime_Change(); };
    cmdPM = new CommandButton(c, QStringLiteral("cmdPM"), QStringLiteral("PM"));
    cmdPM->Move(3120, 720, 1515, 255);
    cmdPM->Click = [this] { cmdPM_Click(); };
    lblHour = new Label(c, QStringLiteral("lblHour"), QStringLiteral("Select Hour Below"));
    lblHour->setAlignment(Qt::AlignCenter);
    lblHour->setAutoSize(true);
    lblHour->Move(1680, 1080);
    lblMinutes = new Label(c, QStringLiteral("lblMinutes"), QStringLiteral("Select Minutes Below"));
    lblMinutes->setAlignment(Qt::AlignCenter);
    lblMinutes->setAutoSize(true);
    lblMinutes->Move(1575, 1980);

    // The design holds the first hour and the first minute; the load copies them.
    auto makeButton = [this, c](ControlArray<CommandButton>& array, const QString& name, const QString& caption,
                                double left, double top, double width, void (FrmAlarm::*handler)(int)) {
        array.setFactory([this, c, name, &array, handler](int i) {
            auto* b = new CommandButton(c, name, array[0].Caption());
            b->Move(array[0].Left(), array[0].Top(), array[0].Width(), array[0].Height());
            b->setBackColor(array[0].BackColor());
            b->setVisible(false);
            b->Click = [this, i, handler] { (this->*handler)(i); };
            return b;
        });
        auto* first = new CommandButton(c, name, caption);
        first->Move(left, top, width, 255);
        first->Click = [this, handler] { (this->*handler)(0); };
        array.add(0, first);
    };
    makeButton(cmdHour, QStringLiteral("cmdHour"), QStringLiteral("1"), 240, 1320, 375, &FrmAlarm::cmdHour_Click);
    makeButton(cmdMinute, QStringLiteral("cmdMinute"), QStringLiteral(":00"), 180, 2220, 495,
               &FrmAlarm::cmdMinute_Click);
    // The colour is set before Form_Load loads the copies, so the factory's copies start with
    // ButtonFace as well.
    for (CommandButton* b : {cmdStart, cmdAM, cmdPM, &cmdHour[0], &cmdMinute[0]})
        b->setBackColor(colors::ButtonFace);

    Timer1 = new Timer(this, QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    // The alarm is checked every ten seconds, so several checks fall inside the matching minute.
    Timer1->setInterval(10000);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = new Timer(this, QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
    Timer2->setInterval(1000);
    Timer2->Tick = [this] { Timer2_Timer(); };

    Menu& bar = menuBar();
    mnuHelp = &bar.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuHelpHowTo = &mnuHelp->addItem(QStringLiteral("mnuHelpHowTo"), QStringLiteral("How to Use..."));
    mnuHelpAbout = &mnuHelp->addMenu(QStringLiteral("mnuHelpAbout"), QStringLiteral("&About"));
    mnuHelpAboutTikoAlarm =
        &mnuHelpAbout->addItem(QStringLiteral("mnuHelpAboutTikoAlarm"), QStringLiteral("Tiko Alarm Clock"));
    mnuHelpAboutUs = &mnuHelpAbout->addItem(QStringLiteral("mnuHelpAboutUs"), QStringLiteral("Corlisk"));
    mnuHelpHowTo->Click = [this] { mnuHelpHowTo_Click(); };
    mnuHelpAboutTikoAlarm->Click = [this] { mnuHelpAboutTikoAlarm_Click(); };
    mnuHelpAboutUs->Click = [this] { mnuHelpAboutUs_Click(); };
}

void FrmAlarm::Form_Load() {
    // Indices 1 to 11 give twelve buttons in each row.
    for (int i = 1; i <= 11; ++i) {
        cmdHour.Load(i);
        cmdMinute.Load(i);
    }
    Move(0, 0, 4800, 3600);
    CenterForm(*this);
    SetMessage(choosePrompt);
}

void FrmAlarm::SetMessage(const QString& text) {
    lblAlarm->setCaption(text);
    // Sized to its text, centred across the window.
    lblAlarm->setLeft(std::max(0.0, (ScaleWidth() - lblAlarm->Width()) / 2));
}

void FrmAlarm::Form_Resize() {
    // Every resize except a minimise makes the window topmost again, while the buttons are laid
    // out only on the first resize.
    if (windowState() != WindowState::Minimized) MakeMeTopmost(*this, true);
    if (ButtonsLaidOut) return;
    ButtonsLaidOut = true;
    // One step for both groups: twice an hour button's width.
    const double step = 2 * cmdHour[0].Width();
    for (ControlArray<CommandButton>* group : {&cmdHour, &cmdMinute}) {
        CommandButton& first = (*group)[0];
        for (int i = 1; i <= 11; ++i) {
            CommandButton& b = (*group)[i];
            // Index 6 starts a second row 300 twips below element 0, giving hours 1–6 over 7–12
            // and minutes :00–:25 over :30–:55.
            if (i == 6)
                b.Move(first.Left(), first.Top() + 300);
            else
                b.Move((*group)[i - 1].Left() + step, (*group)[i - 1].Top());
            // Hours are captioned i + 1 (2 to 12); minutes are captioned 5i in two digits, so i =
            // 1 gives ":05".
            b.setCaption(group == &cmdHour ? QString::number(i + 1)
                                           : QStringLiteral(":") + formatNumber(5 * i, QStringLiteral("0#")));
            b.setVisible(true);
        }
    }
}

void FrmAlarm::Form_Unload(int&) {
    // An alarm lives only as long as its window.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
}

void FrmAlarm::cmdHour_Click(int index) {
    for (int i = 0; i <= 11; ++i)
        cmdHour[i].setBackColor(colors::ButtonFace);
    cmdHour[index].setBackColor(Cyan);
    AlarmHour = cmdHour[index].Caption();
    // Picking an hour first defaults the minute to ":00". Picking a minute first leaves AlarmHour
    // empty, so the text is only the minute until an hour is chosen.
    if (AlarmMinute.isEmpty()) AlarmMinute = QStringLiteral(":00");
    TimeText = AlarmHour + AlarmMinute;
    txtTime->setText(TimeText);
}

void FrmAlarm::cmdMinute_Click(int index) {
    for (int i = 0; i <= 11; ++i)
        cmdMinute[i].setBackColor(colors::ButtonFace);
    cmdMinute[index].setBackColor(Cyan);
    AlarmMinute = cmdMinute[index].Caption();
    TimeText = AlarmHour + AlarmMinute;
    txtTime->setText(TimeText);
}

void FrmAlarm::SetHalfOfDay(const QString& designator, CommandButton& chosen, CommandButton& other,
                            const QString& errorEnd) {
    try {
        // The other half of the day loses its highlight whatever happens next, and the chosen one
        // gains it only when the time is valid.
        other.setBackColor(colors::ButtonFace);
        // AlarmText is kept even when invalid, which is why Start checks it again. "7:30" with PM
        // gives "7:30 PM", stored as 0.8125.
        AlarmText = TimeText + " " + designator;
        if (isTimeOfDay(AlarmText)) {
            AlarmTime = cDate(AlarmText);
            SetMessage("Time is Set for " + AlarmText + ". Click Start to Begin.");
            cmdStart->setBackColor(colors::Green);
            cmdStart->setCaption(QStringLiteral("Start"));
            cmdStart->setVisible(true);
            chosen.setBackColor(Cyan);
        } else {
            MsgBox(QStringLiteral("A valid time has not been entered. Please select the Hour and Minutes."));
        }
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Alarm Time Error. Please make sure that there is a\r\n") + errorEnd);
    }
}

void FrmAlarm::cmdAM_Click() {
    SetHalfOfDay(QStringLiteral("AM"), *cmdAM, *cmdPM, QStringLiteral("valid time in the Time Box."));
}

void FrmAlarm::cmdPM_Click() {
    SetHalfOfDay(QStringLiteral("PM"), *cmdPM, *cmdAM, QStringLiteral("valid time in the Time Box before."));
}

void FrmAlarm::EnableTimeButtons(bool on) {
    for (int i = 0; i <= 11; ++i) {
        cmdHour[i].setEnabled(on);
        cmdMinute[i].setEnabled(on);
    }
    cmdAM->setEnabled(on);
    cmdPM->setEnabled(on);
}

void FrmAlarm::cmdStart_Click() {
    // The caption tells the two roles apart: "Start" arms the alarm, any other caption resets it.
    if (cmdStart->Caption() == QLatin1String("Start")) {
        if (!isTimeOfDay(AlarmText)) {
            MsgBox(QStringLiteral("You must enter a time in the Time Box and then click on either AM or PM."));
            return;
        }
        Timer1->setEnabled(true);
        setWindowState(WindowState::Minimized);
        SetMessage("Time is Set for " + AlarmText + ".");
        cmdStart->setCaption(QStringLiteral("Reset"));
        cmdStart->setBackColor(colors::ButtonFace);
        EnableTimeButtons(false);
        return;
    }
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    SetMessage(QString());
    cmdStart->setVisible(false);
    AlarmText.clear();
    AlarmHour.clear();
    AlarmMinute.clear();
    // An empty AlarmTime makes Timer1_Timer return at once.
    AlarmTime.reset();
    for (int i = 0; i <= 11; ++i) {
        cmdHour[i].setBackColor(colors::ButtonFace);
        cmdMinute[i].setBackColor(colors::ButtonFace);
    }
    cmdAM->setBackColor(colors::ButtonFace);
    cmdPM->setBackColor(colors::ButtonFace);
    EnableTimeButtons(true);
    txtTime->setText(QString());
    // A Reset during the blinking may have left the message line hidden.
    lblAlarm->setVisible(true);
    SetMessage(choosePrompt);
}

void FrmAlarm::txtTime_KeyPress(int& keyAscii) {
    // Digits, the colon and backspace (8) pass through; any other key is swallowed by setting it
    // to 0. The typed text is only checked when AM or PM is clicked.
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ':' || keyAscii == 8;
    if (passes) return;
    keyAscii = 0;
    Beep();
}

void FrmAlarm::txtTime_Change() {
    TimeText = txtTime->Text();
}

void FrmAlarm::Timer1_Timer() {
    const Date n = now();
    // Taken at every tick, so at the match it holds the time that Timer2_Timer shows.
    ReachedTimeText = formatDate(n, QStringLiteral("hh:mm AMPM"));
    // The hour and minute are compared as numbers: the text above does not read back in every locale.
    if (!AlarmTime || hour(n) != hour(*AlarmTime) || minute(n) != minute(*AlarmTime)) return;
    Timer1->setEnabled(false);
    Beep();
    setWindowState(WindowState::Normal);
    lblAlarm->setVisible(false);
    BlinkCount = 0;
    BlinkOn = false;
    Timer2->setEnabled(true);
}

void FrmAlarm::Timer2_Timer() {
    ++BlinkCount;
    // The timer is disabled on the fifth tick, but that tick still runs to the end: five blinks
    // and five beeps, the label ending visible.
    if (BlinkCount >= 5) Timer2->setEnabled(false);
    BlinkOn = !BlinkOn;
    SetMessage("The Alarm time of " + ReachedTimeText + " has been reached.");
    lblAlarm->setVisible(BlinkOn);
    Beep();
}

void FrmAlarm::mnuHelpHowTo_Click() {
    MsgBox(QStringLiteral("1. Select a Time by clicking on the desired Hour and Minute buttons.\r\n"
                          "2. Click on either AM or PM.\r\n"
                          "3. Click Start to Set the Alarm.\r\n"
                          "\r\n"
                          "Alternatively, you can type the time into the Time Box and then click\r\n"
                          "on the AM or PM button."));
}

void FrmAlarm::mnuHelpAboutTikoAlarm_Click() {
    MsgBox(QStringLiteral("Tiko Alarm Clock\r\n"
                          "Pick an hour, a minute and AM or PM, then click Start.\r\n"
                          "At that time the clock comes back, beeps and shows that the time has come."),
           MsgButtons::OK, QStringLiteral("About Tiko Alarm Clock"));
}

void FrmAlarm::mnuHelpAboutUs_Click() {
    MsgBox(QStringLiteral("Corlisk\r\n"
                          "Makers of small, plain desktop tools\r\n"
                          "for keeping days, dates and times."),
           MsgButtons::OK, QStringLiteral("About Corlisk"));
}
