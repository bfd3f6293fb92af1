#include "ui/host/WindowKeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <cstdlib>

namespace kv {
namespace {

bool IsReturn(const QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the window itself: a key reaches it after every control on the way from the focus
// has let it pass (a box of several lines keeps Return), and a close comes to it directly.
class KeyMap : public QObject {
public:
    KeyMap(QWidget* window, WindowKeys keys) : QObject(window), window_(window), keys_(std::move(keys)) {
        accept_ = keys_.accept;
        Settle();
        window->installEventFilter(this);
        // The default look follows the focus onto and off a push button. (A button that loses
        // the focus because it is being destroyed is a button no more, and is passed over: its
        // window may be going with it.)
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            connect(app, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
                if (OurButton(from) || OurButton(to)) ShowDefault();
            });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_) return false;
        switch (e->type()) {
            case QEvent::Show: Settle(); return false;
            // The desktop gives the window's focus back as it activates it. The window that has
            // the keys shows where they are from then on: the style draws the focus frame of a
            // button, a tab or an option only once the keys have moved the focus in the window.
            case QEvent::WindowActivate:
                if (!window_->testAttribute(Qt::WA_KeyboardFocusChange)) {
                    window_->setAttribute(Qt::WA_KeyboardFocusChange);
                    if (QWidget* f = window_->focusWidget()) f->update();
                }
                ShowDefault();
                return false;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (IsReturn(k)) {
                    if (QPushButton* focused = FocusedButton())
                        Press(focused)();
                    else if (accept_)
                        Press(accept_)();
                    return true;
                }
                if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                    if (keys_.escape) keys_.escape();
                    return true;
                }
                return false;
            }
            case QEvent::Close:
                e->ignore();
                if (keys_.close) keys_.close();
                return true;
            default: return false;
        }
    }

private:
    bool Inside(const QWidget* w) const { return w && w->window() == window_; }
    bool OurButton(QWidget* w) const { return Inside(qobject_cast<QPushButton*>(w)); }

    // The push button that holds the window's focus where the player sees it. A button kept out
    // of sight or of no size only holds the focus for the program between commands: with the
    // focus on it the player sees no button with the focus.
    QPushButton* FocusedButton() const {
        auto* b = qobject_cast<QPushButton*>(window_->focusWidget());
        if (!b || !Inside(b) || !b->isVisibleTo(window_)) return nullptr;
        const QRect at(b->mapTo(window_, QPoint(0, 0)), b->size());
        return at.isEmpty() || !window_->rect().intersects(at) ? nullptr : b;
    }

public:
    // The focused button is the default while it holds the focus, else the Accept button. (A
    // default button presses itself on Return, as the window would press it.) The focus moved
    // within a window that is not active yet (one being opened) tells nobody: FocusForKeys asks.
    void ShowDefault() {
        QAbstractButton* shown = FocusedButton();
        if (!shown) shown = accept_.data();
        for (QPushButton* b : window_->findChildren<QPushButton*>())
            if (Inside(b)) b->setDefault(b == shown);
    }

private:
    // Only this map presses a button on Return: a button that pressed itself whenever it held
    // the focus would press even the focus holders the player never sees.
    void Settle() {
        for (QPushButton* b : window_->findChildren<QPushButton*>())
            if (Inside(b)) b->setAutoDefault(false);
        ShowDefault();
    }

    QWidget* window_;
    WindowKeys keys_;
    QPointer<QAbstractButton> accept_;
};

// Left and Right on a horizontal bar: a step towards the arrow's side.
class ArrowSides : public QObject {
public:
    explicit ArrowSides(QScrollBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != bar_ || e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Left && k->key() != Qt::Key_Right) ||
            (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const bool towardsMaximum = (k->key() == Qt::Key_Right) != bar_->isRightToLeft();
        bar_->triggerAction(towardsMaximum ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        return true;
    }

private:
    QScrollBar* bar_;
};

// The dotted frame inside a control that holds the focus, black dots on white so that it shows
// on a light control and on a dark picture alike; it lies over the control's own children and
// lets the mouse through.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* control) : QWidget(control) {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect frame = rect().adjusted(1, 1, -2, -2);
        p.setPen(Qt::white);
        p.drawRect(frame);
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        p.drawRect(frame);
    }
};

// Shows the dotted frame on `marked` while the control holds the focus, for a control whose look
// shows no focus of its own (a painted box, a label, a scroll bar: marked itself), or that holds
// it out of sight for another (a window's hidden focus holder).
class MarkFocus : public QObject {
public:
    explicit MarkFocus(QWidget* control, QWidget* marked = nullptr)
        : QObject(control), control_(control), marked_(marked ? marked : control), mark_(new FocusMark(marked_)) {
        control->installEventFilter(this);
        if (marked_ != control_) marked_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == marked_ && e->type() == QEvent::Resize) mark_->setGeometry(marked_->rect());
        if (watched != control_) return false;
        switch (e->type()) {
            case QEvent::FocusIn:
                mark_->setGeometry(marked_->rect());
                mark_->raise();
                mark_->show();
                break;
            case QEvent::FocusOut: mark_->hide(); break;
            default: break;
        }
        return false;
    }

    QWidget* control_;

private:
    QWidget* marked_;
    QWidget* mark_;
};

// Space on a control that acts on a click, and the mark of its focus.
class SpaceKey : public MarkFocus {
public:
    SpaceKey(QWidget* control, std::function<void()> press) : MarkFocus(control), press_(std::move(press)) {
        control->setFocusPolicy(Qt::TabFocus);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == control_ && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() != Qt::Key_Space || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
            if (!k->isAutoRepeat() && press_) press_();
            return true;
        }
        return MarkFocus::eventFilter(watched, e);
    }

private:
    std::function<void()> press_;
};

}  // namespace

std::function<void()> Press(QAbstractButton* button) {
    QPointer<QAbstractButton> b(button);
    return [b] {
        if (b && b->isEnabled() && b->isVisibleTo(b->window())) b->click();
    };
}

void SettleKeys(QWidget* window, WindowKeys keys) { new KeyMap(window, std::move(keys)); }

void TakeSpaceKey(QWidget* control, std::function<void()> press) { new SpaceKey(control, std::move(press)); }

void SetTabStop(QWidget* control, bool stop) {
    control->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    if (!stop && control->hasFocus()) control->clearFocus();
}

void ShowFocusFrame(QWidget* control) { new MarkFocus(control); }

void ShowKeysHeldBy(QWidget* holder, QWidget* marked) { new MarkFocus(holder, marked); }

void TakeBarKeys(QScrollBar* bar) {
    bar->setFocusPolicy(Qt::StrongFocus);
    new MarkFocus(bar);
    if (bar->orientation() == Qt::Horizontal) new ArrowSides(bar);
}

namespace {

// The arrow keys on option buttons that choose one thing, and their one stop of Tab.
class OptionKeys : public QObject {
public:
    explicit OptionKeys(const std::vector<QAbstractButton*>& options)
        : QObject(options.front()), group_(new QButtonGroup(this)) {
        group_->setExclusive(false);
        for (QAbstractButton* b : options) {
            options_.emplace_back(b);
            group_->addButton(b);
            b->installEventFilter(this);
        }
        // The group tells of every change of a check, also of one made with the button's own
        // signals blocked.
        connect(group_, &QButtonGroup::buttonToggled, this, [this] { Settle(); });
        Settle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QPoint way;
        switch (k->key()) {
            case Qt::Key_Up: way = {0, -1}; break;
            case Qt::Key_Left: way = {-1, 0}; break;
            case Qt::Key_Down: way = {0, 1}; break;
            case Qt::Key_Right: way = {1, 0}; break;
            default: return false;
        }
        const int count = static_cast<int>(options_.size());
        int at = 0;
        while (at < count && options_[static_cast<size_t>(at)] != watched) ++at;
        if (at == count) return false;
        QAbstractButton* to = Toward(options_[static_cast<size_t>(at)], way);
        if (!to && !Across(options_[static_cast<size_t>(at)], way)) {
            // Options in one line across the arrow's way: the arrow steps along the line, the
            // way Up and Left go back and Down and Right go on.
            const int step = way.x() + way.y();
            for (int i = at + step; !to && i >= 0 && i < count; i += step)
                if (Choosable(options_[static_cast<size_t>(i)])) to = options_[static_cast<size_t>(i)];
        }
        if (to) {
            to->setFocus(way.x() + way.y() < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            if (!to->isChecked()) to->click();
        }
        return true;  // the arrows stay within the group
    }

private:
    static bool Choosable(const QAbstractButton* b) { return b && b->isEnabled() && b->isVisibleTo(b->window()); }

    static QPoint Centre(const QAbstractButton* b) { return b->mapTo(b->window(), b->rect().center()); }

    // The option nearest `from` in the arrow's way (within 45 degrees of it), an option straight
    // ahead before one to the side: options laid out on a grid (the neighbours round the ship)
    // move as the arrow points.
    QAbstractButton* Toward(const QAbstractButton* from, QPoint way) const {
        const QPoint here = Centre(from);
        QAbstractButton* best = nullptr;
        int bestCost = 0;
        for (QAbstractButton* b : options_) {
            if (b == from || !Choosable(b)) continue;
            const QPoint d = Centre(b) - here;
            const int ahead = d.x() * way.x() + d.y() * way.y();
            const int aside = std::abs(d.x() * way.y() - d.y() * way.x());
            if (ahead <= 0 || aside > ahead) continue;
            const int cost = ahead + 2 * aside;
            if (!best || cost < bestCost) best = b, bestCost = cost;
        }
        return best;
    }

    // Whether the options spread along the arrow's way at all (some option lies behind `from`):
    // then an arrow with none ahead stops at the edge.
    bool Across(const QAbstractButton* from, QPoint way) const {
        const QPoint back(-way.x(), -way.y());
        return Toward(from, back) != nullptr;
    }

    void Settle() {
        QAbstractButton* stop = nullptr;
        for (QAbstractButton* b : options_)
            if (b && b->isChecked()) {
                stop = b;
                break;
            }
        if (!stop) stop = options_.front();
        for (QAbstractButton* b : options_)
            if (b) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QButtonGroup* group_;
    std::vector<QPointer<QAbstractButton>> options_;
};

}  // namespace

void FocusForKeys(QWidget* control) {
    if (!control) return;
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::OtherFocusReason);
    for (QObject* child : control->window()->children())
        if (auto* keys = dynamic_cast<KeyMap*>(child)) keys->ShowDefault();
    // A box's text selected, as Tab leaves it, so that typing replaces it.
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit()) list->lineEdit()->selectAll();
    control->update();
}

QWidget* FirstTabStop(QWidget* window, const QWidget* within) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window) continue;
        if (within && !within->isAncestorOf(w)) continue;
        if (w->isVisibleTo(window) && w->isEnabled() && !w->size().isEmpty()) return w;
    }
    return nullptr;
}

void TakeOptionKeys(const std::vector<QAbstractButton*>& options) {
    if (!options.empty()) new OptionKeys(options);
}

}  // namespace kv
