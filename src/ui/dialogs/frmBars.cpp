/*
 * Builds the status-bars window: five gauge panels, each with a caption label under it, laid out
 * from the constants below, drawn through PaintGauge and sending clicks to BarClick. A click on a
 * panel or on its caption goes through the host's handler for frmBars and reaches the same bar
 * index. ShowBars copies the captions from g_.displays.bars and repaints every panel; the host
 * calls it on the Bars view, and repaints only the shield bar on the CommandState view.
 */
#include "ui/dialogs/frmBars.h"

#include <QCloseEvent>
#include <QPainter>

#include "screens/dialogs/StatusWindows.h"
#include "state/DisplayData.h"
#include "ui/host/FocusRefusal.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowKeys.h"

namespace kv {
namespace {
constexpr int kBarLeft = 14, kBarTop = 10, kBarStep = 32, kBarWidth = 20, kBarHeight = 112;
// Bar i stands at kBarLeft + i * kBarStep (14, 46, 78, 110, 142), so the last one ends at 162 and
// the width 2 * 14 + 4 * 32 + 20 = 176 leaves 14 pixels on both sides; the height 10 + 112 + 28 =
// 150 leaves room for the captions under the bars.
constexpr int kWidth = 2 * kBarLeft + 4 * kBarStep + kBarWidth, kHeight = kBarTop + kBarHeight + 28;
// Index i of each array goes to the caption under bar i, in the same order as the bars.
const char* const kLabels[5] = {"lblEN", "lblSH", "lblPT", "lblTI", "lblMI"};
const char* const kDesign[5] = {"EN", "SH", "PT", "TI", "MI"};
}  // namespace

// The window acts on no key, only on clicks: it takes no focus, so the desktop's Alt+Tab passes
// it by and a click on it leaves the keys where they were.
frmBars::frmBars(Game& g, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowDoesNotAcceptFocus), g_(g), host_(host) {
    setObjectName("frmBars");
    RefuseFocus(this);
    // Neither Escape nor the close box does anything here.
    SettleKeys(this, {});
    setWindowTitle(QStringLiteral("Status Bars"));
    setFixedSize(kWidth, kHeight);
    pnlBack = new StatusBox(this, "pnlBack");
    pnlBack->setGeometry(0, 0, kWidth, kHeight);
    pnlBack->paint = [this](QPainter& p) { pnlBack_Paint(p); };
    for (int i = 0; i < 5; ++i) {
        const int left = kBarLeft + i * kBarStep;
        pnlBar[i] = new StatusBox(this, QStringLiteral("pnlBar(%1)").arg(i));
        pnlBar[i]->setGeometry(left, kBarTop, kBarWidth, kBarHeight);
        pnlBar[i]->paint = [this, i](QPainter& p) { pnlBar_Paint(i, p); };
        pnlBar[i]->click = host.Handler(Form::frmBars, [this, i] { pnlBar_Click(i); });
        lblBar[i] = new ClickLabel(this, kLabels[i], kDesign[i]);
        lblBar[i]->setAlignment(Qt::AlignCenter);
        // Each caption is 6 pixels wider than its bar on each side and starts 4 pixels below it:
        // top 126, height 20, so it ends at 146 inside the window's 150.
        lblBar[i]->setGeometry(left - 6, kBarTop + kBarHeight + 4, kBarWidth + 12, 20);
    }
    // Member pointers in bar order, so caption i calls the handler that passes index i on to
    // pnlBar_Click.
    const std::array<void (frmBars::*)(), 5> captionClicks = {&frmBars::lblEN_Click, &frmBars::lblSH_Click,
                                                              &frmBars::lblPT_Click, &frmBars::lblTI_Click,
                                                              &frmBars::lblMI_Click};
    for (int i = 0; i < 5; ++i)
        lblBar[i]->click = host.Handler(Form::frmBars, [this, click = captionClicks[i]] { (this->*click)(); });
    // Places the window before the first ShowBars below.
    Form_Load();

    host.OnView(View::Bars, this, [this] { ShowBars(); });
    // The minimum-shield line follows the command-state colours.
    host.FollowView(View::CommandState, this, [this] { pnlBar[1]->update(); });
    // Fills the captions at once, so the window does not wait for the first Bars view to show
    // them.
    ShowBars();
}

void frmBars::Form_Load() {
    host_.PlaceBy(Form::frmBars, this, [this] {
        // The position is worked out in twips from the free screen area and the window's framed
        // size, then turned into the pixels the host places by.
        const WindowPosition at = BarsPosition(host_.FreeAreaTwips(), OuterWidthTwips(this), OuterHeightTwips(this));
        return TwipsToPixels(at);
    });
}

void frmBars::ShowBars() {
    for (int i = 0; i < 5; ++i) {
        lblBar[i]->setText(QString::fromStdString(g_.displays.bars.Caption[static_cast<size_t>(i)]));
        pnlBar[i]->update();
    }
}

void frmBars::pnlBack_Paint(QPainter& p) {
    PaintPanel(p, LayOutPanel(p, "", width(), height(), kEdgeRaised, false), width(), height(), {}, {});
}

void frmBars::pnlBar_Paint(int index, QPainter& p) {
    const int w = pnlBar[index]->width(), h = pnlBar[index]->height();
    const GaugeLook look = PaintGauge(g_, index, w, h);
    // Grey background first, then the fill from fillTop down to the bottom: with h = 112 and
    // fillTop = 84 the fill is the bottom 28 pixels.
    p.fillRect(0, 0, w, h, ColourOf(0xC0C0C0));
    p.fillRect(QRectF(0, look.fillTop, w, h - look.fillTop), ColourOf(look.fillColour));
    if (look.marker) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(0, look.markerY), QPointF(w, look.markerY));
    }
    // The sunken edge goes on last, so it is drawn over the fill and the marker line.
    PaintPanel(p, LayOutPanel(p, "", w, h, kEdgeSunken, false), w, h, {}, {});
}

// Every caption click arrives here as well, through its own lbl*_Click.
void frmBars::pnlBar_Click(int index) { BarClick(g_, index); }

void frmBars::lblEN_Click() { pnlBar_Click(0); }

void frmBars::lblSH_Click() { pnlBar_Click(1); }

void frmBars::lblPT_Click() { pnlBar_Click(2); }

void frmBars::lblTI_Click() { pnlBar_Click(3); }

void frmBars::lblMI_Click() { pnlBar_Click(4); }

}  // namespace kv
