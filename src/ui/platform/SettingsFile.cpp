#include "ui/platform/SettingsFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>

namespace kv {
namespace {

// ---- One writer of the settings file at a time ---------------------------------------------
// QSettings writes its file under a lock file beside it (path + ".lock") that it makes first and
// then fills with its maker's process id. A writer killed in between leaves the lock empty: with
// no maker to ask after, QSettings would wait half a minute for it to grow old. So every write
// of the file runs under a guard of its own, a lock on the file path + ".guard" that the system
// lets go of when its holder ends, however it ends; it is never left behind. Whoever holds the
// guard knows that no other program of the game is writing, and takes away a lock file left by
// a maker that is gone or cannot be asked, so that the write goes on at once.

// What a lock file of the settings tells of its maker.
enum class LockMaker {
    None,     // there is no lock file
    Unknown,  // empty or unreadable, or made on another machine: its maker cannot be asked
    Gone,     // a process of this machine that has ended
    Living,   // a process of this machine that runs (left to QSettings' own rules)
};

LockMaker MakerOf(const QString& lock) {
    QFile f(lock);
    if (!f.exists()) return LockMaker::None;
    if (!f.open(QIODevice::ReadOnly)) return LockMaker::Unknown;
    // The lock's lines: the process id, the program's name, the machine's name.
    const QList<QByteArray> lines = f.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > 0x7FFFFFFF) return LockMaker::Unknown;
    const QByteArray machine = lines.value(2).trimmed();
    // A writer holds its lock for a moment only: one of another machine (a home folder shared
    // between machines) that still stands once the guard is ours was left by a writer killed there.
    if (!machine.isEmpty() && machine != QSysInfo::machineHostName().toUtf8()) return LockMaker::Unknown;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) return LockMaker::Living;
    return LockMaker::Gone;
}

// Takes away the lock file of the settings when its maker is gone or cannot be asked. Every
// writer of the game fills its lock in the moment it makes it, but one that found the guard
// refused writes without it (see WriteGuard): a lock only just made is given half a second to
// be filled (or, made on another machine, to be let go) before it counts as left behind, which
// keeps the wait for a lock left by a killed writer well within a second of its making.
void ClearLeftLock(const QString& lock) {
    constexpr qint64 kFillingTime = 500;  // milliseconds
    constexpr int kLooks = 30;            // a look every 20 ms: never much beyond the half second
    for (int look = 1;; ++look) {
        const LockMaker maker = MakerOf(lock);
        if (maker == LockMaker::None || maker == LockMaker::Living) return;
        const qint64 age = QFileInfo(lock).lastModified().msecsTo(QDateTime::currentDateTime());
        if (maker == LockMaker::Gone || age < 0 || age >= kFillingTime || look >= kLooks) {
            QFile::remove(lock);
            return;
        }
        QThread::msleep(20);
    }
}

// The guard of the settings file at `path`, held while it lives: a lock on the whole guard file
// that belongs to its open file, as the saved games' locks do, so that two settings files of one
// process keep each other out as two programs do (and one must never take it twice). A holder
// writes for a moment only, so the guard is not waited for long: where the system keeps a lock
// for long (a network file system that keeps the lock of a machine gone down), the write goes on
// under QSettings' own lock alone and leaves its lock file to the holder. Where the system refuses
// locks, or no guard file can be made, nobody can hold the guard: the write goes on under
// QSettings' own lock, and a lock file a killed writer left is taken away by the same rule.
class WriteGuard {
public:
    explicit WriteGuard(const QString& path) {
        const QString lock = path + QStringLiteral(".lock");
        fd_ =
            ::open(QFile::encodeName(path + QStringLiteral(".guard")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            ClearLeftLock(lock);
            return;
        }
        const QDeadlineTimer patience(5000);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        while (::fcntl(fd_, F_OFD_SETLK, &whole) != 0) {
            if (errno == EINTR) continue;
            const bool held = errno == EAGAIN || errno == EACCES;
            if (held && !patience.hasExpired()) {
                QThread::msleep(5);
                continue;
            }
            ::close(fd_);
            fd_ = -1;
            if (!held) ClearLeftLock(lock);
            return;
        }
        ClearLeftLock(lock);
    }
    ~WriteGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    int fd_ = -1;
};

// The header a line of the settings file stands for when it is a section header that is not
// written as one; nothing for a header as written, a key, a comment or a blank line. The file
// is the game's own: its names never hold "[", "]", "=" or ";" as they stand (QSettings writes
// them escaped), so a line that starts with "[", or holds no "=", can only be a header.
std::optional<QByteArray> MendedHeader(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#')) return std::nullopt;
    const bool opens = t.startsWith('[');
    if (!opens && t.contains('=')) return std::nullopt;
    if (opens && t.endsWith(']') && t.count('[') == 1 && t.count(']') == 1) return std::nullopt;
    QByteArray name = t;
    name.replace('[', QByteArray()).replace(']', QByteArray());
    name = name.trimmed();
    if (name.isEmpty()) return std::nullopt;
    return '[' + name + ']';
}

// The file at `path` with its broken section headers mended, and what was mended; nothing when
// every line is well formed or the file cannot be read.
std::optional<std::pair<SettingsFileMend, QByteArray>> MendedFile(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    QList<QByteArray> lines = in.readAll().split('\n');
    std::optional<SettingsFileMend> mend;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        const bool cr = line.endsWith('\r');
        const std::optional<QByteArray> header = MendedHeader(cr ? line.chopped(1) : line);
        if (!header) continue;
        if (!mend) mend = SettingsFileMend{path, static_cast<int>(i + 1), QString::fromUtf8(line.trimmed()), {}};
        line = *header + (cr ? QByteArray("\r") : QByteArray());
    }
    if (!mend) return std::nullopt;
    return std::pair{*mend, lines.join('\n')};
}

// Mends the broken section headers of the file at `path`, keeping the file as it was beside it.
// Nothing when every line is well formed or the file cannot be read. The mending reads and
// rewrites the whole file, so it does both under the guard: a write another program makes
// meanwhile is not lost.
std::optional<SettingsFileMend> MendHeaders(const QString& path) {
    if (!MendedFile(path)) return std::nullopt;
    const WriteGuard guard(path);
    std::optional<std::pair<SettingsFileMend, QByteArray>> mended = MendedFile(path);
    if (!mended) return std::nullopt;
    auto& [mend, bytes] = *mended;
    const QString copy = path + QStringLiteral(".damaged");
    QFile::remove(copy);
    if (QFile::copy(path, copy)) mend.copy = copy;
    // The mended file replaces the old one only once it is whole; without a copy of the old one
    // it is not replaced at all (the settings are read as they stand).
    if (!mend.copy.isEmpty()) {
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(bytes);
            out.commit();
        }
    }
    return mend;
}

// One name as it is stored: in lower case, so that look-ups do not depend on case; "%", "/" and
// a leading "." written as %25, %2F and %2E, so that a name never opens a level of its own,
// never meets the ".order" list and never reads as an escape; an empty name as a lone "%".
// Plain names stay as they are.
QString StoredName(const QString& name) {
    const QString lower = name.toLower();
    if (lower.isEmpty()) return QStringLiteral("%");
    QString out;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        if (c == u'%')
            out += QStringLiteral("%25");
        else if (c == u'/')
            out += QStringLiteral("%2F");
        else if (c == u'.' && i == 0)
            out += QStringLiteral("%2E");
        else
            out += c;
    }
    return out;
}

// Application and section become one group path; "\" in either separates levels.
QString Group(const QString& app, const QString& section) {
    QStringList levels;
    for (const QString& level : QString(app + u'\\' + section).split(u'\\'))
        if (!level.isEmpty()) levels << StoredName(level);
    return levels.join(u'/');
}

QString KeyPath(const QString& group, const QString& key) { return group + u'/' + StoredName(key); }

// Removes the value at `key` but keeps the values of a section that lies below a key of the
// same name (QSettings::remove takes both).
void RemoveValueOnly(QSettings& s, const QString& key) {
    s.beginGroup(key);
    QList<std::pair<QString, QVariant>> below;
    for (const QString& k : s.allKeys()) below.append({k, s.value(k)});
    s.endGroup();
    s.remove(key);
    for (const auto& [k, v] : below) s.setValue(key + "/" + k, v);
}

}  // namespace

// QSettings whose every write of the file runs under the guard: the explicit ones and the one
// QSettings makes by itself at the event loop's next turn after a change. While the guard is
// held already (inside an update), a write goes on under it.
class SettingsFile::Settings final : public QSettings {
public:
    explicit Settings(const QString& path) : QSettings(path, QSettings::IniFormat) {}
    bool Write() {
        if (holding_) {
            sync();
        } else {
            const WriteGuard guard(fileName());
            sync();
        }
        return status() == QSettings::NoError;
    }
    bool Update(const std::function<void()>& change) {
        if (holding_) {
            change();
            return status() == QSettings::NoError;
        }
        const WriteGuard guard(fileName());
        struct Holding {
            bool& held;
            explicit Holding(bool& h) : held(h) { held = true; }
            ~Holding() { held = false; }
        } holding(holding_);
        // What this file had pending goes out, and what the file holds now comes in.
        sync();
        change();
        sync();
        return status() == QSettings::NoError;
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::UpdateRequest) return QSettings::event(e);
        Write();
        return true;
    }

private:
    bool holding_ = false;
};

SettingsFile::SettingsFile(const QString& path)
    : path_(path), mended_(MendHeaders(path)), settings_(std::make_unique<Settings>(path)) {}

// What is not written yet is written under the guard, not by QSettings' own last write.
SettingsFile::~SettingsFile() { settings_->Write(); }

std::optional<QString> SettingsFile::Value(const QString& app, const QString& section, const QString& key) const {
    const QString k = KeyPath(Group(app, section), key);
    if (!settings_->contains(k)) return std::nullopt;
    return settings_->value(k).toString();
}

void SettingsFile::SetValue(const QString& app, const QString& section, const QString& key, const QString& value) {
    const QString group = Group(app, section);
    settings_->setValue(KeyPath(group, key), value);
    // Keep the key's own spelling and order for listing the section. The list is one value, so a
    // key new to it is added to the list as the file holds it now: a key another writer added
    // to the section meanwhile stays listed.
    const QString order = group + "/.order";
    const auto listed = [&] {
        const QStringList keys = settings_->value(order).toStringList();
        return std::any_of(keys.begin(), keys.end(),
                           [&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; });
    };
    if (listed()) return;
    settings_->Update([&] {
        if (!listed()) settings_->setValue(order, settings_->value(order).toStringList() << key);
    });
}

void SettingsFile::Remove(const QString& app, const QString& section, const QString& key) {
    const QString group = Group(app, section);
    if (key.isEmpty()) {
        if (section.isEmpty()) {
            // No section named: only the values saved with an empty section name go, which lie
            // directly in the application's group; its sections (and other applications) stay.
            settings_->beginGroup(group);
            const QStringList keys = settings_->childKeys();
            settings_->endGroup();
            for (const QString& k : keys) RemoveValueOnly(*settings_, group.isEmpty() ? k : group + "/" + k);
            return;
        }
        settings_->remove(group);
        return;
    }
    RemoveValueOnly(*settings_, KeyPath(group, key));
    // The key leaves the list as the file holds it now (see SetValue).
    const QString order = group + "/.order";
    settings_->Update([&] {
        QStringList keys = settings_->value(order).toStringList();
        if (keys.removeIf([&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; }) == 0) return;
        if (keys.isEmpty())
            settings_->remove(order);
        else
            settings_->setValue(order, keys);
    });
}

std::vector<std::pair<QString, QString>> SettingsFile::Section(const QString& app, const QString& section) const {
    std::vector<std::pair<QString, QString>> out;
    const QString group = Group(app, section);
    for (const QString& k : settings_->value(group + "/.order").toStringList()) {
        const QString full = KeyPath(group, k);
        if (settings_->contains(full)) out.emplace_back(k, settings_->value(full).toString());
    }
    return out;
}

bool SettingsFile::Write() { return settings_->Write(); }

bool SettingsFile::Update(const std::function<void()>& change) { return settings_->Update(change); }

}  // namespace kv
