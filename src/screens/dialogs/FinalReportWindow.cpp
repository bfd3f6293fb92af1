/*
 * Runs the final report window: its button captions, its close box, and a menu timer that takes
 * the player back to the menu once the report is hidden. The tick runs fixed steps in order, each
 * through Guarded with the same source name. It offers to delete the saved game and its log, asks
 * about the final report flag, restores the visibility of windows 2 to 29, marks the game not
 * running, and shows the command bar. ReturnToMenuAfterGame then resets the menu's controls and
 * runs the menu modally.
 */
#include "screens/dialogs/FinalReportWindow.h"

#include <cstdio>
#include <filesystem>

#include "engine/turn/Refresh.h"
#include "platform/Files.h"
#include "screens/main/MainMenu.h"
#include "state/SavedGame.h"
#include "state/ScreenData.h"
#include "state/WindowTable.h"

namespace kv {
namespace {

constexpr const char* kSource = "frmFinalReport:tmrMenu_Timer";

// The saved game's file with this extension (a name without a folder lies in the saved-games
// folder).
std::string SavedWith(const Game& g, const std::string& base, const char* extension) {
    std::string path = base + extension;
    // Only a name with no slash is placed in the saved-games folder; a path with a slash is kept
    // as it is.
    if (path.find('/') == std::string::npos) path = SavedGameFolder(g) + path;
    return path;
}

// That file found without regard to case; "" when none is.
std::string ExistingWith(const Game& g, const std::string& base, const char* extension) {
    const std::string path = SavedWith(g, base, extension);
    const size_t slash = path.find_last_of('/');
    // With no slash, npos + 1 wraps to 0, so the folder part is "" and the name is the whole path.
    return FindFile(path.substr(0, slash + 1), path.substr(slash + 1));
}

void Remove(const std::string& path) {
    // An empty path, which ExistingWith gives when no file is found, removes nothing; the result
    // of the removal is not checked.
    if (!path.empty()) std::remove(path.c_str());
}

// The questions about the saved game of the game that ended.
void OfferToDeleteSavedGame(Game& g) {
    GameState& s = g.st;
    constexpr long kStyle = kYesNo | kQuestion;
    if (MessageQuery(g, -1, g.Text("FINLRPRT0004"), kStyle) == kYes) {
        std::string base = s.GameFileName;
        // A four-character extension is cut only when its dot is fourth from the end: "game.KVW"
        // becomes "game", while "game" is kept.
        if (base.size() >= 4 && base[base.size() - 4] == '.') base.erase(base.size() - 4);
        Remove(ExistingWith(g, base, ".KVW"));
        // Answering yes removes the log. Answering no leads to the second question, which offers
        // to open the log instead.
        if (MessageQuery(g, -1, g.Text("FINLRPRT0005"), kStyle) == kYes) {
            Remove(ExistingWith(g, base, ".LOG"));
        } else if (MessageQuery(g, -1, g.Text("FINLRPRT0006"), kStyle) == kYes) {
            const std::string log = ExistingWith(g, base, ".LOG");
            // A desktop without a viewer for the log says nothing itself: the player is told
            // where the log lies, to open it by hand. A log that is gone is said to be so.
            if (log.empty())
                MessageBox(g, -1, g.Text("LogMissing") + s.NewLine + SavedWith(g, base, ".LOG"),
                           kOKOnly | kExclamation);
            else if (!g.host.OpenDocument(log))
                MessageBox(g, -1, g.Text("LogNotOpened") + s.NewLine + log, kOKOnly | kExclamation);
        }
    }
    // The name is cleared whatever the answers, so these questions are asked only while a name is
    // set.
    s.GameFileName.clear();
}

}  // namespace

void FinalReportLoad(Game& g) {
    // Load sets the caption from FINLRPRT0002, and each activation replaces it with FINLRPRT0001.
    g.screens.finalReport.cmdMorvReportCaption = "&" + g.st.StrongEnemyText + g.Text("FINLRPRT0002");
}

void FinalReportActivate(Game& g) {
    g.screens.finalReport.LogMenuItemsVisible = true;
    g.screens.finalReport.cmdMorvReportCaption = "&" + g.st.StrongEnemyText + g.Text("FINLRPRT0001");
}

void FinalReportCloseBox(Game& g) {
    g.host.HideForm(Form::frmFinalReport);
    // The log menu items that activation shows go together with the window.
    g.screens.finalReport.LogMenuItemsVisible = false;
    g.host.ShowForm(Form::frmCommands);
}

void FinalReportMorvReportClick(Game& g) { g.host.RunModal(Form::frmMorvReport); }

void FinalReportMenuTick(Game& g) {
    GameState& s = g.st;
    // While the report shows, the tick does nothing and the timer stays on. Once the report is
    // hidden, the timer is turned off before any step, so the steps are not reached again on a
    // later tick.
    if (g.host.IsFormVisible(Form::frmFinalReport)) return;
    g.SetTimer(Timer::frmFinalReport_tmrMenu, false);
    Guarded(g, kSource, "<none>", [&] {
        if (!s.GameFileName.empty()) OfferToDeleteSavedGame(g);
    });
    Guarded(g, kSource, "<none>", [&] {
        if (!s.FinalReportFlag) return;
        const std::string& nl = s.NewLine;
        const std::string question = g.Text("FINLRPRT0007") + nl + g.Text("FINLRPRT0008") + nl +
                                     g.Text("FINLRPRT0009") + nl + g.Text("FINLRPRT0010") + nl + g.Text("FINLRPRT0011");
        // A yes clears the flag, so ReturnToMenuAfterGame then skips BonusClick.
        if (MessageQuery(g, -1, question, kYesNo | kQuestion) == kYes) s.FinalReportFlag = kFalse;
    });
    Guarded(g, kSource, "<none>", [&] {
        // The windows the final report hid come back as they were.
        for (int i = 2; i <= 29; ++i) {
            if (s.FormVisible[static_cast<size_t>(i)])
                g.host.ShowForm(FormTable(i));
            else
                g.host.HideForm(FormTable(i));
        }
    });
    // Clearing GameRunning here means the menu reset in ReturnToMenuAfterGame always runs when
    // called from the tick.
    s.GameRunning = kFalse;
    Guarded(g, kSource, "<none>", [&] { g.host.ShowForm(Form::frmCommands); });
    Guarded(g, kSource, "<none>", [&] { ReturnToMenuAfterGame(g); });
}

void ReturnToMenuAfterGame(Game& g) {
    GameState& s = g.st;
    MainMenuData& m = g.screens.menu;
    if (s.FinalReportFlag) {
        // BonusClick runs only while picBroken is hidden, and the flag and the running state are
        // cleared either way.
        if (!m.picBrokenVisible) BonusClick(g);
        s.FinalReportFlag = kFalse;
        s.GameRunning = kFalse;
    }
    if (!s.GameRunning) {
        m.cmdNewCloseCaption = g.Text("FINLRPRT0003");
        m.mnuGSaveEnabled = false;
        // The skill bar is enabled only at skill level 10 or below.
        m.vsbSkill.Enabled = s.SkillLevel <= 10;
        m.vsbLength.Enabled = m.txtNameEnabled = m.cboMissionTypeEnabled = m.chkUpgradesEnabled = true;
        m.spnMaxUpEnabled = true;
        m.mnuGEndMissionEnabled = false;
    }
    g.host.RunModal(Form::frmMenu);
    // The menu runs modally and returns before the hourglass is set for ReturnFromMenu and
    // RefreshAll.
    g.host.SetMousePointer(Pointer::Hourglass);
    ReturnFromMenu(g);
    RefreshAll(g);
}

}  // namespace kv
