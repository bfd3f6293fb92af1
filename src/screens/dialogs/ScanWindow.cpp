/*
 * Handles the short-range scan window: its twip layout, icon files, sector descriptions, hover
 * labels and mouse input. Cells are numbered 0..63 in reading order and map to the 1-based
 * SectorGrid. While the frmCOM_tmrTC timer runs with no pick, clicks name the target calculator's
 * sector; during a phaser, torpedo or calculator pick, mouse-downs style the cells' frames in
 * SectorFrames until ScanPickDone hands back to the dialog; otherwise a click opens frmSRSInfo.
 * Hover text lives in ScanHover, kept per cell by LastCell and TimerRunning. The shield ring steps
 * and the Morv ship's tractor beam are animated here too.
 */
#include "screens/dialogs/ScanWindow.h"

#include <algorithm>
#include <cstdlib>

#include "engine/computer/TargetCalculator.h"
#include "engine/tactical/ShortRangeScan.h"
#include "engine/tactical/WeaponEffects.h"
#include "engine/turn/QuadrantLookups.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "state/LibraryOptions.h"
#include "state/Numeric.h"

namespace kv {
namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kShiftKey = 1, kCtrlKey = 2;

bool ValidCell(int cell) { return cell >= 0 && cell < 64; }
// Cell 10 is row 2, column 3; SectorGrid is indexed from 1.
int CellRow(int cell) { return cell / 8 + 1; }
int CellCol(int cell) { return cell % 8 + 1; }

// The whole-number percentage of a strength; 0 when there is nothing to measure against.
std::string Percent(double part, double whole) {
    if (whole == 0) return "0";
    return std::to_string(static_cast<long long>(Int(part * 100 / whole)));
}

// True while the frmCOM_tmrTC timer runs and no sector pick is in progress; scan clicks then name
// the calculator's target.
bool CalculatorWaits(Game& g) { return g.TimerEnabled(Timer::frmCOM_tmrTC) && g.st.SectorPickMode == kNoPick; }

void FlashFrame(Game& g, int cell) {
    SectorFrame& frame = g.st.SectorFrames[static_cast<size_t>(cell)];
    frame.Visible = true;
    g.host.Refresh(View::ShortRangeScan);
    Pause(g, 0.2);
    frame.Visible = false;
    g.host.Refresh(View::ShortRangeScan);
}

std::string CellTarget(int cell) { return "S" + Format(cell, "00"); }

void RunCalculator(Game& g) {
    TargetCalculator(g);
    TargetSector(g);
}

std::string SystemName(Game& g, int row, int col) {
    // FindSolarSystem gives 0 when the sector has no system, which yields an empty name; the
    // system is looked up in the ship's quadrant.
    const int n = FindSolarSystem(g, row, col);
    if (n == 0) return "";
    return Trim(g.st.StarSystem(g.st.ShipQuadrantRow, g.st.ShipQuadrantCol, n).Name);
}

}  // namespace

ScanLayout LayOutScan(const ScanLayoutInput& in) {
    ScanLayout out;
    // Only the low two bits count: bit 0 doubles the scale and bit 1 adds coordinates, so option 3
    // is scale 2 with coordinates.
    const int option = in.drawOption & 3;
    out.scale = option % 2 + 1;
    out.coords = option / 2 == 1;
    const int coords = out.coords ? 1 : 0;
    out.cellWidth = CInt(static_cast<double>(out.scale) * in.iconWidth);
    out.cellHeight = CInt(static_cast<double>(out.scale) * in.iconHeight);
    for (int k = 0; k < 64; ++k) {
        const int c = k % 8, r = k / 8;
        TwipRect& frame = out.frames[static_cast<size_t>(k)];
        frame.left = static_cast<double>(c) * out.cellWidth + 180.0 * coords;
        frame.top = static_cast<double>(r) * out.cellHeight + 240.0 * coords;
        // Each frame is 30 twips larger than its cell, and the cell is centred in it, shifted back
        // by the pixel offsets.
        frame.width = out.cellWidth + 30.0;
        frame.height = out.cellHeight + 30.0;
        TwipRect& cell = out.cells[static_cast<size_t>(k)];
        cell.width = static_cast<double>(out.cellWidth);
        cell.height = static_cast<double>(out.cellHeight);
        cell.left = frame.left + frame.width / 2 - cell.width / 2 - in.pixelX;
        cell.top = frame.top + frame.height / 2 - cell.height / 2 - in.pixelY;
    }
    for (int i = 0; i < 8; ++i) {
        const TwipRect& column = out.frames[static_cast<size_t>(i)];
        out.coordhLeft[static_cast<size_t>(i)] = column.left + column.width / 2 - in.coordhWidth / 2;
        const TwipRect& row = out.frames[static_cast<size_t>(8 * i)];
        out.coordvTop[static_cast<size_t>(i)] = row.top + row.height / 2 - in.coordvHeight / 2;
    }
    out.shieldSize = 345L * out.scale;
    out.morvShieldSize = 435L * out.scale;
    const TwipRect& last = out.frames[63];
    // The cover ends at the far edge of the last frame: scale 1, icons 480 wide and no coordinates
    // give 7 * 480 + 510 = 3870.
    out.coverWidth = last.left + last.width;
    out.coverHeight = last.top + last.height;
    out.outerWidth = in.frameWidth + out.coverWidth;
    out.outerHeight = in.frameHeight + out.coverHeight;
    return out;
}

std::string ScanIconFile(const Game& g) {
    const char digit = static_cast<char>('0' + g.st.SRSPicQual);
    return FindFile(g.st.PicturesPath, std::string("ICONS") + digit + ".*");
}

std::string TorpedoFramesFile(const Game& g) { return FindFile(g.st.PicturesPath, "TORPEDO.*"); }

void PlaceScanWindow(long screenWidthPixels, double outputLeft, double outputWidth, double infoHeight, double& left,
                     double& top) {
    left = outputLeft + outputWidth;
    top = screenWidthPixels < 641 ? 0 : infoHeight;
}

std::array<int, 64> RandomScanIcons(Game& g) {
    std::array<int, 64> icons{};
    // Rnd times kStripCells - 1, truncated, gives strip cells 0 .. kStripCells - 2.
    for (int& icon : icons) icon = static_cast<int>(Int(g.cosmetic.Rnd() * (kStripCells - 1)));
    return icons;
}

std::optional<std::string> ScanDescription(Game& g, int cell, int icon) {
    // std::nullopt for a bad cell or icon means no box; an unknown grid code gives an empty
    // string, which ScanClick still shows.
    if (!ValidCell(cell) || icon < 0 || icon >= kStripCells) return std::nullopt;
    if (icon == kIconOutOfRange) return g.Text("SRS0001");
    const GameState& s = g.st;
    const std::string& enemy = s.EnemyText;
    switch (s.SectorGrid[CellRow(cell)][CellCol(cell)]) {
        case kEmpty: return g.Text("SRS0002");
        case kShip: return g.Text("SRS0003");
        case kZarvoni:
            if (icon == kIconZarvoniSpent) return g.Text("SRS0006") + enemy + g.Text("SRS0007");
            return g.Text("SRS0004") + enemy + g.Text("SRS0005");
        case kStar: return g.Text("SRS0010") + (icon == kIconStarVisited ? g.Text("SRS0011") : "");
        case kStarbase: return g.Text("SRS0012");
        case kZarvoniStarbase:
            return g.Text("SRS0014") + enemy + g.Text("SRS0015") + (s.ZarvoniBase[0] != 0 ? " " : g.Text("SRS0013")) +
                   g.Text("SRS0016");
        case kCloaked:
            if (icon == kIconCloakedWeak) return g.Text("SRS0017") + enemy + g.Text("SRS0018");
            return g.Text("SRS0019");
        case kMorv: return g.Text("SRS0008") + s.StrongEnemyText + g.Text("SRS0009");
        default: return std::string();
    }
}

std::optional<std::string> ScanHoverText(Game& g, int cell, int icon) {
    if (!ValidCell(cell)) return std::nullopt;
    const GameState& s = g.st;
    const int row = CellRow(cell), col = CellCol(cell);
    switch (icon) {
        case kIconStarVisited: return SystemName(g, row, col);
        case kIconStar: return s.ShowStarsFlag ? SystemName(g, row, col) : g.Text("SRS0020");
        case kIconMorv:
            return s.StrongEnemyText + g.Text("SRS0021") +
                   Percent(s.MorvStrength, 1000000.0 + 200000.0 * s.MorvShipsDestroyed) + "%";
        case kIconZarvoni: {
            const int slot = FindEnemyShip(g, row, col);
            return std::to_string(slot) + " - " + std::to_string(s.ZarvoniEnergy[static_cast<size_t>(slot)]) + "%";
        }
        case kIconZarvoniSpent: return std::to_string(FindEnemyShip(g, row, col)) + g.Text("SRS0022");
        case kIconStarbase: {
            const int base = s.QuadStarbase >= 1 && s.QuadStarbase <= 3 ? s.QuadStarbase : 0;
            const double strength = base ? static_cast<double>(s.Starbases[3][static_cast<size_t>(base)]) : 0;
            return g.Text("SRS0023") + Percent(strength, s.MaxStarbaseStrength) + "%";
        }
        case kIconZarvoniBase:
        case kIconZarvoniBaseCaptured:
            return s.EnemyText + g.Text(icon == kIconZarvoniBase ? "SRS0024" : "SRS0025") +
                   Percent(s.ZarvoniBase[5], s.ZarvoniBaseStrength) + "%";
        case kIconCloakedWeak: {
            const int slot = FindCloakedShip(g, row, col);
            return std::to_string(slot) + " - " + std::to_string(s.CloakedEnergy[static_cast<size_t>(slot)]) + "%";
        }
        case kIconCloakedShown: return g.Text("SRS0026");
        default: return std::nullopt;  // the ship, empty or unreadable sectors, the tow icon, no strip cell
    }
}

void ScanClick(Game& g, int cell, int icon) {
    if (!ValidCell(cell)) return;
    GameState& s = g.st;
    if (CalculatorWaits(g)) {
        const std::string& target = s.ComTargetText;
        // A click on the cell the target already names ("S05" for cell 5) runs the calculator; any
        // other cell becomes the target and flashes.
        if (!target.empty() && target[0] == 'S' && Val(target.substr(1)) == cell) {
            RunCalculator(g);
        } else {
            s.ComTargetText = CellTarget(cell);
            FlashFrame(g, cell);
        }
        return;
    }
    HideScanHoverLabel(g);
    // During a pick, selection is done by ScanMouseDown, so the click opens no box.
    if (s.SectorPickMode != kNoPick) return;
    const std::optional<std::string> text = ScanDescription(g, cell, icon);
    if (!text) return;
    s.SectorInfo.Icon = icon;
    s.SectorInfo.Message = *text;
    g.host.RunModal(Form::frmSRSInfo);
}

void ScanDoubleClick(Game& g, int cell) {
    // A double click sets the target and runs the calculator at once, without waiting for a second
    // click on the same cell.
    if (!ValidCell(cell) || !CalculatorWaits(g)) return;
    g.st.ComTargetText = CellTarget(cell);
    FlashFrame(g, cell);
    RunCalculator(g);
}

void ScanMouseDown(Game& g, int cell, int button, int shift) {
    if (!ValidCell(cell) || button != kLeftButton) return;
    GameState& s = g.st;
    if (s.SectorPickMode == kNoPick) {
        // Ctrl with the left button turns the automatic target calculator on; ScanMouseMove turns
        // it off again on a move without the right button.
        if (shift & kCtrlKey) SetAutoTargetCalculator(g, true);
        return;
    }
    SectorFrame& frame = s.SectorFrames[static_cast<size_t>(cell)];
    if ((shift & kShiftKey) && s.SectorPickMode == kTorpedoPick) {
        // Shift cycles the border width: a hidden frame starts at 1 and shows 2 after the
        // increment; from 9 it wraps to 2, so widths run 2..9.
        if (!frame.Visible) frame.BorderWidth = 1;
        frame.Visible = true;
        if (++frame.BorderWidth > 9) frame.BorderWidth = 2;
    } else if ((shift & kCtrlKey) && s.SectorPickMode == kTorpedoPick && s.TorpedoStockClass2 >= 1) {
        // Ctrl switches a shown frame between colours 13 and 14 while class-2 torpedoes are on
        // board; a hidden frame is left as it is.
        if (frame.Visible) frame.BorderColour = frame.BorderColour == 13 ? 14 : 13;
    } else {
        frame.Visible = !frame.Visible;
        if (frame.Visible) {
            frame.BorderWidth = 2;
            frame.BorderColour = 13;
        }
    }
    if (s.SectorPickMode == kCalculatorPick) s.SectorPickMode = static_cast<Integer>(cell + 1);
    g.host.Refresh(View::ShortRangeScan);
}

std::optional<Form> ScanPickDone(Game& g, bool keep) {
    GameState& s = g.st;
    Form dialog = Form::frmTargetCalculator;  // its pick (-1), or its pick not taken yet (1..64)
    if (s.SectorPickMode == kNoPick) return std::nullopt;
    if (s.SectorPickMode == kPhaserPick) dialog = Form::frmPHA;
    if (s.SectorPickMode == kTorpedoPick) dialog = Form::frmTOR;
    const bool open = g.host.IsFormVisible(dialog);
    // Ending without keep, or with the dialog already closed, clears the frames: an open phaser or
    // torpedo dialog gets back the frames it started with, everything else gets none, and the
    // calculator returns to its unpicked mode.
    if (!keep || !open) {
        if (dialog == Form::frmTargetCalculator) s.SectorPickMode = kCalculatorPick;
        s.SectorFrames = open && dialog != Form::frmTargetCalculator ? s.PickStartFrames : SectorFrames{};
        g.host.Refresh(View::ShortRangeScan);
    }
    // A closed dialog ends the pick entirely; an open one is brought back and returned.
    if (!open) {
        s.SectorPickMode = kNoPick;
        return std::nullopt;
    }
    g.host.ShowForm(dialog);
    return dialog;
}

void PlaceHoverLabel(const TwipRect& cell, double labelWidth, double labelHeight, double windowWidth,
                     double windowHeight, double& left, double& top) {
    left = cell.left + cell.width;
    top = cell.top + cell.height;
    // The label goes below right of the cell, flipping left or up when it would come within a
    // cell's width or height of the window's edge.
    if (left + labelWidth > windowWidth - cell.width) left = cell.left - labelWidth;
    if (top + labelHeight > windowHeight - cell.height) top = cell.top - labelHeight;
    // Example: cell left 100 and width 480, label 600 wide, window 1500: 580 + 600 passes 1020,
    // the flip gives -500, so the label is centred at 450.
    if (left < 0) left = windowWidth / 2 - labelWidth / 2;
}

void ScanMouseMove(Game& g, int cell, int icon, int button, const ScanHoverMetrics& metrics) {
    if (!ValidCell(cell)) return;
    GameState& s = g.st;
    ScanHoverLabel& label = s.ScanHover;
    // A held right button with no pick keeps the automatic calculator on; any other move turns it
    // off.
    SetAutoTargetCalculator(g, (button & kRightButton) != 0 && s.SectorPickMode == kNoPick);
    // Moving to another cell drops the old label and its timer; on the same cell a running timer
    // keeps the label as it is.
    if (cell != label.LastCell) {
        label.Visible = false;
        label.TimerRunning = false;
    }
    if (label.TimerRunning) return;
    const std::optional<std::string> text = ScanHoverText(g, cell, icon);
    if (!text) {
        // Nothing to name here: no label, not even the one of another cell.
        label.Visible = false;
        return;
    }
    label.Text = *text;
    const auto [width, height] = metrics.labelSize ? metrics.labelSize(label.Text) : std::pair<double, double>{0, 0};
    PlaceHoverLabel(metrics.cell, width, height, metrics.windowWidth, metrics.windowHeight, label.Left, label.Top);
    label.Visible = true;
    label.TimerRunning = true;
    label.LastCell = cell;
}

void HideScanHoverLabel(Game& g) {
    g.st.ScanHover.Visible = false;
    g.st.ScanHover.TimerRunning = false;
    // At once: a click's information box comes up without the label over the scan.
    g.host.Refresh(View::ShortRangeScan);
}

// Steps run 1..7 and wrap: 7 gives 1, and any value outside 1..7 restarts at 1.
int NextShieldStep(int step) { return step >= 7 || step < 1 ? 1 : step + 1; }

long ShieldRingColour(const GameState& s, int step) {
    return s.ColorTable[static_cast<size_t>(step >= 1 && step <= 7 ? step : 1)];
}

bool MorvTractorTick(Game& g) {
    const GameState& s = g.st;
    const int mr = s.MorvShip[3], mc = s.MorvShip[4];
    const bool here = s.MorvShip[1] == s.ShipQuadrantRow && s.MorvShip[2] == s.ShipQuadrantCol;
    // The larger of the row and column distances, so the beam holds only when the Morv ship is in
    // an adjacent sector, diagonals included, of the ship's quadrant.
    const int reach = std::max(std::abs(mr - s.ShipSectorRow), std::abs(mc - s.ShipSectorCol));
    if (!here || reach != 1) {
        HideSRSOverlays(g);
        return false;
    }
    for (int line = 6; line <= 9; ++line) {
        g.host.Scan().AnimateSectorMove(mr, mc, s.ShipSectorRow, s.ShipSectorCol, line);
        g.host.Scan().ShowBeamLines(line, line, true);
    }
    for (int line = 6; line <= 9; ++line) g.host.Scan().AnimateSectorMove(mr, mc, s.ShipSectorRow, s.ShipSectorCol, line);
    g.host.Refresh(View::ShortRangeScan);
    return true;
}

}  // namespace kv
