#pragma once
// How a window answers Return, Escape and the close of its frame. Each window states its three
// steps once, in its constructor:
//
//     SettleKeys(this, {cmdAccept, Press(cmdCancel), Press(cmdCancel)});
//
// Return presses the push button that holds the focus, as on every desktop, where the player
// sees one with it; that button is shown as the default while it holds the focus. A focused
// button that is greyed presses nothing. Otherwise (the focus in a box, a list, a bar, a check
// box, or on a button kept out of sight that only holds the focus between commands) Return
// presses the window's Accept or OK button, unless the control takes Return itself (a box of
// several lines); it presses no other button. Escape runs the window's Escape step and the
// frame's close its close step; an empty step does nothing, and the window stays open. A close
// is the desktop's request as well as the program's own close().
#include <QAbstractButton>
#include <functional>
#include <vector>

class QScrollBar;
class QWidget;

namespace kv {

struct WindowKeys {
    // The button Return presses; nullptr: Return presses nothing.
    QAbstractButton* accept = nullptr;
    // What Escape does; empty: nothing.
    std::function<void()> escape;
    // What the frame's close does; empty: nothing.
    std::function<void()> close;
};

// A step that presses the button as a click does: nothing while it is disabled or hidden.
std::function<void()> Press(QAbstractButton* button);

// Gives the window its keys. The push button that holds the focus is shown as the default, else
// `accept`; buttons made later are taken in each time the window shows.
void SettleKeys(QWidget* window, WindowKeys keys);

// Makes a scroll bar the player sets a stop of Tab (a scroll bar takes no focus by default),
// marked with a dotted frame while it holds the focus. The arrow, page, Home and End keys then
// move it as a drag does, through its valueChanged; on a horizontal bar Left and Right move the
// thumb the way the arrow points (Qt's scroll bars have them the other way round).
void TakeBarKeys(QScrollBar* bar);

// Makes a control that acts on a click (a painted box, a label) a stop of Tab, marked with a
// dotted frame while it holds the focus; Space on it then does what a click does: `press`. A
// click of the mouse leaves the focus where it was, as before.
void TakeSpaceKey(QWidget* control, std::function<void()> press);
// For such a control that takes a click only at times: a stop of Tab while `stop`, else none,
// and then it gives up the focus it holds.
void SetTabStop(QWidget* control, bool stop);

// Marks a control with the dotted frame while it holds the focus, for a control that takes its
// keys itself and whose look shows no focus of its own (a cell of a painted grid).
void ShowFocusFrame(QWidget* control);
// Marks `marked` with the dotted frame while `holder`, a control kept out of sight that holds the
// focus between commands, has it in the active window: the window's keys act there (the command
// bar's keys on the whole bar, the log's on its list).
void ShowKeysHeldBy(QWidget* holder, QWidget* marked);

}  // namespace kv

namespace kv {

// Puts the focus on the control and has the window show where it is. The style draws the focus
// frame of a button, an option or a tab only once the keys have moved the focus in a window; a
// window that opens with the focus placed for the player's keys shows the frame at once. A box's
// text is selected, as Tab leaves it.
void FocusForKeys(QWidget* control);

// The first control that Tab stops at in the window, or among the children of `within`: one
// shown, enabled and of some size. nullptr when there is none.
QWidget* FirstTabStop(QWidget* window, const QWidget* within = nullptr);

// Option buttons that choose one thing among them: one stop of Tab, at the button that is
// checked (the first while none is), and the arrow keys choose among them as a click chooses,
// Up and Left the one before, Down and Right the one after (none past either end), the focus
// going with the choice. The stop follows the checked button however the window sets it.
void TakeOptionKeys(const std::vector<QAbstractButton*>& options);

}  // namespace kv
