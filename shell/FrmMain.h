/*
 * Declares the main window, which is both a form and the MainWindowPort that the subsystems call.
 * Its handlers are spread over several source files (commands, help, load and unload, markings,
 * menus), and they work mostly through shared state such as SelectedDate, CurrentView and
 * HelpTopics rather than through arguments. The three view buttons and the three Calendar View
 * items all meet in SwitchView, which reads the date selector and runs the save questions before
 * it paints anything. Form_Load brings the subsystems up in a fixed order. On closing,
 * Form_QueryUnload and then Form_Unload can each cancel the close.
 */
#pragma once

#include "base/MainWindowPort.h"
#include "platform/core/Dates.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

#include <optional>

// The main window: a frame for the calendar views with the top bar, the right panel (help, pending alerts
// and birthdays), the lower panel (to-do rows and the month's tasks) and the status strip. The subsystems
// reach it through its port alone (shell/FrmMainPort.cpp).
class FrmMain : public platform::Form, public MainWindowPort {
public:
    FrmMain();

    // The port.
    platform::Form& frame() override;
    void showCaption(const QString& caption) override;
    void showSelectedDate() override;
    SelectorTexts selectorTexts() override;
    bool readSelectorDate() override;
    void setDateText(const QString& text) override;
    void showViewButtons(int pressed) override;
    void showIdleOptions() override;
    void showNoteExists(bool exists) override;
    void enableMarkCommands(bool dayMarked) override;
    void enableHoverTextCommand(bool enabled) override;
    void enableRemoveIcon(bool enabled) override;
    void popUpDateMenu() override;
    void enableMonthCommands(bool templateMode) override;
    void disableMonthCommands() override;
    void enableRemoveAllIcons(bool enabled) override;
    void enableSaveTemplate() override;
    void enableSaveCalendar() override;
    void enableDeleteMarks(bool enabled) override;
    void showTemplateLabel(const QString& caption) override;
    void hideTemplateLabel() override;
    void tickCategory(int slot, bool ticked) override;
    bool categoryTicked(int slot) override;
    void setCategoryCaption(int slot, const QString& caption) override;
    void setMarkAsCaption(int item, const QString& caption) override;
    QString markAsCaption(int item) override;
    void startMonthTasks(const QString& heading) override;
    void addMonthTask(const QString& task) override;
    void showPendingAlertCount(int count) override;
    void listPendingAlerts(const QStringList& items) override;
    void showPendingBirthdayCount(int count) override;
    void listPendingBirthdays(const QStringList& items) override;
    void showToDoRow(int row, const QString& text, bool done) override;

    // Panels
    platform::PictureBox* picTop = nullptr;
    // The panel is hidden by Form_Resize whenever its width plus 11790 twips exceeds the form's
    // width. Its width can be dragged from its left edge, where x lies between 0 and 75.
    platform::PictureBox* picRight = nullptr;
    // Only index 1 can be resized, by dragging its top edge. Form_Resize hides it when the two
    // panels' heights plus 7500 plus 495 twips exceed the form's height.
    platform::ControlArray<platform::PictureBox> picBottom;

    // Top bar
    platform::Label* Label1 = nullptr;
    // The three view buttons. A button's index is also its index into allViews(), so pressing
    // button i switches to the view with allViews()[i]->months() months.
    platform::ControlArray<platform::Image> imgCal;
    platform::Label* lblSelect = nullptr;
    // Together with cmbDay and cmbYear, this box is read through SelectorTextsDate. Pressing Enter
    // in any of the three runs the first action button, as if it were clicked.
    platform::ComboBox* cmbMonth = nullptr;
    platform::ComboBox* cmbDay = nullptr;
    // When it loses focus, a text that is not four characters long is rebuilt from cDate("Jan 1, "
    // + text). A text that cDate cannot read leaves the box empty.
    platform::ComboBox* cmbYear = nullptr;
    // The two action buttons. Index 0 repaints the current view for the selector's date. Index 1
    // lists the month's tasks and opens that day's note.
    platform::ControlArray<platform::Image> imgOpt;
    platform::CommandButton* cmdAlert = nullptr;
    platform::ControlArray<platform::Image> imgAlert;
    platform::ControlArray<platform::Image> imgBDay;
    platform::Label* lblTemplate = nullptr;
    // The button pictures, held unseen and copied onto the buttons.
    platform::ControlArray<platform::Image> imgCalNoFocus;
    platform::ControlArray<platform::Image> imgCalUp;
    platform::ControlArray<platform::Image> imgCalDown;
    platform::ControlArray<platform::Image> imgOptNoFocus;
    platform::ControlArray<platform::Image> imgOptUp;
    platform::ControlArray<platform::Image> imgOptExists;

    // Right panel
    platform::Label* lblHelpSubject = nullptr;
    platform::Image* imgHelp = nullptr;
    // Its ListIndex indexes HelpTopics. Picking -1, or any index past the end of the list, changes
    // nothing.
    platform::ComboBox* cmbHelp = nullptr;
    platform::TextBox* txtHelp = nullptr;
    platform::Label* lblAlerts = nullptr;
    platform::ListBox* lstAlerts = nullptr;
    platform::Label* lblAlertDate = nullptr;
    platform::Label* lblBirthdays = nullptr;
    platform::ControlArray<platform::ListBox> lstBirthdays;
    platform::Label* lblBirthdayDate = nullptr;

    // Lower panel
    platform::Frame* framToDo = nullptr;
    platform::Frame* framTasks = nullptr;
    platform::ListBox* lstTasks = nullptr;
    platform::ControlArray<platform::Image> imgChkBox;
    platform::ControlArray<platform::Label> lbl;
    platform::ControlArray<platform::Label> lblToDo;
    platform::Image* imgChkBoxChecked = nullptr;
    platform::Image* imgChkBoxUnChecked = nullptr;

    // Status strip
    platform::Label* lblDate = nullptr;
    // The views write a cell's "dd/mm/yy" text here, and txtDate_Change turns it into
    // PointedCellDate. For example, with a six-month view spanning New Year and SecondYear set to
    // 2025, a text ending in "25" is read in 2025.
    platform::TextBox* txtDate = nullptr;

    // Menus
    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileCreateTemplate = nullptr;
    platform::Menu* mnuFileSave = nullptr;
    platform::Menu* mnuFileSaveTemplate = nullptr;
    platform::Menu* mnuFileSaveCalendar = nullptr;
    platform::Menu* mnuFilePrintCalendar = nullptr;
    platform::Menu* mnuFilePrintCalendarNoIcons = nullptr;
    platform::Menu* mnuFileOpenFUT = nullptr;
    platform::Menu* mnuEdit = nullptr;
    platform::Menu* mnuEditFind = nullptr;
    platform::Menu* mnuEditDeleteMarks = nullptr;
    platform::Menu* mnuEditMarks = nullptr;
    platform::Menu* mnuEditMarksHideAll = nullptr;
    platform::Menu* mnuEditMarksShowAll = nullptr;
    platform::ControlArray<platform::Menu> mnuEditMark;
    platform::Menu* mnuEditMarkerSaveSettings = nullptr;
    platform::Menu* mnuCal = nullptr;
    platform::Menu* mnuCalOneMonth = nullptr;
    platform::Menu* mnuCalSixMonths = nullptr;
    platform::Menu* mnuCalOneYear = nullptr;
    platform::Menu* mnuOpt = nullptr;
    platform::Menu* mnuOptUser = nullptr;
    platform::Menu* mnuOptNetworkShare = nullptr;
    platform::Menu* mnuOptUserShowFUTPref = nullptr;
    platform::Menu* mnuOptCreateShortcut = nullptr;
    platform::Menu* mnuDateOptions = nullptr;
    platform::Menu* mnuOptDateQuickMark = nullptr;
    platform::Menu* mnuOptDateMarkAsMenu = nullptr;
    platform::ControlArray<platform::Menu> mnuOptDateMarkAs;
    platform::Menu* mnuOptDateClearMark = nullptr;
    platform::Menu* mnuOptDateAttachHoverText = nullptr;
    platform::Menu* mnuOptDateOpenNotes = nullptr;
    platform::Menu* mnuOptDateSetAlert = nullptr;
    platform::Menu* mnuOptDateShowIcons = nullptr;
    platform::Menu* mnuOptDateRemoveIcon = nullptr;
    platform::Menu* mnuOptDateRemoveAll = nullptr;
    platform::Menu* mnuOptCal = nullptr;
    // Its check mark is copied into NumbersOffset. It toggles only when MayRepaintMonthIcons
    // allows it, and only views that show the offset are repainted.
    platform::Menu* mnuOptCalNumbersOffset = nullptr;
    platform::Menu* mnuManage = nullptr;
    platform::Menu* mnuManageAlerts = nullptr;
    platform::Menu* mnuManageNotes = nullptr;
    platform::Menu* mnuManageToDo = nullptr;
    platform::Menu* mnuManageHolidays = nullptr;
    platform::Menu* mnuManageBDays = nullptr;
    platform::Menu* mnuManageIcons = nullptr;
    platform::Menu* mnuManageFUT = nullptr;
    platform::Menu* mnuManageFUTList = nullptr;
    platform::Menu* mnuManageFUTPreferences = nullptr;
    platform::Menu* mnuManageMarkers = nullptr;
    platform::Menu* mnuManageDisplayedMarks = nullptr;
    platform::Menu* mnuManageUserColors = nullptr;
    platform::Menu* mnuDateFunctions = nullptr;
    platform::Menu* mnuDateDiff = nullptr;
    platform::Menu* mnuDateDiffSYears = nullptr;
    platform::Menu* mnuDateDiffSQuarters = nullptr;
    platform::Menu* mnuDateDiffSMonths = nullptr;
    platform::Menu* mnuDateDiffSWeeks = nullptr;
    platform::Menu* mnuDateDiffSDays = nullptr;
    platform::Menu* mnuDateDiffSHours = nullptr;
    platform::Menu* mnuDateDiffSMinutes = nullptr;
    platform::Menu* mnuDateDiffSSeconds = nullptr;
    platform::Menu* mnuOtherFunctions = nullptr;
    platform::Menu* mnuNumOfDays = nullptr;
    platform::Menu* mnuTools = nullptr;
    platform::Menu* mnuToolsAlarm = nullptr;
    platform::Menu* mnuHelp = nullptr;
    platform::Menu* mnuHelpContents = nullptr;
    platform::Menu* mnuHelpSoftwareVersion = nullptr;

    // Window variables
    bool ResizingRightPanel = false;
    bool ResizingBottomPanel = false;
    bool ToDoRowsBuilt = false;
    // Set by cmbHelp_Click to the index of the topic just picked.
    int16_t HelpTopicIndex = 0;

    // Operations other windows call
    void LoadComboBoxes();
    void LoadToDo();

    // Sizes the window for the screen: maximised on a large one, else 12000 x 9000 twips in the middle.
    void PlaceForScreen();

    // Handlers
    void Form_Load() override;
    void Form_Resize() override;
    // Sets ClosingProgram and asks the save questions. If the person cancels, it resets
    // CancelPressed, reads back any store saved during the close, and cancels the unload.
    void Form_QueryUnload(int& cancel, platform::UnloadMode mode) override;
    // If another window refuses to unload, the close is cancelled. A view that was closed along
    // the way is then painted again.
    void Form_Unload(int& cancel) override;

    void imgCal_MouseDown(int index, int button, int shift, double x, double y);
    // Raises the hovered button unless it belongs to the current view. With no view open, every
    // button is shown unpressed.
    void imgCal_MouseMove(int index, int button, int shift, double x, double y);
    void imgOpt_Click(int index);
    void imgOpt_MouseMove(int index, int button, int shift, double x, double y);
    // Moving over the bar itself, off every button, drops all hover pictures.
    void picTop_MouseMove(int button, int shift, double x, double y);
    // Enter (13) is consumed by setting keyAscii to 0, and then acts as action button 0.
    void cmbSelector_KeyPress(int& keyAscii);
    void cmbYear_LostFocus();
    void picRight_MouseDown(int button, int shift, double x, double y);
    void picRight_MouseMove(int button, int shift, double x, double y);
    void picRight_MouseUp(int button, int shift, double x, double y);
    void picBottom_MouseDown(int index, int button, int shift, double x, double y);
    void picBottom_MouseMove(int index, int button, int shift, double x, double y);
    void picBottom_MouseUp(int index, int button, int shift, double x, double y);
    void txtDate_Change();
    // The tooltip is rebuilt on every move, so it always shows the current time.
    void lblDate_MouseMove(int button, int shift, double x, double y);
    void cmbHelp_Click();
    void imgHelp_Click();
    void lstAlerts_Click();
    void lstBirthdays_Click(int index);
    void cmdAlert_MouseDown(int button, int shift, double x, double y);
    void imgAlert_Click(int index);
    void imgBDay_Click(int index);
    void mnuManageBDays_Click();
    void lstTasks_Click();
    void pointerToDefault();

    // Each of these three passes its month count (1, 6 or 12) to SwitchView.
    void mnuCalOneMonth_Click();
    void mnuCalSixMonths_Click();
    void mnuCalOneYear_Click();
    // Reads the selector straight into SelectedDate, with no save questions and no repaint.
    void mnuOptDateOpenNotes_Click();
    // Acts on SelectedDate, not on the selector's text, and marks the alert window as adding a new
    // alert.
    void mnuOptDateSetAlert_Click();
    void mnuOptCalNumbersOffset_Click();
    void mnuFilePrintCalendar_Click();
    void mnuFilePrintCalendarNoIcons_Click();
    void mnuManageAlerts_Click();
    // An open to-do editor with unsaved changes is only brought forward. Otherwise the list is
    // read again from its store.
    void mnuManageToDo_Click();
    void mnuOptNetworkShare_Click();
    void mnuOptCreateShortcut_Click();
    void mnuHelpSoftwareVersion_Click();
    void mnuHelpContents_Click();

    // The day markings' commands.
    void mnuEditDeleteMarks_Click();
    void mnuEditMarksHideAll_Click();
    void mnuEditMarksShowAll_Click();
    void mnuEditMark_Click(int index);
    void mnuEditMarkerSaveSettings_Click();
    void mnuOptDateQuickMark_Click();
    void mnuOptDateMarkAs_Click(int index);
    void mnuOptDateClearMark_Click();
    void mnuOptDateAttachHoverText_Click();
    void mnuManageHolidays_Click();
    void mnuManageDisplayedMarks_Click();
    void mnuManageUserColors_Click();

    // The month icons' and the month template's commands.
    void mnuFileCreateTemplate_Click();
    void mnuFileSaveTemplate_Click();
    void mnuFileSaveCalendar_Click();
    void mnuOptDateShowIcons_Click();
    void mnuOptDateRemoveIcon_Click();
    void mnuOptDateRemoveAll_Click();
    // Stores code in DateDiffInterval before the date-difference window is touched, and writes
    // unitName to its label. Focus goes to the interval box only when this call opened the window.
    void DateDiffMenu_Click(const QString& code, const QString& unitName);
    void mnuNumOfDays_Click();
    void mnuToolsAlarm_Click();

    // Reads the date selector into SelectedDate; says "Invalid Date" and answers false when it names no day.
    bool ReadSelectorDate();

private:
    void buildTopBar();
    void buildRightPanel();
    void buildBottomPanels();
    void buildMenus();
    // The view switch shared by the three view buttons and the three view items.
    void SwitchView(int target);
    // -1 raises no button. All three buttons are first reset to their unfocused pictures, and then
    // the current view's button is shown pressed unless that view shows the template.
    void SetViewButtonPictures(int raised);
};

FrmMain& frmMain();
bool frmMainLoaded();

// The main window's procedures that other windows call (shell/modMainHelpers.cpp).

// The save questions behind AskToSaveChanges: unsaved month icons and the open note are offered for saving;
// CancelPressed when the person cancelled or a save failed.
void AskToSaveIconsAndNote();
// Makes the cell of SelectedDate on the displayed year's grid the current cell.
void FindCurrentDateCell();
