#pragma once
// What the four report windows share: the close box hides the report (the game shows it again
// when it is called for), and the pointer moving over the report, or over one of its rows, takes
// the player back to the game windows (ReturnToMainWindows). A report that acts on no key (the
// general, hostile-ship and starbase reports) takes no focus: the desktop's Alt+Tab passes it
// by, the game's showing it leaves the keys where they are, and it still takes its clicks.
#include <QWidget>

#include "state/Game.h"
#include "state/Port.h"

namespace kv {

class QtHost;

class ReportWindow : public QWidget {
public:
    // `takesKeys`: the report acts on keys of its own (the damage report's rows).
    ReportWindow(Game& g, QtHost& host, Form form, QWidget* parent, bool takesKeys = false);

    // The pointer moved over the report (or one of its rows) with the given key state.
    void Form_MouseMove(int shift);
    // The player closes the report: it is hidden instead.
    void Form_QueryUnload();

protected:

    void mouseMoveEvent(QMouseEvent* e) override;

    Game& g_;
    QtHost& host_;

private:
    Form form_;
};

}  // namespace kv
