#pragma once
// Where the game windows stand: the desktop's free area and a window's box on it, the place the
// engine reads of a window (PlaceOf) and gives it (PlaceForm), and the one centring of the
// windows that come up in the middle of the desktop.
//
// A desktop frames a window only once it is shown. A window that Qt has made but whose frame it
// does not know, placed by its frame's corner (move), comes up with its inside at that corner: a
// title bar off its place. So such a window is placed by its inside, at the place its frame will
// leave for it, and read by its inside until the desktop frames it.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>

#include "screens/Placement.h"
#include "state/Port.h"

namespace kv {

// What the arrangement of the windows hears of the places the game gives them. (It sees the moves
// and sizes themselves: a place or a size the game gives is never the player's.)
class PlaceListener {
public:
    virtual ~PlaceListener() = default;
    // The player's configuration keeps the window where it was put.
    virtual void Keep(Form form) = 0;
};

// The desktop's area for the game's windows: the primary screen less the desktop's own panels.
QRect DesktopArea();
// Places the windows in `area` in place of the screen's (a test's desktop of a chosen size); an
// empty rectangle goes back to the screen.
void UseDesktopArea(const QRect& area);
// The same area as a box.
WindowBox DesktopBox();
// Whether a window manager frames the game's windows and answers the places and sizes the game
// gives them: on a desktop, not offscreen. A test takes its offscreen desktop for one that has one
// (true), and gives the window manager's answers itself through the windows' native windows; false
// goes back to what the platform has.
bool HasWindowManager();
void UseWindowManager(bool windowManager);
// A window's outer box on the desktop, its frame included: the frame the desktop gives windows of
// its kind, where it stands or will stand, until the desktop has framed it.
WindowBox OuterBox(const QWidget* w);
// Moves a window so that its outer top-left corner stands at the box's.
inline void MoveTo(QWidget* w, const WindowBox& at) { w->move(static_cast<int>(at.left), static_cast<int>(at.top)); }
inline long OuterWidthTwips(const QWidget* w) { return OuterBox(w).width * 15L; }
inline long OuterHeightTwips(const QWidget* w) { return OuterBox(w).height * 15L; }
// A place in twips in pixels.
inline QPoint TwipsToPixels(const WindowPosition& at) {
    return {static_cast<int>(at.left / 15), static_cast<int>(at.top / 15)};
}

// The frame the desktop has put around a window (none before it has framed it).
QMargins OwnFrame(const QWidget* w);

// The desktop's frame around a window: its own once the desktop has framed it, else the frame of
// a framed window of the program, one of its kind where there is one (a desktop gives a window
// the player can resize a grip along its lower edge, which one of a fixed size has not). None for
// a frameless window.
QMargins FrameOf(const QWidget* w);

// Puts a window's inside at `inside` (pixels) and reads its frame's place by it until the desktop
// frames the window.
void PlaceInside(QWidget* w, const QPoint& inside);

// Where a window's frame stands (or will stand, for one not framed yet).
QPoint FramePlace(const QWidget* w);

// Centres a window on the desktop's free area by its inside (the window less the desktop's
// frame), at the size it comes up with, and keeps its frame's top-left corner on the area (a
// window larger than the area keeps its title bar in sight). Placed by its inside, it stands the
// same at every showing, the first included: centred by its frame's corner (move), it would stand
// a title bar off until the desktop had framed it once.
void CentreOnDesktop(QWidget* w);

// The places of the game windows: those the host watches are marked once shown.
class WindowPlaces {
public:
    explicit WindowPlaces(PlaceListener& arranger);
    ~WindowPlaces();
    WindowPlaces(const WindowPlaces&) = delete;
    WindowPlaces& operator=(const WindowPlaces&) = delete;

    // A game window: once it has been shown, it has its place.
    void Watch(QWidget* w);
    // A window has its place once it has stood on the desktop or the settings gave it one. Until
    // then it stands where its rule put it for the time being (a report before the windows around
    // it are shown and framed) or nowhere (the options window before it first comes up).
    static std::optional<FormPlace> PlaceOf(const QWidget* w);
    // Puts the window's frame at (left, top) twips, sized to width × height (an empty size keeps
    // its own); `kept`: the player keeps it there, and its rule no longer places it.
    void Place(Form form, QWidget* w, long left, long top, long width, long height, bool kept);

private:
    // Puts the window's frame at `at` (pixels).
    static void MoveFrame(QWidget* w, const QPoint& at);

    PlaceListener& arranger_;
    std::unique_ptr<QObject> watch_;
};

}  // namespace kv
