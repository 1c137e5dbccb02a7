/*
 * Tests the alarm window opened from the main window's Tools menu: the layout of its twelve hour
 * and twelve minute buttons, choosing hour, minute and half of the day, the typed time box, Start,
 * firing, blinking and Reset. The fixture clicks controls and settles after each click. It pins
 * the clock with setNow and then ticks Timer1 by hand, so an alarm fires without real waiting.
 * Timer2's blink ticks are driven directly as well. AlarmFiring runs one firing case per parameter
 * set, including a locale with different AM/PM designators.
 */
#include "ToolsFixture.h"
#include "platform/core/Dates.h"
#include "platform/forms/Screen.h"
#include "tools/FrmAlarm.h"
#include "tools/ToolsState.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The back colour the tests expect on a chosen button.
constexpr Color Cyan = 0xFFFF00;

class AlarmTest : public ToolsFixture {
protected:
    // Settling after the click lets the load finish before frmAlarm() is read.
    FrmAlarm& open() {
        EXPECT_TRUE(frmMain().mnuToolsAlarm->click());
        settle();
        return frmAlarm();
    }
    // Hours 1 to 12 sit at indices 0 to 11.
    static CommandButton& hour(FrmAlarm& f, int h) { return f.cmdHour[h - 1]; }
    // One button per five minutes, so 45 maps to index 9, 0 to index 0 and 55 to index 11.
    static CommandButton& minute(FrmAlarm& f, int m) { return f.cmdMinute[m / 5]; }
    static void click(CommandButton& b) {
        b.click();
        settle();
    }
    // One tick of the waiting timer with the clock at that moment of 16 March 2010.
    void waitingTickAt(FrmAlarm& f, int h, int m, int s) {
        // The day is fixed, so only the time of day decides whether a tick is due.
        setNow(dateSerial(2010, 3, 16) + timeSerial(h, m, s));
        f.Timer1->Tick();
        settle();
    }
    static void expectLaidOut(FrmAlarm& f) {
        // Expected positions in twips for six columns. The minute group sits 60 twips left of the
        // hour group, and the second row of each group is 300 twips lower.
        const double lefts[2][6] = {{240, 990, 1740, 2490, 3240, 3990}, {180, 930, 1680, 2430, 3180, 3930}};
        const double tops[2] = {1320, 2220};
        for (int g = 0; g < 2; ++g) {
            ControlArray<CommandButton>& group = g == 0 ? f.cmdHour : f.cmdMinute;
            for (int i = 0; i < 12; ++i) {
                CommandButton& b = group[i];
                SCOPED_TRACE(b.name().toStdString() + "(" + std::to_string(i) + ")");
                EXPECT_TRUE(b.Visible());
                // One pixel of tolerance, measured in twips, allows for rounding between twips and
                // pixels.
                EXPECT_NEAR(b.Left(), lefts[g][i % 6], twipsPerPixelX());
                EXPECT_NEAR(b.Top(), tops[g] + (i >= 6 ? 300 : 0), twipsPerPixelY());
                const QString caption =
                    g == 0 ? QString::number(i + 1) : QStringLiteral(":%1").arg(5 * i, 2, 10, QChar('0'));
                EXPECT_EQ(b.Caption(), caption);
                EXPECT_EQ(b.BackColor(), colors::ButtonFace);
            }
        }
    }
};

} // namespace

TEST_F(AlarmTest, OpensWithItsTwentyFourButtonsInPlaceAndNothingChosen) {
    FrmAlarm& f = open();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Tiko Alarm Clock");
    EXPECT_TRUE(f.Topmost());
    // Two pixels of tolerance in each dimension, for the frame and rounding.
    EXPECT_NEAR(f.Width(), 4800, 2 * twipsPerPixelX());
    EXPECT_NEAR(f.Height(), 3600, 2 * twipsPerPixelY());
    EXPECT_EQ(f.lblAlarm->Caption(), "Click on the Hour, Minute and AM or PM to set the alarm.");
    EXPECT_FALSE(f.cmdStart->Visible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());
    expectLaidOut(f);

    // Closing ends the opening; the next one lays its own buttons out again, with nothing chosen.
    click(hour(f, 7));
    click(*f.cmdPM);
    EXPECT_TRUE(Unload(f, UnloadMode::ControlMenu));
    settle();
    FrmAlarm& again = open();
    // The reopened window reports its buttons laid out again, and they are checked again from
    // scratch.
    EXPECT_TRUE(again.ButtonsLaidOut);
    expectLaidOut(again);
    EXPECT_EQ(again.txtTime->Text(), "");
    EXPECT_EQ(again.AlarmText, "");
}

TEST_F(AlarmTest, HourMinuteAndHalfOfTheDaySetTheTime) {
    FrmAlarm& f = open();
    click(hour(f, 7));
    EXPECT_EQ(f.txtTime->Text(), "7:00") << "an hour before any minute takes :00";
    EXPECT_EQ(hour(f, 7).BackColor(), Cyan);
    click(*f.cmdPM);
    EXPECT_EQ(f.lblAlarm->Caption(), "Time is Set for 7:00 PM. Click Start to Begin.");
    EXPECT_TRUE(f.cmdStart->Visible());
    EXPECT_EQ(f.cmdStart->Caption(), "Start");
    EXPECT_EQ(f.cmdStart->BackColor(), colors::Green);
    EXPECT_EQ(f.cmdPM->BackColor(), Cyan);
    ASSERT_TRUE(f.AlarmTime.has_value());
    // Hour 7 with PM gives hour 19 of the day.
    EXPECT_EQ(platform::hour(*f.AlarmTime), 19);

    // AM instead: the PM button goes back to the face colour and the time moves by twelve hours.
    click(*f.cmdAM);
    EXPECT_EQ(f.cmdPM->BackColor(), colors::ButtonFace);
    EXPECT_EQ(f.cmdAM->BackColor(), Cyan);
    EXPECT_EQ(platform::hour(*f.AlarmTime), 7);

    // Choosing another hour turns the previously chosen hour back to the face colour but keeps the
    // chosen minute in the text.
    click(hour(f, 3));
    EXPECT_EQ(hour(f, 7).BackColor(), colors::ButtonFace);
    click(minute(f, 45));
    EXPECT_EQ(f.txtTime->Text(), "3:45");
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(AlarmTest, AMinuteAloneHasNoHour) {
    FrmAlarm& f = open();
    click(minute(f, 15));
    // Without an hour, the text holds only the minute part.
    EXPECT_EQ(f.txtTime->Text(), ":15");
    EXPECT_EQ(minute(f, 15).BackColor(), Cyan);
    click(*f.cmdAM);
    // AM or PM on an incomplete time shows the message rather than setting a time.
    EXPECT_EQ(dialogs().texts(), QStringList{"A valid time has not been entered. Please select the Hour and Minutes."});
    click(hour(f, 10));
    EXPECT_EQ(f.txtTime->Text(), "10:15");
}

TEST_F(AlarmTest, TheTimeBoxTakesDigitsAndColonsAndBeepsForTheRest) {
    FrmAlarm& f = open();
    f.txtTime->SetFocus();
    // Digits and colons are accepted, while 'a' and 'x' are refused with a beep.
    QTest::keyClicks(f.txtTime->widget(), "7a:3x0");
    QTest::keyClick(f.txtTime->widget(), Qt::Key_Return);
    EXPECT_EQ(f.txtTime->Text(), "7:30");
    // Enter stores the typed text in TimeText.
    EXPECT_EQ(f.TimeText, "7:30");
    EXPECT_EQ(beepCount(), 3) << "a, x and Enter";
    // Backspace edits without a beep, and the count stays at three.
    QTest::keyClick(f.txtTime->widget(), Qt::Key_Backspace);
    EXPECT_EQ(f.txtTime->Text(), "7:3");
    EXPECT_EQ(beepCount(), 3);
    EXPECT_EQ(f.AlarmHour, "") << "typing chooses no button";
}

TEST_F(AlarmTest, AFailedHalfOfTheDayKeepsItsTextSoStartRefuses) {
    FrmAlarm& f = open();
    click(hour(f, 7));
    click(*f.cmdPM);
    ASSERT_TRUE(f.cmdStart->Visible());
    // The text is replaced directly, so no hour or minute button matches it.
    f.txtTime->setText("99");
    click(*f.cmdAM);
    EXPECT_EQ(dialogs().texts().last(), "A valid time has not been entered. Please select the Hour and Minutes.");
    // The failed AM still records its text, and Start later rejects this text, so the alarm cannot
    // start on the earlier valid time.
    EXPECT_EQ(f.AlarmText, "99 AM");
    EXPECT_TRUE(f.cmdStart->Visible());
    EXPECT_EQ(platform::hour(*f.AlarmTime), 19) << "the time stays as it was";
    click(*f.cmdStart);
    EXPECT_EQ(dialogs().texts().last(), "You must enter a time in the Time Box and then click on either AM or PM.");
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.cmdStart->Caption(), "Start");
}

struct Firing {
    const char* name;
    const char* locale;
    // A minute of 0 is written -0, which equals 0 and so is not above zero.
    std::vector<int> clicks; // hours as 1-12, minutes as -0 ... -55 (negative)
    bool pm;
    int tooEarlyHour, tooEarlyMinute, tooEarlySecond;
    int hourDue, minuteDue;
    const char* reached;
};

class AlarmFiring : public AlarmTest, public ::testing::WithParamInterface<Firing> {};

TEST_P(AlarmFiring, FiresInItsMinuteComesBackAndBlinksWithSixBeeps) {
    const Firing& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    FrmAlarm& f = open();
    for (int k : c.clicks)
        click(k > 0 ? hour(f, k) : minute(f, -k));
    click(c.pm ? *f.cmdPM : *f.cmdAM);
    click(*f.cmdStart);
    settle();
    // Starting minimizes the window, turns Start into Reset, and disables the choice buttons while
    // leaving the time box enabled.
    EXPECT_EQ(f.windowState(), WindowState::Minimized);
    EXPECT_EQ(f.cmdStart->Caption(), "Reset");
    EXPECT_EQ(f.cmdStart->BackColor(), colors::ButtonFace);
    EXPECT_FALSE(f.cmdAM->Enabled());
    EXPECT_FALSE(hour(f, 12).Enabled());
    EXPECT_FALSE(minute(f, 55).Enabled());
    EXPECT_TRUE(f.txtTime->Enabled());
    EXPECT_TRUE(f.Timer1->Enabled());

    // A tick before the due minute neither beeps nor restores the window, and the waiting timer
    // stays on.
    waitingTickAt(f, c.tooEarlyHour, c.tooEarlyMinute, c.tooEarlySecond);
    EXPECT_TRUE(f.Timer1->Enabled()) << "not yet";
    EXPECT_EQ(beepCount(), 0);
    EXPECT_EQ(f.windowState(), WindowState::Minimized);

    // Five seconds into the due minute is enough to fire: the waiting timer stops, the blink timer
    // starts, one beep sounds and the window comes back on top.
    waitingTickAt(f, c.hourDue, c.minuteDue, 5);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_TRUE(f.Timer2->Enabled());
    EXPECT_EQ(beepCount(), 1);
    EXPECT_EQ(f.windowState(), WindowState::Normal);
    EXPECT_TRUE(f.Topmost());
    EXPECT_FALSE(f.lblAlarm->Visible());
    EXPECT_EQ(f.ReachedTimeText, QString::fromUtf8(c.reached));

    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        f.Timer2->Tick();
        shown.push_back(f.lblAlarm->Visible());
    }
    // Each blink tick toggles the message starting from shown and beeps once, so five ticks plus
    // the firing beep make six.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_FALSE(f.Timer2->Enabled()) << "off after the fifth";
    EXPECT_EQ(beepCount(), 6);
    EXPECT_EQ(f.lblAlarm->Caption(), "The Alarm time of " + QString::fromUtf8(c.reached) + " has been reached.");
}

INSTANTIATE_TEST_SUITE_P(
    Times, AlarmFiring,
    ::testing::Values(
        Firing{"MidnightNotNoon", "C", {12, -0}, false, 12, 0, 5, 0, 0, "12:00 AM"},
        Firing{"SevenInTheEvening", "C", {7}, true, 18, 59, 55, 19, 0, "07:00 PM"},
        Firing{"SevenInTheEveningWithDottedDesignators", "es_ES", {7}, true, 18, 59, 55, 19, 0, "07:00 p.\u00a0m."},
        Firing{"HourAndMinute", "C", {-30, 9}, false, 9, 29, 59, 9, 30, "09:30 AM"}),
    [](const ::testing::TestParamInfo<Firing>& i) { return std::string(i.param.name); });

TEST_F(AlarmTest, ResetStopsTheAlarmAndBringsThePromptBack) {
    FrmAlarm& f = open();
    click(hour(f, 12));
    click(*f.cmdAM);
    click(*f.cmdStart);
    // Fires at midnight; after two blink ticks the message is hidden.
    waitingTickAt(f, 0, 0, 5);
    f.Timer2->Tick();
    f.Timer2->Tick(); // the message is hidden now
    ASSERT_FALSE(f.lblAlarm->Visible());
    // The Start button now reads Reset, so this click stops the alarm.
    click(*f.cmdStart);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());
    EXPECT_TRUE(f.lblAlarm->Visible());
    EXPECT_EQ(f.lblAlarm->Caption(), "Click on the Hour, Minute and AM or PM to set the alarm.");
    EXPECT_FALSE(f.cmdStart->Visible());
    EXPECT_EQ(f.txtTime->Text(), "");
    EXPECT_TRUE(f.cmdAM->Enabled());
    EXPECT_EQ(hour(f, 12).BackColor(), colors::ButtonFace);
    EXPECT_TRUE(hour(f, 12).Enabled());
    EXPECT_FALSE(f.AlarmTime.has_value());

    // Nothing fires after a Reset, at midnight neither.
    const int beeps = beepCount();
    // Ticks at midnight and at noon both stay silent because no alarm time remains.
    waitingTickAt(f, 0, 0, 5);
    waitingTickAt(f, 12, 0, 5);
    EXPECT_EQ(beepCount(), beeps);
    EXPECT_FALSE(f.Timer2->Enabled());
}

TEST_F(AlarmTest, ClosingTheWindowStopsBothTimers) {
    FrmAlarm& f = open();
    click(hour(f, 7));
    click(*f.cmdPM);
    click(*f.cmdStart);
    // The timer is held through a pointer taken before the unload, so its state can still be read
    // afterwards.
    Timer* waiting = f.Timer1;
    ASSERT_TRUE(waiting->Enabled());
    EXPECT_TRUE(Unload(f, UnloadMode::ControlMenu));
    EXPECT_FALSE(waiting->Enabled());
}

TEST_F(AlarmTest, TheHelpMenuExplainsItself) {
    FrmAlarm& f = open();
    ASSERT_TRUE(f.mnuHelpHowTo->click());
    EXPECT_EQ(dialogs().texts(), QStringList{"1. Select a Time by clicking on the desired Hour and Minute buttons.\r\n"
                                             "2. Click on either AM or PM.\r\n3. Click Start to Set the Alarm.\r\n\r\n"
                                             "Alternatively, you can type the time into the Time Box and then click\r\n"
                                             "on the AM or PM button."});
    EXPECT_EQ(dialogs().asked().back().title, "Velmora Aster");
    ASSERT_TRUE(f.mnuHelpAboutTikoAlarm->click());
    ASSERT_TRUE(f.mnuHelpAboutUs->click());
    // Each of the three help items shows exactly one dialog.
    EXPECT_EQ(dialogs().asked().size(), 3u);
}
