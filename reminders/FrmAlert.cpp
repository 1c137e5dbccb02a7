/*
 * Runs the Alert Management window, where alerts are added, edited, deleted and listed. A hidden
 * list holds every alert line, and the visible date and message columns lie on top of each other.
 * A hidden numbers column maps each shown row back to its line in the hidden list. Edits change
 * the hidden list, and then SaveAndReload saves, reads the alerts again and refills the columns.
 * SelectedAlertRow names the shown row being edited, and AddingNewAlert decides whether a save
 * adds a line or replaces that row's line.
 */
#include "reminders/FrmAlert.h"

#include "base/DateCombos.h"
#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "formats/AlertLine.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "reminders/AlertStore.h"
#include "reminders/RemindersState.h"

using namespace platform;

namespace {
// Holds the window's single instance, which frmAlert() and frmAlertLoaded() reach.
FormSlot<FrmAlert> slot;

constexpr double FormWidth = 5880;
constexpr double FormHeight = 4590;

// Shared by the period box's focus check and by Save, which both reject five or more digits, so
// 9999 is the longest period accepted.
const QString TooLongPeriod = QStringLiteral("An alert cannot be set greater than 9999 days.");

// An empty text counts as all digits, so callers that need a value test for emptiness themselves.
bool AllDigits(const QString& text) {
    for (QChar c : text)
        if (c < QChar('0') || c > QChar('9')) return false;
    return true;
}

// Fills a list with rows in the order they are to show, in one batch rather than one insert (and, in a
// sorted list, one search) per row: a file of thousands of alerts is listed again after every change.
void AddRows(ListBox& list, const QStringList& rows) {
    list.list()->addItems(rows);
}

// The number an option stands for: the leading number of its caption.
QString OptionNumber(const OptionButton& option) {
    // Two characters cover one- and two-digit periods: "1 day..." gives "1 ", trimmed to "1", and
    // "10 days..." gives "10".
    return trim(left(option.Caption(), 2));
}
} // namespace

FrmAlert& frmAlert() {
    return slot.get();
}
bool frmAlertLoaded() {
    return slot.loaded();
}

FrmAlert::FrmAlert() : Form(QStringLiteral("frmAlert")) {
    setCaption(QStringLiteral("Alert Management"));
    setDialogFrame();
    QWidget* c = client();

    lblMain = new Label(c, QStringLiteral("lblMain"), QStringLiteral("Setting Alert for"));
    lblMain->Move(120, 60, 5640, 255);
    lblMain->setFontBold(true);

    auto* start0 = new Label(c, QStringLiteral("lblStart"), QStringLiteral("Choose a Different Date Below"));
    start0->Move(120, 330, 3660, 225);
    lblStart.add(0, start0);
    auto* start1 = new Label(c, QStringLiteral("lblStart"), QStringLiteral("Chosen Alert Date"));
    start1->Move(3960, 330, 1800, 225);
    lblStart.add(1, start1);
    cmbMonth = new ComboBox(c, QStringLiteral("cmbMonth"));
    cmbMonth->Move(120, 555, 1800, 315);
    cmbDay = new ComboBox(c, QStringLiteral("cmbDay"));
    cmbDay->Move(1980, 555, 735, 315);
    cmbYear = new ComboBox(c, QStringLiteral("cmbYear"));
    cmbYear->Move(2775, 555, 1005, 315);
    txtDate = new TextBox(c, QStringLiteral("txtDate"));
    txtDate->Move(3960, 555, 1335, 315);
    for (ComboBox* box : {cmbMonth, cmbDay, cmbYear})
        box->Click = [this] { cmbDate_Click(); };
    txtDate->LostFocus = [this] { txtDate_LostFocus(); };

    Label1 = new Label(c, QStringLiteral("Label1"),
                       QStringLiteral("Input days on the right or check from list on the left."));
    Label1->Move(120, 930, 5640, 225);

    framAlert = new Frame(c, QStringLiteral("framAlert"), QStringLiteral("Alert Notification Period"));
    framAlert->Move(120, 1170, 4950, 1095);
    static const char* periods[] = {"1 day before this date",  "2 days before this date", "3 days before this date",
                                    "5 days before this date", "7 days before this date", "10 days before this date"};
    for (int i = 0; i < 6; ++i) {
        auto* option =
            new OptionButton(framAlert->widget(), QStringLiteral("optValue"), QString::fromLatin1(periods[i]));
        // Option i sits in column i/3 and row i%3, so option 4 ("7 days") is the middle row of the
        // second column.
        option->Move(90 + 2430 * (i / 3), 240 + 270 * (i % 3), 2400, 255);
        optValue.add(i, option);
        option->Click = [this, i] { optValue_Click(i); };
    }
    txtValue = new TextBox(c, QStringLiteral("txtValue"));
    txtValue->Move(5190, 1530, 570, 315);
    txtValue->KeyPress = [this](int& k) { txtValue_KeyPress(k); };
    txtValue->Change = [this] { txtValue_Change(); };
    txtValue->LostFocus = [this] { txtValue_LostFocus(); };
    // The timer runs the too-long-period check after the period box has lost focus. It starts
    // disabled and is enabled only by txtValue_LostFocus.
    tmrValueCheck = new Timer(this, QStringLiteral("tmrValueCheck"));
    tmrValueCheck->setInterval(1);
    tmrValueCheck->setEnabled(false);
    tmrValueCheck->Tick = [this] { tmrValueCheck_Tick(); };

    lblList = new Label(c, QStringLiteral("lblList"), QStringLiteral("Active Alert List (Empty)"));
    lblList->Move(120, 2325, 5640, 225);
    lblList->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Made back to front: the full list behind both columns, the message column in front of the dates.
    auto* full = new ListBox(c, QStringLiteral("lstAlerts"), true);
    lstAlerts.add(0, full);
    auto* dates = new ListBox(c, QStringLiteral("lstAlerts"));
    lstAlerts.add(1, dates);
    auto* messages = new ListBox(c, QStringLiteral("lstAlerts"));
    lstAlerts.add(2, messages);
    auto* numbers = new ListBox(c, QStringLiteral("lstAlerts"));
    lstAlerts.add(3, numbers);
    // The hidden full list and both columns share one rectangle, and the Sort menu switches which
    // column is seen.
    for (int i = 0; i <= 2; ++i)
        lstAlerts[i].Move(120, 2565, 5640, 870);
    full->setVisible(false);
    numbers->setVisible(false);
    // Only the visible columns take clicks. Both give the same row number, because their rows are
    // filled in step.
    for (int i = 1; i <= 2; ++i)
        lstAlerts[i].Click = [this, i] { lstAlerts_Click(i); };

    lblMessage = new Label(c, QStringLiteral("lblMessage"), QStringLiteral("Alert Message to Display"));
    lblMessage->Move(120, 3480, 5640, 225);
    txtMessage = new TextBox(c, QStringLiteral("txtMessage"), true);
    txtMessage->Move(120, 3705, 5640, 465);

    cmdDelete = new CommandButton(c, QStringLiteral("cmdDelete"), QStringLiteral("Delete Selected from List"));
    cmdDelete->Move(120, 4230, 2160, 315);
    cmdDelete->Click = [this] { cmdDelete_Click(); };
    static const char* saves[] = {"Save and Continue", "Save and Exit"};
    for (int i = 0; i <= 1; ++i) {
        auto* b = new CommandButton(c, QStringLiteral("cmdSave"), QString::fromLatin1(saves[i]));
        b->Move(2340 + 1710 * i, 4230, 1650, 315);
        cmdSave.add(i, b);
        b->Click = [this, i] { cmdSave_Click(i); };
    }

    Menu& bar = menuBar();
    mnuFile = &bar.addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFileNew =
        &mnuFile->addItem(QStringLiteral("mnuFileNew"), QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileSave =
        &mnuFile->addItem(QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileExit = &mnuFile->addItem(QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"));
    mnuOptions = &bar.addMenu(QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    mnuOptDeleteOldAlerts =
        &mnuOptions->addItem(QStringLiteral("mnuOptDeleteOldAlerts"), QStringLiteral("Delete Expired Alerts"));
    mnuView = &bar.addMenu(QStringLiteral("mnuView"), QStringLiteral("&View"));
    mnuViewAll = &mnuView->addItem(QStringLiteral("mnuViewAll"), QStringLiteral("All Alerts"));
    mnuViewPending = &mnuView->addItem(QStringLiteral("mnuViewPending"), QStringLiteral("Pending Alerts Only"));
    mnuSort = &bar.addMenu(QStringLiteral("mnuSort"), QStringLiteral("Sort &List"));
    mnuSortDate = &mnuSort->addItem(QStringLiteral("mnuSortDate"), QStringLiteral("By Date"));
    mnuSortMessage = &mnuSort->addItem(QStringLiteral("mnuSortMessage"), QStringLiteral("By Message"));
    mnuFileNew->Click = [this] { mnuFileNew_Click(); };
    mnuFileSave->Click = [this] { Save(); };
    mnuFileExit->Click = [this] { Unload(*this); };
    mnuOptDeleteOldAlerts->Click = [this] { mnuOptDeleteOldAlerts_Click(); };
    mnuViewAll->Click = [this] { mnuView_Click(false); };
    mnuViewPending->Click = [this] { mnuView_Click(true); };
    mnuSortDate->Click = [this] { mnuSortDate_Click(); };
    mnuSortMessage->Click = [this] { mnuSortMessage_Click(); };

    setClientSizeCentred(FormWidth, FormHeight);
}

void FrmAlert::Form_Load() {
    // The unload flag and the selection are reset for each opening. LoadAlerts must run before
    // LoadComboBoxes, because it may set the AlertEditDate that the combos then show.
    AlertFormUnloading = false;
    SelectedAlertRow = -1;
    // With nothing pending there is nothing to edit at first.
    if (PendingAlerts.empty()) AddingNewAlert = true;
    LoadAlerts();
    LoadComboBoxes();
}

void FrmAlert::Form_Unload(int&) {
    // Set first, so focus changes while the window closes do not raise the period message. The
    // view goes back to all alerts for the next opening.
    AlertFormUnloading = true;
    ShowPendingAlertsOnly = false;
    // The main window's list follows the alerts only now, not at every save.
    if (mainWindowLoaded()) ListPendingAlerts();
}

void FrmAlert::FillLists() {
    for (int i = 0; i <= 3; ++i)
        lstAlerts[i].Clear();
    SelectedAlertRow = -1;
    ListBox& full = lstAlerts[0];
    // The reader has put the lines in the full list's own sorted order.
    QStringList lines;
    for (const AlertEntry& alert : AlertRecords)
        if (!alert.Line.isEmpty()) lines << alert.Line;
    AddRows(full, lines);
    QStringList dates;
    QStringList messages;
    QStringList numbers;
    auto addRow = [&](int number) {
        const QString& line = lines[number];
        QString date;
        QString message;
        try {
            date = formatDate(AlertLineDay(line), QStringLiteral("dd/mm/yy"));
            message = AlertLineMessage(line);
        } catch (const RuntimeError& e) {
            // A damaged line stays listed, so that it can be deleted.
            date.clear();
            message.clear();
            ReportError(QStringLiteral("LoadAlerts"), e.number(), e.description());
        }
        dates << date;
        messages << message;
        numbers << QString::number(number);
    };
    if (ShowPendingAlertsOnly) {
        for (const size_t j : PendingAlerts)
            if (j < size_t(lines.size())) addRow(int(j));
    } else {
        for (int j = 0; j < int(lines.size()); ++j)
            addRow(j);
    }
    AddRows(lstAlerts[1], dates);
    AddRows(lstAlerts[2], messages);
    AddRows(lstAlerts[3], numbers);
    lblList->setCaption(full.ListCount() == 0 ? QStringLiteral("Active Alert List (Empty)")
                                              : QStringLiteral("Active Alert List: ") +
                                                    QString::number(full.ListCount()) + QStringLiteral(" Alerts"));
}

void FrmAlert::LoadAlerts() {
    // No alerts at all forces add mode, which shows option 4, a period of 7 and an empty message.
    // Otherwise the first row's day becomes the edit date, and row 0 is selected before ParseAlert
    // fills the fields.
    if (AlertRecords.empty()) AddingNewAlert = true;
    FillLists();
    if (AddingNewAlert) {
        lblMain->setCaption(QStringLiteral("Adding New Alert"));
        optValue[4].setValue(true);
        txtValue->setText(QStringLiteral("7"));
        txtMessage->setText(QString());
    } else {
        lblMain->setCaption(QStringLiteral("Editing Existing Alert"));
        if (lstAlerts[2].ListCount() > 0) {
            try {
                AlertEditDate = AlertLineDay(AlertLineOfRow(0));
            } catch (const RuntimeError&) {
                // A damaged first line names no day; the date fields keep theirs.
            }
            lstAlerts[2].setListIndex(0);
        } else {
            AlertEditDate = SelectedDate;
        }
        ParseAlert();
    }
    // The whole period text is selected, so typing replaces it.
    txtValue->setSelStart(0);
    txtValue->setSelLength(int(txtValue->Text().size()));
}

// Maps a shown row to its line's position in the hidden list. A row outside the columns (such as
// -1 for no selection) or a stored number that is no valid position raises Subscript out of range,
// and callers use this to detect an unusable selection.
int FrmAlert::AlertNumberOfRow(int row) const {
    if (row < 0 || row >= lstAlerts[3].ListCount()) raise(err::SubscriptOutOfRange);
    bool ok = false;
    const int number = lstAlerts[3].List(row).toInt(&ok);
    if (!ok || number < 0 || number >= lstAlerts[0].ListCount()) raise(err::SubscriptOutOfRange);
    return number;
}

QString FrmAlert::AlertLineOfRow(int row) const {
    return lstAlerts[0].List(AlertNumberOfRow(row));
}

// Fills the period, message and date fields from the selected row. With no alerts, or an empty
// pending view, it only clears the message. An unusable selected row is reported, and the fields
// keep their values.
void FrmAlert::ParseAlert() {
    if (lstAlerts[0].ListCount() == 0 || (ShowPendingAlertsOnly && lstAlerts[1].ListCount() == 0)) {
        txtMessage->setText(QString());
        return;
    }
    try {
        const int k = SelectedAlertRow;
        const QString line = AlertLineOfRow(k);
        if (k >= lstAlerts[2].ListCount()) raise(err::SubscriptOutOfRange);
        // The day comes from the key, which keeps its century; the column's text has two-digit years.
        const Date day = AlertLineDay(line);
        const int16_t period = AlertLinePeriod(line);
        // The options follow the period box.
        txtValue->setText(QString::number(period));
        // The message comes from the message column, which FillLists built from the same line.
        txtMessage->setText(lstAlerts[2].List(k));
        ShowAlertDay(day);
        lblMain->setCaption(QStringLiteral("Editing Existing Alert"));
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ParseAlert"), e.number(), e.description());
    }
}

void FrmAlert::LoadComboBoxes() {
    // A zero edit date means none has been chosen, so the selected calendar date is used instead.
    if (AlertEditDate == 0) AlertEditDate = SelectedDate;
    FillDateCombos(*cmbMonth, *cmbDay, *cmbYear);
    ShowAlertDay(AlertEditDate);
}

// Keeps the full date beside its two-digit-year text, so DateBoxDay can return the exact date
// while the text is untouched. For example, "13/10/73" read again could not give back the year
// 2173.
void FrmAlert::ShowDateBox(Date day) {
    DateBoxValue = dateOnly(day);
    DateBoxText = formatDate(DateBoxValue, QStringLiteral("dd/mm/yy"));
    txtDate->setText(DateBoxText);
}

void FrmAlert::ShowAlertDay(Date day) {
    ShowDateBox(day);
    cmbMonth->setText(formatDate(day, QStringLiteral("mmmm")));
    cmbDay->setText(formatDate(day, QStringLiteral("dd")));
    cmbYear->setText(formatDate(day, QStringLiteral("yyyy")));
}

std::optional<Date> FrmAlert::DateBoxDay() const {
    const QString text = txtDate->Text();
    // The window's own text stands for the full date behind it; only a text the person changed is read.
    if (!DateBoxText.isEmpty() && text == DateBoxText) return DateBoxValue;
    // A text that is no date gives no day, and any other text gives its date without a time part.
    if (!isDate(text)) return std::nullopt;
    return dateOnly(cDate(text));
}

void FrmAlert::lstAlerts_Click(int index) {
    // Ignored while SaveAndReload restores a selection, so the restore does not overwrite the
    // fields being edited.
    if (SelectingQuietly) return;
    SelectedAlertRow = lstAlerts[index].ListIndex();
    if (SelectedAlertRow == -1) return;
    AddingNewAlert = false;
    ParseAlert();
}

void FrmAlert::cmbDate_Click() {
    // Only the text box follows the combos. Combos that make no day leave it as it was.
    if (const auto day = SelectorTextsDate(cmbMonth->Text(), cmbDay->Text(), cmbYear->Text())) ShowDateBox(*day);
}

void FrmAlert::txtDate_LostFocus() {
    // A text that names no day is left for the person to mend; the combos keep their day.
    if (const auto day = DateBoxDay()) ShowAlertDay(*day);
}

void FrmAlert::txtValue_KeyPress(int& keyAscii) {
    // Digits and backspace (8) pass, and any other key is set to 0.
    if ((keyAscii < '0' || keyAscii > '9') && keyAscii != 8) keyAscii = 0;
}

void FrmAlert::txtValue_Change() {
    const QString text = txtValue->Text();
    if (!AllDigits(text)) {
        // Pasted text keeps its digits only: the period is a whole number of days.
        QString digits;
        for (QChar c : text)
            if (c >= QChar('0') && c <= QChar('9')) digits += c;
        txtValue->setText(digits);
        return;
    }
    // Each option is marked only when its number equals the text. A period of "4" matches none, so
    // all the options are cleared.
    for (int i = 0; i < 6; ++i)
        optValue[i].setValue(OptionNumber(optValue[i]) == text);
}

void FrmAlert::txtValue_LostFocus() {
    // Closing the window and the message's own box are no leave of the box.
    if (AlertFormUnloading || ValueMessageShown || txtValue->Text().size() < 5) return;
    // The focus is still on its way to the next control: the box takes it back once it has arrived.
    tmrValueCheck->setEnabled(true);
}

void FrmAlert::tmrValueCheck_Tick() {
    // Disabled first, so the check runs once for each leave.
    tmrValueCheck->setEnabled(false);
    if (AlertFormUnloading || txtValue->Text().size() < 5) return;
    // ValueMessageShown stays set while the message box is open, so the focus the box takes does
    // not start the check again. Afterwards the period box gets the focus back, with its text
    // selected.
    ValueMessageShown = true;
    MsgBox(TooLongPeriod);
    ValueMessageShown = false;
    txtValue->SetFocus();
    txtValue->setSelStart(0);
    txtValue->setSelLength(int(txtValue->Text().size()));
}

void FrmAlert::optValue_Click(int index) {
    const QString number = OptionNumber(optValue[index]);
    if (txtValue->Text() != number) txtValue->setText(number);
}

// Returns whether the window may close. The checks run in order: a readable date, the key range,
// the overwrite question when editing, and then the period. Any failure shows a message and
// returns false. In edit mode with an empty hidden list there is nothing to replace, so it returns
// true without saving.
bool FrmAlert::Save() {
    // The day first: a save never begins on a text that names none.
    const std::optional<Date> day = DateBoxDay();
    if (!day) {
        MsgBox(QStringLiteral("Invalid Date"));
        return false;
    }
    const int64_t key = int64_t(*day);
    if (key < FirstAlertKey || key > LastAlertKey) {
        MsgBox(QStringLiteral("The alert date must lie between 18/05/1927 and 13/10/2173."));
        return false;
    }
    ListBox& full = lstAlerts[0];
    const bool replacing = !AddingNewAlert;
    if (replacing) {
        if (full.ListCount() == 0) return true;
        const QStringList question = {
            QStringLiteral("You have edited an existing alert. Do you want to over-write this alert?"),
            QStringLiteral("Click Yes to save changes to the existing alert, No to save this as a"),
            QStringLiteral("new alert or Cancel to return to the alert.")};
        const MsgResult answer =
            MsgBox(question.join(CrLf), MsgButtons::YesNoCancel, QStringLiteral("Existing Alert has been Changed"));
        if (answer == MsgResult::Cancel) return false;
        // No turns the edit into an addition: the old line stays and the new one is added beside
        // it.
        if (answer == MsgResult::No) AddingNewAlert = true;
    }
    QString period = txtValue->Text();
    if (period.isEmpty() || !AllDigits(period)) {
        MsgBox(QStringLiteral("Please edit the value of the Alert Period"));
        return false;
    }
    if (period.size() >= 5) {
        MsgBox(TooLongPeriod);
        return false;
    }
    if (replacing && !AddingNewAlert) {
        try {
            // The old line is removed before the new one is added, so a replaced alert is never
            // listed twice.
            full.RemoveItem(AlertNumberOfRow(SelectedAlertRow));
        } catch (const RuntimeError&) {
            // No row selected, or one the columns do not have: nothing to replace.
        }
    }
    // A line end would split the alert's line in the file.
    full.AddItem(FormatAlertLine({Date(key), toInt16(period), txtMessage->Text()}));
    return SaveAndReload();
}

bool FrmAlert::SaveAndReload() {
    // The row is taken before saving, because the refill clears SelectedAlertRow. On success
    // LoadAlerts rebuilds the form from the alerts read again. On failure the columns are refilled
    // and the same row is selected again quietly.
    const int row = SelectedAlertRow;
    const bool saved = SaveAlerts();
    ReadAlerts();
    if (saved) {
        LoadAlerts();
        return true;
    }
    // The lists show the file as it still is; the fields and the selected row stay for another try.
    FillLists();
    // The row may no longer exist after the read, so it is selected again only when it is in
    // range.
    if (row >= 0 && row < lstAlerts[1].ListCount()) {
        SelectingQuietly = true;
        lstAlerts[1].setListIndex(row);
        lstAlerts[2].setListIndex(row);
        SelectingQuietly = false;
        SelectedAlertRow = row;
    }
    return false;
}

void FrmAlert::cmdSave_Click(int index) {
    const bool mayClose = Save();
    // Save and Exit (index 1) closes only when Save allows it, and Save and Continue never closes.
    if (index == 1 && mayClose) Unload(*this);
}

void FrmAlert::cmdDelete_Click() {
    int number = -1;
    try {
        // Without a usable selected row there is nothing to delete, and nothing is saved.
        number = AlertNumberOfRow(SelectedAlertRow);
    } catch (const RuntimeError&) {
        return;
    }
    lstAlerts[0].RemoveItem(number);
    SaveAndReload();
}

void FrmAlert::mnuFileNew_Click() {
    txtMessage->setText(QString());
    optValue[4].setValue(true);
    AddingNewAlert = true;
    // Clears the selection in both visible columns, alongside AddingNewAlert, so the next save
    // adds a line.
    lstAlerts[1].setListIndex(-1);
    lstAlerts[2].setListIndex(-1);
    SelectedAlertRow = -1;
    lblMain->setCaption(QStringLiteral("Adding New Alert"));
}

void FrmAlert::mnuOptDeleteOldAlerts_Click() {
    const QString todaysKey = AlertKey(today());
    ListBox& full = lstAlerts[0];
    // A line is removed when its first five characters sort before today's key. The loop runs
    // backwards, so a removal does not shift the rows still to be visited.
    for (int i = full.ListCount() - 1; i >= 0; --i)
        if (left(full.List(i), 5) < todaysKey) full.RemoveItem(i);
    SaveAndReload();
}

void FrmAlert::mnuView_Click(bool pendingOnly) {
    ShowPendingAlertsOnly = pendingOnly;
    // LoadAlerts refills the columns with all alerts or only pending ones, and resets the fields.
    LoadAlerts();
}

void FrmAlert::SelectFirstRow(int column) {
    if (lstAlerts[column].ListCount() > 0) lstAlerts[column].setListIndex(0);
}

void FrmAlert::mnuSortDate_Click() {
    // The date and message columns overlap, so showing one and hiding the other switches the
    // column the person sees. Then the first row is selected and its fields are loaded.
    lstAlerts[2].setVisible(false);
    lstAlerts[1].setVisible(true);
    SelectFirstRow(1);
    ParseAlert();
}

void FrmAlert::mnuSortMessage_Click() {
    lstAlerts[2].setVisible(true);
    SelectFirstRow(2);
    lstAlerts[1].setVisible(false);
    ParseAlert();
}
