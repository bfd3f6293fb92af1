/*
 * This is the short-range scan window: an 8×8 grid of sector cells over one painted surface, with
 * coordinate labels, a hover name label and the animations the game drives. The game reaches it
 * through the ScanView methods once SetScanSurface registers it. These methods only record state
 * in the window's arrays and schedule a repaint. paintEvent then draws everything from those
 * arrays and the game state. The layout is planned in twips by LayOutScan and converted to pixels
 * at 15 twips each. Each ScanCell forwards its mouse and key input to the window's picSector
 * handlers, which run the game's scan logic through host_.Run and then refresh.
 */
#include "ui/dialogs/frmSRS.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tactical/ShortRangeScan.h"
#include "state/DisplayData.h"
#include "ui/host/QtColours.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"

namespace kv {
namespace {

// Every twip value from the layout is divided by this to get pixels: a 255-twip cell is 17 pixels
// wide.
constexpr int kPixel = 15;             // twips per pixel
// DrawSector rejects codes above this one, and this code is drawn from the torpedo frames rather
// than the icon strip.
constexpr int kTorpedoCode = 14;       // a photon torpedo in flight (a frame of its own strip)
// This size is used for both sides when the strip failed to load, which gives LayOutScan 24 × 15 =
// 360 twips a side.
constexpr int kFallbackIcon = 24;      // the cell size when no icon strip could be read
constexpr double kDesignCell = 255.0;  // the cell the marker sizes were set for (twips)

// Integer division drops any leftover columns: a 250-pixel strip cut into 10 gives 25-pixel frames
// at full height. A null strip or a non-positive count gives no frames at all.
std::vector<QPixmap> Cut(const QPixmap& strip, int cells) {
    std::vector<QPixmap> out;
    if (strip.isNull() || cells <= 0) return out;
    const int w = strip.width() / cells;
    for (int i = 0; i < cells; ++i) out.push_back(strip.copy(i * w, 0, w, strip.height()));
    return out;
}

}  // namespace

// ---- The cells ---------------------------------------------------------------------------------

ScanCell::ScanCell(frmSRS& window, int index) : QWidget(&window), window_(window), index_(index) {
    setObjectName(QStringLiteral("picSector(%1)").arg(index));
    // Tracking sends moves with no button held to mouseMoveEvent, so the hover label can follow
    // the pointer from cell to cell.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    // The grid is one stop of Tab: only the cell that holds the focus, or held it last, takes it
    // (the first cell to begin with). A click of the mouse leaves the focus where it was.
    setFocusPolicy(index == 0 ? Qt::TabFocus : Qt::NoFocus);
    ShowFocusFrame(this);
}

void ScanCell::mousePressEvent(QMouseEvent* e) {
    // The click tracker sees the press first, so the matching release can tell a plain click from
    // the end of a double click.
    clicks_.Clicked(this, e);
    window_.picSector_MouseDown(index_, ButtonOf(e->button()), ShiftOf(e->modifiers()));
}

// The release that ends a double click makes no click of its own.
void ScanCell::mouseReleaseEvent(QMouseEvent* e) {
    if (clicks_.Clicked(this, e)) window_.picSector_Click(index_);
}

void ScanCell::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only left double clicks count. The presses of the others have already reached
    // picSector_MouseDown.
    if (e->button() != Qt::LeftButton) return;
    clicks_.Clicked(this, e);
    window_.picSector_DblClick(index_);
}

// The held buttons are passed, not the one that changed, so a move reports whether it is a drag.
void ScanCell::mouseMoveEvent(QMouseEvent* e) { window_.picSector_MouseMove(index_, ButtonOf(e->buttons())); }

// Return and Escape go on to the window, which does nothing on either, unless a pick is under way.
void ScanCell::keyPressEvent(QKeyEvent* e) {
    // Keys the window does not handle take Qt's normal path, where the keys settled on the window
    // can act.
    if (!window_.picSector_KeyDown(index_, e)) QWidget::keyPressEvent(e);
}

// ---- The window ----------------------------------------------------------------------------------

frmSRS::frmSRS(Game& g, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      g_(g),
      host_(host) {
    setObjectName("frmSRS");
    // Escape ends a pick under way (Return too, on the cell with the focus); the close box does
    // nothing here.
    SettleKeys(this, {nullptr, [this] { EndPick(false); }, {}});
    setWindowTitle(QString::fromStdString(g.Text("SRSCap")));
    setMouseTracking(true);
    // The window is black with pale blue text, and the coordinate labels inherit that colour.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, QColor(170, 190, 220));
    setPalette(dark);
    // paintEvent fills the whole rectangle black itself.
    setAutoFillBackground(false);

    // The cells are in row-major order: cell k is row k/8+1 and column k%8+1 in the game's 1-based
    // coordinates.
    for (int k = 0; k < 64; ++k) picSector[static_cast<size_t>(k)] = new ScanCell(*this, k);
    for (int i = 0; i < 8; ++i) {
        // Each label shows i+1 and lets the mouse through to what lies beneath it.
        auto make = [&](const char* name) {
            auto* l = new QLabel(QString::number(i + 1), this);
            l->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(12, 16);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            return l;
        };
        Coordh[static_cast<size_t>(i)] = make("Coordh");
        Coordv[static_cast<size_t>(i)] = make("Coordv");
    }
    lblName = new QLabel(QStringLiteral("System Name"), this);
    lblName->setObjectName("lblName");
    lblName->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblName->setStyleSheet(QStringLiteral(
        "QLabel { background: rgb(255, 255, 200); color: black; border: 1px solid black; padding: 1px 3px; }"));
    lblName->hide();

    // The 3-second single-shot timer hides the hover label unless ShowHoverLabel restarts it
    // first.
    tmrHideLabel = new QTimer(this);
    tmrHideLabel->setObjectName("tmrHideLabel");
    tmrHideLabel->setInterval(3000);
    tmrHideLabel->setSingleShot(true);
    connect(tmrHideLabel, &QTimer::timeout, this, [this] { tmrHideLabel_Timer(); });

    // The ship's shield ring runs through the colour table while the shields are up, at the
    // pace the status bars give it (an interval of 0 stops it).
    tmrShield_ = new QTimer(this);
    tmrShield_->setObjectName("tmrShield");
    tmrShield_->setInterval(1000);
    connect(tmrShield_, &QTimer::timeout, this, [this] { tmrShield_Timer(); });
    // The timer's enabling in the game and any change to the status bars both reapply the
    // animation, so the ring's pace follows ShieldInterval.
    host.OnTimer(Timer::frmSRS_tmrShield, this, [this](bool) { ApplyShieldAnimation(); });
    host.FollowView(View::Bars, this, [this] { ApplyShieldAnimation(); });
    ApplyShieldAnimation();
    // Every 200 ms this timer calls MorvTractorTick.
    QTimer* tractor = host.AddTimer(Timer::frmSRS_tmrMorvTractor, this, 200, [this] { tmrMorvTractor_Timer(); });
    tractor->setObjectName("tmrMorvTractor");

    // The layout needs the labels made above, because LayOut reads the sizes of Coordh[0] and
    // Coordv[0].
    Form_Load();

    host.OnView(View::SrsIcons, this, [this] { LoadSrsIcons(); });
    host.OnView(View::SrsColors, this, [this] { ApplySrsColors(); });
    host.OnView(View::ShortRangeScan, this, [this] { ShowScan(); });
    // This registration is what lets the game's draw calls reach this window, and the destructor
    // clears it.
    host.SetScanSurface(this);
}

void frmSRS::Form_Load() {
    shown_.fill(kIconEmpty);
    own_.fill(kIconEmpty);
    LoadSrsIcons();
    LayOut();
    host_.PlaceBy(Form::frmSRS, this, [this] { return RulePlace(); });
}

void frmSRS::tmrShield_Timer() {
    // Only the ring's box is repainted, grown 2 pixels each way so that the edge of the 2-pixel
    // pen is included.
    shieldStep_ = NextShieldStep(shieldStep_);
    update(ShieldRingPixels().toAlignedRect().adjusted(-2, -2, 2, 2));
}

void frmSRS::tmrMorvTractor_Timer() { MorvTractorTick(g_); }

// Clearing the registration keeps draw calls from reaching a destroyed window.
frmSRS::~frmSRS() { host_.SetScanSurface(nullptr); }

// ---- Layout --------------------------------------------------------------------------------------

void frmSRS::LoadSrsIcons() {
    // An empty name or an unreadable file keeps the strip already loaded.
    const std::string file = ScanIconFile(g_);
    if (!file.empty()) {
        QPixmap strip(QString::fromStdString(file));
        if (!strip.isNull()) strip_ = strip;
    }
    const std::string torpedo = TorpedoFramesFile(g_);
    // The torpedo strip is loaded once; later calls keep the first strip that loaded.
    if (!torpedo.empty() && torpedoStrip_.isNull()) torpedoStrip_.load(QString::fromStdString(torpedo));
    ScaleIcons();
    update();
}

void frmSRS::ScaleIcons() {
    // The cell size is converted to whole pixels and is at least 1: a 360-twip cell gives 24
    // pixels.
    const QSize cell(std::max(1L, layout_.cellWidth / kPixel), std::max(1L, layout_.cellHeight / kPixel));
    icons_.clear();
    for (const QPixmap& p : Cut(strip_, kStripCells))
        icons_.push_back(p.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    torpedoFrames_.clear();
    // Torpedo frames are taken as square, so the count is width divided by height and at least
    // one. A 160×20 strip gives 8 frames; a null strip gives none.
    const int frames =
        torpedoStrip_.isNull() ? 0 : std::max(1, torpedoStrip_.width() / std::max(1, torpedoStrip_.height()));
    for (const QPixmap& p : Cut(torpedoStrip_, frames))
        torpedoFrames_.push_back(p.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void frmSRS::LayOut() {
    ScanLayoutInput in;
    in.drawOption = g_.st.SRSDrawOption;
    // The strip's natural cell size, converted to twips, is the icon size LayOutScan plans the
    // cells around.
    const int natural = strip_.isNull() ? kFallbackIcon : strip_.width() / kStripCells;
    in.iconWidth = static_cast<long>(natural) * kPixel;
    in.iconHeight = static_cast<long>(strip_.isNull() ? kFallbackIcon : strip_.height()) * kPixel;
    in.pixelX = in.pixelY = kPixel;
    in.coordhWidth = Coordh[0]->width() * kPixel;
    in.coordvHeight = Coordv[0]->height() * kPixel;
    // The layout is computed before ScaleIcons, so the icons are cut to the new cell size.
    layout_ = LayOutScan(in);
    ScaleIcons();
    for (int k = 0; k < 64; ++k) {
        picSector[static_cast<size_t>(k)]->setGeometry(CellPixels(k));
        // Every cell goes back to empty and unhidden, so what the scan shows has to be drawn again
        // afterwards.
        shown_[static_cast<size_t>(k)] = own_[static_cast<size_t>(k)] = kIconEmpty;
        hidden_[static_cast<size_t>(k)] = false;
    }
    for (int i = 0; i < 8; ++i) {
        QLabel* h = Coordh[static_cast<size_t>(i)];
        h->move(qRound(layout_.coordhLeft[static_cast<size_t>(i)] / kPixel), 0);
        h->setVisible(layout_.coords);
        QLabel* v = Coordv[static_cast<size_t>(i)];
        v->move(0, qRound(layout_.coordvTop[static_cast<size_t>(i)] / kPixel));
        v->setVisible(layout_.coords);
    }
    setFixedSize(qRound(layout_.coverWidth / kPixel), qRound(layout_.coverHeight / kPixel));
    // This keeps the hover label above the cells.
    lblName->raise();
    update();
}

void frmSRS::ApplySrsColors() {
    LayOut();
    // SRS redraws the cells that LayOut just emptied, but only while a game is running.
    if (g_.st.GameRunning) SRS(g_);
}

void frmSRS::RandomPics() {
    const std::array<int, 64> icons = RandomScanIcons(g_);
    // For example, k = 10 is drawn at row 2, column 3.
    for (int k = 0; k < 64; ++k) DrawSector(k / 8 + 1, k % 8 + 1, icons[static_cast<size_t>(k)]);
}

// Right of the message log; at the top of a small screen, else below the info window's height.
// (Where the command bar or the info window stands in that place, the arranger finds the nearest
// free one.)
QPoint frmSRS::RulePlace() {
    const QWidget* output = host_.FormWindow(Form::frmOutput);
    // The info window is loaded first so its height can be read; a missing window counts as 0.
    host_.LoadForm(Form::frmInfo);
    const QWidget* info = host_.FormWindow(Form::frmInfo);
    const QRect area = DesktopArea();
    double left = 0, top = 0;
    PlaceScanWindow(area.width(), output ? OuterBox(output).left : area.left(), output ? OuterBox(output).width : 0,
                    info ? OuterBox(info).height : 0, left, top);
    // Only the top is offset by the desktop area's top; the left is used as PlaceScanWindow
    // returns it.
    return {qRound(left), area.top() + qRound(top)};
}

QRectF frmSRS::Pixels(const TwipRect& r) const {
    // Fractions are kept here; callers that need whole pixels round with toRect.
    return QRectF(r.left / kPixel, r.top / kPixel, r.width / kPixel, r.height / kPixel);
}

QRect frmSRS::CellPixels(int cell) const {
    // An out-of-range cell gives an empty rectangle, so a repaint of it does nothing.
    if (cell < 0 || cell > 63) return {};
    return Pixels(layout_.cells[static_cast<size_t>(cell)]).toRect();
}

std::optional<int> frmSRS::CellOf(int row, int col) const {
    // Row 8, column 8 gives cell 63. Coordinates outside the galaxy give no cell, and callers then
    // skip the request.
    if (!InGalaxy(row, col)) return std::nullopt;
    return (row - 1) * 8 + (col - 1);
}

// ---- ScanView ------------------------------------------------------------------------------------

void frmSRS::DrawSector(int row, int col, int code) {
    const auto cell = CellOf(row, col);
    // Bad cells and codes above the torpedo's are ignored, with no repaint.
    if (!cell || code < 0 || code > kTorpedoCode) return;
    const size_t k = static_cast<size_t>(*cell);
    shown_[k] = code;
    // A torpedo takes a new frame number on each draw, so it steps through its frames as it moves.
    // Neither the torpedo nor the strip's last cell (the tow icon) is recorded in own_, so
    // ResetSectorPicture brings back the icon drawn before them.
    if (code == kTorpedoCode)
        torpedoFrame_[k] = nextTorpedoFrame_++;
    else if (code < kStripCells - 1)
        own_[k] = code;
    // Only this cell is repainted, with a 2-pixel margin.
    update(CellPixels(*cell).adjusted(-2, -2, 2, 2));
}

void frmSRS::ResetSRSCells() {
    shown_.fill(kIconEmpty);
    own_.fill(kIconEmpty);
    hidden_.fill(false);
    update();
}

int frmSRS::SectorCellPixels() { return static_cast<int>(layout_.cellWidth / kPixel); }

void frmSRS::DrawFlashRing(int row, int col, int radius, int colour) {
    const auto cell = CellOf(row, col);
    if (!cell) return;
    // The blast's cell stays hidden while its ring shows. Only one ring is kept, so a new call
    // replaces the last one.
    hidden_[static_cast<size_t>(*cell)] = true;
    ring_ = {*cell, radius, colour};
    update();
}

void frmSRS::EndFlash(int row, int col) {
    if (const auto cell = CellOf(row, col)) hidden_[static_cast<size_t>(*cell)] = false;
    // This clears the ring whatever cell it was on.
    ring_ = {};
    update();
}

void frmSRS::ShowTowIcon(int row, int col) { DrawSector(row, col, kStripCells - 1); }

void frmSRS::ResetSectorPicture(int row, int col) {
    if (const auto cell = CellOf(row, col)) DrawSector(row, col, own_[static_cast<size_t>(*cell)]);
}

void frmSRS::AnimateSectorMove(int fromRow, int fromCol, int toRow, int toCol, int line) {
    // There are 15 beam lines, 0 to 14, matching beams_ and BeamColour.
    if (line < 0 || line > 14) return;
    // The far end's scatter is the window's own: it draws from the cosmetic generator.
    const double dx = g_.cosmetic.Rnd(), dy = g_.cosmetic.Rnd();
    // Both random numbers are drawn before this check, so each call advances the cosmetic
    // generator by two. When no ends result, the line keeps its old ends.
    if (const auto ends = BeamEnds(layout_.frames, fromRow, fromCol, toRow, toCol, dx, dy))
        beams_[static_cast<size_t>(line)].ends = *ends;
    update();
}

void frmSRS::ShowBeamLines(int first, int last, bool visible) {
    // The range is clamped to 0..14: first = -3 and last = 20 set every line.
    for (int i = std::max(0, first); i <= std::min(14, last); ++i) beams_[static_cast<size_t>(i)].visible = visible;
    update();
}

void frmSRS::SetTractorBeamColours(bool morv) {
    morvTractorColours_ = morv;
    update();
}

double frmSRS::MarkerSide(SectorMarker marker) const {
    // The sizes were set for a 255-twip cell; the rings keep their proportion to our cells.
    const double side = marker == SectorMarker::MorvShield ? layout_.morvShieldSize : layout_.shieldSize;
    // For example, with a layout scale of 1, a 510-twip cell doubles a marker's side and a
    // 255-twip cell leaves it as set.
    return side * static_cast<double>(layout_.cellWidth) / (kDesignCell * layout_.scale);
}

void frmSRS::PlaceMarker(SectorMarker marker, int row, int col) {
    const size_t m = static_cast<size_t>(marker);
    const double side = MarkerSide(marker);
    markerPlace_[m] = kv::CentreOnSector(layout_.frames, side, side, row, col);
    // A marker that cannot be centred is hidden, and ShowMarker cannot show it again until a place
    // is set.
    if (!markerPlace_[m]) markerVisible_[m] = false;
    update();
}

void frmSRS::ShowMarker(SectorMarker marker, bool visible) {
    const size_t m = static_cast<size_t>(marker);
    markerVisible_[m] = visible && markerPlace_[m].has_value();
    update();
}

bool frmSRS::MarkerVisible(SectorMarker marker) const { return markerVisible_[static_cast<size_t>(marker)]; }

QRectF frmSRS::MarkerPixels(SectorMarker marker) const {
    const auto& place = markerPlace_[static_cast<size_t>(marker)];
    return place ? Pixels(*place) : QRectF();
}

QLineF frmSRS::BeamPixels(int line) const {
    const BeamLine& b = beams_[static_cast<size_t>(line)].ends;
    return QLineF(b.x1 / kPixel, b.y1 / kPixel, b.x2 / kPixel, b.y2 / kPixel);
}

void frmSRS::ShowFlare(int row, int col, double dx, double dy, int size) {
    const auto cell = CellOf(row, col);
    // A bad cell or a size of zero or less removes the flare.
    if (!cell || size <= 0)
        flare_.reset();
    else
        flare_ = FlareSpot(layout_.frames[static_cast<size_t>(*cell)], dx, dy, size, kPixel);
    update();
}

void frmSRS::HyperspaceFlash(int frame, long colour) {
    // A frame above 0 hides every cell and the shield ring and covers the window; 0 or less ends
    // the flash.
    hyperFrame_ = frame;
    hyperColour_ = colour;
    update();
}

// The glide keeps its own pace on the clock and lets nothing else run meanwhile: only the
// sprite is painted, step by step.
void frmSRS::AnimateMorvMove(int fromRow, int fromCol, int toRow, int toCol) {
    MorvGlide glide = PlanMorvGlide(g_.st, layout_.cells, fromRow, fromCol, toRow, toCol, kPixel, kPixel);
    spriteLeft_ = glide.left;
    spriteTop_ = glide.top;
    // The sprite stays hidden until the first step places it.
    spriteVisible_ = false;
    const double pace = glideSecondsPerCell / 4.438;
    QElapsedTimer clock;
    clock.start();
    // Each step's time is scaled by pace and added to one running due time measured from the
    // start, so a late step does not push back the steps after it.
    double due = 0;
    while (!(glide.left == glide.toLeft && glide.top == glide.toTop)) {
        due += glide.stepTime * pace;
        const qint64 dueMs = static_cast<qint64>(due * 1000);
        // The wait sleeps in slices of at most 10 ms. The event loop does not run meanwhile, so
        // only repaint() can show a frame.
        while (clock.elapsed() < dueMs)
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(dueMs - clock.elapsed(), 10)));
        // A false step ends the glide early.
        if (!GlideStep(glide)) break;
        spriteLeft_ = glide.left;
        spriteTop_ = glide.top;
        spriteVisible_ = glide.visible;
        if (isVisible()) repaint();
    }
    spriteVisible_ = false;
    if (isVisible()) repaint();
}

// ---- What the window shows -------------------------------------------------------------------------

int frmSRS::CellIcon(int cell) const {
    // Any code outside the strip, the torpedo's among them, reports kNotAStripCell to clicks and
    // hovers.
    if (cell < 0 || cell > 63) return kNotAStripCell;
    const int code = shown_[static_cast<size_t>(cell)];
    return code >= 0 && code < kStripCells ? code : kNotAStripCell;
}

bool frmSRS::CellHidden(int cell) const {
    // During the hyperspace flash every cell counts as hidden.
    return cell >= 0 && cell < 64 && (hidden_[static_cast<size_t>(cell)] || hyperFrame_ > 0);
}

// The scan as a whole: the ship's shield ring on the ship's sector, the hover label as the game
// holds it.
void frmSRS::ShowScan() {
    const GameState& s = g_.st;
    // A ship outside the galaxy gives -1, and the ring is then not drawn.
    shieldCell_ = CellOf(s.ShipSectorRow, s.ShipSectorCol).value_or(-1);
    // The current state is passed as the earlier one, so the hide timer restarts only if it has
    // stopped.
    ShowHoverLabel(s.ScanHover.TimerRunning, s.ScanHover.LastCell);
    update();
}

// The shield ring shows while the shields hold energy (the status bars' outline), on the ship's
// sector, and not under the hyperspace flash.
bool frmSRS::ShieldRingVisible() const {
    return g_.displays.bars.ShieldOutline && shieldCell_ >= 0 && hyperFrame_ <= 0 && !ShieldRingPixels().isEmpty();
}

QRectF frmSRS::ShieldRingPixels() const {
    if (shieldCell_ < 0) return {};
    const double side = MarkerSide(SectorMarker::ZarvoniShield);
    const auto place = kv::CentreOnSector(layout_.frames, side, side, shieldCell_ / 8 + 1, shieldCell_ % 8 + 1);
    return place ? Pixels(*place) : QRectF();
}

// The ring's colours cycle while the game runs the shield timer and the status bars give it an
// interval; its outline follows the bars at once.
void frmSRS::ApplyShieldAnimation() {
    const Long interval = g_.displays.bars.ShieldInterval;
    // The animation runs only while the game enables the timer and the interval is positive.
    // Intervals beyond the int range are clamped.
    if (g_.TimerEnabled(Timer::frmSRS_tmrShield) && interval > 0) {
        const int ms = static_cast<int>(std::min<Long>(interval, std::numeric_limits<int>::max()));
        // The timer restarts only when it is stopped or its interval has changed, so repeated
        // calls keep the ring's pace steady.
        if (!tmrShield_->isActive() || tmrShield_->interval() != ms) tmrShield_->start(ms);
    } else {
        tmrShield_->stop();
    }
    update();
}

QColor frmSRS::BeamColour(int line) const {
    if (line == 3) return QColor(255, 210, 60);               // the ship's phasers
    if (line >= 6 && line <= 9) return QColor(80, 255, 110);  // the Morv ship's tractor beam
    if (line >= 10)
        return morvTractorColours_ ? QColor(80, 255, 110)  // a tow
                                   : QColor(120, 180, 255);
    return QColor(255, 80, 70);  // the hostiles' fire
}

void frmSRS::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const GameState& s = g_.st;

    // The sector pictures.
    if (hyperFrame_ <= 0) {
        // Cells are skipped while the hyperspace flash paints over the whole window last.
        for (int k = 0; k < 64; ++k) {
            const size_t i = static_cast<size_t>(k);
            if (hidden_[i]) continue;
            const QRect r = CellPixels(k);
            const int code = shown_[i];
            // A torpedo's frame number wraps by the frame count: frame 9 of an 8-frame strip shows
            // frame 1.
            if (code == kTorpedoCode && !torpedoFrames_.empty())
                p.drawPixmap(r.topLeft(),
                             torpedoFrames_[static_cast<size_t>(torpedoFrame_[i]) % torpedoFrames_.size()]);
            else if (code >= 0 && static_cast<size_t>(code) < icons_.size())
                p.drawPixmap(r.topLeft(), icons_[static_cast<size_t>(code)]);
        }
    }
    // A faint grid between the cells keeps the sectors apart.
    p.setPen(QPen(QColor(40, 52, 80), 1));
    const QRect first = CellPixels(0), last = CellPixels(63);
    // The lines run along the left edges of columns 1–7 and the tops of rows 1–7, from cell 0's
    // edge to cell 63's.
    for (int i = 1; i < 8; ++i) {
        const int x = CellPixels(i).left(), y = CellPixels(8 * i).top();
        p.drawLine(x, first.top(), x, last.bottom());
        p.drawLine(first.left(), y, last.right(), y);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);

    // The selection frames of a pick or a flash.
    for (int k = 0; k < 64; ++k) {
        const SectorFrame& f = s.SectorFrames[static_cast<size_t>(k)];
        if (!f.Visible) continue;
        // The frame is at least 1 pixel wide and inset by half its width, so the stroke stays
        // inside the sector.
        const double w = std::max(1, f.BorderWidth);
        p.setPen(QPen(PaletteQColour(static_cast<int>(f.BorderColour)), w));
        p.drawRect(Pixels(layout_.frames[static_cast<size_t>(k)]).adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }
    // The ship's shield ring.
    if (ShieldRingVisible()) {
        p.setPen(QPen(ColourOf(ShieldRingColour(s, shieldStep_)), 2));
        p.drawEllipse(ShieldRingPixels());
    }
    // The markers of a sector under fire.
    static const QColor kMarkerColours[3] = {QColor(255, 90, 90), QColor(110, 170, 255), QColor(90, 255, 120)};
    // The three marker kinds each have a fixed colour, and a marker with no place is never drawn.
    for (size_t m = 0; m < 3; ++m) {
        if (!markerVisible_[m] || !markerPlace_[m]) continue;
        p.setPen(QPen(kMarkerColours[m], 2));
        p.drawEllipse(Pixels(*markerPlace_[m]));
    }
    // The beams.
    for (int line = 0; line < 15; ++line) {
        if (!beams_[static_cast<size_t>(line)].visible) continue;
        p.setPen(QPen(BeamColour(line), 2));
        p.drawLine(BeamPixels(line));
    }
    // The star flare.
    if (flare_) {
        // The glow fades from white at the centre to transparent orange at the flare's edge.
        QRadialGradient glow(Pixels(*flare_).center(), Pixels(*flare_).width() / 2);
        glow.setColorAt(0, QColor(255, 255, 230));
        glow.setColorAt(0.6, QColor(255, 220, 90));
        glow.setColorAt(1, QColor(255, 140, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(Pixels(*flare_));
        p.setBrush(Qt::NoBrush);
    }
    // A blast's ring.
    if (ring_.cell >= 0) {
        p.setPen(QPen(PaletteQColour(ring_.colour), 2));
        // The ring is sized from the blast's cell and its radius.
        p.drawEllipse(Pixels(BlastRing(layout_.cells[static_cast<size_t>(ring_.cell)], ring_.radius, kPixel)));
    }
    // The Morv ship on its way to the next cell.
    if (spriteVisible_ && static_cast<size_t>(kIconMorv) < icons_.size())
        p.drawPixmap(QPointF(spriteLeft_ / kPixel, spriteTop_ / kPixel), icons_[static_cast<size_t>(kIconMorv)]);
    // The hyperspace flash covers the whole window.
    if (hyperFrame_ > 0)
        p.fillRect(QRectF(0, 0, layout_.coverWidth / kPixel, layout_.coverHeight / kPixel), ColourOf(hyperColour_));
}

// ---- Handlers ------------------------------------------------------------------------------------

void frmSRS::picSector_Click(int index) {
    host_.Run(Form::frmSRS, [&] { ScanClick(g_, index, CellIcon(index)); });
    // ShowScan refreshes the shield ring and the hover label from the state the game's click
    // handler left.
    ShowScan();
}

void frmSRS::picSector_DblClick(int index) {
    host_.Run(Form::frmSRS, [&] { ScanDoubleClick(g_, index); });
    ShowScan();
}

void frmSRS::picSector_MouseDown(int index, int button, int shift) {
    host_.Run(Form::frmSRS, [&] { ScanMouseDown(g_, index, button, shift); });
    // A press only repaints: it may change the selection frames without moving the ship or the
    // hover label.
    update();
}

bool frmSRS::picSector_KeyDown(int index, const QKeyEvent* e) {
    // The keypad flag is dropped so the keypad's arrows move like the main ones.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    int row = index / 8, col = index % 8;
    switch (e->key()) {
        case Qt::Key_Up: --row; break;
        case Qt::Key_Down: ++row; break;
        case Qt::Key_Left: --col; break;
        case Qt::Key_Right: ++col; break;
        case Qt::Key_Space:
            // Space takes only Shift and Ctrl, which pass on as the shift state of a left press
            // followed by a click.
            if ((mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) != Qt::NoModifier) return false;
            // A held key clicks once.
            if (e->isAutoRepeat()) return true;
            picSector_MouseDown(index, ButtonOf(Qt::LeftButton), ShiftOf(mods));
            picSector_Click(index);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // Return and Enter keep the pick and Escape drops it. With a modifier, or with no pick
        // under way, the key is not consumed.
        case Qt::Key_Escape: return mods == Qt::NoModifier && EndPick(e->key() != Qt::Key_Escape);
        default: return false;
    }
    if (mods != Qt::NoModifier) return false;
    // A step off the grid keeps the focus but still consumes the key: Up from cell 3 does nothing.
    if (row >= 0 && row < 8 && col >= 0 && col < 8) FocusCell(index, row * 8 + col);
    return true;
}

void frmSRS::FocusCell(int from, int to) {
    ScanCell* next = picSector[static_cast<size_t>(to)];
    // The new cell becomes the grid's only Tab stop and the old one gives up its stop.
    next->setFocusPolicy(Qt::TabFocus);
    next->setFocus(Qt::OtherFocusReason);
    if (to != from) picSector[static_cast<size_t>(from)]->setFocusPolicy(Qt::NoFocus);
}

bool frmSRS::EndPick(bool keep) {
    // With no pick under way the key is not consumed, so Escape and Return go on.
    if (g_.st.SectorPickMode == kNoPick) return false;
    std::optional<Form> back;
    // ScanPickDone returns the form that asked for the pick, if any.
    host_.Run(Form::frmSRS, [&] { back = ScanPickDone(g_, keep); });
    update();
    // After a pick the keys go to the dialog's first control (a fire plan's list, where the
    // picks went): Return there accepts the dialog, where on Add it would ask for another pick.
    if (QWidget* dialog = back && keep ? host_.FormWindow(*back) : nullptr) FocusForKeys(FirstTabStop(dialog));
    return true;
}

void frmSRS::picSector_MouseMove(int index, int button) {
    // A copy of the state before the move lets ShowHoverLabel see whether the game restarted its
    // timer or moved to another cell.
    const ScanHoverLabel before = g_.st.ScanHover;
    host_.Run(Form::frmSRS, [&] {
        ScanHoverMetrics m;
        m.cell = layout_.cells[static_cast<size_t>(index)];
        const QRect outer = frameGeometry();
        // The window's outer frame is given in twips, so the game can keep the label inside it.
        m.windowWidth = static_cast<double>(outer.width()) * kPixel;
        m.windowHeight = static_cast<double>(outer.height()) * kPixel;
        // The label is measured by putting the text in lblName itself, and the size is returned in
        // twips.
        m.labelSize = [this](const std::string& text) {
            lblName->setText(QString::fromStdString(text));
            const QSize size = lblName->sizeHint();
            return std::pair<double, double>{static_cast<double>(size.width()) * kPixel,
                                             static_cast<double>(size.height()) * kPixel};
        };
        ScanMouseMove(g_, index, CellIcon(index), button, m);
    });
    ShowHoverLabel(before.TimerRunning, before.LastCell);
}

void frmSRS::ShowHoverLabel(bool wasRunning, int wasCell) {
    const ScanHoverLabel& label = g_.st.ScanHover;
    if (!label.Visible) {
        lblName->hide();
    } else {
        lblName->setText(QString::fromStdString(label.Text));
        lblName->adjustSize();
        lblName->move(qRound(label.Left / kPixel), qRound(label.Top / kPixel));
        lblName->raise();
        lblName->show();
    }
    // The timer restarts only when it has just started running, moved to another cell, or stopped.
    // Hovering within one cell does not extend the label's time.
    if (!label.TimerRunning)
        tmrHideLabel->stop();
    else if (!wasRunning || wasCell != label.LastCell || !tmrHideLabel->isActive())
        tmrHideLabel->start();
}

void frmSRS::tmrHideLabel_Timer() {
    // The game is told first, so its ScanHover state matches the hidden label.
    HideScanHoverLabel(g_);
    lblName->hide();
}

}  // namespace kv
