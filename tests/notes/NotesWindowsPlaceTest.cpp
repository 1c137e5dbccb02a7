#include "base/UserPreferences.h"
#include "formats/PreferenceLine.h"
#include "notes/FUTPreferenceLines.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "notes/modPreferences.h"
#include "platform/forms/Screen.h"
#include "support/Desktops.h"

#include "NotesFixture.h"

#include <QApplication>
#include <functional>
#include <string>

using namespace platform;

namespace {

// The notes editor, and the terms window opened beside a day's note and from the main window's Manage > Frequently
// Used Terms > Edit List.
class NotesWindowsPlaceTest : public NotesFixture {
protected:
    void SetUp() override {
        NotesFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
        writeFile("Work.fut", "appointment");
        FUTFileName = "Work.fut";
    }
    struct Opener {
        const char* name;
        std::function<void(NotesWindowsPlaceTest&)> open;
    };
    static const std::vector<Opener>& openers() {
        static const std::vector<Opener> all{
            {"beside the note",
             [](NotesWindowsPlaceTest& t) {
                 UserPrefs.ShowFUT = true;
                 t.openDay(dateSerial(2010, 3, 15));
             }},
            {"from Edit List", [](NotesWindowsPlaceTest&) { ASSERT_TRUE(frmMain().mnuManageFUTList->click()); }},
        };
        return all;
    }
    void closeAll() {
        if (FrmNotes* notes = frmNotesIfLoaded()) Unload(*notes);
        if (FrmFUT* terms = frmFUTIfLoaded()) Unload(*terms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

std::string placeText(const QRect& r) {
    return std::to_string(r.width()) + " by " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// A place saved on a monitor that is gone, or on a larger screen, opens the window on one 1024 x 768 screen moved the
// least distance that puts it whole there; a place whole on a monitor is used as saved, and the window opened from Edit
// List is centred across the screen as ever. The preferences file stays as the person saved it.
TEST_F(NotesWindowsPlaceTest, AKeptPlaceThatNoScreenShowsWholeOpensTheWindowWholeOnTheScreen) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const QRect screen(0, 0, 1024, 768);
    const QRect second(1024, 0, 1280, 1024);
    // Where the frame's left (or top) edge comes: where it was kept, on the screen's edge, with its right (bottom) edge
    // on the screen's, or centred across the screen.
    enum class Edge { Kept, Start, End, Centre };
    struct Case {
        const char* what;
        std::vector<QRect> others;
        QRect kept; // in pixels
        Edge x, y, xFromEditList;
    };
    const std::vector<Case> cases{
        {"on a monitor that is gone", {}, QRect(2599, 203, 187, 423), Edge::End, Edge::Kept, Edge::Centre},
        {"on a monitor that is gone, far below", {}, QRect(3599, 1500, 187, 423), Edge::End, Edge::End, Edge::Centre},
        {"past the bottom of a larger screen", {}, QRect(837, 600, 187, 423), Edge::Kept, Edge::End, Edge::Centre},
        {"left of and above the screen", {}, QRect(-100, -50, 187, 423), Edge::Start, Edge::Start, Edge::Centre},
        {"larger than the screen", {}, QRect(300, 100, 1200, 900), Edge::Start, Edge::Start, Edge::Start},
        {"whole on the screen", {}, QRect(100, 100, 187, 423), Edge::Kept, Edge::Kept, Edge::Centre},
        {"whole on another monitor", {second}, QRect(1500, 300, 187, 423), Edge::Kept, Edge::Kept, Edge::Centre},
    };
    for (const Opener& opener : openers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + opener.name);
            setStandInScreens(screen, c.others);
            GetUserPreferences();
            UserPrefs.LoadFUTPosition = true;
            UserPrefs.FUTPosition = FormatWindowPosition(float(c.kept.x() * tx), float(c.kept.y() * ty),
                                                         float(c.kept.width() * tx), float(c.kept.height() * ty));
            ASSERT_TRUE(SetPreferenceLines({PreferenceLine::FUTPosition, PreferenceLine::LoadFUTPosition}));
            SaveUserPreferences();
            GetUserPreferences();
            const QByteArray saved = readFile("UserPreferences.txt");
            ASSERT_TRUE(saved.contains("FUT Position:Left=" + QByteArray::number(c.kept.x() * tx)));

            opener.open(*this);
            FrmFUT& f = frmFUT();
            ASSERT_TRUE(f.Visible());
            QApplication::processEvents();
            const QSize frame = f.window()->frameGeometry().size();
            const auto edge = [](Edge e, int kept, int length, int frameLength, int centred) {
                switch (e) {
                case Edge::Start:
                    return 0;
                case Edge::End:
                    return length - frameLength;
                case Edge::Centre:
                    return centred;
                default:
                    return kept;
                }
            };
            const bool fromEditList = std::string(opener.name) == "from Edit List";
            const QRect wanted(QPoint(edge(fromEditList ? c.xFromEditList : c.x, c.kept.x(), screen.width(),
                                           frame.width(), twipsToPixelsX(screenWidthTwips() / 2 - f.Width() / 2)),
                                      edge(c.y, c.kept.y(), screen.height(), frame.height(), 0)),
                               frame);
            const QRect stands(QPoint(twipsToPixelsX(f.Left()), twipsToPixelsY(f.Top())), frame);
            EXPECT_EQ(placeText(stands), placeText(wanted));
            EXPECT_NEAR(f.Width(), c.kept.width() * tx, tx / 2) << "its saved size";
            EXPECT_NEAR(f.Height(), c.kept.height() * ty, ty / 2);
            closeAll();
            EXPECT_EQ(readFile("UserPreferences.txt"), saved) << "the file keeps the place as the person saved it";
        }
    }
}

// With no place saved, the window opens beside the note at the editor's defaults, on the screen wherever it stands.
TEST_F(NotesWindowsPlaceTest, TheDefaultPlaceIsOnTheScreenWhereverItStands) {
    for (const Desktop& d : twoMonitorDesktops()) {
        SCOPED_TRACE(d.name);
        setStandInScreens(d.primary, d.others);
        UserPrefs.LoadFUTPosition = false;
        UserPrefs.ShowFUT = true;
        openDay(dateSerial(2010, 3, 15));
        FrmFUT& f = frmFUT();
        ASSERT_TRUE(f.Visible());
        // The editor's defaults on a screen at least 15360 twips wide.
        EXPECT_NEAR(f.Left(), screenLeftTwips() + 11820, 15);
        EXPECT_NEAR(f.Top(), screenTopTwips() + 3045, 15);
        EXPECT_NEAR(screenLeftTwips(), d.primary.left() * twipsPerPixelX(), 1);
        EXPECT_NEAR(screenTopTwips(), d.primary.top() * twipsPerPixelY(), 1);
        closeAll();
    }
}

// On a large screen the editor opens maximised on the screen, the primary monitor wherever it stands, and once it is no
// longer maximised it stands at its own size, centred on the screen.
TEST_F(NotesWindowsPlaceTest, TheEditorIsMaximisedOnTheScreenWhereverItStands) {
    for (const Desktop& d : twoMonitorDesktops()) {
        SCOPED_TRACE(d.name);
        setStandInScreens(d.primary, d.others);
        openDay(dateSerial(2010, 3, 15));
        FrmNotes& e = frmNotes();
        QApplication::processEvents();
        ASSERT_EQ(e.windowState(), WindowState::Maximized);
        const QRect normal = e.window()->normalGeometry();
        EXPECT_TRUE(d.primary.contains(normal)) << placeText(normal);
        EXPECT_NEAR(normal.left() + normal.width() / 2.0, d.primary.left() + d.primary.width() / 2.0, 8)
            << placeText(normal);
        EXPECT_NEAR(normal.top() + normal.height() / 2.0, d.primary.top() + d.primary.height() / 2.0, 16)
            << placeText(normal);
        closeAll();
    }
}

} // namespace
