/*
 * Runs the torpedo dialog's buttons over the shared fire plan (st.TorpedoPlan) and its parallel
 * selection flags (TorpedoDialog.Selected), which SortPlan rebuilds together so that each flag
 * stays with its entry. Picking goes out to the short-range scan: Add and Edit arm SectorPickMode
 * with kTorpedoPick and show the scan, and the next activation turns the scan's frames back into
 * plan entries, each range measured from the ship's sector. FirePlanMode is raised only while one
 * of the dialog's messages shows, so an activation during it resets rather than collects. Accept
 * checks the stock of each class, keeps the plan as the previous one and fires.
 */
#include "screens/dialogs/TorpedoDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/computer/FirePlan.h"
#include "engine/computer/TorpedoComputer.h"
#include "engine/tactical/ShortRangeScan.h"
#include "engine/tactical/Torpedoes.h"
#include "platform/Strings.h"
#include "screens/dialogs/FireDialogs.h"
#include "state/Numeric.h"

namespace kv {
namespace {

// TorpedoEdit writes this colour and the activation reads it back as the class-2 mark, so the two
// must agree.
constexpr int kClassTwoColour = 14;  // yellow
// The colour of a frame TorpedoEdit lays down for class 1; any colour but kClassTwoColour reads
// back as class 1.
constexpr int kPickColour = 13;
// Width w stands for w - 1 torpedoes, so an edited cell carries at most 8: three entries at one
// cell give width 1 + 3 = 4.
constexpr int kWidestFrame = 9;

// An empty entry counts as class 1.
bool ClassTwo(const std::string& entry) { return !entry.empty() && entry[0] == '*'; }

// Keeps the plan and its selection in text order, regardless of case.
void SortPlan(GameState& s) {
    // Each entry is paired with its flag so the sort moves both; the stable sort keeps entries
    // that are equal in lower case in their earlier order.
    std::vector<std::pair<std::string, bool>> rows;
    for (size_t i = 0; i < s.TorpedoPlan.size(); ++i)
        rows.emplace_back(s.TorpedoPlan[i], IsSelected(s.TorpedoDialog, i));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return LowerCase(a.first) < LowerCase(b.first); });
    s.TorpedoPlan.clear();
    s.TorpedoDialog.Selected.clear();
    for (auto& [entry, selected] : rows) {
        s.TorpedoPlan.push_back(entry);
        s.TorpedoDialog.Selected.push_back(selected);
    }
}

void Shown(Game& g) { g.host.Refresh(View::TorpedoPlan); }

// Clears the flags for the plan's current length.
void Deselect(GameState& s) { SelectAll(s.TorpedoDialog, s.TorpedoPlan.size(), false); }

}  // namespace

// Can be negative when the plan holds more entries than torpedoes aboard: 8 entries with 5 aboard
// gives min(8, 5) - 8 = -3. With 3 aboard and 1 entry it gives 2.
int TorpedoPlanRoom(const GameState& s) {
    const int aboard = s.TorpedoStockClass1 + s.TorpedoStockClass2;
    return std::min(kTorpedoPlanSize, aboard) - static_cast<int>(s.TorpedoPlan.size());
}

// The range is the straight-line distance from the ship's sector: a target at (4,7) from a ship at
// (1,3) gives sqrt(9 + 16) = 5. The entry is always written as class 1, then switched when asked.
std::string TorpedoPickedEntry(Game& g, int row, int col, bool classTwo) {
    const GameState& s = g.st;
    const double dr = row - s.ShipSectorRow, dc = col - s.ShipSectorCol;
    // A class-2 torpedo carries its power in the mark, even a power below 2.
    const std::string entry =
        TorpedoEntryText(0, g.Text("TOR0029"), std::sqrt(dr * dr + dc * dc), g.Text("TOR0030"), row, col);
    return classTwo ? SwitchTorpedoClass(entry, s.TorpedoClass2Power) : entry;
}

void TorpedoDialogActivate(Game& g, const SectorFrames& frames) {
    GameState& s = g.st;
    FirePlanDialogData& d = s.TorpedoDialog;
    // This activation comes from the dialog's own message closing: the flag is reset and nothing
    // else changes, neither the plan nor the pick mode.
    if (s.FirePlanMode == 1) {
        s.FirePlanMode = 0;
        return;
    }
    // Only a pick for this dialog is collected: the target calculator's (or the phaser
    // dialog's) marks are left to their own window.
    const bool returning = s.SectorPickMode == kTorpedoPick;
    if (!returning) {
        // The computer's button is offered only while both systems show damage of 0 or less.
        d.AutoTargetEnabled = s.SystemDamage[kShortRangeSensors] <= 0 && s.SystemDamage[kComputer] <= 0;
        d.SelectAllCaption = g.Text("TOR0031");
        // The button's state goes with its caption: the list opens unselected, so its first
        // click selects all (a tag left at "1" would make that click deselect nothing).
        d.SelectAllTag = "0";
        Deselect(s);
    } else {
        g.host.SetMousePointer(Pointer::Hourglass);
        const int room = TorpedoPlanRoom(s);
        struct Kept {
            int cell;
            bool classTwo;
        };
        std::vector<Kept> kept;
        // leftOut is the first cell holding a torpedo beyond the room, and count stops at room +
        // 1, the number of that torpedo.
        int leftOut = -1, count = 0;
        // Cells go in row-major order and the scan stops at the first overflow. A frame of width w
        // adds w - 1 torpedoes, so width 1 adds none. With room 2 and cell 5 at width 4, two
        // torpedoes are kept and the third names sector 1,6.
        for (int n = 0; n < 64 && leftOut < 0; ++n) {
            const SectorFrame& f = frames[static_cast<size_t>(n)];
            if (!f.Visible) continue;
            for (int t = 1; t < f.BorderWidth; ++t) {
                if (++count > room) {
                    leftOut = n;
                    break;
                }
                kept.push_back({n, f.BorderColour == kClassTwoColour});
            }
        }
        // Picking ends and the frames go before the message, so that an activation while it
        // shows finds nothing left to collect.
        const bool running = s.GameRunning != 0;
        // With no game running, picking is left as it is, nothing is added and the dialog is not
        // shown again.
        if (running) s.SectorPickMode = kNoPick;
        SRS(g);
        if (leftOut >= 0) {
            // While the message shows, an activation caused by its closing returns early at the
            // check of FirePlanMode above.
            if (g.UseQuietDialogs) s.FirePlanMode = 1;
            MessageBox(g, -1,
                       g.Text("TOR0026") + g.Text("TOR0027") + Str(count) + g.Text("TOR0028") + Str(leftOut / 8 + 1) +
                           "," + CStr(static_cast<long long>(leftOut % 8 + 1)));
            s.FirePlanMode = 0;
        }
        if (!running) {
            g.host.SetMousePointer(Pointer::Default);
            return;
        }
        // Each new entry gets a false flag, so what was picked opens unselected.
        for (const Kept& k : kept) {
            s.TorpedoPlan.push_back(TorpedoPickedEntry(g, k.cell / 8 + 1, k.cell % 8 + 1, k.classTwo));
            d.Selected.resize(s.TorpedoPlan.size(), false);
        }
        SortPlan(s);
        g.host.SetMousePointer(Pointer::Default);
    }
    if (returning) s.SectorPickMode = kNoPick;
    // The class switch shows only with at least one class-2 torpedo aboard.
    d.SwitchClassVisible = s.TorpedoStockClass2 >= 1;
    Shown(g);
}

void TorpedoAdd(Game& g) {
    GameState& s = g.st;
    if (TorpedoPlanRoom(s) < 1) {
        MessageBox(g, -1, g.Text("TOR0004"));
        return;
    }
    // As for the phaser dialog's picks: the mark lasts while the message shows.
    if (g.UseQuietDialogs) s.FirePlanMode = 1;
    const std::string& nl = s.NewLine;
    std::string text = g.Text("TOR0005") + g.Text("TOR0006") + nl + g.Text("TOR0007");
    if (s.TorpedoStockClass2 >= 1) text += nl + g.Text("TOR0008");
    MessageBox(g, -1, text);
    s.FirePlanMode = 0;
    // The pick is armed only after the instructions close. The scan's current frames are kept as
    // the pick's starting point.
    s.SectorPickMode = kTorpedoPick;
    s.PickStartFrames = s.SectorFrames;
    g.host.ShowForm(Form::frmSRS);
}

SectorFrames TorpedoEdit(Game& g) {
    GameState& s = g.st;
    SectorFrames frames{};
    for (const std::string& entry : s.TorpedoPlan) {
        const auto e = ReadTorpedoEntry(entry);
        // Entries that cannot be read or lie off the 8x8 grid get no frame, and the plan is
        // emptied below, so they do not come back.
        if (!e || !InGrid(e->row) || !InGrid(e->col)) continue;
        // Row-major index: sector (2,3) is frame (2-1)*8 + 3-1 = 10.
        SectorFrame& f = frames[static_cast<size_t>((e->row - 1) * 8 + e->col - 1)];
        if (!f.Visible) {
            // A new frame starts at width 1 and the increment below makes it 2, one torpedo.
            f = {true, 1, kPickColour};
        }
        f.BorderWidth = std::min(f.BorderWidth + 1, kWidestFrame);
        // One class-2 entry colours the whole frame, so on return every torpedo at that cell reads
        // as class 2.
        if (e->classTwo) f.BorderColour = kClassTwoColour;
    }
    s.TorpedoPlan.clear();
    Deselect(s);
    s.SectorPickMode = kTorpedoPick;
    s.PickStartFrames = frames;
    Shown(g);
    g.host.ShowForm(Form::frmSRS);
    return frames;
}

// The class mark changes the entry's text, so the plan is sorted again afterwards.
void TorpedoSwitchClass(Game& g) {
    GameState& s = g.st;
    for (size_t i = 0; i < s.TorpedoPlan.size(); ++i)
        if (IsSelected(s.TorpedoDialog, i))
            s.TorpedoPlan[i] = SwitchTorpedoClass(s.TorpedoPlan[i], s.TorpedoClass2Power);
    SortPlan(s);
    Shown(g);
}

void TorpedoRemove(Game& g) {
    RemoveSelected(g.st.TorpedoPlan, g.st.TorpedoDialog);
    Shown(g);
}

void TorpedoClearAll(Game& g) {
    g.st.TorpedoPlan.clear();
    Deselect(g.st);
    Shown(g);
}

void TorpedoSelectAll(Game& g) {
    // The button's caption swaps between TOR0024 and TOR0025 as it toggles.
    ToggleSelectAll(g, g.st.TorpedoDialog, g.st.TorpedoPlan.size(), "TOR0024", "TOR0025");
    Shown(g);
}

void TorpedoInfo(Game& g) {
    InfoOnSelected(
        g, g.st.TorpedoPlan, g.st.TorpedoDialog,
        [](const std::string& entry) -> std::optional<std::pair<int, int>> {
            // An entry that cannot be read gives no cell.
            if (const auto e = ReadTorpedoEntry(entry)) return std::pair{e->row, e->col};
            return std::nullopt;
        },
        "TOR", 9);
}

void TorpedoAutoTargetClick(Game& g) {
    // The computer's plan arrives unselected and in text order.
    TorpedoAutoTarget(g);
    Deselect(g.st);
    SortPlan(g.st);
    Shown(g);
}

void TorpedoPrevious(Game& g) {
    GameState& s = g.st;
    // The last plan fired names its targets by sector; the ship may have moved since, so each
    // range is measured again from where it stands now, and the plan ordered again by it.
    s.TorpedoPlan.clear();
    for (const std::string& entry : s.TorpedoPlanPrevious) {
        const std::optional<TorpedoEntry> e = ReadTorpedoEntry(entry);
        // An entry that cannot be read is kept as it stands, without a new range.
        if (!e) {
            s.TorpedoPlan.push_back(entry);
            continue;
        }
        const double dr = e->row - s.ShipSectorRow, dc = e->col - s.ShipSectorCol;
        s.TorpedoPlan.push_back(TorpedoEntryAtDistance(entry, std::sqrt(dr * dr + dc * dc)));
    }
    Deselect(s);
    SortPlan(s);
    Shown(g);
}

// The plan is left in state; CommandTOR empties it when the dialog opens again.
void TorpedoCancel(Game& g) { g.host.HideForm(Form::frmTOR); }

void TorpedoAccept(Game& g) {
    GameState& s = g.st;
    // The classes are counted by the leading class mark.
    const long classTwo = std::count_if(s.TorpedoPlan.begin(), s.TorpedoPlan.end(), ClassTwo);
    const long classOne = static_cast<long>(s.TorpedoPlan.size()) - classTwo;
    if (classOne > s.TorpedoStockClass1) {
        MessageBox(g, -1, g.Text("TOR0001"));
        return;
    }
    if (classTwo > s.TorpedoStockClass2) {
        MessageBox(g, -1, g.Text("TOR0002") + Str(static_cast<int>(s.TorpedoClass2Power)) + g.Text("TOR0003"));
        return;
    }
    g.host.HideForm(Form::frmTOR);
    // Saved before firing, so that Previous restores exactly this plan.
    s.TorpedoPlanPrevious = s.TorpedoPlan;
    FireTorpedo(g);
}

}  // namespace kv
