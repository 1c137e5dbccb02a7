/*
 * A window that counts the dates of one weekday in a period. The person picks a weekday option and
 * types a start and an end date, then the button lists each matching date and shows the count. The
 * two dates and the weekday index live in the shared tools state, so they outlive the window. The
 * date boxes write them on Enter or on losing focus, and cmdGetDays_Click reads them after
 * CheckWhichDay has recorded the chosen option. A date that cDate cannot read raises RuntimeError,
 * which the handlers turn into message boxes.
 */
#include "tools/FrmNumDays.h"

#include "base/MainWindowPort.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ScreenPointer.h"
#include "tools/ToolsState.h"

using namespace platform;

namespace {
FormSlot<FrmNumDays> slot;

const char* const weekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const QString shortDate = QStringLiteral("Short Date");
// The list holds at most this many occurrences.
constexpr int maxListed = 31999;
} // namespace

FrmNumDays& frmNumDays() {
    return slot.get();
}
bool frmNumDaysLoaded() {
    return slot.loaded();
}

FrmNumDays::FrmNumDays() : Form(QStringLiteral("frmNumDays"), FormKind::MdiChild, &mainWindow().frame()) {
    setCaption(QStringLiteral("Number of Specific Weekdays Within a Period"));
    setFixedBorder(true);
    setMinButton(false);
    setMaxButton(false);
    QWidget* c = client();

    // Made in the order the focus travels: the options, the two boxes, the button, the list.
    framDays = new Frame(c, QStringLiteral("framDays"), QStringLiteral("Select Weekday"));
    framDays->Move(120, 60, 1935, 2820);
    // Option i stands for weekday i. Its Tag holds the bare name, which begins each list line and
    // the count caption, while its caption reads "# of Mondays" and so on.
    for (int i = 0; i < 7; ++i) {
        auto* o = new OptionButton(framDays->widget(), QStringLiteral("optDay"),
                                   QStringLiteral("# of %1s").arg(QLatin1String(weekdayNames[i])));
        o->Tag = QString::fromLatin1(weekdayNames[i]);
        o->Move(150, 300 + i * 360, 1695, 315);
        o->Click = [this, i] { optDay_Click(i); };
        optDay.add(i, o);
    }
    Label1 = new Label(c, QStringLiteral("Label1"), QStringLiteral("Start Date"));
    Label1->Move(2280, 120, 1215, 255);
    txtStart = new TextBox(c, QStringLiteral("txtStart"));
    txtStart->Move(2280, 390, 1335, 315);
    txtStart->KeyDown = [this](int& k, int s) { txtStart_KeyDown(k, s); };
    txtStart->LostFocus = [this] { txtStart_LostFocus(); };
    Label2 = new Label(c, QStringLiteral("Label2"), QStringLiteral("End Date"));
    Label2->Move(3720, 120, 1215, 255);
    txtEnd = new TextBox(c, QStringLiteral("txtEnd"));
    txtEnd->Move(3720, 390, 1335, 315);
    txtEnd->KeyDown = [this](int& k, int s) { txtEnd_KeyDown(k, s); };
    txtEnd->LostFocus = [this] { txtEnd_LostFocus(); };
    cmdGetDays = new CommandButton(c, QStringLiteral("cmdGetDays"), QStringLiteral("Show Occurrences"));
    cmdGetDays->Move(2280, 840, 2775, 375);
    cmdGetDays->Click = [this] { cmdGetDays_Click(); };
    lblOccur = new Label(c, QStringLiteral("lblOccur"));
    lblOccur->setAlignment(Qt::AlignCenter);
    lblOccur->Move(2280, 1290, 2775, 255);
    lstDays = new ListBox(c, QStringLiteral("lstDays"));
    lstDays->Move(2280, 1620, 2775, 1260);
}

void FrmNumDays::Form_Load() {
    Move(0, 0, 5310, 4395);
    lblOccur->setCaption(QString());
    txtStart->setText(QString());
    txtEnd->setText(QString());
    lstDays->Clear();
    // With one option set from the start, CheckWhichDay always finds a weekday to record.
    optDay[0].setValue(true);
}

// Records the index of the first set option; if none were set, NumDaysWeekday would keep its
// earlier value.
void FrmNumDays::CheckWhichDay() {
    for (int i = 0; i < 7; ++i) {
        if (optDay[i].Value()) {
            NumDaysWeekday = int16_t(i);
            return;
        }
    }
}

// The list belongs to the weekday picked before, so it is cleared; the start text is selected so
// that typing replaces it.
void FrmNumDays::optDay_Click(int) {
    lstDays->Clear();
    txtStart->setSelStart(0);
    txtStart->setSelLength(int(txtStart->Text().size()));
    txtStart->SetFocus();
}

void FrmNumDays::txtStart_KeyDown(int& keyCode, int) {
    // 13 is the Enter key.
    if (keyCode != 13) return;
    try {
        NumDaysStart = cDate(txtStart->Text());
        // The box is rewritten in the short date form, so it shows the date as it was read.
        txtStart->setText(formatDate(NumDaysStart, shortDate));
        if (!txtEnd->Text().isEmpty()) {
            txtEnd->setSelStart(0);
            txtEnd->setSelLength(int(txtEnd->Text().size()));
        }
        txtEnd->SetFocus();
    } catch (const RuntimeError& e) {
        MsgBox(QStringLiteral("Invalid Date in Start Date Box!") + QString::number(e.number()));
    }
}

void FrmNumDays::txtStart_LostFocus() {
    try {
        NumDaysStart = cDate(txtStart->Text());
    } catch (const RuntimeError& e) {
        // Leaving a box that holds no date (an empty one too) is no mistake yet.
        if (e.number() != 13) MsgBox(QStringLiteral("Invalid Date in Start Date Box!") + QString::number(e.number()));
    }
}

void FrmNumDays::txtEnd_KeyDown(int& keyCode, int) {
    if (keyCode != 13) return;
    try {
        NumDaysEnd = cDate(txtEnd->Text());
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Invalid Date in End Date Box!"));
        return;
    }
    txtEnd->setText(formatDate(NumDaysEnd, shortDate));
    // Equal dates pass, giving a one-day period; a reversed period keeps the focus in the end box.
    if (NumDaysEnd >= NumDaysStart)
        cmdGetDays->SetFocus();
    else
        MsgBox(QStringLiteral("Start Date is Greater than End Date. Please adjust."));
}

void FrmNumDays::txtEnd_LostFocus() {
    try {
        // Unlike the start box, every failure here is reported, an empty box included.
        NumDaysEnd = cDate(txtEnd->Text());
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Invalid Date in End Date Box!"));
    }
}

void FrmNumDays::cmdGetDays_Click() {
    lstDays->Clear();
    CheckWhichDay();
    const QString tag = optDay[NumDaysWeekday].Tag;
    QStringList items;
    bool listed = false;
    try {
        // The first day of the chosen weekday in the period, both ends included.
        int count = 0;
        Date d = NumDaysStart;
        // Weekday numbers here run from 1 for Sunday, so the option index is compared plus one. A
        // Wednesday start with Monday (index 1) chosen steps five days to the first Monday. If the
        // end comes first, the loop stops and the count stays 0.
        while (d <= NumDaysEnd && weekday(d) != NumDaysWeekday + 1)
            d += 1;
        setScreenMousePointer(MousePointer::Hourglass);
        // From the first match, each week adds one: a Monday start and an end 20 days later give
        // days 0, 7 and 14, so 3 occurrences.
        for (; d <= NumDaysEnd; d += 7) {
            ++count;
            if (count > maxListed) {
                setScreenMousePointer(MousePointer::Default);
                // When the loop breaks here, count has already reached maxListed + 1, and that is
                // the number the caption shows.
                MsgBox(QStringLiteral("Too many occurrences: narrow the Date Difference"));
                break;
            }
            items.append(tag + " " + formatDate(d, shortDate));
        }
        lstDays->AddItems(items);
        // The flag is set only after the items are added, so the failure path adds them only when
        // this call has not run.
        listed = true;
        lblOccur->setCaption(tag + " found " + QString::number(count) + " times");
        setScreenMousePointer(MousePointer::Default);
    } catch (const RuntimeError&) {
        setScreenMousePointer(MousePointer::Default);
        // The list keeps what was found before the failure.
        if (!listed) lstDays->AddItems(items);
        MsgBox(QStringLiteral("Error: Too Much or Invalid Data"));
    }
}
