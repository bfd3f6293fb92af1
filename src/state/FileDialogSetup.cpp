#include "state/FileDialogSetup.h"

#include <algorithm>

#include "state/SavedGame.h"
#include "state/ScreenData.h"

namespace kv {

bool SavedGameNameAllowed(const std::string& name) {
    // A leading star marks a name the game gives its own saves and is dropped from the file's name
    // (SaveTargetBase): a name beginning with one may name no file at all.
    if (name.empty() || name.front() == '.' || name.front() == '*') return false;
    for (unsigned char c : name)
        if (c < 32 || c == 127 || c == '/' || c == '\\') return false;
    return true;
}

void RefuseSavedGameName(Game& g, const std::string& name) {
    // A tab or another control character comes in only with a paste; the notice about the path
    // characters would not name it.
    const bool control = std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == 127; });
    MessageBox(g, -1, g.Text(control ? "FILE0005" : "FileBadName"), kOKOnly | kExclamation);
}

void PrepareFileDialog(Game& g, FileDialogMode mode, const std::string& pattern) {
    FileDialogData& d = g.screens.file;
    d.Mode = mode;
    d.ListColour = mode == FileDialogMode::Save ? 0 : 8;
    d.cmdOKCaption = g.Text(mode == FileDialogMode::Save ? "KVMAIN0019" : "KVMAIN0018");
    d.Pattern = pattern;
    d.txtFile.clear();
    d.cmdOKEnabled = false;
}

std::string SetFileDialogMode(Game& g, FileDialogMode mode, const std::string& pattern) {
    PrepareFileDialog(g, mode, pattern);
    const std::string folder = SavedGameFolder(g);
    const std::optional<std::string> chosen = g.host.ChooseFile(mode, pattern, folder);
    if (!chosen || chosen->empty()) return "";
    std::string name = *chosen;
    // A path the host hands back counts only when it lies directly in the saved-games folder.
    if (name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0) name.erase(0, folder.size());
    // Blanks alone name nothing, as an empty name: the player chose none.
    if (name.find_first_not_of(' ') == std::string::npos) return "";
    if (!SavedGameNameAllowed(name)) {
        RefuseSavedGameName(g, name);
        return "";
    }
    return name;
}

bool SaveGameThroughDialog(Game& g) {
    const std::string name = SetFileDialogMode(g, FileDialogMode::Save);
    if (name.empty()) return false;
    return SaveGame(g, name, g.host.OutputLines());
}

bool SaveRunningGameFirst(Game& g, const char* key) {
    const int answer = MessageQuery(g, -1, g.Text(key), kYesNoCancel | kQuestion);
    if (answer == kNo) return true;
    if (answer != kYes) return false;
    return SaveGameThroughDialog(g);
}

}  // namespace kv
