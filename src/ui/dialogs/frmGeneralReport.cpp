/*
 * Builds the general status report as one fixed column of frames: resources, information, the
 * condition box, the mission frame and the upgrade indicators. The constructor lays everything out
 * at fixed pixel positions, sets up a rule for placing the window beside the damage report, and
 * fills the report. ShowReport copies g_.displays.general and the painted looks of the condition
 * and upgrades into the labels. It runs again whenever the host signals any of four views. The
 * condition box and the upgrade panel draw themselves from the state at paint time. Their clicks,
 * and the clicks of the five indicators, go through host handlers to the screen functions.
 */
#include "ui/dialogs/frmGeneralReport.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "engine/turn/Condition.h"
#include "screens/dialogs/Reports.h"
#include "state/DisplayData.h"
#include "state/WindowTable.h"
#include "ui/dialogs/frmDamageReport.h"
#include "ui/host/QtHost.h"

namespace kv {
namespace {
// One column, no wider than its longest caption and figure need, so that on a desktop 1024
// pixels wide the report stands beside the damage report: the resources, the information, the
// condition box, the mission's frame and the upgrade indicators, one below the other.
constexpr int kLine = 17, kWidth = 228;
// The frames stand 6 pixels in; inside one, the rows start below its title, the captions stand 8
// pixels in and the figures end 8 pixels before its right edge.
constexpr int kFrameWidth = kWidth - 12, kFirstRow = 18, kIn = 8, kEnd = kFrameWidth - 8;
// The height covers the title band, the rows and a 2-pixel bottom margin. For example, five rows
// give 18 + 85 + 2 = 105.
constexpr int FrameHeight(int rows) { return kFirstRow + rows * kLine + 2; }
constexpr int kResourcesTop = 4, kInfoTop = kResourcesTop + FrameHeight(5) + 4;
constexpr int kConditionTop = kInfoTop + FrameHeight(3) + 4, kConditionHeight = kLine + 6;
constexpr int kMissionTop = kConditionTop + kConditionHeight + 4, kMissionHeight = FrameHeight(6);
constexpr int kUpgradesTop = kMissionTop + kMissionHeight + 4, kUpgradesHeight = 28;
// Traced through: resources at 4, information at 113, condition at 188, mission at 215, upgrades
// at 341, total height 373.
constexpr int kHeight = kUpgradesTop + kUpgradesHeight + 4;
// A caption and its figure on one row: the caption from the left, the figure right-aligned.
constexpr int kCaptionWidth = 140, kFigureLeft = kIn + kCaptionWidth, kFigureWidth = kEnd - kFigureLeft;
// The information frame holds two pairs a row, each in its half, a gap between them.
constexpr int kHalf = (kEnd - kIn) / 2 - 4, kPairCaption = 68;

// Each label shows plain text, so a caption is never read as rich text. It stands 15 pixels high,
// two less than a row, so neighbouring rows do not touch.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    l->setGeometry(x, y, w, kLine - 2);
    return l;
}
// Turns a colour value into the "#rrggbb" name that a style sheet takes.
QString Colour(long bgr) { return ColourOf(bgr).name(); }
}  // namespace

frmGeneralReport::frmGeneralReport(Game& g, QtHost& host, QWidget* parent)
    : ReportWindow(g, host, Form::frmGeneralReport, parent) {
    setObjectName("frmGeneralReport");
    setWindowTitle(QStringLiteral("General Status Report"));
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Row k of a frame starts k lines below its title band. Row 2, for example, starts at 18 + 34
    // = 52.
    auto row = [](int k) { return kFirstRow + k * kLine; };

    // Resources, then information.
    fraRes = new QGroupBox(QStringLiteral("Resources"), this);
    fraRes->setObjectName("fraRes");
    fraRes->setGeometry(6, kResourcesTop, kFrameWidth, FrameHeight(5));
    fraInfo = new QGroupBox(QStringLiteral("Information"), this);
    fraInfo->setObjectName("fraInfo");
    fraInfo->setGeometry(6, kInfoTop, kFrameWidth, FrameHeight(3));
    Label(fraRes, "Label1", QStringLiteral("Energy:"), kIn, row(0), kCaptionWidth);
    Label(fraRes, "Label2", QStringLiteral("Shields:"), kIn, row(1), kCaptionWidth);
    Label(fraRes, "Label3", QStringLiteral("Total energy:"), kIn, row(2), kCaptionWidth);
    Label(fraRes, "Label4", QStringLiteral("Photon torpedoes:"), kIn, row(3), kCaptionWidth);
    Label(fraRes, "Label5", QStringLiteral("Probes:"), kIn, row(4), kCaptionWidth);
    lblEN = Label(fraRes, "lblEN", QStringLiteral("0"), kFigureLeft, row(0), kFigureWidth, right);
    lblSH = Label(fraRes, "lblSH", QStringLiteral("0"), kFigureLeft, row(1), kFigureWidth, right);
    lblENSH = Label(fraRes, "lblENSH", QStringLiteral("0"), kFigureLeft, row(2), kFigureWidth, right);
    lblPT = Label(fraRes, "lblPT", QStringLiteral("0"), kFigureLeft, row(3), kFigureWidth, right);
    lblPO = Label(fraRes, "lblPO", QStringLiteral("0"), kFigureLeft, row(4), kFigureWidth, right);
    // Quadrant and sector; skill level and game length; rating.
    const int secondHalf = kEnd - kHalf, pairFigure = kHalf - kPairCaption;
    // Each half is 96 pixels wide. The left pair starts at 8 and the right pair at 112. Each pair
    // has a 68-pixel caption and a 28-pixel figure.
    Label(fraInfo, "Label6", QStringLiteral("Quadrant:"), kIn, row(0), kPairCaption);
    lblQ = Label(fraInfo, "lblQ", {}, kIn + kPairCaption, row(0), pairFigure, right);
    Label(fraInfo, "Label7", QStringLiteral("Sector:"), secondHalf, row(0), kPairCaption);
    lblS = Label(fraInfo, "lblS", {}, secondHalf + kPairCaption, row(0), pairFigure, right);
    Label(fraInfo, "Label8", QStringLiteral("Skill level:"), kIn, row(1), kPairCaption);
    lblSkill = Label(fraInfo, "lblSkill", {}, kIn + kPairCaption, row(1), pairFigure, right);
    // The game length has no caption of its own and takes the whole right half.
    lblLength = Label(fraInfo, "lblLength", {}, secondHalf, row(1), kHalf, right);
    Label(fraInfo, "Label9", QStringLiteral("Rating:"), kIn, row(2), kCaptionWidth);
    // The score starts as a placeholder until ShowReport fills it or hides it.
    lblScore = Label(fraInfo, "lblScore", QStringLiteral("---.-%"), kFigureLeft, row(2), kFigureWidth, right);

    // The condition box.
    const int condTop = kConditionTop;
    shpCond = new StatusBox(this, "shpCond");
    shpCond->setGeometry(6, condTop, kFrameWidth, kConditionHeight);
    // The box's colour is read from the state each time it paints, not stored. After the condition
    // changes, ShowReport has to call update for the box to repaint.
    shpCond->paint = [this](QPainter& p) {
        p.fillRect(shpCond->rect(), ColourOf(PaintCondition(g_.st).back));
        p.setPen(QPen(Qt::black, 1));
        // The rectangle is cut by one pixel at the right and bottom so the 1-pixel border is drawn
        // inside the widget.
        p.drawRect(shpCond->rect().adjusted(0, 0, -1, -1));
    };
    lblCond = Label(shpCond, "lblCond", {}, 3, 4, kFrameWidth - 6, Qt::AlignCenter);
    QFont bold = lblCond->font();
    bold.setBold(true);
    lblCond->setFont(bold);

    // The mission frames, one on top of the other.
    const int missionTop = kMissionTop;
    // All four frames share one place. ShowReport shows the ones whose FrameVisible flag is set.
    for (int n = 0; n < 4; ++n) {
        QGroupBox* f = fraMission[n] = new QGroupBox(QStringLiteral("Mission"), this);
        f->setObjectName(QStringLiteral("fraMission(%1)").arg(n));
        f->setGeometry(6, missionTop, kFrameWidth, kMissionHeight);
        int y = kFirstRow;
        // The lambda advances y by reference, so each call lays its pair one row below the
        // previous one.
        auto row = [&](int k, QLabel*& value, const char* name) {
            Label(f, QStringLiteral("LabelM%1(%2)").arg(k).arg(n), {}, kIn, y, kCaptionWidth);
            value = Label(f, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n), {}, kFigureLeft, y, kFigureWidth,
                          right);
            y += kLine;
        };
        // Frame 2 opens with a full-width goal caption, followed by five figure rows: six rows,
        // which is the mission height.
        if (n == 2) {
            lblGoalCaption = Label(f, "lblGoalCaption(2)", {}, kIn, y, kEnd - kIn);
            y += kLine;
            row(1, lblGoal, "lblGoal");
            row(2, lblDone, "lblDone");
            row(3, lblRemaining, "lblRemaining");
            row(4, lblLeft[n], "lblLeft");
            row(5, lblTime[n], "lblTime");
        } else {
            row(1, lblInitial[n], "lblInitial");
            row(2, lblLeft[n], "lblLeft");
            row(3, lblDestroyed[n], "lblDestroyed");
            // Only frames 0 and 1 get a captured row. In frame 3 the time row moves up to row 4.
            if (n < 3) row(4, lblCaptured[n], "lblCaptured");
            row(n < 3 ? 5 : 4, lblTime[n], "lblTime");
        }
        // Only frame 0 is visible until the first ShowReport.
        f->setVisible(n == 0);
    }

    // The upgrade indicators.
    const int upgradesTop = kUpgradesTop;
    pnlUpgrades = new StatusBox(this, "pnlUpgrades");
    pnlUpgrades->setGeometry(6, upgradesTop, kFrameWidth, kUpgradesHeight);
    // The panel draws a sunken edge with no text.
    pnlUpgrades->paint = [this](QPainter& p) {
        const int w = pnlUpgrades->width(), h = pnlUpgrades->height();
        PaintPanel(p, LayOutPanel(p, "", w, h, kEdgeSunken, false), w, h, {}, {});
    };
    pnlUpgrades->click = host.Handler(Form::frmGeneralReport, [this] { pnlUpgrades_Click(); });
    // Each indicator cell is (216 - 12) / 5 = 40 pixels wide. Label 1 sits at x=10 and label 5 at
    // x=170, each 32 pixels wide.
    const int cell = (kFrameWidth - 12) / 5;
    for (int i = 1; i <= 5; ++i) {
        lblUpgrade[i] = new ClickLabel(pnlUpgrades, QStringLiteral("lblUpgrade(%1)").arg(i));
        lblUpgrade[i]->setAlignment(Qt::AlignCenter);
        lblUpgrade[i]->setGeometry(6 + (i - 1) * cell + 4, 4, cell - 8, pnlUpgrades->height() - 8);
        lblUpgrade[i]->setFont(bold);
        lblUpgrade[i]->click = host.Handler(Form::frmGeneralReport, [this, i] { lblUpgrade_Click(i); });
    }
    // The text stands over the upgrade panel's place. ShowReport shows one or the other, never
    // both.
    lblNoUpgrades =
        Label(this, "lblNoUpgrades", QStringLiteral("No Upgrades"), 6, upgradesTop + 6, kFrameWidth, Qt::AlignCenter);

    ApplyOwnLabels(g, Form::frmGeneralReport, this);
    // Any of these four views repaints the whole report.
    for (View v : {View::GeneralReport, View::Condition, View::UpgradeIndicators, View::UpgradeInitials})
        host.OnView(v, this, [this] { ShowReport(); });
    Form_Load();
    ShowReport();
}

void frmGeneralReport::Form_Load() {
    // The rule works in twips at 15 to the pixel. If the damage report window is made, its actual
    // left edge and width replace the ruled position and the constant width.
    host_.PlaceBy(Form::frmGeneralReport, this, [this, h = &host_] {
        const ScreenArea area = h->FreeAreaTwips();
        const WindowPosition damage = DamageReportAt(*h);
        long damageLeft = damage.left, damageWidth = kDamageReportWidth * 15L;
        if (QWidget* w = h->FormWindow(Form::frmDamageReport)) {
            damageLeft = OuterBox(w).left * 15L;
            damageWidth = OuterWidthTwips(w);
        }
        // The computed twip position is turned into pixels for the host.
        const WindowPosition at = GeneralReportPosition(area, WidthInPixels(area), damageLeft, damageWidth,
                                                        OuterWidthTwips(this), OuterHeightTwips(this));
        return TwipsToPixels(at);
    });
}

void frmGeneralReport::pnlUpgrades_Click() { UpgradesPanelClick(g_); }

void frmGeneralReport::lblUpgrade_Click(int index) { UpgradeLabelClick(g_, index); }

void frmGeneralReport::ShowReport() {
    const GameState& s = g_.st;
    const GeneralReportDisplay& r = g_.displays.general;
    lblEN->setText(Q(r.Energy));
    lblSH->setText(Q(r.Shields));
    lblENSH->setText(Q(r.EnergyAndShields));
    lblPT->setText(Q(r.Torpedoes));
    // The torpedo and probe figures take their text colour from a palette index held in the
    // display data.
    lblPT->setStyleSheet(QStringLiteral("color: %1").arg(Colour(PaletteColor(r.TorpedoColour))));
    lblPO->setText(Q(r.Probes));
    lblPO->setStyleSheet(QStringLiteral("color: %1").arg(Colour(PaletteColor(r.ProbeColour))));
    lblQ->setText(Q(r.Quadrant));
    lblS->setText(Q(r.Sector));
    lblSkill->setText(Q(r.Skill));
    lblLength->setText(Q(r.Length));
    lblScore->setText(Q(r.Rating));
    // The rating figure can be hidden while its caption stays.
    lblScore->setVisible(r.ScoreVisible);

    const ConditionLook cond = PaintCondition(s);
    lblCond->setText(Q(cond.caption));
    lblCond->setStyleSheet(QStringLiteral("color: %1").arg(Colour(cond.text)));
    // The box is repainted, because its paint reads the condition anew.
    shpCond->update();

    // The null checks skip labels that a frame's layout never assigned. Frame 2 has no initial,
    // destroyed or captured row, and frame 3 has no captured row.
    for (int n = 0; n < 4; ++n) {
        fraMission[n]->setVisible(r.FrameVisible[static_cast<size_t>(n)]);
        if (lblInitial[n]) lblInitial[n]->setText(Q(r.Initial));
        if (lblDestroyed[n]) lblDestroyed[n]->setText(Q(r.Destroyed));
        if (lblCaptured[n]) lblCaptured[n]->setText(Q(r.Captured));
        lblLeft[n]->setText(Q(r.Left));
        lblTime[n]->setText(Q(r.Time));
    }
    lblGoalCaption->setText(Q(r.GoalCaption));
    lblGoal->setText(Q(r.Goal));
    lblDone->setText(Q(r.Done));
    lblRemaining->setText(Q(r.Remaining));

    // The upgrade panel and the "No Upgrades" text are shown in turn, according to
    // UpgradesVisible.
    pnlUpgrades->setVisible(r.UpgradesVisible);
    lblNoUpgrades->setVisible(!r.UpgradesVisible);
    for (int i = 1; i <= 5; ++i) {
        // Indicators are numbered 1 to 5, as in the constructor. Each one gets its caption and its
        // fill, text and border colours from PaintUpgradeIndicator.
        const UpgradeIndicatorLook look = PaintUpgradeIndicator(s, i);
        lblUpgrade[i]->setText(Q(look.caption));
        lblUpgrade[i]->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 2px solid %3")
                                         .arg(Colour(look.fill), Colour(look.text), Colour(look.border)));
    }
}

}  // namespace kv
