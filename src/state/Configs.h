#pragma once
// Named configurations: every player name typed in the main menu names a set of option
// settings. The list of known names is kept in the settings store ("KestravaforWindows9x",
// section "Names": "Number" and "Name1".."NameN") and shown in the two player-name boxes of
// the main menu and the new-game dialog. Each configuration also keeps "GoodPlayer", the count
// of games started under it.
//
// A name is one configuration whatever the case of its letters, as the settings store finds its
// sections: "aNN" is Ann's configuration, listed once, with Ann's settings, notes and temporary
// save. The list shows a name as the player last typed it to start a game.
#include <string>
#include <vector>

#include "state/ConfigName.h"
#include "state/GameState.h"

namespace kv {

struct Game;

// The two player-name boxes as plain data, and the count of names the store listed when this
// copy of the game last read the list (at start, and at each SaveConfigNames).
struct ConfigNameBoxes {
    std::vector<std::string> menuNames;        // frmMenu.txtName
    std::vector<std::string> difficultyNames;  // frmDifficulty.txtName
    int storedCount = 0;
};

// Fills both boxes from the stored list, then merges the legacy file's names. A name stored
// more than once in other letters (as earlier versions stored them) is listed once, at its
// first place, spelled as stored last.
void LoadConfigNames(Game& g);
// Appends the names of the legacy settings file that are not listed yet (without regard to
// case) to both boxes; they are not stored.
void ImportIniConfigNames(Game& g);
// Adds a name to the stored list and both boxes unless it is empty or "General" (in any
// letters). A name stored already in other letters takes the new spelling instead, in the
// store and in both boxes; a legacy name listed in other letters is stored and takes it too.
// The name is added to the list as the store holds it at that moment, which another copy of the
// game may have added to since this one started, and both boxes show it; names another copy
// added are not shown until the next start.
void SaveConfigNames(Game& g, const std::string& name);
// The "GoodPlayer" count of ConfigName; 0 when absent.
double GetGoodPlayer(Game& g);
void SaveGoodPlayer(Game& g, Integer value);
// Counts one more game started under ConfigName: its "GoodPlayer" count as the settings hold it
// now (another copy of the game may have counted one meanwhile), plus one, stored; the new count.
int CountGoodPlayerGame(Game& g);

// A configuration name made safe for use inside a file name: "/" and "\" become "_", leading
// dots and stars and control characters are dropped; "Config" when nothing is left.
std::string ConfigFileName(const std::string& config);

}  // namespace kv
