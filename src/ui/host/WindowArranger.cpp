#include "ui/host/WindowArranger.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace kv {
namespace {

// How a window takes its place.
enum class Kind {
    Held,     // held to a corner or an edge of the desktop, or to a window that is: its rule's place
    Nearest,  // its rule's place, or the nearest place free of the windows placed before it
    Report,   // whole and uncovered, above what it has to cover where there is no room
};

struct Turn {
    Form form;
    Kind kind;
    // How much it counts that a report covers the window: the info window, the status lamps and
    // bars, which tell the ship's state at a glance, more than the computer panel, and that more
    // than the log and the galaxy chart, which the player reads now and then. The command bar and
    // the scan, which he plays from, are kept clear of the reports (`clear`) as the reports are of
    // each other.
    long weight;
    bool clear;
    // The window its rule places it against (the form itself where there is none).
    Form against;
};

// A window comes after the windows its rule places it against, the windows held to the desktop
// before those that find a free place near theirs, and the report windows last.
constexpr std::array kTurns = {
    Turn{Form::frmOutput, Kind::Held, 1, false, Form::frmOutput},
    Turn{Form::frmCommands, Kind::Held, 1, true, Form::frmOutput},
    Turn{Form::frmStatus, Kind::Held, 4, false, Form::frmStatus},
    Turn{Form::frmGalaxy, Kind::Held, 1, false, Form::frmStatus},
    Turn{Form::frmBars, Kind::Held, 4, false, Form::frmBars},
    Turn{Form::frmSRS, Kind::Nearest, 1, true, Form::frmOutput},
    Turn{Form::frmInfo, Kind::Nearest, 4, false, Form::frmInfo},
    Turn{Form::frmCOM, Kind::Nearest, 2, false, Form::frmCommands},
    Turn{Form::frmDamageReport, Kind::Report, 1, true, Form::frmStatus},
    Turn{Form::frmGeneralReport, Kind::Report, 1, true, Form::frmDamageReport},
    Turn{Form::frmZarvoniReport, Kind::Report, 1, true, Form::frmZarvoniReport},
    Turn{Form::frmBaseReport, Kind::Report, 1, true, Form::frmBaseReport},
};

// A report that finds no free place covers a little of a game window (its area times the window's
// weight, 64 times) rather than going far from its rule's place (the square of the distance): the
// report windows keep the shape of their layout.
constexpr long kReportNearness = 64;

// How much it counts that a report takes the place where the rule of a report placed after it
// puts that one.
constexpr long kReservedWeight = 1;

constexpr size_t kNone = std::numeric_limits<size_t>::max();

size_t TurnOf(Form form) {
    const auto* it = std::find_if(kTurns.begin(), kTurns.end(), [form](const Turn& t) { return t.form == form; });
    return static_cast<size_t>(it - kTurns.begin());
}

Kind KindOf(Form form) {
    const size_t turn = TurnOf(form);
    return turn < kTurns.size() ? kTurns[turn].kind : Kind::Held;
}

long WeightOf(Form form) {
    const size_t turn = TurnOf(form);
    return turn < kTurns.size() ? kTurns[turn].weight : 1;
}

Form AgainstOf(Form form) {
    const size_t turn = TurnOf(form);
    return turn < kTurns.size() ? kTurns[turn].against : form;
}

bool IsReport(Form form) { return KindOf(form) == Kind::Report; }

// A window no report covers while any place leaves it clear: another report, the command bar, the
// scan.
bool KeptClearOfReports(Form form) {
    const size_t turn = TurnOf(form);
    return turn < kTurns.size() && kTurns[turn].clear;
}

// The upper third of a report's box.
WindowBox ReportTop(WindowBox box) {
    box.height /= 3;
    return box;
}

// A report covers the command bar or the scan, which the player plays from, only where no place on
// the desktop leaves them clear; rather than that it stands over the lower part of another report.
// The upper third of a report (its title bar, its headings and first rows) counts a thousand times
// the rest: a report is not lost under another.
std::vector<StandingWindow> KeptFromReports(Form form, const WindowBox& box) {
    if (!KeptClearOfReports(form)) return {};
    if (!IsReport(form)) return {{box, true, 1, true}};
    constexpr long kUpperThird = 1000;
    return {{box, true, 1}, {ReportTop(box), true, kUpperThird}};
}

constexpr int kSettleMs = 25;
// How long a window shown waits for its frame: a desktop without a window manager gives none.
constexpr int kSettleTicks = 16;

constexpr Qt::WindowStates kOutOfNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

WindowArranger::WindowArranger() : pendingFrom_(kNone) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { Settle(); });
    restack_.setSingleShot(true);
    connect(&restack_, &QTimer::timeout, this, [this] { Waiting(); });
    // The desktop's free area is the primary screen's less its panels.
    auto watch = [this](QScreen* screen) {
        if (screen) connect(screen, &QScreen::availableGeometryChanged, this, [this] { DesktopChanged(); });
    };
    watch(QGuiApplication::primaryScreen());
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::primaryScreenChanged, this, [this, watch](QScreen* screen) {
            watch(screen);
            DesktopChanged();
        });
}

void WindowArranger::Add(Form form, QWidget* window, std::function<QPoint()> place) {
    Rule& rule = rules_[form] = Rule{};
    rule.window = window;
    rule.place = std::move(place);
    window->installEventFilter(this);
    Place(form, rule);
}

void WindowArranger::Keep(Form form) {
    auto it = rules_.find(form);
    if (it == rules_.end()) return;
    it->second.kept = true;
    // Whether it stands at its rule's place is seen once the configuration has placed every
    // window, as the game waits for a command again, before the player can change anything.
    it->second.keptUnseen = true;
}

void WindowArranger::DesktopChanged() { PlaceSoon(0); }

bool WindowArranger::FollowsRule(const Rule& rule) { return rule.window && !rule.kept && !rule.players; }

bool WindowArranger::HeldBack(Form form) const {
    auto it = rules_.find(form);
    const Form against = AgainstOf(form);
    // A window coming up for the first time takes its place by its rule wherever the window it
    // stands against is.
    if (it == rules_.end() || against == form || !it->second.placedShown) return false;
    auto dep = rules_.find(against);
    // One his configuration placed, or one the game alone moved and sized, they go on following.
    return dep != rules_.end() && dep->second.window && dep->second.players;
}

std::vector<StandingWindow> WindowArranger::Standing(Form form) const {
    const bool report = IsReport(form);
    std::vector<StandingWindow> standing;
    for (const auto& [other, rule] : rules_) {
        if (other == form || !rule.window) continue;
        if (IsReport(other) && !rule.window->isVisible()) continue;
        // Those placed after it in this turn's arrangement do not stand yet.
        if (TurnOf(other) > TurnOf(form) && FollowsRule(rule)) continue;
        if (const std::vector<StandingWindow> kept = KeptFromReports(other, OuterBox(rule.window));
            report && !kept.empty())
            standing.insert(standing.end(), kept.begin(), kept.end());
        else if (report)
            standing.push_back({OuterBox(rule.window), false, WeightOf(other)});
        else
            standing.push_back({OuterBox(rule.window)});
    }
    return standing;
}

WindowBox WindowArranger::Wanted(Form form, const Rule& rule) const {
    const QPoint at = HeldBack(form) ? FramePlace(rule.window) : rule.place();
    WindowBox box = OuterBox(rule.window);
    box.left = at.x(), box.top = at.y();
    return box;
}

WindowBox WindowArranger::RulesBox(Form form, const Rule& rule, const std::vector<StandingWindow>& reserved) const {
    const WindowBox box = Wanted(form, rule);
    const Kind kind = KindOf(form);
    WindowBox at = KeptOnScreen(box, DesktopBox());
    if (kind != Kind::Held) {
        // A report whose own place is free takes it; one that has to move keeps clear of the
        // places of the reports after it as it can.
        std::vector<StandingWindow> standing = Standing(form);
        at = NearestFreePlace(box, standing, DesktopBox());
        if (kind == Kind::Report && at != KeptOnScreen(box, DesktopBox())) {
            standing.insert(standing.end(), reserved.begin(), reserved.end());
            at = NearestFreePlace(box, standing, DesktopBox(), kReportNearness);
        }
    }
    return at;
}

void WindowArranger::Place(Form form, Rule& rule, const std::vector<StandingWindow>& reserved) {
    // Moved even where it stands: a window never moved is placed by the desktop as it comes up.
    MoveTo(rule.window, RulesBox(form, rule, reserved));
    rule.placedShown = rule.placedShown || rule.window->isVisible();
}

bool WindowArranger::GameWaits() const { return !QApplication::activeModalWidget() && (!waits_ || waits_()); }

bool WindowArranger::KeptUnseen() const {
    return std::any_of(rules_.begin(), rules_.end(), [](const auto& entry) {
        const Rule& rule = entry.second;
        return rule.window && rule.kept && rule.keptUnseen && rule.window->isVisible();
    });
}

void WindowArranger::FollowRulesWhereKeptAtThem() {
    // In turn, as the windows are placed: a window's rule reads the windows placed before it. (A
    // log the configuration keeps at the size the log's rule gives it is of the rule's size, and
    // its rule goes on sizing it.)
    for (const Turn& turn : kTurns) {
        auto it = rules_.find(turn.form);
        if (it == rules_.end()) continue;
        Rule& rule = it->second;
        if (!rule.window || !rule.kept || !rule.keptUnseen || !rule.window->isVisible()) continue;
        rule.keptUnseen = false;
        if (RulesBox(turn.form, rule) == OuterBox(rule.window)) rule.kept = false;
    }
}

void WindowArranger::KeepWhole(Rule& rule) {
    rule.sizedByGame = false;
    if (!rule.window->isVisible()) return;
    const WindowBox stands = OuterBox(rule.window);
    const WindowBox at = KeptOnScreen(stands, DesktopBox());
    if (at != stands) MoveTo(rule.window, at);
}

std::vector<StandingWindow> WindowArranger::ReservedAfter(Form form, const std::vector<Form>& toPlace) const {
    std::vector<StandingWindow> reserved;
    if (!IsReport(form)) return reserved;
    for (Form later : toPlace) {
        if (!IsReport(later) || TurnOf(later) <= TurnOf(form)) continue;
        const Rule& rule = rules_.at(later);
        if (!rule.window->isVisible()) continue;
        const WindowBox box = KeptOnScreen(Wanted(later, rule), DesktopBox());
        // A place the game windows leave free: one they take, the report goes elsewhere anyway.
        const bool free = std::none_of(rules_.begin(), rules_.end(), [&](const auto& entry) {
            const auto& [other, r] = entry;
            return !IsReport(other) && r.window && r.window->isVisible() && CoveredArea(box, OuterBox(r.window)) > 0;
        });
        if (free) reserved.push_back({box, false, kReservedWeight});
    }
    return reserved;
}

void WindowArranger::ArrangeNow() {
    settle_.stop();
    pendingFrom_ = kNone;
    ArrangeFrom(0);
}

void WindowArranger::ArrangeFrom(size_t from) {
    ++arranged_;
    // Not while the game is busy: a configuration may be placing its windows one by one.
    if (GameWaits()) FollowRulesWhereKeptAtThem();
    // A window that stays put and that the game made larger holds none of the windows placed
    // against it where the configuration put them: they follow their rules from where it stands.
    for (const auto& [form, rule] : rules_) {
        if (!rule.sizedByGame || FollowsRule(rule)) continue;
        for (auto& [other, against] : rules_)
            if (other != form && AgainstOf(other) == form) against.kept = false;
    }
    // Which windows follow their rules is known before any of them moves; the others that the game
    // made larger are kept whole in their turns.
    std::vector<Form> toPlace, inTurn;
    for (size_t turn = from; turn < kTurns.size(); ++turn) {
        auto it = rules_.find(kTurns[turn].form);
        if (it == rules_.end() || !it->second.window) continue;
        const bool follows = FollowsRule(it->second);
        if (follows) toPlace.push_back(it->first);
        if (follows || it->second.sizedByGame) inTurn.push_back(it->first);
    }
    std::vector<Form> moved;
    for (Form form : inTurn) {
        Rule& rule = rules_.at(form);
        const WindowBox before = OuterBox(rule.window);
        // Placed while shown for the first time, or moved: it may stand over what stood above it.
        const bool firstShown = rule.window->isVisible() && !rule.placedShown;
        if (FollowsRule(rule)) {
            rule.sizedByGame = false;
            Place(form, rule, ReservedAfter(form, toPlace));
        } else {
            KeepWhole(rule);
        }
        if (firstShown || OuterBox(rule.window) != before) moved.push_back(form);
    }
    RaiseReports(moved);
}

void WindowArranger::ArrangePending() {
    if (pendingFrom_ == kNone) return;
    if (HasWindowManager() && !Framed()) {
        // Windows shown just now (a saved game loaded at start-up, before the event loop ran) are
        // framed by the desktop in its own time; read before, their places are where they never
        // stand. The program sleeps in an event loop that the player's input waits for, until the
        // desktop has framed them or the arrangement has run meanwhile, as long as it would wait.
        QEventLoop loop;
        QTimer tick;
        int waited = 0;
        connect(&tick, &QTimer::timeout, &loop, [&] {
            if (pendingFrom_ == kNone || Framed() || ++waited >= kSettleTicks) loop.quit();
        });
        tick.start(kSettleMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (pendingFrom_ == kNone) return;
    }
    settle_.stop();
    const size_t from = std::exchange(pendingFrom_, kNone);
    ArrangeFrom(from);
}

long WindowArranger::RoomRightOf(Form form) const {
    auto it = rules_.find(form);
    if (it == rules_.end() || !it->second.window) return DesktopBox().Right();
    std::vector<WindowBox> others;
    for (const auto& [other, rule] : rules_)
        if (other != form && rule.window && rule.window->isVisible()) others.push_back(OuterBox(rule.window));
    return RightEdgeOfRoom(OuterBox(it->second.window), others, DesktopBox());
}

bool WindowArranger::Beneath(Form form) const {
    if (IsReport(form)) return false;
    auto it = rules_.find(form);
    if (it == rules_.end() || !it->second.window || !it->second.window->isVisible()) return false;
    for (const auto& [report, r] : rules_)
        if (IsReport(report) && FollowsRule(r) && r.window->isVisible() &&
            CoveredArea(OuterBox(r.window), OuterBox(it->second.window)) > 0)
            return true;
    return false;
}

void WindowArranger::RaiseReports(const std::vector<Form>& moved) {
    // Once the game waits for a command: not over a modal window that is up, which they would cover.
    if (std::any_of(moved.begin(), moved.end(), IsReport)) {
        Raised();
        Waiting();
    }
}

void WindowArranger::WatchWaiting(std::function<bool()> waits, std::function<QWidget*()> workedIn,
                                  std::function<QWidget*()> pickedOn) {
    waits_ = std::move(waits);
    workedIn_ = std::move(workedIn);
    pickedOn_ = std::move(pickedOn);
}

// How often the reports look again whether the game waits, while it does not.
constexpr int kRestackRetryMs = 100;

void WindowArranger::Raised() {
    restackWanted_ = true;
    // Also when the game is back at rest without passing by Waiting (the end of start-up, a modal
    // window closed between two actions).
    if (!restack_.isActive()) restack_.start(0);
}

QWidget* WindowArranger::PickedOn() const {
    QWidget* w = pickedOn_ ? pickedOn_() : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

void WindowArranger::Waiting() {
    // A pick began or ended without the game raising a window (the target calculator's activation
    // begins one, the plan's dialog taking the keys back ends it).
    if (PickedOn() != liftedForPick_) restackWanted_ = true;
    if (KeptUnseen() && GameWaits()) PlaceSoon(0);
    if (!restackWanted_) return;
    if (!GameWaits()) {
        restack_.start(kRestackRetryMs);
        return;
    }
    restack_.stop();
    restackWanted_ = false;
    RestackReports();
}

void WindowArranger::RestackReports() {
    ++restacked_;
    std::vector<QWidget*> reports;
    for (const auto& [form, rule] : rules_)
        if (IsReport(form) && rule.window && rule.window->isVisible()) reports.push_back(rule.window);
    std::stable_sort(reports.begin(), reports.end(),
                     [](const QWidget* a, const QWidget* b) { return OuterBox(a).top < OuterBox(b).top; });
    // Every one, whether or not it shares room with a window now: one just shown is placed and
    // framed only later, where it may.
    for (QWidget* report : reports) report->raise();
    // The scan the player picks targets on stands above them, a report he dragged over it too:
    // a click on a sector it covered would land on the report.
    QWidget* picked = PickedOn();
    liftedForPick_ = picked;
    if (picked) picked->raise();
    // The window the player works in (a command's dialog, the options) stays in front of them; a
    // game window of its own the game gives the keys to (the command bar) never stands over a
    // report where there is room.
    auto arranged = [this](const QWidget* w) {
        return std::any_of(rules_.begin(), rules_.end(), [w](const auto& e) { return e.second.window == w; });
    };
    QWidget* worked = workedIn_ ? workedIn_() : nullptr;
    QWidget* keys[] = {worked, QApplication::activeWindow()};
    for (QWidget* w : keys)
        if (w && w->isVisible() && !arranged(w)) w->raise();
    // The scan the game gave the keys to for the pick stands in front of all: the dialog that
    // asked for the pick is still the active window until the desktop has moved the keys.
    if (picked && picked == worked) picked->raise();
}

void WindowArranger::PlaceSoon(size_t turn) {
    pendingFrom_ = std::min(pendingFrom_, turn);
    waited_ = 0;
    settle_.start();
}

bool WindowArranger::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type == QEvent::WindowStateChange && !e->spontaneous()) {
        // The program puts the window in a state of the desktop's (minimised, maximised) or takes
        // it out: the desktop answers with the place and size the state gives.
        for (auto& [form, rule] : rules_) {
            if (rule.window != watched) continue;
            rule.stateAsked = (rule.window->windowState() & kOutOfNormal) != 0;
            if (!rule.stateAsked && rule.window->normalGeometry().isValid()) rule.asked = rule.window->normalGeometry();
        }
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return QObject::eventFilter(watched, e);
    for (auto& [form, rule] : rules_) {
        if (rule.window != watched) continue;
        if (type != QEvent::Show) {
            Changed(rule, e);
            continue;
        }
        // The desktop places a window as it maps it.
        rule.asked = rule.window->geometry();
        if (rule.shown) continue;
        rule.shown = true;
        PlaceSoon(TurnOf(form));
    }
    return QObject::eventFilter(watched, e);
}

void WindowArranger::Changed(Rule& rule, const QEvent* e) {
    QWidget* w = rule.window;
    const bool shown = w->isVisible();
    const bool resized = e->type() == QEvent::Resize;
    if (!e->spontaneous() || !shown) {
        // The program moved or sized it (the arranger, the host, the window's own layout making
        // room for what it shows), or the window is hidden, where the player cannot reach it.
        rule.asked = w->geometry();
    } else if (w->geometry() == rule.asked) {
        return;  // the desktop did as it was asked
    } else if (!DesktopsAnswer(rule)) {
        // Unasked, from the desktop, on a window the player sees: his hand, whenever it comes.
        rule.players = true;
        return;
    }
    // A size the game gives a shown window (or the desktop bounds) moves the windows placed
    // against it, and keeps the window whole where it stays put.
    if (resized && shown && rule.shown) {
        rule.sizedByGame = true;
        PlaceSoon(0);
    }
}

bool WindowArranger::DesktopsAnswer(const Rule& rule) {
    // A desktop without a window manager answers nothing of its own.
    if (!HasWindowManager()) return false;
    const QWidget* w = rule.window;
    // A state the program asked for: its place and size are the desktop's while it lasts.
    if (rule.stateAsked && (w->windowState() & kOutOfNormal)) return true;
    const QRect now = w->geometry(), asked = rule.asked;
    // The areas the desktop keeps a window on: its free area, the screen's, the whole screen.
    std::vector<QRect> areas{DesktopArea()};
    if (const QScreen* screen = w->screen())
        areas.insert(areas.end(), {screen->availableGeometry(), screen->geometry()});
    // The frame it has, or the one the desktop gives its kind while it has none yet.
    for (const QMargins& frame : {OwnFrame(w), FrameOf(w)}) {
        const QPoint framed(frame.left(), frame.top());
        // Its inside where the game asked for it (the frame around it), or its frame there.
        for (const QPoint& at : {asked.topLeft(), asked.topLeft() + framed}) {
            for (const QRect& area : areas) {
                // As large as asked, or bounded to the area, frame included.
                const QSize bounded = asked.size().boundedTo(area.size().shrunkBy(frame));
                for (const QSize& size : {asked.size(), bounded}) {
                    if (now == QRect(at, size)) return true;
                    // Moved onto the area, the least it takes.
                    const WindowBox box{at.x() - frame.left(), at.y() - frame.top(),
                                        size.width() + frame.left() + frame.right(),
                                        size.height() + frame.top() + frame.bottom()};
                    const WindowBox kept = KeptOnScreen(box, {area.x(), area.y(), area.width(), area.height()});
                    if (now == QRect(QPoint(static_cast<int>(kept.left), static_cast<int>(kept.top)) + framed, size))
                        return true;
                }
            }
        }
    }
    return false;
}

// Every window shown has its frame from the desktop (or the desktop gives none).
bool WindowArranger::Framed() const {
    for (const auto& [form, rule] : rules_)
        if (rule.window && rule.window->isVisible() && !(rule.window->windowFlags() & Qt::FramelessWindowHint) &&
            rule.window->frameGeometry() == rule.window->geometry())
            return false;
    return true;
}

void WindowArranger::Settle() {
    if (HasWindowManager() && !Framed() && ++waited_ < kSettleTicks) {
        settle_.start();
        return;
    }
    const size_t from = std::exchange(pendingFrom_, kNone);
    if (from != kNone) ArrangeFrom(from);
}

}  // namespace kv
