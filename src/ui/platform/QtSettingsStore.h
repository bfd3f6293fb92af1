#pragma once
// The game's settings store over the settings file that the game and the language changer share
// (ui/platform/SettingsFile.h): an INI file, which the program keeps in the user's config folder.
#include <QString>
#include <optional>

#include "platform/SettingsStore.h"
#include "ui/platform/SettingsFile.h"

namespace kv {

class QtSettingsStore : public SettingsStore {
public:
    // Uses the INI file at `path` (the program passes the user's config folder + "settings.ini").
    // A section header that is not written as one ("name]", "[name", "[[name]") would leave
    // every setting below it out of its section: such a line is mended to the header it names
    // before the file is read, and the file as it was is kept beside it as path + ".damaged".
    //
    // Every write of the file goes under the guard that every writer of the file takes, which
    // no ended program can leave behind; a lock file of QSettings left by a writer killed while
    // it wrote is taken away, so that it holds no later write.
    explicit QtSettingsStore(const QString& path);

    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& def = "") const override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& app, const std::string& section, const std::string& key = "") override;
    std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& app,
                                                                    const std::string& section) const override;
    bool Flush() override;
    bool Update(const std::function<void()>& change) override;
    std::optional<SettingsMend> Mended() const override { return mended_; }

    QString FileName() const { return file_.FileName(); }

private:
    SettingsFile file_;
    std::optional<SettingsMend> mended_;
};

}  // namespace kv
