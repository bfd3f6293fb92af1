/*
 * Runs Main inside an EngineAction, joining the arguments into one command line and giving it the
 * menu-return and refresh steps; any std::exception is logged with qWarning and passed to
 * ReportError.
 */
#include "ui/app/StartUp.h"

#include <QtGlobal>
#include <exception>

#include "engine/turn/Refresh.h"
#include "state/CommandLine.h"
#include "state/Startup.h"

namespace kv {

void StartTheGame(Game& game, const std::vector<std::string>& args) {
    EngineAction action(game);
    try {
        Main(game, JoinArguments(args), {ReturnFromMenu, RefreshAll});
    } catch (const std::exception& e) {
        qWarning("start-up: %s", e.what());
        ReportError(game, ErrorNumber(e), "KVMAIN : Main", "<none> ");
    }
}

}  // namespace kv
