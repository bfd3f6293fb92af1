#pragma once
// The game's settings file as every program of the game reads and writes it: the game and the
// language changer both go through this class, so that both write under the same guard, with
// the same rule for locks a killed writer left, the same names and the same key lists.
//
// The file is an INI file kept by QSettings. A setting lies at an application, a section and a
// key; "\" in the application or the section separates levels. Names are stored in lower case,
// so that look-ups do not depend on case, and each section lists its keys' own spelling and
// order under ".order".
//
// Every write of the file goes under a guard that keeps two writers (two copies of the game, or
// the game and the language changer) from writing at once and that no ended writer can leave
// behind; a lock file of QSettings left by a writer killed while it wrote is taken away, so that
// it holds no later write.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kv {

// What was mended in the file when it was opened: a section header that had lost a bracket (or
// gained one) would otherwise hide every setting below it.
struct SettingsFileMend {
    QString file;  // the settings file
    int line = 0;  // the first line mended, counted from 1
    QString text;  // that line as it stood
    QString copy;  // the file as it was, kept beside it; "" when no copy could be made
};

class SettingsFile {
public:
    // Opens the file at `path`. A section header that is not written as one ("name]", "[name",
    // "[[name]") is mended to the header it names before the file is read, under the guard, and
    // the file as it was is kept beside it as path + ".damaged".
    explicit SettingsFile(const QString& path);
    // What is not written yet is written under the guard.
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The stored text; nothing when the key is absent.
    std::optional<QString> Value(const QString& app, const QString& section, const QString& key) const;
    void SetValue(const QString& app, const QString& section, const QString& key, const QString& value);
    // Removes one key, or the whole section when `key` is empty (with an empty section too, only
    // the values that lie directly in the application).
    void Remove(const QString& app, const QString& section, const QString& key);
    // Every key of a section with its value, in stored order.
    std::vector<std::pair<QString, QString>> Section(const QString& app, const QString& section) const;

    // Writes what is pending under the guard and takes in what other writers wrote; true when
    // nothing was lost.
    bool Write();
    // Holds the guard, takes in what the file holds now (what another writer wrote), runs
    // `change` on it and writes the result before letting go: no other writer writes between the
    // reading and the writing. Inside `change`, a Write or an Update writes under the guard held
    // already. True when nothing was lost.
    bool Update(const std::function<void()>& change);

    const std::optional<SettingsFileMend>& Mended() const { return mended_; }
    QString FileName() const { return path_; }

private:
    class Settings;
    QString path_;
    std::optional<SettingsFileMend> mended_;
    std::unique_ptr<Settings> settings_;
};

}  // namespace kv
