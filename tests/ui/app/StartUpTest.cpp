// The program's start as the player meets it: start-up writes nothing of its own to the message
// log, so the first new game of a run finds it empty and asks nothing about clearing it.
#include "ui/app/StartUp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ui/main/MenuWindowsSupport.h"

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
    QCoreApplication::processEvents();
    ASSERT_TRUE(mg.st.GameRunning);
    EXPECT_EQ(mg.script.modals, std::vector<std::string>{"frmMenu"});
    EXPECT_EQ(mg.script.questions, std::vector<std::string>{});
}

}  // namespace
}  // namespace kv
