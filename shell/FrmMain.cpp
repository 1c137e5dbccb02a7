/*
 * Builds the main window as an MDI frame and lays out its docked panels in code: a top bar of
 * picture buttons, date selectors and indicators, a status strip and a to-do/task panel along the
 * bottom, and a help, alerts and birthdays panel on the right. Many picture buttons come with
 * hidden sibling Images in control arrays that hold each button's state pictures; the shown button
 * starts with its normal picture copied from them. Every event is routed through a lambda to a
 * member handler, with the control-array index passed along. The one window lives in a FormSlot,
 * reached through frmMain(), with frmMainLoaded() reporting whether the slot holds it.
 */
#include "shell/FrmMain.h"

#include "base/ButtonPictures.h"
#include "base/ShellState.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Screen.h"

using namespace platform;

namespace {
FormSlot<FrmMain> slot;

// TealText colours the alert heading and its date line, and BlueText the birthday heading and its
// date line, so each date line matches its list.
constexpr Color TealText = 0x808000;
constexpr Color BlueText = 0xFF0000;
} // namespace

FrmMain& frmMain() {
    return slot.get();
}
bool frmMainLoaded() {
    return slot.loaded();
}

FrmMain::FrmMain() : Form(QStringLiteral("frmMain"), FormKind::MdiFrame) {
    setCaption(QStringLiteral("Velmora"));
    // Design size, centred; then sized for the screen at once, before anything is built on it: a maximised
    // window's surface is made now, and the display server makes its side of it while the rest is built.
    moveCentred(15240, 8310);
    PlaceForScreen();
    buildTopBar();
    buildBottomPanels();
    buildRightPanel();
    buildMenus();
}

// Controls run left to right in twips: the label at 60, the three view buttons at 780, 1140 and
// 1500, the selectors from 2640, the action buttons at 5580 and 5940, the alert button at 6660,
// the indicators at 8400 and 8760, and the template label at 9300.
void FrmMain::buildTopBar() {
    picTop = new PictureBox(client(), QStringLiteral("picTop"));
    picTop->setHeight(495);
    picTop->setBackColor(colors::ButtonFace);
    picTop->setAlign(Align::Top);
    picTop->MouseMove = [this](int b, int s, double x, double y) { picTop_MouseMove(b, s, x, y); };
    QWidget* bar = picTop->widget();

    Label1 = new Label(bar, QStringLiteral("Label1"), QStringLiteral("Months >"));
    Label1->Move(60, 120);
    Label1->setAutoSize(true);

    using ButtonPictures::State;
    // Tip i goes with imgCal[i] and ButtonPictures::viewButton(i, ...), so these three must stay
    // in the same order as the view buttons.
    static const char* calTips[] = {"View 1 Month Calendar", "View 6 Month Calendar", "View Yearly Calendar"};
    for (int i = 0; i < 3; ++i) {
        auto* img = new Image(bar, QStringLiteral("imgCal"));
        // Buttons are 300 wide and 360 apart, leaving a 60-twip gap.
        img->Move(780 + 360 * i, 60, 300, 300);
        img->setToolTipText(QString::fromLatin1(calTips[i]));
        imgCal.add(i, img);
        img->MouseDown = [this, i](int b, int s, double x, double y) { imgCal_MouseDown(i, b, s, x, y); };
        img->MouseMove = [this, i](int b, int s, double x, double y) { imgCal_MouseMove(i, b, s, x, y); };
        // Each call adds, at index i of the given array, a hidden Image holding view button i's
        // picture for one state. That gives imgCalNoFocus, imgCalUp and imgCalDown one entry each
        // per view button.
        auto held = [&](ControlArray<Image>& arr, const char* name, State st) {
            auto* h = new Image(bar, QString::fromLatin1(name));
            h->setVisible(false);
            h->setPicture(ButtonPictures::viewButton(i, st));
            arr.add(i, h);
        };
        held(imgCalNoFocus, "imgCalNoFocus", State::Normal);
        held(imgCalUp, "imgCalUp", State::Raised);
        held(imgCalDown, "imgCalDown", State::Pressed);
        img->setPicture(imgCalNoFocus[i].Picture());
    }

    lblSelect = new Label(bar, QStringLiteral("lblSelect"), QStringLiteral("Select >"));
    lblSelect->Move(1980, 120);
    lblSelect->setAutoSize(true);

    cmbMonth = new ComboBox(bar, QStringLiteral("cmbMonth"));
    cmbMonth->Move(2640, 60, 1275, 315);
    cmbDay = new ComboBox(bar, QStringLiteral("cmbDay"));
    cmbDay->Move(3960, 60, 675, 315);
    cmbYear = new ComboBox(bar, QStringLiteral("cmbYear"));
    cmbYear->Move(4680, 60, 795, 315);
    for (ComboBox* c : {cmbMonth, cmbDay, cmbYear})
        c->KeyPress = [this](int& k) { cmbSelector_KeyPress(k); };
    cmbYear->LostFocus = [this] { cmbYear_LostFocus(); };

    static const char* optTips[] = {"Advance Calendar to Selected Date", "Open Notes for Selected Date"};
    // Unlike the view buttons, these act on Click and have only normal and raised pictures, with
    // no pressed one.
    for (int i = 0; i < 2; ++i) {
        auto* img = new Image(bar, QStringLiteral("imgOpt"));
        img->Move(5580 + 360 * i, 60, 300, 300);
        img->setToolTipText(QString::fromLatin1(optTips[i]));
        imgOpt.add(i, img);
        img->Click = [this, i] { imgOpt_Click(i); };
        img->MouseMove = [this, i](int b, int s, double x, double y) { imgOpt_MouseMove(i, b, s, x, y); };
        auto* n = new Image(bar, QStringLiteral("imgOptNoFocus"));
        n->setVisible(false);
        n->setPicture(ButtonPictures::actionButton(i, State::Normal));
        imgOptNoFocus.add(i, n);
        auto* u = new Image(bar, QStringLiteral("imgOptUp"));
        u->setVisible(false);
        u->setPicture(ButtonPictures::actionButton(i, State::Raised));
        imgOptUp.add(i, u);
        img->setPicture(n->Picture());
    }
    // Only index 1, the notes button, gets this variant, made by passing true as actionButton's
    // third argument. imgOptExists has no entry 0.
    auto* ex = new Image(bar, QStringLiteral("imgOptExists"));
    ex->setVisible(false);
    ex->setPicture(ButtonPictures::actionButton(1, State::Normal, true));
    imgOptExists.add(1, ex);

    cmdAlert = new CommandButton(bar, QStringLiteral("cmdAlert"), QStringLiteral("No Pending Alerts"));
    cmdAlert->Move(6660, 60, 1695, 300);
    cmdAlert->setToolTipText(QStringLiteral("Click to View"));
    cmdAlert->setBackColor(colors::ButtonFace);
    cmdAlert->MouseDown = [this](int b, int s, double x, double y) { cmdAlert_MouseDown(b, s, x, y); };

    // Index 0 is the visible bordered indicator. Indices 1 and 2 are hidden pictures from
    // draw(false, ratio) and draw(true, ratio), drawn at the screen pixel ratio current at build
    // time. The shown one starts as index 1, the draw(false) picture.
    auto indicator = [&](ControlArray<Image>& arr, const char* name, double left, const QString& tip,
                         QPixmap (*draw)(bool, double)) {
        auto* shown = new Image(bar, QString::fromLatin1(name));
        shown->Move(left, 60, 270, 270);
        shown->setBorder(true);
        shown->setToolTipText(tip);
        arr.add(0, shown);
        for (int k = 1; k <= 2; ++k) {
            auto* h = new Image(bar, QString::fromLatin1(name));
            h->setVisible(false);
            h->setPicture(draw(k == 2, screenPixelRatio()));
            arr.add(k, h);
        }
        shown->setPicture(arr[1].Picture());
    };
    indicator(imgAlert, "imgAlert", 8400, QStringLiteral("No Alerts Pending"), &ButtonPictures::alertIndicator);
    indicator(imgBDay, "imgBDay", 8760, QStringLiteral("No Birthdays Pending"), &ButtonPictures::birthdayIndicator);
    // Only the visible entry 0 of each indicator takes clicks; the hidden picture holders have no
    // handlers.
    imgAlert[0].Click = [this] { imgAlert_Click(0); };
    imgBDay[0].Click = [this] { imgBDay_Click(0); };

    lblTemplate = new Label(bar, QStringLiteral("lblTemplate"), QStringLiteral("Template = Standard"));
    lblTemplate->Move(9300, 120);
    lblTemplate->setAutoSize(true);
}

void FrmMain::buildBottomPanels() {
    // The status strip first, so that it takes the very bottom edge.
    auto* status = new PictureBox(client(), QStringLiteral("picBottom"));
    status->setHeight(300);
    status->setBackColor(colors::ButtonFace);
    status->setAlign(Align::Bottom);
    picBottom.add(0, status);
    // The date label reports mouse moves so that its handler can react to the pointer over the
    // status strip.
    lblDate = new Label(status->widget(), QStringLiteral("lblDate"));
    lblDate->Move(60, 60);
    lblDate->setAutoSize(true);
    lblDate->MouseMove = [this](int b, int s, double x, double y) { lblDate_MouseMove(b, s, x, y); };
    // The date text box is hidden and locked, so the person never types in it; its Change handler
    // still runs when code sets its text.
    txtDate = new TextBox(status->widget(), QStringLiteral("txtDate"));
    txtDate->setLocked(true);
    txtDate->setVisible(false);
    txtDate->Change = [this] { txtDate_Change(); };

    auto* lower = new PictureBox(client(), QStringLiteral("picBottom"));
    lower->setHeight(2475);
    lower->setBackColor(colors::ButtonFace);
    lower->setAlign(Align::Bottom);
    picBottom.add(1, lower);
    // Both strips send their mouse events to the same three handlers, which tell them apart by the
    // index, 0 for the status strip and 1 for the lower panel.
    for (int i = 0; i <= 1; ++i) {
        picBottom[i].MouseDown = [this, i](int b, int s, double x, double y) { picBottom_MouseDown(i, b, s, x, y); };
        picBottom[i].MouseMove = [this, i](int b, int s, double x, double y) { picBottom_MouseMove(i, b, s, x, y); };
        picBottom[i].MouseUp = [this, i](int b, int s, double x, double y) { picBottom_MouseUp(i, b, s, x, y); };
    }

    framToDo = new Frame(lower->widget(), QStringLiteral("framToDo"),
                         QStringLiteral("To Do List - Edit To Do List under \"Manage\""));
    framToDo->Move(180, 120, 11535, 2175);
    QWidget* todo = framToDo->widget();

    // Row 0; LoadToDo makes the other nine from it.
    auto* chk = new Image(todo, QStringLiteral("imgChkBox"));
    chk->Move(180, 330, 255, 255);
    imgChkBox.add(0, chk);
    auto* num = new Label(todo, QStringLiteral("lbl"), QStringLiteral("1"));
    num->Move(540, 360, 195, 255);
    num->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbl.add(0, num);
    auto* text = new Label(todo, QStringLiteral("lblToDo"));
    text->Move(780, 300, 4695, 285);
    text->setBorder(true);
    text->setBackColor(colors::WindowBackground);
    text->setForeColor(colors::Black);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblToDo.add(0, text);
    // Each factory ignores the index and copies row 0's geometry, so every new row lands exactly
    // on row 0 and stays hidden until something moves and shows it. The check box factory copies
    // row 0's picture as it is when the row is made, not as it was at build time.
    imgChkBox.setFactory([this, todo](int) {
        auto* c = new Image(todo, QStringLiteral("imgChkBox"));
        c->Move(imgChkBox[0].Left(), imgChkBox[0].Top(), imgChkBox[0].Width(), imgChkBox[0].Height());
        c->setPicture(imgChkBox[0].Picture());
        c->setVisible(false);
        return c;
    });
    lbl.setFactory([this, todo](int) {
        auto* l = new Label(todo, QStringLiteral("lbl"));
        l->Move(lbl[0].Left(), lbl[0].Top(), lbl[0].Width(), lbl[0].Height());
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->setVisible(false);
        return l;
    });
    // The styling here repeats row 0's setup above, so both must change together or new rows will
    // look different from the first.
    lblToDo.setFactory([this, todo](int) {
        auto* l = new Label(todo, QStringLiteral("lblToDo"));
        l->Move(lblToDo[0].Left(), lblToDo[0].Top(), lblToDo[0].Width(), lblToDo[0].Height());
        l->setBorder(true);
        l->setBackColor(colors::WindowBackground);
        l->setForeColor(colors::Black);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setVisible(false);
        return l;
    });
    // The hidden checked and unchecked pictures are the source for each row's check box; row 0
    // starts unchecked.
    imgChkBoxChecked = new Image(todo, QStringLiteral("imgChkBoxChecked"));
    imgChkBoxChecked->setVisible(false);
    imgChkBoxChecked->setPicture(ButtonPictures::checkBox(true));
    imgChkBoxUnChecked = new Image(todo, QStringLiteral("imgChkBoxUnChecked"));
    imgChkBoxUnChecked->setVisible(false);
    imgChkBoxUnChecked->setPicture(ButtonPictures::checkBox(false));
    chk->setPicture(imgChkBoxUnChecked->Picture());

    framTasks = new Frame(lower->widget(), QStringLiteral("framTasks"), QStringLiteral("Tasks for January"));
    framTasks->Move(11880, 120, 3195, 2175);
    // Moving the pointer over the tasks frame, the alerts list or the birthdays list puts back the
    // window's default pointer.
    framTasks->MouseMove = [this](int, int, double, double) { pointerToDefault(); };
    lstTasks = new ListBox(framTasks->widget(), QStringLiteral("lstTasks"), true);
    lstTasks->Move(120, 360, 2895, 1620);
    lstTasks->setToolTipText(QStringLiteral("Double Click to Open Notes"));
    lstTasks->Click = [this] { lstTasks_Click(); };
}

void FrmMain::buildRightPanel() {
    picRight = new PictureBox(client(), QStringLiteral("picRight"));
    // The panel is 3600 twips wide. Its widest children start at 120 and are 3195 wide, ending at
    // 3315, which leaves a margin on the right.
    picRight->setWidth(3600);
    picRight->setBackColor(colors::ButtonFace);
    picRight->setAlign(Align::Right);
    picRight->MouseDown = [this](int b, int s, double x, double y) { picRight_MouseDown(b, s, x, y); };
    picRight->MouseMove = [this](int b, int s, double x, double y) { picRight_MouseMove(b, s, x, y); };
    picRight->MouseUp = [this](int b, int s, double x, double y) { picRight_MouseUp(b, s, x, y); };
    QWidget* p = picRight->widget();

    lblHelpSubject = new Label(p, QStringLiteral("lblHelpSubject"), QStringLiteral("Help: Select a Topic Below"));
    lblHelpSubject->Move(120, 120, 2475, 255);
    imgHelp = new Image(p, QStringLiteral("imgHelp"));
    imgHelp->Move(3000, 60, 270, 270);
    imgHelp->setBorder(true);
    imgHelp->setPicture(ButtonPictures::helpButton());
    imgHelp->setToolTipText(QStringLiteral("Click for Enlarged Version of Help"));
    imgHelp->Click = [this] { imgHelp_Click(); };
    cmbHelp = new ComboBox(p, QStringLiteral("cmbHelp"));
    cmbHelp->Move(120, 420, 3195, 315);
    cmbHelp->setText(QStringLiteral("Getting Started"));
    cmbHelp->Click = [this] { cmbHelp_Click(); };
    txtHelp = new TextBox(p, QStringLiteral("txtHelp"), true);
    txtHelp->Move(120, 840, 3195, 2775);
    txtHelp->setLocked(true);

    lblAlerts = new Label(p, QStringLiteral("lblAlerts"), QStringLiteral("Pending Alerts: Sorted by Message"));
    lblAlerts->Move(120, 3720, 2775, 255);
    lblAlerts->setForeColor(TealText);
    lstAlerts = new ListBox(p, QStringLiteral("lstAlerts"), true);
    lstAlerts->Move(120, 3960, 3195, 1035);
    lstAlerts->Click = [this] { lstAlerts_Click(); };
    lstAlerts->MouseMove = [this](int, int, double, double) { pointerToDefault(); };
    lblAlertDate = new Label(p, QStringLiteral("lblAlertDate"), QStringLiteral("Alert Date ="));
    lblAlertDate->Move(120, 5100);
    lblAlertDate->setAutoSize(true);
    lblAlertDate->setForeColor(TealText);

    lblBirthdays = new Label(p, QStringLiteral("lblBirthdays"), QStringLiteral("Pending Birthdays: Sorted by Name"));
    lblBirthdays->Move(120, 5400, 2715, 255);
    lblBirthdays->setForeColor(BlueText);
    auto* bl = new ListBox(p, QStringLiteral("lstBirthdays"), true);
    bl->Move(120, 5640, 3195, 1035);
    // The birthdays list is added at index 1 only, and its click passes 1, so lstBirthdays has no
    // entry 0.
    lstBirthdays.add(1, bl);
    bl->Click = [this] { lstBirthdays_Click(1); };
    bl->MouseMove = [this](int, int, double, double) { pointerToDefault(); };
    lblBirthdayDate = new Label(p, QStringLiteral("lblBirthdayDate"), QStringLiteral("Date ="));
    lblBirthdayDate->Move(120, 6780);
    lblBirthdayDate->setAutoSize(true);
    lblBirthdayDate->setForeColor(BlueText);
}

// QWidget::unsetCursor drops any cursor set on the main window, so the window falls back to the
// pointer it inherits.
void FrmMain::pointerToDefault() {
    window()->unsetCursor();
}
