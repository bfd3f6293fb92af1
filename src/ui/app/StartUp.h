#pragma once
// The program's start once its game and host are made: start-up runs as the game's first action.
#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// Runs start-up (Main) with the program's arguments, its main menu or loaded game included, as
// the game's first action: the player's input waits for its end. A fault in it (a window it
// needs that is not built) is reported, and the program goes on.
void StartTheGame(Game& game, const std::vector<std::string>& args);

}  // namespace kv
