/*
 * Builds the birthday manager window and carries out its edits. Every change is made on the hidden
 * master list lstData[0], whose rows are the file's lines; rewriteFile then saves those rows with
 * SaveBirthdays, reads the file back with ReadBirthdays and refills the lists with LoadListBoxes.
 * A clicked row is turned into a record number with PendingItemIndex, and that number picks the
 * entry in BirthdayRecords and BirthDateTexts, fills the fields and becomes RecordIndex for the
 * next save. filledDateText_ and filledYear_ let a date the program filled in keep its year.
 * Form_Load sets the quiet first save and the view; Form_Unload reports any change and refreshes
 * the main window's pending list.
 */
#include "reminders/FrmBDay.h"

#include "base/MainWindowPort.h"
#include "base/TakeOutCharacter.h"
#include "formats/BirthdayLine.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "reminders/BirthdayStore.h"
#include "reminders/PendingListItem.h"
#include "reminders/RemindersState.h"

#include <QKeySequence>

using namespace platform;

namespace {

FormSlot<FrmBDay> slot;

// The notice codes of the option buttons, in their order.
const char* const NoticeCodes[] = {"-1", "00", "01", "03", "05", "07", "10"};
// Captions match NoticeCodes by index, and cmdSave_Click and lstData_Click both rely on option
// button k standing for NoticeCodes[k].
const char* const NoticeCaptions[] = {"Do Not Alert Me",      "On the Same Day",      "1 Day Ahead of Time",
                                      "3 Days Ahead of Time", "5 Days Ahead of Time", "7 Days Ahead of Time",
                                      "10 Days Ahead of Time"};

} // namespace

FrmBDay& frmBDay() {
    return slot.get();
}
FrmBDay* frmBDayIfLoaded() {
    return slot.ifLoaded();
}

FrmBDay::FrmBDay() : Form(QStringLiteral("frmBDay")) {
    setCaption(QStringLiteral("Birthday Management"));
    setMaxButton(false);
    QWidget* p = client();

    lblName = new Label(p, QStringLiteral("lblName"), QStringLiteral("Name (First Name First)"));
    lblName->Move(120, 120, 3600, 255);
    txt.add(0, new TextBox(p, QStringLiteral("txt")));
    txt[0].Move(120, 390, 3600, 315);
    lblBDay = new Label(p, QStringLiteral("lblBDay"), QStringLiteral("Birthday dd/mm/yy (Year is Optional)"));
    lblBDay->Move(120, 840, 3600, 255);
    txt.add(1, new TextBox(p, QStringLiteral("txt")));
    txt[1].Move(120, 1110, 3600, 315);
    lblAge = new Label(p, QStringLiteral("lblAge"), QStringLiteral("Age"));
    lblAge->Move(120, 1590, 1800, 255);
    chkRememberAge = new CheckBox(p, QStringLiteral("chkRememberAge"), QStringLiteral("Remember Age"));
    chkRememberAge->Move(2040, 1550, 1680, 315);
    chkRememberAge->setValue(1);

    framNotificationPeriod =
        new Frame(p, QStringLiteral("framNotificationPeriod"), QStringLiteral("Alert Notification Period"));
    framNotificationPeriod->Move(120, 2010, 3600, 3090);
    QWidget* fp = framNotificationPeriod->widget();
    // Button k sits at 630 + 330k, so k 1 is at 960 and k 6 at 2610; this leaves the gap from 300
    // to 960 for the label at 660.
    for (int k = 0; k < 7; ++k) {
        auto* o = new OptionButton(fp, QStringLiteral("optNotify"), QString::fromLatin1(NoticeCaptions[k]));
        // The bold "or... Alert Me" stands between the first two buttons.
        o->Move(240, k == 0 ? 300 : 630 + 330 * k, 3200, 285);
        optNotify.add(k, o);
    }
    lblNotifyMe = new Label(fp, QStringLiteral("lblNotifyMe"), QStringLiteral("or... Alert Me"));
    lblNotifyMe->Move(240, 660, 3200, 255);
    lblNotifyMe->setFontBold(true);
    // Same default as the fallback code in cmdSave_Click, NoticeCodes[5] ("07").
    optNotify[5].setValue(true);

    // The three lists share one place, and only list 2 is shown. Lists 1 and 2 are multi-select.
    // Each event passes its list's index on to the shared handler.
    for (int k = 0; k <= 2; ++k) {
        auto* l = new ListBox(p, QStringLiteral("lstData"), k != 1);
        if (k != 0) l->setMultiSelectSimple();
        l->Move(3900, 120, 4440, 4500);
        l->setVisible(k == 2);
        l->Click = [this, k] { lstData_Click(k); };
        l->KeyDown = [this, k](int& code, int shift) { lstData_KeyDown(k, code, shift); };
        lstData.add(k, l);
    }
    cmdSave = new CommandButton(p, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdSave->Move(3900, 4710, 2160, 375);
    cmdDelete = new CommandButton(p, QStringLiteral("cmdDelete"), QStringLiteral("Delete Selected"));
    cmdDelete->Move(6180, 4710, 2160, 375);
    cmdClear = new CommandButton(p, QStringLiteral("cmdClear"), QStringLiteral("De-Select All"));
    cmdClear->Move(3900, 5160, 4440, 375);
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdDelete->Click = [this] { cmdDelete_Click(); };
    cmdClear->Click = [this] { cmdClear_Click(); };
    for (int k = 0; k <= 1; ++k) {
        txt[k].Change = [this, k] { txt_Change(k); };
        txt[k].LostFocus = [this, k] { txt_LostFocus(k); };
    }

    // The tab order holds only the visible list, so the hidden lists 0 and 1 are never reached by
    // Tab.
    std::vector<Control*> order{&txt[0], &txt[1], chkRememberAge};
    for (int k = 0; k < 7; ++k)
        order.push_back(&optNotify[k]);
    for (Control* c : std::initializer_list<Control*>{&lstData[2], cmdSave, cmdDelete, cmdClear})
        order.push_back(c);
    setTabOrder(order);

    Menu& bar = menuBar();
    mnuFile = &bar.addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFileNew = &mnuFile->addItem(QStringLiteral("mnuFileNew"), QStringLiteral("&New"), ctrlKey(Qt::Key_N));
    mnuFileSave = &mnuFile->addItem(QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), ctrlKey(Qt::Key_S));
    mnuFilePrint =
        &mnuFile->addItem(QStringLiteral("mnuFilePrint"), QStringLiteral("&Print Record"), ctrlKey(Qt::Key_P));
    mnuFilePrintList = &mnuFile->addItem(QStringLiteral("mnuFilePrintList"), QStringLiteral("Print &Entire List"));
    mnuFilePrintSelected =
        &mnuFile->addItem(QStringLiteral("mnuFilePrintSelected"), QStringLiteral("Print Selected Items in the List"));
    mnuView = &bar.addMenu(QStringLiteral("mnuView"), QStringLiteral("&View"));
    mnuViewAll = &mnuView->addItem(QStringLiteral("mnuViewAll"), QStringLiteral("&All"));
    mnuViewUpcoming =
        &mnuView->addItem(QStringLiteral("mnuViewUpcoming"), QStringLiteral("&Upcoming Only"), ctrlKey(Qt::Key_U));
    mnuFileNew->Click = [this] { mnuFileNew_Click(); };
    // The Save menu item runs the same handler as the Save button.
    mnuFileSave->Click = [this] { cmdSave_Click(); };
    mnuFilePrint->Click = [this] { mnuFilePrint_Click(); };
    mnuFilePrintList->Click = [this] { mnuFilePrintList_Click(); };
    mnuFilePrintSelected->Click = [this] { mnuFilePrintSelected_Click(); };
    mnuViewAll->Click = [this] { mnuViewAll_Click(); };
    mnuViewUpcoming->Click = [this] { mnuViewUpcoming_Click(); };

    setClientSizeCentred(8460, 5660);
}

void FrmBDay::Form_Load() {
    // Set before the first read, so that the first save after opening confirms nothing.
    QuietBirthdaySave = true;
    // The view follows the pending birthdays as the last reading left them.
    ShowUpcomingBirthdaysOnly = !PendingBirthdays.empty();
    setCaption(ShowUpcomingBirthdaysOnly ? QStringLiteral("Birthday Management - Viewing Pending")
                                         : QStringLiteral("Birthday Management - Viewing All"));
    ReadBirthdays();
    LoadListBoxes();
    NewEntry = true;
}

void FrmBDay::Form_Unload(int&) {
    // ListChanged is set only by a successful rewriteFile, so the message appears only when the
    // file was actually written.
    if (ListChanged) {
        ListChanged = false;
        MsgBox(QStringLiteral("Birthday List Saved. Changes will be reflected in your next calendar view."));
    }
    QuietBirthdaySave = false;
    // As the alert manager does: the main window's pending list follows the birthdays as they are left.
    if (mainWindowLoaded()) ListPendingBirthdays();
}

QStringList FrmBDay::masterLines() const {
    QStringList lines;
    for (int i = 0; i < lstData[0].ListCount(); ++i)
        lines << lstData[0].List(i);
    return lines;
}

void FrmBDay::resetFields() {
    // Moving the focus back to the name box is the program's own doing, not the person leaving the date.
    resetting_ = true;
    txt[0].setText(QString());
    txt[1].setText(QString());
    filledDateText_.clear();
    // A new entry starts with the age remembered and the seven-day notice, as the constructor sets
    // them.
    chkRememberAge->setValue(1);
    lblAge->setCaption(QStringLiteral("Age = NA"));
    optNotify[5].setValue(true);
    NewEntry = true;
    txt[0].SetFocus();
    resetting_ = false;
}

// Writes the master list to the file and reads it back. A failed write leaves the old list on show and
// the fields as they were typed.
void FrmBDay::rewriteFile(bool resetAfter) {
    // The file is read back and the lists are refilled even when the write fails, so they show
    // what the file really holds.
    const bool saved = SaveBirthdays(masterLines());
    ReadBirthdays();
    LoadListBoxes();
    if (!saved) return;
    ListChanged = true;
    if (resetAfter) resetFields();
}

void FrmBDay::cmdSave_Click() {
    // A name of only spaces counts as empty, because of trim.
    if (trim(txt[0].Text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter a name in the box provided."));
        txt[0].SetFocus();
        return;
    }
    const QString name = trim(txt[0].Text());

    // A date the program put into the box keeps the year it stands for; only a typed one is read again.
    const QString typed = txt[1].Text();
    Date birth = 0;
    // Example: a clicked entry fills the box with its BirthDateTexts text and its year. If that
    // text is left unchanged, it is read in filledYear_. A "****" year fails toInt, so filledYear_
    // stays 0 and the typed-text path is taken instead.
    if (!filledDateText_.isEmpty() && typed == filledDateText_ && filledYear_ > 0) {
        try {
            birth = cDateInYear(typed, filledYear_);
        } catch (const RuntimeError&) {
            MsgBox(QStringLiteral("Please enter a date."));
            return;
        }
    } else if (isDate(typed)) {
        birth = cDate(typed);
    } else {
        MsgBox(QStringLiteral("Please enter a date."));
        return;
    }
    // 29/02 is refused whatever the year, so every stored day and month exists in every year.
    const QString dayMonth = BirthdayDayMonth(day(birth), month(birth));
    if (dayMonth == QStringLiteral("29/02")) {
        MsgBox(QStringLiteral("February 29 cannot be entered as a valid date (Leap Year only). Please") + CrLf +
               QStringLiteral("enter either February 28 or March 1. We apologize for the inconvenience."));
        return;
    }
    // Unticking Remember Age stores "****" in place of the year. lstData_Click later reads "****"
    // as no known age.
    const QString yearPart = chkRememberAge->Value() == 0 ? QStringLiteral("****") : QString::number(year(birth));
    // The last checked option wins. If none is checked, the code is the seven-day default.
    QString code = QString::fromLatin1(NoticeCodes[5]);
    for (int k = 0; k < 7; ++k)
        if (optNotify[k].Value()) code = QString::fromLatin1(NoticeCodes[k]);

    // An edit replaces the master row whose index is the record number taken from the clicked
    // item. A new entry, or an index out of range, only adds a row.
    if (!NewEntry && RecordIndex >= 0 && RecordIndex < lstData[0].ListCount()) lstData[0].RemoveItem(RecordIndex);
    lstData[0].AddItem(FormatBirthdayLine({dayMonth, code, name, yearPart}));
    rewriteFile(true);
}

void FrmBDay::cmdDelete_Click() {
    ListBox& shown = lstData[2];
    // The count comes from the visible list only. Confirmation is asked only when more than one
    // row is selected.
    const int selected = shown.SelCount();
    if (selected == 0) {
        MsgBox(QStringLiteral("Nothing selected to delete."));
        return;
    }
    if (selected > 1 &&
        MsgBox(QStringLiteral("Are you sure you want to delete these multiple items?"), MsgButtons::YesNo,
               QStringLiteral("Preparing to Delete Multiple Items")) != MsgResult::Yes)
        return;
    ListBox& master = lstData[0];
    QStringList rows = masterLines();
    for (int r = 0; r < shown.ListCount(); ++r) {
        if (!shown.Selected(r)) continue;
        const int i = PendingItemIndex(shown.List(r));
        // Rows are cleared rather than removed, so record numbers taken from later selected items
        // still point at the right rows. The empty rows are dropped when the master list is
        // rebuilt.
        if (i >= 0 && i < rows.size()) rows[i].clear();
    }
    master.Clear();
    for (const QString& row : rows)
        if (!row.isEmpty()) master.AddItem(row);
    rewriteFile(true);
}

void FrmBDay::cmdClear_Click() {
    ListBox& shown = lstData[2];
    // Hidden while it changes, so it is redrawn once.
    shown.setVisible(false);
    for (int r = 0; r < shown.ListCount(); ++r)
        shown.setSelected(r, false);
    shown.setVisible(true);
}

void FrmBDay::mnuFileNew_Click() {
    resetFields();
    // Unlike a view change, New also clears the selections in lists 1 and 2.
    for (int k = 1; k <= 2; ++k)
        for (int r = 0; r < lstData[k].ListCount(); ++r)
            lstData[k].setSelected(r, false);
}

void FrmBDay::showView(bool upcomingOnly) {
    // The flag and caption are set before the lists are refilled. The fields are then reset, so no
    // entry from the old view stays open for editing.
    ShowUpcomingBirthdaysOnly = upcomingOnly;
    setCaption(upcomingOnly ? QStringLiteral("Birthday Management - Viewing Pending")
                            : QStringLiteral("Birthday Management - Viewing All"));
    LoadListBoxes();
    resetFields();
}

void FrmBDay::mnuViewAll_Click() {
    showView(false);
}
void FrmBDay::mnuViewUpcoming_Click() {
    showView(true);
}

void FrmBDay::lstData_Click(int index) {
    ListBox& list = lstData[index];
    // A click that leaves no current row does nothing.
    if (list.ListIndex() < 0) return;
    const int i = PendingItemIndex(list.List(list.ListIndex()));
    const BirthdayRecord* read = RecordAt(BirthdayRecords, i);
    // A number that has no read record, or no date text, leaves the fields as they were.
    if (!read || i >= int(BirthDateTexts.size())) return;
    const BirthdayRecord& b = *read;
    RecordIndex = i;
    txt[0].setText(b.Name);
    filledDateText_ = BirthDateTexts[size_t(i)];
    bool ok = false;
    filledYear_ = b.BirthYear.toInt(&ok);
    if (!ok) filledYear_ = 0;
    txt[1].setText(filledDateText_);
    if (b.BirthYear == QStringLiteral("****")) {
        lblAge->setCaption(QStringLiteral("Age = NA"));
        chkRememberAge->setValue(0);
    } else {
        CalculateAge(i);
        chkRememberAge->setValue(1);
    }
    NewEntry = false;
    // The stored days are compared with each code turned into a number and back: "05" becomes "5",
    // "00" becomes "0" and "-1" stays "-1". If nothing matches, the option buttons keep their
    // state.
    for (int k = 0; k < 7; ++k)
        if (b.NotifyDays == QString::number(QString::fromLatin1(NoticeCodes[k]).toInt())) optNotify[k].setValue(true);
}

void FrmBDay::lstData_KeyDown(int index, int& keyCode, int shift) {
    constexpr int KeyUp = 38, KeyDown = 40;
    // Only Shift+Up and Shift+Down are handled; every other key goes on as usual.
    if (shift != shiftkey::Shift || (keyCode != KeyDown && keyCode != KeyUp)) return;
    ListBox& list = lstData[index];
    const int current = list.ListIndex();
    const int neighbour = keyCode == KeyDown ? current + 1 : current - 1;
    // The current row stays where it is; only the neighbour's selection turns over.
    keyCode = 0;
    // At the first or last row there is no neighbour, but the key is still swallowed.
    if (neighbour < 0 || neighbour >= list.ListCount()) return;
    list.setSelected(neighbour, !list.Selected(neighbour));
}

void FrmBDay::txt_Change(int index) {
    // The file parts a line's fields at ":", so a name holding one would end there at the next reading.
    if (index != 0 || !TakeOutCharacter(txt[0], QChar(':'))) return;
    MsgBox(QStringLiteral("A name cannot include a colon (:)."));
}

void FrmBDay::txt_LostFocus(int index) {
    // Leaving the date box is not checked during a reset, while the warning is up or while the
    // window unloads. An empty or bad date is reported only here and again at save.
    if (index != 1 || resetting_ || warning_ || unloading()) return;
    if (isDate(txt[1].Text())) return;
    // The message takes the focus too; that is no second leave.
    warning_ = true;
    MsgBox(QStringLiteral("Invalid Date"));
    warning_ = false;
}

void FrmBDay::setBirthdayDate(Date d) {
    // Clearing filledDateText_ makes cmdSave_Click read the box as typed text, with no stored
    // year.
    filledDateText_.clear();
    txt[1].setText(formatDate(d, QStringLiteral("dd/mm")));
}

void ShowBirthdayManagerFor(Date d) {
    // Form_Load already starts a new entry in a freshly opened window, so only a window that was
    // open before needs NewEntry set here.
    const bool wasOpen = frmBDayIfLoaded() != nullptr;
    FrmBDay& f = frmBDay();
    f.setBirthdayDate(d);
    // A day marked as a birthday starts a new entry; the person shown before is left as it was.
    if (wasOpen) f.NewEntry = true;
    f.Show();
    f.txt[0].SetFocus();
}
