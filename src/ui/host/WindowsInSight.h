#pragma once
// What keeps the game's windows within the player's reach when the desktop minimises one of
// them. The game is minimised as a whole through its stand-in window (frmMinimize, which the
// info window's minimise button minimises, and which the task bar shows); a desktop also offers
// a minimise of its own on each framed window, which leaves no way back by the mouse where no
// task bar shows the window. So:
//   - a modal window (a notice, a question, a dialog run for its answer) and the command bar,
//     the windows the game waits at, never stay minimised: each comes back at once, in front
//     and active, and a click on a game window below a modal window brings the modal one in
//     front again;
//   - another game window the desktop minimises comes back with the player's next click on a
//     game window;
//   - the stand-in, when the player reaches it (Alt+Tab, a click on its frame), hands the keys
//     to the command bar, where the game takes them.
// A frameless window has no minimise of the desktop's: one that minimises itself (the
// exploration console's own button) does so by its own rules, and is left to them.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace kv {

class WindowsInSight : public QObject {
public:
    // What it asks of the host.
    struct Host {
        std::function<bool(const QWidget*)> isGameWindow;
        std::function<QWidget*()> standIn;     // frmMinimize
        std::function<QWidget*()> commandBar;  // frmCommands
        std::function<void()> focusCommandBar;
    };
    explicit WindowsInSight(Host host);
    ~WindowsInSight() override;
    WindowsInSight(const WindowsInSight&) = delete;
    WindowsInSight& operator=(const WindowsInSight&) = delete;

    // The player pressed a mouse button on `window` (a top-level window); `refused`: the press
    // was refused because a modal window is open.
    void Clicked(QWidget* window, bool refused);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Out of the minimised state, in front, and (`activate`) active.
    void BringBack(QWidget* w, bool activate);
    void StateChanged(QWidget* w);

    Host host_;
    std::vector<QPointer<QWidget>> minimised_;  // game windows minimised by the desktop
};

}  // namespace kv
