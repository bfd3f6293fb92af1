#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>

#include "ui/platform/QtSettingsStore.h"
#include "ui/support/WaitFor.h"
#include "text/Language.h"
#include "vernalect/Flags.h"
#include "vernalect/GameVersion.h"
#include "vernalect/LanguageStore.h"
#include "vernalect/Registration.h"
#include "vernalect/frmVrnlct.h"

namespace {

// A program folder as the game ships it: the game program with its version beside it and a
// LANGUAGE folder; the settings file lies elsewhere.
// A game in a scratch folder: as a build has it (the data beside the programs), or installed
// (the programs in <prefix>/games, the data in <prefix>/share/kestrava).
struct Install {
    explicit Install(const QString& version = "1.3.0.0", bool installed = false) {
        program = dir.path() + (installed ? "/usr/games/" : "/program/");
        data = installed ? dir.path() + "/usr/share/kestrava/" : program;
        QDir().mkpath(program);
        QDir().mkpath(data + "LANGUAGE");
        Write(program + "kestrava", "");
        Write(data + "kestrava.version", (version + "\n").toUtf8());
        settings = dir.path() + "/config/kestrava/settings.ini";
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void Languages(const QByteArray& reg, const QStringList& files) const {
        Write(data + "LANGUAGE/SetLang.reg", reg);
        for (const QString& f : files) Write(data + "LANGUAGE/" + f, "[Language]\r\nCaptain=Commander\r\n");
    }
    QTemporaryDir dir;
    QString program, data, settings;
};

void Click(QWidget* w, Qt::MouseButton button) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST(Vernalect, ImportsTheRegistrationChoosesAFlagAndRecordsItWhereTheGameReadsIt) {
    Install in;
    in.Languages(
        "REGEDIT4\r\n\r\n[KestravaforWindows9x\\Language]\r\n\"US English\"=\"English.lng\"\r\n"
        "\"German\"=\"Deutsch.lng\"\r\n\"Klingon\"=\"Klingon.lng\"\r\n\"Swedish\"=\"\"\r\n",
        {"English.lng", "Deutsch.lng"});
    vernalect::frmVrnlct w(in.program, in.settings);
    QStringList messages;
    w.notify = [&](const QString& m) { messages << m; };
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.InstalledLanguages(), (QStringList{"US English", "German"}));  // no file, no offer
    for (int i = 0; i < vernalect::kFlagCount; ++i) {
        EXPECT_TRUE(w.picLang[i]->toolTip().isEmpty()) << i;
        EXPECT_TRUE(w.Choice[i]->toolTip().isEmpty()) << i;
    }
    w.show();
    w.Form_Activate();
    EXPECT_TRUE(w.Choice[0]->isEnabled());
    EXPECT_TRUE(w.Choice[2]->isEnabled());
    EXPECT_FALSE(w.Choice[1]->isEnabled());
    EXPECT_FALSE(w.cmdOK->isEnabled());      // nothing chosen yet
    EXPECT_FALSE(w.cmdCancel->isEnabled());  // no language recorded
    // Only the first group is used: the others are hidden and the window narrows to it.
    EXPECT_TRUE(w.picLang[4]->isVisible());
    EXPECT_FALSE(w.picLang[5]->isVisible());
    EXPECT_FALSE(w.picLang[14]->isVisible());
    EXPECT_EQ(w.shpBorder->geometry().right(), w.cmdCancel->geometry().right());
    EXPECT_LT(w.width(), 300);
    // An installed language's flag shows its own picture; another is dimmed.
    EXPECT_EQ(w.picLang[0]->pixmap().toImage(), vernalect::DrawFlag(0).toImage());
    EXPECT_NE(w.picLang[1]->pixmap().toImage(), vernalect::DrawFlag(1).toImage());

    // Closing with no language recorded does nothing.
    w.close();
    EXPECT_TRUE(w.isVisible());
    // A right-button click never selects; a left-button click does.
    Click(w.picLang[2], Qt::RightButton);
    EXPECT_FALSE(w.Choice[2]->isChecked());
    Click(w.picLang[1], Qt::LeftButton);  // not installed
    EXPECT_FALSE(w.Choice[1]->isChecked());
    Click(w.picLang[2], Qt::LeftButton);
    EXPECT_TRUE(w.Choice[2]->isChecked());
    EXPECT_TRUE(w.cmdOK->isEnabled());
    w.cmdOK->click();
    EXPECT_TRUE(w.Ended());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(messages.isEmpty());

    // The game finds the language through its own settings store.
    kv::QtSettingsStore store(in.settings);
    EXPECT_EQ(store.GetSetting(kv::kAppName, "Language", "Current"), "German");
    kv::Language lang(store, (in.program + "LANGUAGE/").toStdString());
    EXPECT_EQ(lang.GetLanguageText("Captain"), "Commander");
    EXPECT_EQ(lang.LanguageFilePath(), (in.program + "LANGUAGE/Deutsch.lng").toStdString());
}

TEST(Vernalect, ARecordedLanguageIsSelectedAndCancelLeavesItAsItWas) {
    Install in;
    in.Languages("", {"English.lng"});
    vernalect::LanguageStore store(in.settings);
    store.Write("US English", "English.lng");
    store.Write("Current", "US English");
    store.Write("Esperanto", "Missing.lng");
    vernalect::frmVrnlct w(in.program, in.settings);
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.Form_Activate();
    EXPECT_TRUE(w.Choice[0]->isChecked());
    EXPECT_TRUE(w.cmdOK->isEnabled());
    EXPECT_TRUE(w.cmdCancel->isEnabled());
    EXPECT_FALSE(w.Choice[12]->isEnabled());  // registered, but its file is missing
    w.cmdCancel->click();
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(store.Value("Current"), "US English");
}

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// A first start, keyboard first: with nothing chosen Return does nothing, and Escape and the
// close never end the window; once a flag is chosen Return (wherever the focus is) records it.
TEST(Vernalect, AtAFirstStartReturnRecordsTheChosenFlagAndEscapeDoesNothing) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
    };
    for (const Case& c : {Case{Qt::Key_Return, Qt::NoModifier}, Case{Qt::Key_Enter, Qt::KeypadModifier}}) {
        Install in;
        in.Languages("[KestravaforWindows9x\\Language]\r\n\"US English\"=\"English.lng\"\r\n"
                     "\"German\"=\"Deutsch.lng\"\r\n",
                     {"English.lng", "Deutsch.lng"});
        vernalect::frmVrnlct w(in.program, in.settings);
        ASSERT_TRUE(w.Form_Load());
        w.show();
        w.Form_Activate();
        Key(w.Choice[0], c.key, c.mods);  // nothing chosen: OK is off
        Key(w.Choice[0], Qt::Key_Escape);
        w.close();
        EXPECT_FALSE(w.Ended());
        EXPECT_TRUE(w.isVisible());
        Click(w.picLang[2], Qt::LeftButton);
        ASSERT_TRUE(w.cmdOK->isEnabled());
        Key(w.Choice[2], c.key, c.mods);
        EXPECT_TRUE(w.Ended());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(vernalect::LanguageStore(in.settings).Value("Current"), "German");
    }
}

// With a language recorded, Escape and the close end the window as Cancel does, leaving the
// recorded language; Return presses the button that has the keys: Cancel where the player put
// them on it, else OK.
TEST(Vernalect, WithALanguageRecordedEscapeAndTheCloseCancelAndReturnPressesTheFocusedButton) {
    const struct {
        const char* how;
        std::function<void(vernalect::frmVrnlct&)> act;
        QString recorded;
    } cases[] = {
        {"Escape", [](vernalect::frmVrnlct& w) { Key(w.Choice[2], Qt::Key_Escape); }, "US English"},
        {"close", [](vernalect::frmVrnlct& w) { w.close(); }, "US English"},
        {"Return on a flag", [](vernalect::frmVrnlct& w) { Key(w.Choice[2], Qt::Key_Return); }, "German"},
        {"Return on Cancel",
         [](vernalect::frmVrnlct& w) {
             w.cmdCancel->setFocus(Qt::TabFocusReason);
             ASSERT_TRUE(kv::test::WaitFor([&] { return w.focusWidget() == w.cmdCancel; }));
             Key(w.cmdCancel, Qt::Key_Return);
         },
         "US English"},
        {"Return on OK",
         [](vernalect::frmVrnlct& w) {
             w.cmdOK->setFocus(Qt::TabFocusReason);
             ASSERT_TRUE(kv::test::WaitFor([&] { return w.focusWidget() == w.cmdOK; }));
             Key(w.cmdOK, Qt::Key_Return);
         },
         "German"},
    };
    for (const auto& c : cases) {
        Install in;
        in.Languages("", {"English.lng", "Deutsch.lng"});
        vernalect::LanguageStore store(in.settings);
        store.Write("US English", "English.lng");
        store.Write("German", "Deutsch.lng");
        store.Write("Current", "US English");
        vernalect::frmVrnlct w(in.program, in.settings);
        ASSERT_TRUE(w.Form_Load());
        w.show();
        w.Form_Activate();
        ASSERT_TRUE(w.cmdCancel->isEnabled());
        Click(w.picLang[2], Qt::LeftButton);
        c.act(w);
        EXPECT_TRUE(w.Ended()) << c.how;
        EXPECT_FALSE(w.isVisible()) << c.how;
        EXPECT_EQ(store.Value("Current"), c.recorded) << c.how;
    }
}

TEST(Vernalect, ACurrentLanguageWithoutItsFileKeepsCancelOff) {
    Install in;
    in.Languages("", {"English.lng"});
    vernalect::LanguageStore store(in.settings);
    store.Write("US English", "English.lng");
    store.Write("French", "Francais.lng");
    store.Write("Current", "French");
    vernalect::frmVrnlct w(in.program, in.settings);
    ASSERT_TRUE(w.Form_Load());
    w.Form_Activate();
    EXPECT_FALSE(w.cmdCancel->isEnabled());
    EXPECT_FALSE(w.cmdOK->isEnabled());
}

// No language to offer, as none is registered, none has its file, or none has a flag: a message
// before the window is ever shown, and nothing is written.
TEST(Vernalect, WithNoLanguagesItSaysSoAndEnds) {
    struct Case {
        QByteArray reg;
        QStringList files;
        QString message;
    };
    const Case cases[] = {
        {"", {}, "Error loading languages into registry."},
        {"[KestravaforWindows9x\\Language]\r\n\"US English\"=\"English.lng\"\r\n", {},
         "Can't find any language files.  Please contact program vendor."},
        {"[KestravaforWindows9x\\Language]\r\n\"Klingon\"=\"Klingon.lng\"\r\n", {"Klingon.lng"},
         "Can't find any language files.  Please contact program vendor."},
    };
    for (const Case& c : cases) {
        Install in;
        in.Languages(c.reg, c.files);
        vernalect::frmVrnlct w(in.program, in.settings);
        QStringList messages;
        w.notify = [&](const QString& m) { messages << m; };
        EXPECT_FALSE(w.Form_Load());
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(vernalect::LanguageStore(in.settings).Value("Current"), "");
    }
}

// Languages registered under names no flag carries are no usable language: the registration
// file is brought in as when none is registered, and its languages are offered.
TEST(Vernalect, LanguagesWithoutAFlagBringInTheRegistrationFile) {
    Install in;
    in.Languages("[KestravaforWindows9x\\Language]\r\n\"US English\"=\"English.lng\"\r\n",
                 {"English.lng", "Klingon.lng"});
    vernalect::LanguageStore(in.settings).Write("Klingon", "Klingon.lng");
    vernalect::frmVrnlct w(in.program, in.settings);
    QStringList messages;
    w.notify = [&](const QString& m) { messages << m; };
    ASSERT_TRUE(w.Form_Load());
    EXPECT_TRUE(messages.isEmpty());
    w.show();
    w.Form_Activate();
    EXPECT_TRUE(w.Choice[0]->isEnabled());
}

// A choice that cannot be written (a folder stands where the settings file belongs) is reported
// with the file and the reason, and the window stays open: once the file can be written, OK
// records the choice.
TEST(Vernalect, AChoiceThatCannotBeWrittenIsReportedAndTheWindowStays) {
    Install in;
    in.Languages("", {"English.lng", "Deutsch.lng"});
    vernalect::LanguageStore store(in.settings);
    store.Write("US English", "English.lng");
    store.Write("German", "Deutsch.lng");
    vernalect::frmVrnlct w(in.program, in.settings);
    QStringList messages;
    w.notify = [&](const QString& m) { messages << m; };
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.Form_Activate();
    Click(w.picLang[2], Qt::LeftButton);
    ASSERT_TRUE(QFile::remove(in.settings));
    ASSERT_TRUE(QDir().mkpath(in.settings));
    w.cmdOK->click();
    EXPECT_FALSE(w.Ended());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(in.settings)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("directory")) << messages[0].toStdString();

    ASSERT_TRUE(QDir(in.settings).removeRecursively());
    w.cmdOK->click();
    EXPECT_TRUE(w.Ended());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(store.Value("Current"), "German");
}

TEST(Vernalect, RunsOnlyBesideAGameOfVersionOnePointTwoOrLater) {
    struct Case {
        QString version;
        bool runs;
    };
    const Case cases[] = {{"1.3.0.0", true},  {"1.2.0.5", true}, {"1.10.0.0", true}, {"2.0", true},
                          {"1.1.9.9", false}, {"0.9", false},    {"garbage", false}};
    for (const Case& c : cases) {
        Install in(c.version);
        in.Languages("[KestravaforWindows9x\\Language]\r\n\"US English\"=\"English.lng\"\r\n", {"English.lng"});
        vernalect::frmVrnlct w(in.program, in.settings);
        QStringList messages;
        w.notify = [&](const QString& m) { messages << m; };
        EXPECT_EQ(w.Form_Load(), c.runs) << c.version.toStdString();
        EXPECT_EQ(messages.isEmpty(), c.runs) << c.version.toStdString();
    }
    Install noGame;
    QFile::remove(noGame.program + "kestrava");
    EXPECT_EQ(vernalect::KestravaVersion(noGame.program), "0");
}

// An installed game: the changer in <prefix>/games finds the game's version and languages in
// <prefix>/share/kestrava, and nothing is written there.
TEST(Vernalect, FindsTheDataOfAnInstalledGameInItsSharedFolder) {
    Install in("1.3.0.0", true);
    in.Languages("[KestravaforWindows9x\\Language]\r\n\"US English\"=\"English.lng\"\r\n", {"English.lng"});
    EXPECT_EQ(vernalect::DataFolder(in.program), in.data);
    EXPECT_EQ(vernalect::KestravaVersion(in.program), "1.3.0.0");
    const QStringList before = QDir(in.data + "LANGUAGE").entryList(QDir::Files);
    vernalect::frmVrnlct w(in.program, in.settings);
    QStringList messages;
    w.notify = [&](const QString& m) { messages << m; };
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.InstalledLanguages(), QStringList{"US English"});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(QDir(in.data + "LANGUAGE").entryList(QDir::Files), before);
    EXPECT_EQ(QDir(in.program).entryList(QDir::Files), QStringList{"kestrava"});
}

TEST(Vernalect, ReadsTheRegistrationFileLayout) {
    const auto values = vernalect::ParseRegistration(
        "REGEDIT4\r\n\r\n[Other\\Language]\r\n\"No\"=\"No.lng\"\r\n"
        "[HKEY_CURRENT_USER\\Software\\KestravaforWindows9x\\Language]\r\n"
        "; a comment\r\n\"US English\" = \"English.lng\"\r\n\"Quote \\\"Q\\\"\"=\"Q\\\\q.lng\"\r\nbroken line\r\n");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], (std::pair<QString, QString>{"US English", "English.lng"}));
    EXPECT_EQ(values[1], (std::pair<QString, QString>{"Quote \"Q\"", "Q\\q.lng"}));
}

TEST(Vernalect, UsesTheGamesSettingsFile) {
    QProcessEnvironment env;
    env.insert("HOME", "/home/ann");
    EXPECT_EQ(vernalect::SettingsPath(env), "/home/ann/.config/kestrava/settings.ini");
    env.insert("XDG_CONFIG_HOME", "/tmp/kv-config-test/");
    EXPECT_EQ(vernalect::SettingsPath(env), "/tmp/kv-config-test/kestrava/settings.ini");
    env.insert("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(vernalect::SettingsPath(env), "/home/ann/.config/kestrava/settings.ini");
}

}  // namespace
