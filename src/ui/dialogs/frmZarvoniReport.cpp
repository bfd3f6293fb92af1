/*
 * Shows up to nine Zarvoni ships in a fixed-size window, one row each with the sector, strength
 * and status, plus a SENSORS DOWN notice. The rows and their labels are built once in the
 * constructor, filled with placeholder text and hidden. ShowReport runs on each refresh of the
 * ZarvoniReport view: it copies the game's prepared display rows into the labels and shows only
 * the rows marked visible. Each row paints as a raised panel and passes pointer moves to
 * Form_MouseMove.
 */
#include "ui/dialogs/frmZarvoniReport.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "state/DisplayData.h"
#include "state/WindowTable.h"
#include "ui/dialogs/frmBaseReport.h"
#include "ui/host/QtHost.h"

namespace kv {
namespace {
// Rows are 22 pixels high and start every 24, leaving a 2-pixel gap between them. Row i's top is
// at 24 + 24i, so row 8 spans 216 to 238.
constexpr int kRowTop = 24, kRowStep = 24, kRowHeight = 22;
// The columns inside a row, each as wide as its heading or its widest figure ("3 , 5", "100%",
// "Disabled") needs.
constexpr int kSectorLeft = 22, kSectorWidth = 42, kStrengthLeft = 68, kStrengthWidth = 54, kStatusLeft = 126;

// A label sits 2 pixels below the top of its parent and is 4 pixels shorter than a row, which is
// 18 pixels, so inside a row it leaves 2 pixels above and below. Plain text keeps the game's
// figures from being read as rich text.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int w) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, 2, w, kRowHeight - 4);
    return l;
}
}  // namespace

frmZarvoniReport::frmZarvoniReport(Game& g, QtHost& host, QWidget* parent)
    : ReportWindow(g, host, Form::frmZarvoniReport, parent) {
    setObjectName("frmZarvoniReport");
    setWindowTitle(QStringLiteral("Zarvoni Ships"));
    setFixedSize(kZarvoniReportWidth, kZarvoniReportHeight);
    // Tracking is on, so pointer moves reach the window with no button held.
    setMouseTracking(true);
    // Rows run 6 pixels in from each side of the window.
    const int rowWidth = kZarvoniReportWidth - 12;
    // The headings stand over their columns (the rows start 6 pixels in).
    lblSect = Label(this, "lblSect", QStringLiteral("Sector"), 6 + kSectorLeft, kSectorWidth);
    lblStr = Label(this, "lblStr", QStringLiteral("Strength"), 6 + kStrengthLeft, kStrengthWidth);
    // The status column takes whatever width is left after kStatusLeft.
    lblSta = Label(this, "lblSta", QStringLiteral("Status"), 6 + kStatusLeft, rowWidth - kStatusLeft);
    // Label places the headings at y = 2; they are moved down to 4.
    for (QLabel* l : {lblSect, lblStr, lblSta}) l->move(l->x(), 4);
    for (int i = 0; i < 9; ++i) {
        StatusBox* row = pnlZarvoni[i] = new StatusBox(this, QStringLiteral("pnlZarvoni(%1)").arg(i));
        row->setGeometry(6, kRowTop + i * kRowStep, rowWidth, kRowHeight);
        row->paint = [this, i](QPainter& p) { pnlZarvoni_Paint(i, p); };
        row->hover = [this](int shift) { Form_MouseMove(shift); };
        // The ship number is 1-based, 4 pixels in and 16 pixels wide, ending 2 pixels before the
        // sector column.
        lblNum[i] = Label(row, QStringLiteral("lblNum(%1)").arg(i), QString::number(i + 1), 4, kSectorLeft - 6);
        lblSector[i] =
            Label(row, QStringLiteral("lblSector(%1)").arg(i), QStringLiteral("- , -"), kSectorLeft, kSectorWidth);
        lblStrength[i] =
            Label(row, QStringLiteral("lblStrength(%1)").arg(i), QStringLiteral("---%"), kStrengthLeft, kStrengthWidth);
        // The status label stops 4 pixels short of the row's right end.
        lblStatus[i] = Label(row, QStringLiteral("lblStatus(%1)").arg(i), {}, kStatusLeft, rowWidth - kStatusLeft - 4);
        row->hide();
    }
    lblSensorsDown = new QLabel(QStringLiteral("SENSORS DOWN"), this);
    lblSensorsDown->setObjectName("lblSensorsDown");
    lblSensorsDown->setAlignment(Qt::AlignCenter);
    QFont f = lblSensorsDown->font();
    f.setBold(true);
    lblSensorsDown->setFont(f);
    lblSensorsDown->setStyleSheet(QStringLiteral("color: #c00000"));
    // The notice starts at row 3's place (24 + 72 = 96) and is 30 pixels high, so it reaches into
    // row 4's place.
    lblSensorsDown->setGeometry(6, kRowTop + 3 * kRowStep, rowWidth, 30);
    lblSensorsDown->hide();
    ApplyOwnLabels(g, Form::frmZarvoniReport, this);
    Form_Load();
    host.OnView(View::ZarvoniReport, this, [this] { ShowReport(); });
}

void frmZarvoniReport::Form_Load() {
    host_.PlaceBy(Form::frmZarvoniReport, this, [this] {
        const WindowPosition at = ZarvoniReportAt(host_);
        return TwipsToPixels(at);
    });
}

void frmZarvoniReport::pnlZarvoni_Paint(int index, QPainter& p) {
    const StatusBox* row = pnlZarvoni[static_cast<size_t>(index)];
    // The caption is empty, so only the raised panel is painted; the labels carry the text.
    PaintPanel(p, LayOutPanel(p, "", row->width(), row->height(), kEdgeRaised, false), row->width(), row->height(), {},
               {});
}

void frmZarvoniReport::ShowReport() {
    const ZarvoniReportDisplay& r = g_.displays.zarvoni;
    lblSensorsDown->setVisible(r.SensorsDown);
    for (int i = 0; i < 9; ++i) {
        const ZarvoniRow& row = r.Rows[static_cast<size_t>(i)];
        // The texts are set even for rows that stay hidden.
        pnlZarvoni[i]->setVisible(row.Visible);
        lblSector[i]->setText(QString::fromStdString(row.Sector));
        lblStrength[i]->setText(QString::fromStdString(row.Strength));
        lblStatus[i]->setText(QString::fromStdString(row.Status));
    }
}

}  // namespace kv
