#include "vernalect/LanguageStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/platform/SettingsFile.h"

namespace vernalect {
namespace {

const QString kApp = QStringLiteral("KestravaforWindows9x");
const QString kSection = QStringLiteral("Language");

}  // namespace

QString SettingsPath(const QProcessEnvironment& env) {
    const QString xdg = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    QString base;
    if (xdg.startsWith(u'/')) {
        base = xdg;
    } else {
        const QString home = env.value(QStringLiteral("HOME"));
        base = (home.isEmpty() ? QStringLiteral("/tmp") : home) + "/.config";
    }
    while (base.size() > 1 && base.endsWith(u'/')) base.chop(1);
    return base + "/kestrava/settings.ini";
}

// Each look opens the file afresh, so that it finds what the game wrote meanwhile.
std::vector<std::pair<QString, QString>> LanguageStore::ReadAll() const {
    return kv::SettingsFile(file_).Section(kApp, kSection);
}

QString LanguageStore::Value(const QString& key) const {
    return kv::SettingsFile(file_).Value(kApp, kSection, key).value_or(QString());
}

bool LanguageStore::Write(const QString& key, const QString& value) {
    QDir().mkpath(QFileInfo(file_).absolutePath());
    kv::SettingsFile settings(file_);
    const bool written = settings.Update([&] { settings.SetValue(kApp, kSection, key, value); });
    error_.clear();
    if (written) return true;
    // The settings tell no reason; the file is opened for writing as they open it, to learn it.
    QSaveFile probe(file_);
    error_ = probe.open(QIODevice::WriteOnly) ? QStringLiteral("the file could not be written") : probe.errorString();
    return false;
}

}  // namespace vernalect
