/*
 * Builds the final report window of an ended game and copies into it the figures that the game
 * state already holds for the report. The constructor lays out the widgets, starts the 500 ms menu
 * timer and runs Form_Load, which calls FinalReportLoad and then Show. Show is the only place that
 * moves state into widgets, so it runs again after each action that may change the state. Those
 * actions are the close box, each program-driven showing (Form_Activate), and the Morv report
 * button and timer through their handlers.
 */
#include "ui/dialogs/frmFinalReport.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "screens/dialogs/FinalReportWindow.h"
#include "state/ScreenData.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui/host/WindowPlaces.h"
#include "ui/text/frmOutput.h"

namespace kv {

// The widgets are made in reading order: title, captain's name, the grid of figure rows, the
// rating line and the button. Form_Load comes last, so Show finds every widget already made.
frmFinalReport::frmFinalReport(Game& g, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g), host_(host) {
    setObjectName("frmFinalReport");
    // Only the player's close box closes the report (the program hides it through the host);
    // Escape does nothing.
    SettleKeys(this, {nullptr, {}, [this] {
                          // The close box runs Form_QueryUnload as an action of the host. Show
                          // then repaints from whatever state that action left behind.
                          host_.Run(Form::frmFinalReport, [this] { Form_QueryUnload(); });
                          Show();
                      }});
    setWindowTitle(Q(g.Text("FinalCap")));
    auto* v = new QVBoxLayout(this);
    Title = new QLabel(this);
    Title->setObjectName("Title");
    Title->setAlignment(Qt::AlignCenter);
    QFont big = Title->font();
    // The title is drawn bold at 1.6 times the label's default point size.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    Title->setFont(big);
    lblName = new QLabel(this);
    lblName->setObjectName("lblName");
    lblName->setAlignment(Qt::AlignCenter);
    v->addWidget(Title);
    v->addWidget(lblName);

    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(2);
    // Gaps between the groups of rows: the mission, the starbases, the hostile starbase, what is
    // left on board, the exploration.
    int at = 0, coverAt = 0;
    // A spacer row of 8 pixels goes in before rows 3, 9, 12 and 15. The grid therefore has 23
    // rows: row i=3 lands on grid row 4, and row i=18 on grid row 22.
    for (int i = 0; i <= 18; ++i) {
        if (i == 3 || i == 9 || i == 12 || i == 15) grid->setRowMinimumHeight(at++, 8);
        // Row i=12 sits on grid row 15, after three spacers. The cover starts there.
        if (i == 12) coverAt = at;
        Line[static_cast<size_t>(i)] = new QLabel(rows);
        Line[static_cast<size_t>(i)]->setObjectName(ElementName("Line", i));
        Num[static_cast<size_t>(i)] = new QLabel(rows);
        Num[static_cast<size_t>(i)]->setObjectName(ElementName("Num", i));
        Num[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(Line[static_cast<size_t>(i)], at, 0);
        grid->addWidget(Num[static_cast<size_t>(i)], at, 1);
        ++at;
    }
    grid->setColumnStretch(0, 1);
    // The panel of a lost ship lies over the rows of what was left on board (12..14); its label
    // is the cover's caption.
    pnlShipDestroyed = new QFrame(rows);
    pnlShipDestroyed->setObjectName("pnlShipDestroyed");
    pnlShipDestroyed->setAutoFillBackground(true);
    pnlShipDestroyed->setStyleSheet(QStringLiteral("background: #400000; color: #ffd0d0; font-weight: bold;"));
    auto* panel = new QVBoxLayout(pnlShipDestroyed);
    panel->setContentsMargins(0, 0, 0, 0);
    Cover = new QLabel(pnlShipDestroyed);
    Cover->setObjectName("Cover");
    Cover->setAlignment(Qt::AlignCenter);
    panel->addWidget(Cover);
    // The cover spans 3 grid rows and both columns, which are the rows of items 12, 13 and 14 and
    // their figures. It starts hidden until Show finds the ship lost.
    grid->addWidget(pnlShipDestroyed, coverAt, 0, 3, 2);
    pnlShipDestroyed->hide();
    v->addWidget(rows);

    auto* rating = new QHBoxLayout;
    lblRating = new QLabel(this);
    lblRating->setObjectName("lblRating");
    Rating = new QLabel(this);
    Rating->setObjectName("Rating");
    QFont bold = Rating->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblRating->setFont(bold);
    Rating->setFont(bold);
    rating->addStretch(1);
    rating->addWidget(lblRating);
    rating->addWidget(Rating);
    rating->addStretch(1);
    v->addLayout(rating);

    cmdMorvReport = new QPushButton(this);
    cmdMorvReport->setObjectName("cmdMorvReport");
    v->addWidget(cmdMorvReport, 0, Qt::AlignHCenter);
    connect(cmdMorvReport, &QPushButton::clicked, this,
            host.Handler(Form::frmFinalReport, [this] { cmdMorvReport_Click(); }));

    // Every 500 ms the timer calls FinalReportMenuTick, which decides what to do with the game
    // state.
    tmrMenu = host.AddTimer(Timer::frmFinalReport_tmrMenu, this, 500, [this] { tmrMenu_Timer(); });
    Form_Load();
}

void frmFinalReport::Form_Load() {
    FinalReportLoad(g_);
    Show();
}

void frmFinalReport::cmdMorvReport_Click() { FinalReportMorvReportClick(g_); }

void frmFinalReport::tmrMenu_Timer() { FinalReportMenuTick(g_); }

void frmFinalReport::Show() {
    const GameState& s = g_.st;
    Title->setText(Q(s.ShipPrefix));
    Put(lblName, s.FinalName);
    // All 19 caption and figure pairs are filled from the state's parallel arrays at the same
    // index.
    for (size_t i = 0; i < Line.size(); ++i) {
        Put(Line[i], s.FinalLine[i]);
        Put(Num[i], s.FinalNum[i]);
    }
    Put(lblRating, s.FinalRatingCaption);
    Put(Rating, s.FinalRating);
    Cover->setText(Q(g_.Text("FinalDes")));
    pnlShipDestroyed->setVisible(s.FinalShipDestroyed);
    // raise puts the panel above the row labels that share its grid cells, so they do not show
    // through it.
    if (s.FinalShipDestroyed) pnlShipDestroyed->raise();
    QString caption = Q(g_.screens.finalReport.cmdMorvReportCaption);
    cmdMorvReport->setText(caption);
    // Without the Morv in the game the button stays in sight, greyed.
    cmdMorvReport->setEnabled(s.FinalMorvReportEnabled);
    // qobject_cast yields null when the log window is not made or is not a frmOutput. In that case
    // the log's menu items are left alone.
    if (auto* log = qobject_cast<frmOutput*>(host_.FormWindow(Form::frmOutput)))
        log->SetLogCommandsVisible(g_.screens.finalReport.LogMenuItemsVisible);
}

void frmFinalReport::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only shows the program asks for run Form_Activate. A spontaneous show comes from the window
    // system, such as a restore from minimised, and does not reload the figures.
    if (!e->spontaneous()) Form_Activate();
}

void frmFinalReport::Form_Activate() {
    FinalReportActivate(g_);
    Show();
    // The size is settled before centring, so the centre is worked out from the size that the new
    // texts need.
    adjustSize();
    CentreOnDesktop(this);
}

void frmFinalReport::Form_QueryUnload() { FinalReportCloseBox(g_); }

}  // namespace kv
