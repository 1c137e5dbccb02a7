#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Form;
}

// What the subsystems ask of the main window, in the program's own terms. The main window implements it
// (shell/) and the start-up registers it, so no subsystem includes the main window's header and each links
// with the libraries below it alone. Touching the port loads the main window, as touching one of its
// controls does.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    // The frame that the calendar views and the weekday counter are child windows of.
    virtual platform::Form& frame() = 0;
    virtual void showCaption(const QString& caption) = 0;

    // The date selector: SelectedDate shown in it; what its three boxes say; the date they name read into
    // SelectedDate, false (after "Invalid Date") when they name no day.
    virtual void showSelectedDate() = 0;
    struct SelectorTexts {
        QString month;
        QString day;
        QString year;
    };
    virtual SelectorTexts selectorTexts() = 0;
    virtual bool readSelectorDate() = 0;
    // The hidden date box that the views post a pressed or pointed day into.
    virtual void setDateText(const QString& text) = 0;

    // The view buttons, with the one of the open view pressed (-1: none).
    virtual void showViewButtons(int pressed) = 0;
    // The two option buttons unfocused; the note button showing whether the pointed day has a note.
    virtual void showIdleOptions() = 0;
    virtual void showNoteExists(bool exists) = 0;

    // The day's commands: "Quick Mark" while the day is unmarked, "Clear Mark" while it is marked; the hover
    // note while the pointer is on a mark; removing one icon; the "&Date Options" menu popped up at the
    // pointer (its command runs before this returns).
    virtual void enableMarkCommands(bool dayMarked) = 0;
    virtual void enableHoverTextCommand(bool enabled) = 0;
    virtual void enableRemoveIcon(bool enabled) = 0;
    virtual void popUpDateMenu() = 0;

    // The commands of the month view: enabled as it opens (saving the template or the month's icons, as
    // `templateMode` says), all disabled as another view opens; removing every icon, saving the month or the
    // template once they changed; deleting the year's marks, which the year view offers.
    virtual void enableMonthCommands(bool templateMode) = 0;
    virtual void disableMonthCommands() = 0;
    virtual void enableRemoveAllIcons(bool enabled) = 0;
    virtual void enableSaveTemplate() = 0;
    virtual void enableSaveCalendar() = 0;
    virtual void enableDeleteMarks(bool enabled) = 0;

    // The label that says what the month view shows of its icons; hidden in the other views.
    virtual void showTemplateLabel(const QString& caption) = 0;
    virtual void hideTemplateLabel() = 0;

    // The marker categories' menus: category `slot`'s tick and caption in the show-and-hide list, and the
    // caption of entry `item` of "Mark Selected Date as...".
    virtual void tickCategory(int slot, bool ticked) = 0;
    virtual bool categoryTicked(int slot) = 0;
    virtual void setCategoryCaption(int slot, const QString& caption) = 0;
    virtual void setMarkAsCaption(int item, const QString& caption) = 0;
    virtual QString markAsCaption(int item) = 0;

    // The month's tasks: the list emptied under its heading, then a task added at a time.
    virtual void startMonthTasks(const QString& heading) = 0;
    virtual void addMonthTask(const QString& task) = 0;

    // The reminders' indicators, from the number pending, and their pending lists.
    virtual void showPendingAlertCount(int count) = 0;
    virtual void listPendingAlerts(const QStringList& items) = 0;
    virtual void showPendingBirthdayCount(int count) = 0;
    virtual void listPendingBirthdays(const QStringList& items) = 0;

    // One row of the to-do panel: its text and whether it is done.
    virtual void showToDoRow(int row, const QString& text, bool done) = 0;
};

// Registered once at start-up: the accessor that loads the main window on first touch, and the test that
// does not.
void RegisterMainWindow(MainWindowPort& (*window)(), bool (*loaded)());
MainWindowPort& mainWindow();
bool mainWindowLoaded();

// The save questions about changed month icons and a changed open note (Yes / No / Cancel), which set
// CancelPressed when the person cancelled or a save failed. They live with the main window but touch none of
// its controls, so they are registered apart and asking them never loads it.
void RegisterSaveQuestions(void (*askToSaveChanges)());

// The main window's procedures that other windows call, under the names the program has always used.
void ShowDateInCombos();
void AskToSaveChanges();
// Asks the save questions; false when the person cancelled (the flag is cleared again), so the caller stops.
bool SaveQuestionsLetGoOn();
