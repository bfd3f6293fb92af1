#pragma once
// The game windows that place themselves (against an edge of the desktop, or beside, above or
// below another game window) are placed once the desktop has framed them: a window's frame is
// known only after it is shown, so a place worked out with the bare window's size leaves a
// bottom window's title bar pushing its lower edge off the screen, and a window placed beside
// another one short by that one's frame.
//
// The windows are placed in turn, each after those its rule places it against:
// - the windows held to a corner or an edge of the desktop (the log, the command bar, the status
//   lamps, the galaxy chart, the status bars) keep the places their rules give;
// - the scan, the info window and the computer panel take the nearest place free of the windows
//   placed before them where their rules' places are not free;
// - the report windows come last and stand whole and uncovered: each takes its rule's place, or
//   the nearest place free of every other window, or where the desktop has none, the nearest
//   place clear of the other reports, the command bar and the scan that covers least of the
//   windows the player needs most in sight; it stands above the windows it covers.
//
// A window is placed when it first comes up (with the windows placed after it), and every window
// again when the game changes the size of one (the command bar's layout, the scan's picture size,
// the log's size kept by a configuration or made for its font), and when the desktop's free area
// changes (a panel added, the screen resized): those that stand against it follow it.
//
// Who moved or sized a window is told by where the change comes from and by what the game asked
// for: what the program does (the arranger, the host, a window's own layout) is the game's, and so
// is the desktop's answer to it, which a window manager gives of its own: the frame it puts around
// a window with the frame where the game asked for the window (or around the window where it
// asked), a place it moves the window to to keep it on the screen, a size it bounds to the screen,
// and the place and size of a state the game asked for (the normal state it takes a window back
// to). Any other change from the desktop on a shown window is the player's, at any moment after
// the window shows: a drag or a resize at once after it came up is his as much as one later on,
// and an answer the desktop gives late is no less its answer. A window the player moves or resizes
// moves no other window: it stays where he put it, as one the player's configuration placed (Keep)
// does, and the windows placed against it go on from where they stand.
//
// A configuration keeps every window where it stood, whoever had put it there. One it puts at the
// very place its rule gives it (as seen when the game next waits for a command with the window
// shown) is the rule's, and goes on following its rule: a layout kept as the game had laid it out
// makes room, as the game's own does, for a command bar, a scan or a log the game makes larger
// later. And whenever the game changes the size of a window that stays where the player or his
// configuration put it (the command bar's layout, the scan's pictures), that window moves in
// where it would stand partly off the desktop, and the windows placed against it go on from
// there, those the configuration placed too: nothing the game makes larger leaves a part of it (a
// button of the command bar) out of the mouse's reach, or stands over the windows beside it.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "screens/Placement.h"
#include "state/Port.h"
#include "ui/host/WindowPlaces.h"

namespace kv {

class WindowArranger : public QObject, public PlaceListener {
public:
    WindowArranger();
    // Places `window` by its rule now, and again whenever the windows are arranged. The rule gives
    // where the window's frame puts its top-left corner (pixels).
    void Add(Form form, QWidget* window, std::function<QPoint()> place);
    // The window stands where the player keeps it (his configuration placed it there): as one he
    // moved, it stays, and its rule no longer places it.
    void Keep(Form form) override;
    // Places every window that follows its rule, in turn, now (what waits to be placed among them).
    void ArrangeNow();
    // Places the windows waiting to be placed now, once the desktop has framed them (the program
    // waits for that, as long as the arrangement itself would): what is read of their places is
    // then where they stand once placed, framed.
    void ArrangePending();
    // The desktop's free area changed: the windows that follow their rules are placed again on it
    // (where the desktop moves a window to keep it on its free area, that is its answer, not the
    // player's).
    void DesktopChanged();
    // How many times the windows were arranged.
    int Arranged() const { return arranged_; }
    // Where the room right of the window `form` ends at its height: at the nearest shown window
    // arranged here that stands right of it, or at the desktop's right edge.
    long RoomRightOf(Form form) const;
    // A game window that a report window placed by its rule stands over: where the desktop has no
    // room for every window clear of the others, it is beneath the report.
    bool Beneath(Form form) const;

    // ---- The reports above the game's windows whenever the game waits for a command ----------
    // The game raises windows of its own accord (a window shown or brought forward, the command
    // bar activated, a modal window that ends): each time, once the game waits for a command
    // again, the report windows come back above every window of the game they share room with.
    // While the player picks targets on the scan, the scan stands above them instead, and above
    // whatever else the game raises meanwhile, so that every sector takes its click; once the
    // pick has ended, the reports come back above it.
    // `waits` tells whether the game waits for a command (no action runs, no modal window is up);
    // `workedIn` gives the window the game last gave the keys to; `pickedOn` the game window the
    // player picks on while a pick is under way (the scan), none otherwise.
    void WatchWaiting(std::function<bool()> waits, std::function<QWidget*()> workedIn,
                      std::function<QWidget*()> pickedOn);
    // The game raised a window: it may stand over a report.
    void Raised();
    // The game waits for a command: the reports come back above what it raised meanwhile, and a
    // pick that began or ended meanwhile puts the scan above them or back below them.
    void Waiting();
    // How many times the reports were brought back above the game's windows.
    int Restacked() const { return restacked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Rule {
        QPointer<QWidget> window;
        std::function<QPoint()> place;
        bool kept = false;
        // His configuration placed it, and whether that is the place its rule gives is still to be
        // seen (once the window shows and the game waits for a command).
        bool keptUnseen = false;
        // The game changed its size while it stood on the desktop, since it was last arranged.
        bool sizedByGame = false;
        // The player moved or resized it himself.
        bool players = false;
        bool shown = false;
        // Its rule has placed it while it stood on the desktop.
        bool placedShown = false;
        // Where the game last put the window and how large it made it (its inside).
        QRect asked;
        // The game put the window in a state of the desktop's (minimised, maximised).
        bool stateAsked = false;
    };
    void Place(Form form, Rule& rule, const std::vector<StandingWindow>& reserved = {});
    // Where its rule puts the window's outer box now.
    WindowBox RulesBox(Form form, const Rule& rule, const std::vector<StandingWindow>& reserved = {}) const;
    // The windows the configuration placed where their rules put them go on following their rules.
    void FollowRulesWhereKeptAtThem();
    // Whether a shown window placed by the configuration is still to be seen at its rule's place.
    bool KeptUnseen() const;
    // No action runs and no modal window is up.
    bool GameWaits() const;
    // A window that stays where it was put, which the game has made larger, moves in onto the
    // desktop where it stands partly off it.
    void KeepWhole(Rule& rule);
    // Where the window's outer box is wanted: at its rule's place, or where it stands while it is
    // held back.
    WindowBox Wanted(Form form, const Rule& rule) const;
    // Places every window from the turn `from` on that still follows its rule.
    void ArrangeFrom(size_t from);
    // Where the rules of the reports still to be placed after `form` put them: a report keeps
    // clear of them as it can, so that none takes the place where another one belongs.
    std::vector<StandingWindow> ReservedAfter(Form form, const std::vector<Form>& toPlace) const;
    // Placed by its rule: neither moved nor resized by the player, nor kept by his configuration.
    static bool FollowsRule(const Rule& rule);
    // Whether `form` is held where it stands because the window its rule places it against is one
    // the player moved or resized himself: it is placed from where it stands, not by its rule, so
    // that the player's window moves none of those placed against it (which still keep clear of
    // the windows placed before them, as their kinds do). The game's own moves and sizes of that
    // window, and his configuration's places, hold nothing: the windows against it follow them.
    bool HeldBack(Form form) const;
    // A move or resize of a window with a rule: the game's, the desktop's answer, or the player's.
    void Changed(Rule& rule, const QEvent* e);
    // Whether the window stands where and as large as the desktop's answer to what the game asked
    // for puts it.
    static bool DesktopsAnswer(const Rule& rule);
    // The report windows among those just placed or shown stand above the game windows, once the
    // game waits for a command.
    void RaiseReports(const std::vector<Form>& moved);
    // The windows a window placed in `form`'s turn stands clear of: those placed before it, and
    // those that stay where they are; the report windows only while shown.
    std::vector<StandingWindow> Standing(Form form) const;
    // Raises the report windows, a lower one after one higher on the desktop (the lower covers a
    // report below its upper third), then the scan the player picks on, then the window the player
    // works in, so that they stay in front of them.
    void RestackReports();
    // The window the player picks on, where it is shown.
    QWidget* PickedOn() const;
    // The windows from `turn` on wait to be placed.
    void PlaceSoon(size_t turn);
    void Settle();
    bool Framed() const;

    std::map<Form, Rule> rules_;
    QTimer settle_;
    size_t pendingFrom_;
    int waited_ = 0;
    int arranged_ = 0;
    // The reports wait to come back above what the game raised; the timer looks again until the
    // game waits for a command.
    bool restackWanted_ = false;
    QTimer restack_;
    std::function<bool()> waits_;
    std::function<QWidget*()> workedIn_;
    std::function<QWidget*()> pickedOn_;
    // The window the player picked on as the reports were last restacked: it stands above them
    // until they are restacked without it.
    QPointer<QWidget> liftedForPick_;
    int restacked_ = 0;
};

}  // namespace kv
