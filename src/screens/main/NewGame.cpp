/*
 * Checks the menu's choices, offers to save a running game, then snapshots the choices so that a
 * Cancel in the difficulty dialog or the log question can restore them. It then loads the player's
 * configuration, resets the state, builds the galaxy and marks the game as running. The mission is
 * briefed either in the message log (Briefing) or, above skill 10, on the scrolling background
 * (HighSkillBriefing), which also sets the mission's numbers itself. The upgrades, shields,
 * long-range scan and bars follow, and NewGamePending is set last.
 */
#include "screens/main/NewGame.h"

#include <string>
#include <vector>

#include "engine/computer/Displays.h"
#include "engine/tactical/LongRangeScan.h"
#include "engine/turn/Mission.h"
#include "engine/turn/Placement.h"
#include "engine/turn/SolarSystems.h"
#include "engine/turn/Upgrades.h"
#include "platform/Strings.h"
#include "screens/main/MainMenu.h"
#include "screens/main/Minimize.h"
#include "state/Configs.h"
#include "state/DisplayData.h"
#include "state/Notes.h"
#include "state/Numeric.h"
#include "state/Options.h"
#include "state/ScreenData.h"
#include "state/WindowTable.h"

namespace kv {
namespace {

// A number as the briefing prints it: Str without its blank (Single values with 7 digits).
std::string Plain(float v) { return Trim(Str(v)); }
std::string Plain(int v) { return Trim(Str(v)); }

// The normal briefing in the message log, after the mission is set.
void Briefing(Game& g) {
    const GameState& s = g.st;
    auto T = [&](const char* key) { return g.Text(key); };
    const std::string who = s.CaptainName + " " + s.ConfigName;
    const std::string& foes = s.EnemysText;
    std::vector<std::string> lines;
    // Only mission types 0 to 3 get mission lines; any other value still gets the starbase and
    // time lines below.
    switch (s.MissionType) {
        case 0:
            // The count and the name stand apart, as in the other missions' lines.
            lines = {T("MENU0012") + who + T("MENU0013"),
                     T("MENU0014") + Plain(s.InitialZarvonis) + " " + foes + T("MENU0015")};
            break;
        case 1:
            lines = {T("MENU0016") + who + T("MENU0017"), T("MENU0018") + foes + T("MENU0019"),
                     T("MENU0020") + Plain(s.ZarvonisCounted) + " " + foes + T("MENU0021")};
            break;
        case 2:
            lines = {T("MENU0022") + who + T("MENU0023"),
                     T("MENU0024") + Plain(s.MissionGoal) + T(s.MissionGoal == 1 ? "MENU0085" : "MENU0025")};
            break;
        case 3: lines = {who + T("MENU0026"), T("MENU0027")}; break;
        default: break;
    }
    // Empty strings print as blank lines, separating the mission lines from the starbase and time
    // lines.
    lines.emplace_back();
    if (s.StarbaseCount > 0) lines.push_back(T("MENU0028") + Str(s.StarbaseCount) + T("MENU0029"));
    // Mission 3 has no time limit in the briefing, so it gets no time line.
    if (s.MissionType != 3) lines.push_back(T("MENU0030") + Str(s.TimeLeft) + T("MENU0031"));
    lines.emplace_back();
    lines.push_back(T("MENU0032") + s.CaptainName + T("MENU0033"));
    lines.emplace_back();
    for (const std::string& line : lines) PrintOutput(g, line);
}

// The background's own look comes back after the briefing.
void RestoreBackground(Game& g) {
    const OptionSettings& o = g.options;
    if (o.optPicture)
        g.host.LoadBackgroundPicture(o.CMDialogFileName);
    else if (o.optColor)
        g.host.SetBackgroundColor(o.lblColor);
    else
        g.host.HideBackground();
}

// The briefing of a game above skill 10: shorter the more such games the player has started.
void HighSkillBriefing(Game& g) {
    GameState& s = g.st;
    auto T = [&](const char* key) { return g.Text(key); };
    // Windows 1 to 31 are hidden so the scrolling background runs alone, and their visibility is
    // kept in FormVisible under the same indices.
    for (int i = 1; i <= 31; ++i) {
        const Form f = FormTable(i);
        s.FormVisible[static_cast<size_t>(i)] = ToFlag(g.host.IsFormVisible(f));
        g.host.HideForm(f);
    }
    // The count decides how much is told: below 2 the full introduction, below 5 the detail lines,
    // 5 or more the compact lines, and in mission 3, 15 or more picks MENU0059.
    const int count = CountGoodPlayerGame(g);
    g.host.SetBackgroundColor(0);

    switch (s.MissionType) {
        case 0:
            // Mission 0 count is Int(RndExact()*25*GameLength) + 75*GameLength + 25; with length 4
            // and RndExact() of 0.5 that is 50 + 300 + 25 = 375.
            s.InitialZarvonis = s.ZarvonisLeft =
                Clamp16(static_cast<long long>(Int(g.RndExact() * 25 * s.GameLength)) + 75LL * s.GameLength + 25);
            break;
        case 1:
            // Mission 1 gets twice the time and starts from the counted Zarvonis.
            s.TotalTime = 2 * s.TotalTime;
            s.InitialZarvonis = s.ZarvonisLeft = s.ZarvonisCounted;
            s.TimeLeft = s.TotalTime;
            break;
        case 2:
            // Mission 2 gets three quarters of the time, and its goal is every system rather than
            // a count chosen by systems.
            s.TotalTime = 0.75f * s.TotalTime;
            s.GoalBySystems = 0;
            s.MissionGoal = s.SystemsCount;
            s.TimeLeft = s.TotalTime;
            break;
        case 3: SetFreePlay(s); break;
        default: break;
    }

    // Rounds to the nearest hundred: 372 gives Int(4.22) = 4, so 400, and being below it picks
    // MENU0035; 430 gives Int(4.8) = 4, so 400, and being above it picks MENU0034.
    const long rounded = static_cast<long>(Int(s.ZarvonisCounted / 100.0 + 0.5)) * 100;
    const std::string w = s.ZarvonisCounted > rounded ? T("MENU0034") : T("MENU0035");
    const std::string& nl = s.NewLine;
    const std::string& foes = s.EnemysText;
    const std::string time = Plain(s.TotalTime);
    AddBackgroundLine(g, "RESET");
    std::vector<std::string> lines{T("MENU0036")};
    if (count < 2) lines.insert(lines.end(), {foes + T("MENU0037"), T("MENU0038"), T("MENU0039"), ""});
    switch (s.MissionType) {
        case 0:
            if (count >= 5)
                lines.push_back(w + Str(rounded) + nl + T("MENU0040") + Str(s.InitialZarvonis) + nl + time +
                                T("MENU0041"));
            if (count < 2) lines.push_back(T("MENU0042") + foes);
            if (count < 5) {
                lines.push_back(T("MENU0043") + w + Str(rounded) + " " + foes + T("MENU0044"));
                lines.push_back(T("MENU0045") + Plain(s.InitialZarvonis) + T("MENU0046") + nl + T("MENU0047"));
            }
            break;
        case 1:
            if (count >= 5) lines.push_back(w + Str(rounded) + nl + T("MENU0048") + nl + time + T("MENU0049"));
            if (count < 2) lines.push_back(T("MENU0050") + foes);
            if (count < 5) {
                lines.push_back(T("MENU0051") + w + Str(rounded) + " " + foes + T("MENU0052"));
                lines.push_back(T("MENU0053") + nl + T("MENU0054"));
            }
            break;
        case 2:
            if (count >= 5)
                lines.push_back(w + Str(rounded) + nl + T("MENU0055") + Str(s.SystemsCount) + nl + time +
                                T("MENU0056"));
            if (count < 2) lines.push_back(T("MENU0057") + Plain(s.SystemsCount) + T("MENU0058"));
            break;
        case 3: lines.push_back(count >= 15 ? T("MENU0059") : T("MENU0060")); break;
        default: break;
    }
    if (count < 5)
        lines.insert(lines.end(),
                     {T("MENU0061") + time + T("MENU0062"), T("MENU0063") + nl + T("MENU0064") + foes, ""});
    lines.push_back(T("MENU0065") + s.CaptainName + " " + s.ConfigName);
    if (count < 2) lines.insert(lines.end(), {"", T("MENU0066"), T("MENU0067"), T("MENU0068")});
    if (count < 5) lines.push_back(T("MENU0069"));
    for (const std::string& line : lines) AddBackgroundLine(g, line);

    // The scroll timer starts before the modal window runs, so the text moves while RunModal waits
    // for the background to close.
    g.SetTimer(Timer::frmBackground_tmrScroll, true);
    g.host.RunModal(Form::frmBackground);
    RestoreBackground(g);
    PrintOutput(g, s.ShipPrefix + T("MENU0070"));
    PrintOutput(g, "");
}

// The next game's choices as they stood when New game was chosen. The difficulty dialog writes
// them as the player edits; a Cancel on the way puts them back, so the running game goes on
// with its own name, skill, length, mission and upgrades (a later save stores those).
struct Choices {
    // Built after any save of the running game and before the difficulty dialog, which writes
    // straight into these fields.
    explicit Choices(const Game& g)
        : name(g.st.ConfigName),
          nameBox(g.screens.menu.txtName),
          skill(g.st.SkillLevel),
          length(g.st.GameLength),
          mission(g.st.MissionType),
          upgrades(g.st.UpgradesOn) {}
    void PutBack(Game& g) const {
        g.st.ConfigName = name;
        g.screens.menu.txtName = nameBox;
        g.st.SkillLevel = skill;
        g.st.GameLength = length;
        g.st.MissionType = mission;
        g.st.UpgradesOn = upgrades;
    }
    std::string name, nameBox;
    Integer skill, length, mission;
    Flag upgrades;
};

}  // namespace

void NewGame(Game& g) {
    GameState& s = g.st;
    MainMenuData& m = g.screens.menu;
    // Nothing happens while the skill bar's break is running.
    if (g.TimerEnabled(Timer::frmMenu_tmrBreak)) return;
    // The trimmed name is written back into the box, so a name made only of blanks is refused as
    // empty.
    s.ConfigName = Trim(s.ConfigName);
    m.txtName = s.ConfigName;
    if (m.txtName.empty()) {
        MessageBox(g, -1, g.Text("MENU0002"));
        g.screens.Focus = "txtName";
        return;
    }
    // A value of -1 means no mission type has been chosen.
    if (m.cboMissionType == -1) {
        MessageBox(g, -1, g.Text("MENU0008"));
        g.screens.Focus = "cboMissionType";
        return;
    }
    // Runs before the save and log questions, so it takes effect even when a later Cancel returns.
    SaveConfigNames(g, s.ConfigName);
    // The save is offered only when the game has both changed and is running; a false result means
    // cancelled or failed, and the old game stays.
    if (s.GameChanged && s.GameRunning && !SaveRunningGameFirst(g, "MENU0009")) return;
    const Choices before(g);
    if (s.GameRunning) g.host.RunModal(Form::frmDifficulty);

    bool logKept = false;
    // The question is asked only when the log holds lines; with an empty log nothing is asked and
    // nothing is cleared.
    if (!g.host.OutputLines().empty()) {
        // A switched-off question counts as Yes.
        const int answer = MessageQuery(g, 16, g.Text("MENU0010"), kYesNoCancel | kQuestion);
        if (answer == kYes || answer == 0) {
            g.host.ClearOutputLog();
        } else if (answer == kNo) {
            logKept = true;
        } else {
            // Restores what the difficulty dialog may have changed, so the running game keeps its
            // own settings.
            before.PutBack(g);
            return;
        }
    }

    // The configuration is loaded before the tech level is settled and before the state is reset.
    LoadPlayerConfiguration(g);
    SettleTechLevel(s, m.SavedTechLevel);
    RememberFormVisibility(g);
    CloseCommandDialogs(g);
    if (logKept) {
        PrintOutput(g, "");
        PrintOutput(g, g.Text("MENU0011"));
        PrintOutput(g, "");
    }

    g.host.HideForm(Form::frmMenu);
    // Resets the state before any galaxy building, so nothing from the old game carries into the
    // new one.
    ResetGameState(g);
    // The new game has no saved game of its own until the player saves it: the files of a game
    // loaded or saved before are not this game's, and its end must not offer to delete them.
    s.GameFileName.clear();
    BlankBaseReport(g);
    ClearChartScanHighlights(g);
    SetupSolarSystems(g);
    PlaceGalaxyObjects(g);
    if (g.options.chkNotes) LoadNotes(g, s.ConfigName);
    g.screens.MinimizeCaption = MinimizeCaption(g);
    // Set before the briefings, which run with the game already counted as running.
    s.GameRunning = kTrue;
    s.ScoreEligible = true;

    // The high-skill briefing sets the mission values through its own switch; otherwise
    // AdjustMission sets them before Briefing prints.
    if (s.SkillLevel > 10) {
        HighSkillBriefing(g);
    } else {
        PrintOutput(g, s.ShipPrefix);
        PrintOutput(g, "");
        AdjustMission(g);
        Briefing(g);
    }

    g.displays.general.UpgradesVisible = s.UpgradesOn != 0;
    AnnounceUpgrades(g);
    // InGalaxy guards the array index; when the quadrant's value is under 100, the shield energy
    // goes back into ship energy and the shields drop to 0.
    if (InGalaxy(s.ShipQuadrantRow, s.ShipQuadrantCol) && s.Galaxy[s.ShipQuadrantRow][s.ShipQuadrantCol] < 100) {
        s.ShipEnergy += s.ShieldLevel;
        s.ShieldLevel = 0;
    }
    LRS(g);
    UpdateBars(g);
    // Free play (mission 3) hides the score.
    g.displays.general.ScoreVisible = s.MissionType != 3;
    // Left for the return from the menu, which does the first refresh.
    s.NewGamePending = kTrue;
}

}  // namespace kv
