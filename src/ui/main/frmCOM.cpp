/*
 * Builds the computer panel window, whose buttons, check boxes and painted panels all take their
 * look from a fresh PaintComputerPanel(g_) each time they are drawn or refreshed. Every click runs
 * through host.Handler for Form::frmCOM and ends in a Com*Click function on the game. ShowPanel
 * pushes the look onto the controls and runs again when the ComputerPanel, CommandState or
 * LibOptions views change. A 50 ms timer steps the calculator lamp and repaints its panel.
 * RulePlace places the window from the command bar's outer box, worked in twips.
 */
#include "ui/main/frmCOM.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include "engine/turn/Condition.h"
#include "screens/dialogs/TargetCalculatorDialog.h"
#include "screens/main/ComputerPanel.h"
#include "state/WindowTable.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui_frmCOM.h"

namespace kv {
namespace {

// A button's face: the button colour, or the damage colour with a text that reads on it.
QString ButtonStyle(const ButtonLook& look) {
    // The plain button colour gives an empty style sheet, so the button keeps the platform's own
    // look.
    if (look.BackColor == kButtonFace) return {};
    const QColor back = ColourOf(PaletteColor(static_cast<int>(look.BackColor)));
    // The text colour follows the face: a face with lightness below 110 (on Qt's 0–255 scale) gets
    // white text, any lighter face gets black.
    const QColor text = back.lightness() < 110 ? Qt::white : Qt::black;
    return QStringLiteral("QPushButton { background: %1; } QPushButton:enabled { color: %2; }")
        .arg(back.name(), text.name());
}

}  // namespace

frmCOM::frmCOM(Game& g, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::frmCOM>()), g_(g), host_(host) {
    ui_->setupUi(this);
    // Neither Escape nor the close box does anything here.
    SettleKeys(this, {});
    cmdScapeGoat = ui_->cmdScapeGoat;
    cmdTargetCalculator = ui_->cmdTargetCalculator;
    cmdTorpedoFire = ui_->cmdTorpedoFire;
    cmdPhaserFire = ui_->cmdPhaserFire;
    cmdDockAtStarbase = ui_->cmdDockAtStarbase;
    cmdGalaticRecord = ui_->cmdGalaticRecord;
    cmdLibOptions = ui_->cmdLibOptions;
    pnlTC = ui_->pnlTC;
    pnlPKHolder = ui_->pnlPKHolder;
    pnlPK = ui_->pnlPK;
    pnlOptions = ui_->pnlOptions;
    chkSHEBackup = ui_->chkSHEBackup;
    chkLRS = ui_->chkLRS;
    chkSHE = ui_->chkSHE;
    // The backup box is never shown, but ShowPanel still keeps its check state in step with
    // ComAutoShieldsBackup.
    chkSHEBackup->hide();
    // These buttons are filtered only to see mouse moves over them (see eventFilter); cmdScapeGoat
    // and the check boxes are not.
    for (QPushButton* b :
         {cmdTargetCalculator, cmdTorpedoFire, cmdPhaserFire, cmdDockAtStarbase, cmdGalaticRecord, cmdLibOptions})
        b->installEventFilter(this);

    pnlTC->paint = [this](QPainter& p) { pnlTC_Paint(p); };
    // The lamp panel's click goes through the host handler, and the Space key is given the same
    // handler.
    pnlTC->click = host.Handler(Form::frmCOM, [this] { pnlTC_Click(); });
    TakeSpaceKey(pnlTC, pnlTC->click);
    pnlPKHolder->paint = [this](QPainter& p) {
        const int w = pnlPKHolder->width(), h = pnlPKHolder->height();
        // The holder is only a sunken frame with no text; the phaser-mode text is drawn by pnlPK
        // on top of it.
        PaintPanel(p, LayOutPanel(p, "", w, h, kEdgeSunken, false), w, h, {}, {});
    };
    pnlPK->paint = [this](QPainter& p) {
        const int w = pnlPK->width(), h = pnlPK->height();
        // The phaser-mode caption comes from the current look and is drawn without an edge, in the
        // window's text colour.
        PaintPanel(p, LayOutPanel(p, PaintComputerPanel(g_).phaserMode, w, h, kEdgeNone, false), w, h, {},
                   palette().color(QPalette::WindowText));
    };
    pnlPK->click = host.Handler(Form::frmCOM, [this] { pnlPK_Click(); });
    TakeSpaceKey(pnlPK, pnlPK->click);
    pnlOptions->paint = [this](QPainter& p) {
        const int w = pnlOptions->width(), h = pnlOptions->height();
        PaintPanel(p, LayOutPanel(p, "", w, h, kEdgeSunken, false), w, h, {}, {});
    };

    Connect(cmdDockAtStarbase, [this] { cmdDockAtStarbase_Click(); });
    Connect(cmdGalaticRecord, [this] { cmdGalaticRecord_Click(); });
    Connect(cmdLibOptions, [this] { cmdLibOptions_Click(); });
    Connect(cmdPhaserFire, [this] { cmdPhaserFire_Click(); });
    Connect(cmdTorpedoFire, [this] { cmdTorpedoFire_Click(); });
    Connect(cmdTargetCalculator, [this] { cmdTargetCalculator_Click(); });
    connect(chkLRS, &QCheckBox::clicked, this, host.Handler(Form::frmCOM, [this] { chkLRS_Click(); }));
    connect(chkSHE, &QCheckBox::clicked, this, host.Handler(Form::frmCOM, [this] { chkSHE_Click(); }));

    ApplyOwnLabels(g, Form::frmCOM, this);
    adjustSize();
    // The host places the window with RulePlace, so the placement follows the command bar's
    // position at that moment.
    host.PlaceBy(Form::frmCOM, this, [this] { return RulePlace(); });

    host.OnView(View::ComputerPanel, this, [this] { ShowPanel(); });
    host.FollowView(View::CommandState, this, [this] { ShowPanel(); });
    host.FollowView(View::LibOptions, this, [this] { ShowPanel(); });
    host.AddTimer(
        Timer::frmCOM_tmrTC, this, 50, [this] { tmrTC_Timer(); }, Tick::Cosmetic);
    // The first call sets the controls before any view change has arrived.
    ShowPanel();
}

frmCOM::~frmCOM() = default;

// Under the middle of the command bar. The bar keeps the layout the player chose: the panel loads at
// every start, and setting the bar to one row here would throw that choice away each time.
QPoint frmCOM::RulePlace() const {
    const ScreenArea area = host_.FreeAreaTwips();
    // With no command bar the position falls back to the horizontal middle of the free area's top
    // edge, with a zero-sized bar.
    long barLeft = area.left + (area.right - area.left) / 2, barTop = area.top, barWidth = 0, barHeight = 0;
    if (const QWidget* bar = host_.FormWindow(Form::frmCommands)) {
        const WindowBox b = OuterBox(bar);
        // Boxes are in pixels and are scaled by 15 into twips, e.g. a bar at left 100 px becomes
        // 1500 twips; TwipsToPixels turns the result back.
        barLeft = b.left * 15L, barTop = b.top * 15L, barWidth = b.width * 15L, barHeight = b.height * 15L;
    }
    const WindowBox own = OuterBox(this);
    const WindowPosition at = ComputerPanelPosition(barLeft, barTop, barWidth, barHeight, own.width * 15L,
                                                    own.height * 15L, WidthInPixels(area));
    return TwipsToPixels(at);
}

void frmCOM::cmdDockAtStarbase_Click() { ComDockClick(g_); }
void frmCOM::cmdGalaticRecord_Click() { ComGalacticRecordClick(g_); }
void frmCOM::cmdLibOptions_Click() { ComLibOptionsClick(g_); }
// Whether the fire buttons count as on is read from a fresh look at the moment of the click, not
// from the button's stored state.
void frmCOM::cmdPhaserFire_Click() { ComPhaserFireClick(g_, !ComButtonIsOff(PaintComputerPanel(g_).phaserFire)); }
void frmCOM::cmdTorpedoFire_Click() { ComTorpedoFireClick(g_, !ComButtonIsOff(PaintComputerPanel(g_).torpedoFire)); }
void frmCOM::cmdTargetCalculator_Click() {
    // The save of the calculator state is handed in as a callback, so the game routine decides
    // whether and when it runs.
    ComTargetCalculatorClick(g_, !ComButtonIsOff(PaintComputerPanel(g_).targetCalculator), [this] { SaveTCState(g_); });
}
void frmCOM::chkLRS_Click() {
    // The focus is moved off the box only while this panel is the active window.
    if (isActiveWindow()) cmdScapeGoat->setFocus();
    ComAutoScanClick(g_, chkLRS->isChecked() ? 1 : 0);
}
void frmCOM::chkSHE_Click() { ComAutoShieldsClick(g_, chkSHE->isChecked() ? 1 : 0); }
void frmCOM::pnlPK_Click() { ComPhaserModeClick(g_); }
void frmCOM::pnlTC_Click() { ComCalculatorLampClick(g_); }

void frmCOM::pnlTC_Paint(QPainter& p) {
    const int w = pnlTC->width(), h = pnlTC->height();
    const ComputerPanelLook look = PaintComputerPanel(g_);
    // Switched off, the lamp is drawn as a button-coloured face with a raised edge.
    if (!look.lampRunning) {
        p.fillRect(0, 0, w, h, pnlTC->palette().color(QPalette::Button));
        PaintPanel(p, LayOutPanel(p, "", w, h, kEdgeRaised, false), w, h, {}, {});
        return;
    }
    // Switched on: the pulse inside one plain line, no 3-D edge.
    p.fillRect(0, 0, w, h, ColourOf(look.lampColour));
    p.setPen(pnlTC->palette().color(QPalette::Dark));
    // The rectangle runs to w - 1 and h - 1 so its one-pixel line stays inside the panel.
    p.drawRect(0, 0, w - 1, h - 1);
}

void frmCOM::tmrTC_Timer() {
    ComLampTick(g_);
    pnlTC->update();
}

// Every button handler first moves the focus to cmdScapeGoat, so a clicked button does not keep
// the focus.
void frmCOM::Connect(QPushButton* button, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, host_.Handler(Form::frmCOM, [this, handler = std::move(handler)] {
        cmdScapeGoat->setFocus();
        handler();
    }));
}

void frmCOM::ShowPanel() {
    const ComputerPanelLook look = PaintComputerPanel(g_);
    // The pointers refer to the local look, so they stay valid only for this call.
    const std::pair<QPushButton*, const ButtonLook*> buttons[] = {{cmdTargetCalculator, &look.targetCalculator},
                                                                  {cmdDockAtStarbase, &look.dockAtStarbase},
                                                                  {cmdPhaserFire, &look.phaserFire},
                                                                  {cmdTorpedoFire, &look.torpedoFire}};
    for (const auto& [b, l] : buttons) {
        b->setEnabled(l->Enabled);
        b->setStyleSheet(ButtonStyle(*l));
    }
    const std::pair<QCheckBox*, const ComSwitchLook*> boxes[] = {{chkSHE, &look.autoShields}, {chkLRS, &look.autoScan}};
    for (const auto& [box, l] : boxes) {
        box->setChecked(l->checked);
        box->setEnabled(l->enabled);
        // The foreground colour is set only for the enabled state; a disabled box keeps the
        // default disabled text.
        box->setStyleSheet(QStringLiteral("QCheckBox:enabled { color: %1; }").arg(ColourOf(l->foreColour).name()));
    }
    chkSHEBackup->setChecked(g_.st.ComAutoShieldsBackup != 0);
    pnlPKHolder->setEnabled(look.phaserModeEnabled);
    pnlTC->setEnabled(look.lampEnabled);
    pnlPK->update();
    pnlTC->update();
}

// Moving over a button: back to the main windows (the automatic calculator stops unless Ctrl
// alone is held).
bool frmCOM::eventFilter(QObject* watched, QEvent* e) {
    // Mouse moves are passed on after the call, so the buttons still get them.
    if (e->type() == QEvent::MouseMove) {
        const int shift = ShiftOf(static_cast<QMouseEvent*>(e)->modifiers());
        host_.Run(Form::frmCOM, [this, shift] { ReturnToMainWindows(g_, shift); });
    }
    return QWidget::eventFilter(watched, e);
}

// Each showing (the COM command) starts the keys on the panel's first control, wearing the focus,
// wherever a command left them before (on the hidden button, where the player sees nothing).
void frmCOM::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only shows the program makes move the focus; spontaneous shows from the window system, such
    // as a restore, leave it where it was.
    if (!e->spontaneous()) FocusForKeys(FirstTabStop(this));
}

// A click on the panel's background gives a hint.
void frmCOM::mouseReleaseEvent(QMouseEvent* e) {
    // Only the left button counts, and the hint runs through the host like the other handlers.
    if (e->button() == Qt::LeftButton) host_.Run(Form::frmCOM, [this] { Form_Click(); });
}

void frmCOM::Form_Click() { ComBackgroundClick(g_); }

}  // namespace kv
