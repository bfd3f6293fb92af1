/*
 * The retrofit panel shows five buttons, each a lamp with a count label under a cover that slides
 * up out of its slot. The constructor builds each slot's widgets. It wires each count's click, and
 * its Space key, to lblClick_Click, and registers Show for the RetrofitPanel view. It also starts
 * a 500 ms cosmetic timer that calls RetrofitBlinkTick. Show only reads game state: cover tops,
 * lamp colours, count captions and which covers are open. The game's handlers change that state,
 * and the view notification brings the window up to date.
 */
#include "ui/dialogs/frmRetrofit.h"

#include <QPainter>

#include "engine/turn/Retrofit.h"
#include "screens/dialogs/RetrofitPanel.h"
#include "screens/main/Panel.h"
#include "state/Game.h"
#include "ui/dialogs/FormLayout.h"
#include "ui/dialogs/Panels.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui_frmRetrofit.h"

namespace kv {

// An unchanged colour returns before update(), so Show, which sets every lamp on each refresh,
// repaints only the lamps whose colour moved.
void RetrofitLamp::SetColour(int palette) {
    if (palette == colour_) return;
    colour_ = palette;
    update();
}

void RetrofitLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Palette(colour_));
    // Inset by 2 pixels so the 2-pixel black outline is not clipped at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
}

void RetrofitCover::paintEvent(QPaintEvent*) {
    // A cover with no paint callback is left unpainted.
    if (paint) paint();
}

frmRetrofit::frmRetrofit(Game& game, QtHost& h)
    : CommandDialog(game, h, Form::frmRetrofit, "RetCap"), ui_(std::make_unique<Ui::frmRetrofit>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    for (int i = 0; i < 5; ++i) {
        shpButton[i] = TakeElement<RetrofitLamp>(this, "shpButton", i);
        // The layout file makes the counts RetrofitCount labels (ClickLabel has no meta-object
        // of its own to look it up by).
        lblClick[i] = static_cast<RetrofitCount*>(TakeElement<QLabel>(this, "lblClick", i));
        lblButtonText[i] = TakeElement<QLabel>(this, "lblButtonText", i);
        lblButtonText[i]->setText(T("RetName" + std::to_string(i)));
        lblClick[i]->click = Handler([this, i] { lblClick_Click(i); });
        TakeSpaceKey(lblClick[i], lblClick[i]->click);
        // The cover lies over the lamp; the slot clips it as it slides up out of view.
        QWidget* slot = shpButton[i]->parentWidget();
        // The slot is exactly one cover high, so as Show moves the cover upward the part above the
        // slot is clipped away.
        slot->setFixedHeight(kRetrofitCoverHeight);
        pnlSlide[i] = new RetrofitCover(slot);
        pnlSlide[i]->setObjectName(ElementName("pnlSlide", i));
        pnlSlide[i]->setGeometry(0, 0, slot->maximumWidth(), kRetrofitCoverHeight);
        pnlSlide[i]->paint = [this, i] { pnlSlide_Paint(i); };
    }
    host.OnView(View::RetrofitPanel, this, [this] { Show(); });
    host.AddTimer(Timer::frmRetrofit_tmrBlink, this, 500, [this] { tmrBlink_Timer(); }, Tick::Cosmetic);
    SettleKeys(this, {});
    Form_Load();
}

void frmRetrofit::Form_Load() {
    Show();
    adjustSize();
    Centre();
}

// Each 500 ms tick advances the game's blink state; the repaint comes through the RetrofitPanel
// view.
void frmRetrofit::tmrBlink_Timer() { RetrofitBlinkTick(g); }

void frmRetrofit::pnlSlide_Paint(int index) {
    RetrofitCover* cover = pnlSlide[static_cast<size_t>(index)];
    PaintPanel(cover, kEdgeRaised, cover->palette().color(QPalette::Button));
}

frmRetrofit::~frmRetrofit() = default;

void frmRetrofit::lblClick_Click(int index) { RetrofitButtonClick(g, index); }

void frmRetrofit::Show() {
    const GameState& s = g.st;
    for (int i = 0; i < 5; ++i) {
        pnlSlide[i]->move(0, s.RetrofitCoverTop[static_cast<size_t>(i)]);
        shpButton[i]->SetColour(RetrofitLampColour(s, i));
        // The caption is asked for by a 1-based button number while the other calls take the
        // 0-based index: the first button (i = 0) shows caption 1.
        lblClick[i]->setText(QString::fromStdString(RetrofitCountCaption(s, i + 1)));
        // Tab stops only at a button whose cover is open.
        SetTabStop(lblClick[i], s.RetrofitCoverOpen[static_cast<size_t>(i)]);
    }
}

}  // namespace kv
