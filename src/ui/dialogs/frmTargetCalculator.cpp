/*
 * Window code for the target calculator, where a destination quadrant and sector are chosen.
 * Choices come from the base and neighbour options, the quick-choice buttons, a click on the
 * quadrant or sector label, the star charts, or a pick on the scan. Each choice runs its game
 * routine through Choice, which runs it under this form and then redraws at once from the game
 * state. Help, Accept and Cancel go through Handler instead and redraw only when the
 * TargetCalculator view is refreshed. Two timers poll for picks: one every 50 ms for the star
 * charts and one every 100 ms for the scan.
 */
#include "ui/dialogs/frmTargetCalculator.h"

#include <QSignalBlocker>
#include <utility>

#include "engine/computer/TargetCalculator.h"
#include "screens/dialogs/TargetCalculatorDialog.h"
#include "screens/main/Panel.h"
#include "state/Game.h"
#include "ui/dialogs/ControlMoves.h"
#include "ui/dialogs/Panels.h"
#include "ui/dialogs/TargetPanel.h"
#include "ui/dialogs/FormLayout.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui_frmTargetCalculator.h"

namespace kv {

// Show runs right after the choice, so the labels and options reflect the change without waiting
// for a view refresh. The choice is moved into the returned closure.
std::function<void()> frmTargetCalculator::Choice(std::function<void()> choose) {
    return [this, choose = std::move(choose)] {
        host.Run(form_, choose);
        Show();
    };
}

frmTargetCalculator::frmTargetCalculator(Game& game, QtHost& h)
    : CommandDialog(game, h, Form::frmTargetCalculator, "TCCap"), ui_(new Ui::frmTargetCalculator) {
    ui_->setupUi(this);
    pnlQuad = ui_->pnlQuad;
    pnlSect = ui_->pnlSect;
    // The quadrant and sector labels are the text parts inside the two panels; clicks and the
    // Space key are taken on the labels, not on the panels.
    lblQuad = ui_->pnlQuad->Text();
    lblSect = ui_->pnlSect->Text();
    lblQuad->setObjectName("lblQuad");
    lblSect->setObjectName("lblSect");
    Label1 = ui_->Label1;
    Label4 = ui_->Label4;
    lblQuadrant = ui_->lblQuadrant;
    fraBase = ui_->fraBase;
    fraLRS = ui_->fraLRS;
    fraOther = ui_->fraOther;
    // Each option is looked up by its base name and its index from 0, filling optBase and optLRS
    // in order.
    for (size_t i = 0; i < optBase.size(); ++i) optBase[i] = TakeElement<QRadioButton>(this, "optBase", static_cast<int>(i));
    for (size_t k = 0; k < optLRS.size(); ++k) optLRS[k] = TakeElement<QRadioButton>(this, "optLRS", static_cast<int>(k));
    optPrev = ui_->optPrev;
    cmdNearestBase = ui_->cmdNearestBase;
    cmdZarvonis = ui_->cmdZarvonis;
    cmdStars = ui_->cmdStars;
    cmdSafety = ui_->cmdSafety;
    cmdStarCharts = ui_->cmdStarCharts;
    cmdClosestSector = ui_->cmdClosestSector;
    cmdHelp = ui_->cmdHelp;
    cmdAccept = ui_->cmdAccept;
    cmdCancel = ui_->cmdCancel;

    QFont big = lblQuad->font();
    // The target figures get a fixed 22-pixel bold font, which does not follow the dialog's font
    // size.
    big.setPixelSize(22);
    big.setBold(true);
    lblQuad->setFont(big);
    lblSect->setFont(big);

    for (int i = 0; i < 4; ++i)
        connect(optBase[static_cast<size_t>(i)], &QRadioButton::clicked, this, Choice([this, i] { optBase_Click(i); }));
    for (int k = 0; k < 8; ++k)
        connect(optLRS[static_cast<size_t>(k)], &QRadioButton::clicked, this, Choice([this, k] { optLRS_Click(k); }));
    lblQuad->click = Choice([this] { lblQuad_Click(); });
    lblSect->click = Choice([this] { lblSect_Click(); });
    // Space on a focused label does what a click on it does.
    TakeSpaceKey(lblQuad, lblQuad->click);
    TakeSpaceKey(lblSect, lblSect->click);
    // Each panel paints itself through its own Draw.
    pnlQuad->paint = [this] { pnlQuad_Paint(); };
    pnlSect->paint = [this] { pnlSect_Paint(); };
    connect(optPrev, &QRadioButton::clicked, this, Choice([this] { optPrev_Click(); }));
    // Each frame's options are one stop of Tab, at the one chosen; the arrows choose among them.
    TakeOptionKeys({optBase.begin(), optBase.end()});
    TakeOptionKeys({optLRS.begin(), optLRS.end()});
    connect(cmdNearestBase, &QPushButton::clicked, this, Choice([this] { cmdNearestBase_Click(); }));
    connect(cmdZarvonis, &QPushButton::clicked, this, Choice([this] { cmdZarvonis_Click(); }));
    connect(cmdStars, &QPushButton::clicked, this, Choice([this] { cmdStars_Click(); }));
    connect(cmdSafety, &QPushButton::clicked, this, Choice([this] { cmdSafety_Click(); }));
    connect(cmdClosestSector, &QPushButton::clicked, this, Choice([this] { cmdClosestSector_Click(); }));
    connect(cmdStarCharts, &QPushButton::clicked, this, Choice([this] { cmdStarCharts_Click(); }));
    // Help, Accept and Cancel are not wrapped in Choice, so no Show follows them directly.
    connect(cmdHelp, &QPushButton::clicked, this, Handler([this] { cmdHelp_Click(); }));
    connect(cmdAccept, &QPushButton::clicked, this, Handler([this] { cmdAccept_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this, Handler([this] { cmdCancel_Click(); }));
    SettleKeys(this, {cmdAccept, Press(cmdCancel), Press(cmdCancel)});

    host.OnView(View::TargetCalculator, this, [this] { Show(); });
    // The scan pick is checked every 100 ms and the star-chart pick every 50 ms, while the player
    // works in those windows.
    host.AddTimer(Timer::frmTargetCalculator_tmrCheckSRS, this, 100, [this] { tmrCheckSRS_Timer(); });
    host.AddTimer(Timer::frmTargetCalculator_tmrCheckCOM, this, 50, [this] { tmrCheckCOM_Timer(); });
    ForwardMouseMoves();
    ForwardControlMoves(cmdAccept, host, form_, [this](int shift) { cmdAccept_MouseMove(shift); });
    Form_Load();
}

void frmTargetCalculator::Form_Load() {
    // The base options and the ship's label keep their design captions.
    setWindowTitle(T("TCCap"));
    Label1->setText(T("TCTarget"));
    cmdClosestSector->setText(T("TCClosest"));
    fraBase->setTitle(T("TCSB"));
    cmdNearestBase->setText(T("TCClosest"));
    fraLRS->setTitle(T("TCLRS"));
    cmdZarvonis->setText(T("Enemys"));
    cmdStars->setText(T("TCStars"));
    cmdSafety->setText(T("TCSafety"));
    fraOther->setTitle(T("TCOther"));
    optPrev->setText(T("TCPrev"));
    cmdStarCharts->setText(T("TCStarList"));
    cmdHelp->setText(T("TCHelp"));
    cmdAccept->setText(T("Accept"));
    cmdCancel->setText(T("Cancel"));
    adjustSize();
    Centre();
    Show();
}

frmTargetCalculator::~frmTargetCalculator() = default;

void frmTargetCalculator::Form_Activate() {
    // The game prepares the dialog's state on each activation, and the window then shows it.
    TargetCalculatorActivate(g);
    Show();
}

void frmTargetCalculator::optBase_Click(int index) { ChooseTargetBase(g, index); }

void frmTargetCalculator::optLRS_Click(int index) { ChooseTargetNeighbour(g, index); }

void frmTargetCalculator::optPrev_Click() { ChooseTargetPrevious(g); }

// The flag picks the level: true for the quadrant and false for the sector.
void frmTargetCalculator::lblQuad_Click() { PickTargetCell(g, true); }

void frmTargetCalculator::lblSect_Click() { PickTargetCell(g, false); }

void frmTargetCalculator::cmdNearestBase_Click() { ChooseNearestBase(g); }

// The three quick choices differ only in the score used to rank the candidates.
void frmTargetCalculator::cmdZarvonis_Click() { ChooseBestNeighbour(g, NeighbourScore::Hostiles); }

void frmTargetCalculator::cmdStars_Click() { ChooseBestNeighbour(g, NeighbourScore::Stars); }

void frmTargetCalculator::cmdSafety_Click() { ChooseBestNeighbour(g, NeighbourScore::Safety); }

void frmTargetCalculator::cmdClosestSector_Click() { ClosestSector(g); }

// The star charts open modally; a pick made there is collected by the 50 ms timer.
void frmTargetCalculator::cmdStarCharts_Click() { g.host.RunModal(Form::frmStars); }

void frmTargetCalculator::cmdHelp_Click() { TargetCalculatorHelp(g); }

void frmTargetCalculator::cmdAccept_Click() { TargetCalculatorAccept(g); }

void frmTargetCalculator::cmdCancel_Click() { TargetCalculatorCancel(g); }

void frmTargetCalculator::cmdAccept_MouseMove(int shift) { Form_MouseMove(shift); }

void frmTargetCalculator::pnlQuad_Paint() { pnlQuad->Draw(); }

void frmTargetCalculator::pnlSect_Paint() { pnlSect->Draw(); }

void frmTargetCalculator::tmrCheckCOM_Timer() { TakeChartPick(g); }

void frmTargetCalculator::tmrCheckSRS_Timer() { TakeScanPick(g); }

void frmTargetCalculator::Show() {
    const GameState& s = g.st;
    lblQuad->setText(QString::fromStdString(s.TargetQuadText));
    lblSect->setText(QString::fromStdString(s.TargetSectText));
    lblQuadrant->setText(QString::fromStdString(s.TargetShipQuadText));
    for (size_t i = 0; i < optBase.size(); ++i) {
        // The state is copied into the options without the buttons emitting signals; each blocker
        // lasts for one pass of the loop.
        const QSignalBlocker block(optBase[i]);
        optBase[i]->setChecked(s.TargetOptBase[i]);
        // Each base option's text colour is the game palette entry named in TargetOptBaseColour.
        optBase[i]->setStyleSheet(
            QStringLiteral("color: %1;").arg(Palette(static_cast<int>(s.TargetOptBaseColour[i])).name()));
    }
    for (size_t k = 0; k < optLRS.size(); ++k) {
        const QSignalBlocker block(optLRS[k]);
        optLRS[k]->setChecked(s.TargetOptLRS[k]);
    }
    // This blocker holds until the end of Show.
    const QSignalBlocker block(optPrev);
    optPrev->setChecked(s.TargetOptPrev);
}

}  // namespace kv
