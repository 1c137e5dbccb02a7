#include "tools/FrmDateDiff.h"

#include "base/DateCombos.h"
#include "base/WindowPlacement.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "tools/ToolsState.h"

using namespace platform;

namespace {
FormSlot<FrmDateDiff> slot;

// The interval list's entries in order, with the code each one puts in force ("Day of Year" none).
struct Unit {
    const char* name;
    const char* code;
};
constexpr Unit units[] = {
    {"Years", "yyyy"}, {"Day of Year", ""}, {"Quarters", "q"}, {"Months", "m"},  {"Weeks", "w"},
    {"Days", "d"},     {"Hours", "h"},      {"Minutes", "n"},  {"Seconds", "s"},
};

const QString boxFormat = QStringLiteral("mmm dd, yyyy");
} // namespace

FrmDateDiff& frmDateDiff() {
    return slot.get();
}
bool frmDateDiffLoaded() {
    return slot.loaded();
}

FrmDateDiff::FrmDateDiff() : Form(QStringLiteral("frmDateDiff")) {
    setCaption(QStringLiteral("Date Difference"));
    setFixedBorder(true);
    setMinButton(false);
    setMaxButton(false);
    QWidget* c = client();

    // Made in the order the focus travels. Five lines: the interval list, the unit in force, the start row,
    // the end row, the button with the result; the two captions of the first lines share one column, so that
    // the unit's name stands below the list.
    Label2 = new Label(c, QStringLiteral("Label2"), QStringLiteral("Change Interval >"));
    Label2->Move(120, 150, 1500, 255);
    cmbInterval = new ComboBox(c, QStringLiteral("cmbInterval"));
    cmbInterval->Move(1680, 90, 1575, 315);
    cmbInterval->Click = [this] { cmbInterval_Click(); };
    Label1 = new Label(c, QStringLiteral("Label1"), QStringLiteral("Current Interval = "));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->Move(120, 465, 1500, 255);
    lblInterval = new Label(c, QStringLiteral("lblInterval"));
    lblInterval->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblInterval->Move(1680, 465, 1575, 255);

    const char* rowCaptions[2][2] = {{"Choose a Beginning Date", "Start Date Below"},
                                     {"Choose the Ending Date", "End Date Below"}};
    for (int i = 0; i < 2; ++i) {
        const double top = 780 + i * 630;
        auto* above = new Label(c, i == 0 ? QStringLiteral("lblStart") : QStringLiteral("lblEnd"),
                                QString::fromLatin1(rowCaptions[i][0]));
        above->Move(120, top, 3135, 225);
        auto* aboveBox = new Label(c, i == 0 ? QStringLiteral("lblStart") : QStringLiteral("lblEnd"),
                                   QString::fromLatin1(rowCaptions[i][1]));
        aboveBox->Move(3360, top, 1575, 225);
        (i == 0 ? lblStart : lblEnd).add(0, above);
        (i == 0 ? lblStart : lblEnd).add(1, aboveBox);

        auto* m = new ComboBox(c, QStringLiteral("cmbMonth"));
        m->Move(120, top + 240, 1335, 315);
        auto* d = new ComboBox(c, QStringLiteral("cmbDay"));
        d->Move(1500, top + 240, 675, 315);
        auto* y = new ComboBox(c, QStringLiteral("cmbYear"));
        y->Move(2220, top + 240, 975, 315);
        auto* t = new TextBox(c, QStringLiteral("txtInput"));
        t->Move(3360, top + 240, 1575, 315);
        cmbMonth.add(i, m);
        cmbDay.add(i, d);
        cmbYear.add(i, y);
        txtInput.add(i, t);
        for (ComboBox* cmb : {m, d, y}) {
            cmb->Change = [this, i] { cmbDate_Change(i); };
            cmb->Click = [this, i] { cmbDate_Change(i); };
        }
        t->KeyDown = [this, i](int& k, int s) { txtInput_KeyDown(i, k, s); };
        t->LostFocus = [this, i] { txtInput_LostFocus(i); };
    }

    cmdDateDiff = new CommandButton(c, QStringLiteral("cmdDateDiff"), QStringLiteral("Calculate Date Difference Now"));
    cmdDateDiff->Move(120, 2070, 3135, 375);
    cmdDateDiff->Click = [this] { cmdDateDiff_Click(); };
    txtAnswer = new TextBox(c, QStringLiteral("txtAnswer"));
    txtAnswer->Move(3360, 2100, 1575, 315);
}

void FrmDateDiff::Form_Load() {
    Move(0, 0, 5070, 3000);
    CenterForm(*this);
    LoadComboBoxes();
}

void FrmDateDiff::LoadComboBoxes() {
    // Each row's combos get the main window's lists and today; their writes rebuild the row's date box.
    for (int i = 0; i < 2; ++i) {
        LoadDateCombos(cmbMonth[i], cmbDay[i], cmbYear[i]);
        const QString joined = cmbMonth[i].Text() + " " + cmbDay[i].Text() + ", " + cmbYear[i].Text();
        txtInput[i].setText(formatDate(cDate(joined), boxFormat));
    }
    for (const Unit& u : units)
        cmbInterval->AddItem(QString::fromLatin1(u.name));
    for (const Unit& u : units)
        if (!DateDiffInterval.isEmpty() && DateDiffInterval == QLatin1String(u.code))
            cmbInterval->setText(QString::fromLatin1(u.name));
}

void FrmDateDiff::cmbDate_Change(int index) {
    // Every combo of the row may be written before the others exist or fit (February 30): only a day that
    // exists reaches the box.
    if (!txtInput.exists(index) || !cmbYear.exists(index)) return;
    const QString joined = cmbMonth[index].Text() + " " + cmbDay[index].Text() + ", " + cmbYear[index].Text();
    if (isDate(joined)) txtInput[index].setText(formatDate(cDate(joined), boxFormat));
}

// The typed date is read once, then written into the row's combos, each write rebuilding the box.
void FrmDateDiff::CopyBoxToRow(int index) {
    const QString text = txtInput[index].Text();
    if (!isDate(text)) return;
    const Date d = cDate(text);
    cmbMonth[index].setText(formatDate(d, QStringLiteral("mmmm")));
    cmbDay[index].setText(formatDate(d, QStringLiteral("dd")));
    cmbYear[index].setText(formatDate(d, QStringLiteral("yyyy")));
}

void FrmDateDiff::txtInput_KeyDown(int index, int& keyCode, int) {
    if (keyCode != 13) return;
    if (!isDate(txtInput[index].Text())) return;
    CopyBoxToRow(index);
    if (index == 0)
        txtInput[1].SetFocus();
    else
        cmdDateDiff->SetFocus();
}

void FrmDateDiff::txtInput_LostFocus(int index) {
    CopyBoxToRow(index);
}

void FrmDateDiff::cmbInterval_Click() {
    const QString picked = cmbInterval->Text();
    for (const Unit& u : units) {
        if (picked != QLatin1String(u.name)) continue;
        if (*u.code == '\0') return;
        DateDiffInterval = QString::fromLatin1(u.code);
        lblInterval->setCaption(picked);
        return;
    }
}

void FrmDateDiff::cmdDateDiff_Click() {
    const QString start = txtInput[0].Text();
    const QString end = txtInput[1].Text();
    if (!isDate(start)) {
        MsgBox(QStringLiteral("Start Date is not a valid date."));
        return;
    }
    if (!isDate(end)) {
        MsgBox(QStringLiteral("End Date is not a valid date."));
        return;
    }
    const int64_t count = dateDiff(DateDiffInterval, cDate(start), cDate(end));
    txtAnswer->setText(formatNumber(double(count), QStringLiteral("###,###,###,###,###")));
}
