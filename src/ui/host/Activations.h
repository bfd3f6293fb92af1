#pragma once
// What an activation of a game window means, in one place.
//
// The desktop carries out activations in its own time, and tells of them in its own time: the
// order in which they arrive is no guide to what the player did. So these rules lean on what
// the game itself does (the window it asks for, a modal window it opens) and on the player's own
// presses of a mouse button or a key, never on the order of the desktop's news.
//
// The window the game wants active. The game asks for a window to be the active one (ShowForm,
// FocusCommandBar); the last one asked for is the one the player finds active once the game
// waits. Under X11 Qt activates a window that is not on the screen yet only once the desktop has
// mapped it, and a desktop may give a newly mapped window the focus by itself. So each window
// the game shows is watched until it is on the screen, and then the window the game asked for
// last (or the modal window in front) is activated again. A modal window in front keeps the
// activation; a request held back for it is carried out once no modal window is left
// (ReleaseHeld).
//
// A command dialog's own activation (Form_Activate) runs once as the dialog is shown, and again
// each time the player comes back to it from another window. A modal window that opens over
// the dialog (a message, a number entry) takes the focus and hands it back as it closes; when
// the desktop tells of the two (the dialog's deactivation, its activation) means nothing: the
// deactivation may come after the box has gone, the focus handed back after a window that the
// game showed as the box closed (the scan, for picking) has taken the focus. So a box opening
// over the active dialog, seen as it opens, puts the dialog's activations on hold (so does a
// modal window in front as the dialog loses the focus), and the player's next press decides:
//   - on the dialog: when the dialog waits for the player to come back from another window
//     (awaitsReturn: picking on the scan), the player came back without going there, and the
//     activation runs before the press does its work; otherwise the dialog goes on as the box
//     left it, its selection and buttons as they were;
//   - on another window (not the box): the player has moved on, and the dialog's next
//     activation is a return.
// Only the presses that reach the game count: the host's input gate decides first and tells of
// each press it lets through (Pressed); one it discards while an action runs releases no hold.
// A hold ends too when the game loses the activation to another program with no box open: the
// player left the game, and coming back to the dialog is a return, as it is without the box.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class Activations : public QObject {
public:
    Activations();
    ~Activations() override;
    Activations(const Activations&) = delete;
    Activations& operator=(const Activations&) = delete;

    // ---- The window the game wants active ---------------------------------------------------
    // The game asks for `w` to be the active window.
    void Want(QWidget* w);
    // True when `w` is the window the game asked for last.
    bool Wanted(const QWidget* w) const { return w && wanted_ == w; }
    // The window the game asked for last (none when it is gone).
    QWidget* WantedWindow() const { return wanted_; }
    // A window the game has just shown: watched until the desktop has put it on the screen.
    void WatchMapping(QWidget* w);
    // A modal window has closed: the request it held back is carried out once none is left.
    void ReleaseHeld();

    // ---- A dialog's own activation -------------------------------------------------------------
    // `dialog` runs `activate` (its Form_Activate) on each activation that counts;
    // `awaitsReturn` tells whether it waits for the player to come back from another window.
    // The dialog tells of its showing, hiding and activation changes (DialogShown, ...).
    void Follow(QWidget* dialog, std::function<void()> activate, std::function<bool()> awaitsReturn);
    void DialogShown(QWidget* dialog);
    void DialogHidden(QWidget* dialog);
    void DialogActivationChanged(QWidget* dialog);
    // The player pressed a mouse button or a key on `receiver`, and the press goes on to it.
    void Pressed(const QObject* receiver);

protected:
    // Sees windows come on the screen, modal windows open and the game lose the activation.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Dialog {
        QPointer<QWidget> window;
        std::function<void()> activate;
        std::function<bool()> awaitsReturn;
        bool active = false;  // activated since it was shown or last lost the focus
        bool held = false;    // a box opened over it, and the player has not pressed since
    };
    Dialog* Find(const QWidget* window);
    // Runs the dialog's activation unless it has run since the dialog last lost the focus.
    void Activate(QWidget* dialog);
    void Mapped(QWidget* w);
    void BoxOpened(const QWidget* box);
    void PressedOn(const QWidget* top);
    void LeftTheGame();

    QPointer<QWidget> wanted_;                // the window the game asked last to be active
    std::vector<QPointer<QWidget>> mapping_;  // shown by the game, not on the screen yet
    bool heldBack_ = false;                   // wanted_ waits for the modal windows to close
    std::vector<std::unique_ptr<Dialog>> dialogs_;
};

}  // namespace kv
