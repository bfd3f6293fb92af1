/*
 * Gives a QString-based settings file a std::string interface. Each call converts its arguments to
 * QString, delegates to file_ and converts any result back. Reads fall back to the caller's
 * default, and Flush and Update report the file's success.
 */
#include "ui/platform/QtSettingsStore.h"

namespace kv {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Converts the file's mend record to the std::string form; no record gives nullopt.
std::optional<SettingsMend> MendOf(const std::optional<SettingsFileMend>& m) {
    if (!m) return std::nullopt;
    return SettingsMend{m->file.toStdString(), m->line, m->text.toStdString(), m->copy.toStdString()};
}

}  // namespace

// mended_ reads file_, so file_ must be declared before it.
QtSettingsStore::QtSettingsStore(const QString& path) : file_(path), mended_(MendOf(file_.Mended())) {}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                        const std::string& def) const {
    const std::optional<QString> value = file_.Value(Q(app), Q(section), Q(key));
    // Only a missing key yields def; a stored empty value comes back empty.
    return value ? value->toStdString() : def;
}

void QtSettingsStore::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value) {
    file_.SetValue(Q(app), Q(section), Q(key), Q(value));
}

void QtSettingsStore::DeleteSetting(const std::string& app, const std::string& section, const std::string& key) {
    file_.Remove(Q(app), Q(section), Q(key));
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::GetAllSettings(const std::string& app,
                                                                                 const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> out;
    // Pairs keep the order that Section returns.
    for (const auto& [key, value] : file_.Section(Q(app), Q(section)))
        out.emplace_back(key.toStdString(), value.toStdString());
    return out;
}

bool QtSettingsStore::Flush() { return file_.Write(); }

bool QtSettingsStore::Update(const std::function<void()>& change) { return file_.Update(change); }

}  // namespace kv
