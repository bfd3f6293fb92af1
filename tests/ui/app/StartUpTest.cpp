// The program's start as the player meets it: start-up writes nothing of its own to the message
// log, so the first new game of a run finds it empty and asks nothing about clearing it; both
// name boxes list the configurations' names.
#include "ui/app/StartUp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <utility>

#include "text/Language.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

TEST(ProgramStart, TheFirstNewGameOfARunFindsAnEmptyLogAndAsksNothing) {
    SeededRandom rng(2024);
    test::MenuGame mg(rng);
    frmMenu& menu = mg.Menu();
    mg.script.modal[Form::frmMenu] = [&](QDialog&) {
        EXPECT_EQ(mg.host.OutputLines(), std::vector<std::string>{});
        mg.TypeName("Ann");
        menu.cboMissionType->setCurrentIndex(0);
        mg.Click(Form::frmMenu, "cmdNewClose");
    };
    StartTheGame(mg.game, {"/nopic", "/cache1"});
    ASSERT_TRUE(mg.st.GameRunning);
    // The game waits for the player's command.
    ASSERT_TRUE(test::WaitFor([&] { return mg.host.FormWindow(Form::frmCommands)->isActiveWindow(); }));
    EXPECT_EQ(mg.script.modals, std::vector<std::string>{"frmMenu"});
    EXPECT_EQ(mg.script.questions, std::vector<std::string>{});
}

// Start-up fills the new-game dialog's name box with the configurations' names as it fills the
// menu's, once each; a name that a new game adds, from the menu or from the dialog, joins both.
TEST(ProgramStart, TheNewGameDialogListsTheConfigurationsNamesAsTheMenuDoes) {
    SeededRandom rng(2024);
    test::MenuGame mg(rng);
    mg.settings.SaveSetting(kAppName, "Names", "Number", "2");
    mg.settings.SaveSetting(kAppName, "Names", "Name1", "Ann");
    mg.settings.SaveSetting(kAppName, "Names", "Name2", "Bea");
    frmMenu& menu = mg.Menu();
    auto* names = mg.Control<QComboBox>(Form::frmDifficulty, "txtName");
    ASSERT_NE(names, nullptr);
    mg.script.modal[Form::frmMenu] = [&](QDialog&) {
        EXPECT_EQ(test::Listed(menu.txtName), (QStringList{"Ann", "Bea"}));
        mg.TypeName("Cy");
        menu.cboMissionType->setCurrentIndex(0);
        mg.Click(Form::frmMenu, "cmdNewClose");
    };
    StartTheGame(mg.game, {"/nopic", "/cache1"});
    ASSERT_TRUE(mg.st.GameRunning);
    // The game waits for the player's command.
    ASSERT_TRUE(test::WaitFor([&] { return mg.host.FormWindow(Form::frmCommands)->isActiveWindow(); }));

    // Two more games, each set up in the dialog while the last one runs.
    const std::pair<QString, QStringList> games[] = {{"Dee", {"Ann", "Bea", "Cy"}},
                                                     {"Ann", {"Ann", "Bea", "Cy", "Dee"}}};
    for (const auto& [name, listed] : games) {
        mg.st.GameChanged = kFalse;
        mg.script.answers = {kYes};  // the log is cleared
        mg.script.modal[Form::frmDifficulty] = [&](QDialog&) {
            EXPECT_EQ(test::Listed(names), listed);
            EXPECT_EQ(test::Listed(menu.txtName), listed);
            names->lineEdit()->selectAll();
            mg.Keys(Form::frmDifficulty, "txtName", name);
            mg.Click(Form::frmDifficulty, "cmdOK");
        };
        mg.RunMenu([&] { mg.Choose(Form::frmMenu, "mnuGNew(110)"); });
        EXPECT_EQ(mg.st.ConfigName, name.toStdString());
    }
    EXPECT_EQ(test::Listed(names), (QStringList{"Ann", "Bea", "Cy", "Dee"}));
    EXPECT_EQ(mg.settings.GetSetting(kAppName, "Names", "Number"), "4");
}

}  // namespace
}  // namespace kv
