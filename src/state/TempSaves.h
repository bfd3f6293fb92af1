#pragma once
// Temporary saves: a saved game may also exist as a copy in the settings store, per
// configuration ("KestravaforWindows9x\Temp Saves", section = configuration name): "KVWLines"
// pieces "KVW1".. of the game file in its stored form, and "LOGLines" lines "LOG1".. of the
// message log with every character stored as 255 minus its code. At start-up every copy is
// turned back into an ordinary pair of saved-game files, ConfigName + " Temp".
//
// The store holds text: a piece stands for single-byte characters, kept as their UTF-8 form.
#include <string>

namespace kv {

struct Game;
class SaveFileSystem;

inline constexpr const char* kTempSavesApp = "KestravaforWindows9x\\Temp Saves";

// The value of a key in the section ConfigName of the temporary saves; "" when absent.
std::string GetTempSave(Game& g, const std::string& key);

enum class TempSaveResult { None, Restored, Failed, Broken };

// Turns the copy of ConfigName into the files "<ConfigName> Temp.KVW" and ".LOG" in the
// saved-games folder, spelled as ConfigName is now, written as SaveGame writes a pair (see
// WriteSavedPair): a pair standing under the name in other letters is removed once the new pair
// is whole, and stays whole when it cannot be. None: there is no copy. Failed: the pair could
// not be written whole (the player is told which file and why, as after a failed save, and
// the copy must be kept): the pair that stood before is whole, or the new game stands in place
// with its log beside it, as after a save stopped at the same point, which the next load of the
// name finishes. Broken: the copy counts more pieces or log lines than any save has (the player
// is told as for a file that cannot be read; nothing is written, and the copy holds nothing that
// could be turned into files).
// `files` defaults to DiskSaveFiles().
TempSaveResult RecoverTempSaves(Game& g, SaveFileSystem* files = nullptr);

}  // namespace kv
