#pragma once
// The section "Language" of the game's settings file, read and written through the same code as
// the game's (ui/platform/SettingsFile.h): the same names and key lists, the same guard over
// every write, the same rule for locks a killed writer left, the same mending of a broken header.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vernalect {

// The game's settings file in the environment `env`: XDG_CONFIG_HOME (when it is an absolute
// path), else HOME/.config, + "/kestrava/settings.ini".
QString SettingsPath(const QProcessEnvironment& env);

class LanguageStore {
public:
    explicit LanguageStore(QString settingsFile) : file_(std::move(settingsFile)) {}

    // Every value of the section in stored order (key in its own spelling, value).
    std::vector<std::pair<QString, QString>> ReadAll() const;
    QString Value(const QString& key) const;
    // Writes one value; false when the file could not be written, and then ErrorText() says why.
    bool Write(const QString& key, const QString& value);

    const QString& File() const { return file_; }
    // Why the last write failed, as the system says it ("" after a write that succeeded).
    const QString& ErrorText() const { return error_; }

private:
    QString file_;
    QString error_;
};

}  // namespace vernalect
