#include "state/Configs.h"

#include <algorithm>

#include "platform/Strings.h"
#include "state/Game.h"
#include "state/LegacyImport.h"
#include "state/Numeric.h"
#include "state/Options.h"

namespace kv {
namespace {

const char* const kNamesSection = "Names";

// A stored count of names: a number within 0..32767 (anything else counts as 0).
int CountOf(const std::string& text) {
    double n = Val(text);
    if (n < 1 || n > 32767) return 0;
    return static_cast<int>(n);
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& e) { return SameConfigName(e, name); });
}

// Every entry of `names` that names the configuration `name` takes its spelling; true when there
// was one.
bool Respell(std::vector<std::string>& names, const std::string& name) {
    bool found = false;
    for (std::string& e : names)
        if (SameConfigName(e, name)) {
            e = name;
            found = true;
        }
    return found;
}

// Shows the name in a box: in place of the same name in other letters, else at the end.
void ShowInBox(std::vector<std::string>& box, const std::string& name) {
    if (!Respell(box, name)) box.push_back(name);
}

void ShowInBoxes(Game& g, const std::string& name) {
    ShowInBox(g.configNames.menuNames, name);
    ShowInBox(g.configNames.difficultyNames, name);
}

}  // namespace

void LoadConfigNames(Game& g) {
    int n = CountOf(g.settings.GetSetting(kAppName, kNamesSection, "Number", kNotUsed));
    if (n == 0) return;
    for (int i = 1; i <= n; ++i) {
        std::string name = g.settings.GetSetting(kAppName, kNamesSection, "Name" + std::to_string(i), kNotUsed);
        if (name == kNotUsed) continue;
        ShowInBoxes(g, name);
    }
    g.configNames.storedCount = n;
    ImportIniConfigNames(g);
}

void ImportIniConfigNames(Game& g) {
    int n = CountOf(ReadLegacyValue(g, kNamesSection, "Number"));
    for (int i = 1; i <= n; ++i) {
        std::string name = ReadLegacyValue(g, kNamesSection, "Name" + std::to_string(i));
        if (name == kNotUsed) continue;
        if (Listed(g.configNames.menuNames, name)) continue;
        g.configNames.menuNames.push_back(name);
        g.configNames.difficultyNames.push_back(name);
    }
}

void SaveConfigNames(Game& g, const std::string& name) {
    if (name.empty() || IsGeneralConfig(name)) return;
    ConfigNameBoxes& b = g.configNames;
    SettingsStore& store = g.settings;
    // The list as the store holds it now, not as it was read at start: another copy of the game
    // may have added names since. It is read and written in one update, so that no other writer
    // comes between.
    store.Update([&] {
        const int n = CountOf(store.GetSetting(kAppName, kNamesSection, "Number", kNotUsed));
        bool listed = false;
        for (int i = 1; i <= n; ++i) {
            const std::string key = "Name" + std::to_string(i);
            const std::string stored = store.GetSetting(kAppName, kNamesSection, key, kNotUsed);
            if (stored == kNotUsed || !SameConfigName(stored, name)) continue;
            // Stored already: typed in other letters, it is shown so from now on. Every entry of
            // it takes the spelling, so that none stored twice by an earlier version brings
            // another back.
            listed = true;
            if (stored != name) store.SaveSetting(kAppName, kNamesSection, key, name);
        }
        b.storedCount = n;
        // Only the stored names count: a legacy name shown in the boxes is stored when a game
        // is first started under it, and is not shown twice.
        if (listed) return;
        store.SaveSetting(kAppName, kNamesSection, "Number", std::to_string(n + 1));
        store.SaveSetting(kAppName, kNamesSection, "Name" + std::to_string(n + 1), name);
        b.storedCount = n + 1;
    });
    // This copy's boxes show the name as typed; names another copy added show at the next start.
    ShowInBoxes(g, name);
}

double GetGoodPlayer(Game& g) { return Val(g.settings.GetSetting(kConfigsApp, g.st.ConfigName, "GoodPlayer", "0")); }

void SaveGoodPlayer(Game& g, Integer value) {
    g.settings.SaveSetting(kConfigsApp, g.st.ConfigName, "GoodPlayer", std::to_string(value));
    g.settings.Flush();
}

int CountGoodPlayerGame(Game& g) {
    int count = 0;
    g.settings.Update([&] {
        count = static_cast<int>(GetGoodPlayer(g)) + 1;
        SaveGoodPlayer(g, static_cast<Integer>(count));
    });
    return count;
}

std::string ConfigFileName(const std::string& config) {
    std::string out;
    for (char c : config) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) continue;
        out += (c == '/' || c == '\\') ? '_' : c;
    }
    // Neither a leading dot (a hidden file) nor a leading star (dropped from a saved game's name).
    size_t start = out.find_first_not_of(".*");
    out = start == std::string::npos ? std::string() : out.substr(start);
    return out.empty() ? "Config" : out;
}

}  // namespace kv
