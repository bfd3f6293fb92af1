/*
 * Builds the starbase report and works out where it and the hostile-ship report stand. Positions
 * takes each report's size in twips from its constants, or from the framed window once the host
 * has one, and gives both sizes to BaseAndZarvoniReportPositions, so each report is placed by the
 * pair. The window shows four raised rows; each has number, quadrant, strength and status labels,
 * plus an unknown label over the same columns. ShowReport fills the rows from g_.displays.bases,
 * and the host calls it on the BaseReport view.
 */
#include "ui/dialogs/frmBaseReport.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "screens/dialogs/Reports.h"
#include "state/DisplayData.h"
#include "state/WindowTable.h"
#include "ui/host/QtHost.h"

namespace kv {
namespace {
constexpr int kRowTop = 24, kRowStep = 26, kRowHeight = 24;
// The columns inside a row: the strength has room for the Zarvoni base's unrounded percentage
// ("25.3333333333333%"), the status for "Slightly damaged".
constexpr int kQuadLeft = 26, kQuadWidth = 60, kStrengthLeft = 90, kStrengthWidth = 134, kStatusLeft = 228;

// Each report's outer size: its frame counted once the desktop has framed it.
void OuterSize(QtHost& host, Form form, long& width, long& height) {
    // The size changes only when the host already has the window; otherwise the size from the
    // constants passed in stays.
    if (const QWidget* w = host.FormWindow(form)) width = OuterWidthTwips(w), height = OuterHeightTwips(w);
}

ReportPositions Positions(QtHost& host) {
    const ScreenArea area = host.FreeAreaTwips();
    // 15 twips to a pixel: the starbase report's 354 by 134 pixels become 5310 by 2010 twips.
    long baseWidth = kBaseReportWidth * 15L, baseHeight = kBaseReportHeight * 15L;
    long hostileWidth = kZarvoniReportWidth * 15L, hostileHeight = kZarvoniReportHeight * 15L;
    OuterSize(host, Form::frmBaseReport, baseWidth, baseHeight);
    OuterSize(host, Form::frmZarvoniReport, hostileWidth, hostileHeight);
    return BaseAndZarvoniReportPositions(area, WidthInPixels(area), baseWidth, baseHeight, hostileWidth, hostileHeight);
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int w) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    // Every label sits 3 pixels below the top of its row and is 18 pixels high (24 - 6).
    l->setGeometry(x, 3, w, kRowHeight - 6);
    return l;
}
}  // namespace

// Both functions work out the same pair of positions and each returns only its own report's.
WindowPosition BaseReportAt(QtHost& host) { return Positions(host).bases; }
WindowPosition ZarvoniReportAt(QtHost& host) { return Positions(host).hostiles; }

frmBaseReport::frmBaseReport(Game& g, QtHost& host, QWidget* parent)
    : ReportWindow(g, host, Form::frmBaseReport, parent) {
    setObjectName("frmBaseReport");
    setWindowTitle(QStringLiteral("Starbase Status"));
    setFixedSize(kBaseReportWidth, kBaseReportHeight);
    setMouseTracking(true);
    // 354 - 12 = 342, a 6-pixel margin on each side of the rows.
    const int rowWidth = kBaseReportWidth - 12;
    // The headings stand over their columns (the rows start 6 pixels in).
    lblN = Label(this, "lblN", QStringLiteral("#"), 10, 20);
    lblQ = Label(this, "lblQ", QStringLiteral("Quadrant"), 6 + kQuadLeft, kQuadWidth);
    lblStr = Label(this, "lblStr", QStringLiteral("Strength"), 6 + kStrengthLeft, kStrengthWidth);
    lblSta = Label(this, "lblSta", QStringLiteral("Status"), 6 + kStatusLeft, rowWidth - kStatusLeft);
    for (int i = 0; i < 4; ++i) {
        StatusBox* row = pnlBase[i] = new StatusBox(this, QStringLiteral("pnlBase(%1)").arg(i));
        row->setGeometry(6, kRowTop + i * kRowStep, rowWidth, kRowHeight);
        row->paint = [this, i](QPainter& p) { pnlBase_Paint(i, p); };
        // Moves over a row reach the row, not the window, so the row passes them on to get the
        // same ReturnToMainWindows.
        row->hover = [this](int shift) { Form_MouseMove(shift); };
        lblNum[i] = Label(row, QStringLiteral("lblNum(%1)").arg(i), QString::number(i), 4, kQuadLeft - 6);
        lblQuad[i] = Label(row, QStringLiteral("lblQuad(%1)").arg(i), {}, kQuadLeft, kQuadWidth);
        lblStrength[i] = Label(row, QStringLiteral("lblStrength(%1)").arg(i), {}, kStrengthLeft, kStrengthWidth);
        lblStatus[i] = Label(row, QStringLiteral("lblStatus(%1)").arg(i), {}, kStatusLeft, rowWidth - kStatusLeft - 4);
        // Spans from the quadrant column to 4 pixels short of the row's right edge (312 pixels),
        // covering the three data columns; it stays hidden until ShowReport shows it.
        lblUnknown[i] = Label(row, QStringLiteral("lblUnknown(%1)").arg(i), {}, kQuadLeft, rowWidth - kQuadLeft - 4);
        lblUnknown[i]->hide();
    }
    ApplyOwnLabels(g, Form::frmBaseReport, this);
    Form_Load();
    host.OnView(View::BaseReport, this, [this] { ShowReport(); });
    ShowReport();
}

void frmBaseReport::Form_Load() {
    host_.PlaceBy(Form::frmBaseReport, this, [this] {
        const WindowPosition at = BaseReportAt(host_);
        return TwipsToPixels(at);
    });
}

void frmBaseReport::pnlBase_Paint(int index, QPainter& p) {
    const StatusBox* row = pnlBase[static_cast<size_t>(index)];
    PaintPanel(p, LayOutPanel(p, "", row->width(), row->height(), kEdgeRaised, false), row->width(), row->height(), {},
               {});
}

void frmBaseReport::ShowReport() {
    for (int i = 0; i < 4; ++i) {
        const BaseRow& row = g_.displays.bases.Rows[static_cast<size_t>(i)];
        pnlBase[i]->setEnabled(row.Enabled);
        lblQuad[i]->setText(QString::fromStdString(row.Quad));
        lblStrength[i]->setText(QString::fromStdString(row.Strength));
        lblStatus[i]->setText(QString::fromStdString(row.Status));
        // The three data labels are shown or hidden together, the unknown label on its own flag;
        // the row number always stays.
        for (QLabel* l : {lblQuad[i], lblStrength[i], lblStatus[i]}) l->setVisible(row.DataVisible);
        lblUnknown[i]->setVisible(row.UnknownVisible);
        pnlBase[i]->update();
    }
}

}  // namespace kv
