#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <atomic>

#include "platform/SettingsStore.h"
#include "scores/ScriptedServer.h"
#include "ui/scores/frmSubmitHS.h"
#include "state/Game.h"
#include "state/NullHost.h"
#include "ui/support/DesktopGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

using test::ScriptedServer;

struct WindowGame {
    WindowGame() : game(rng, settings, host) {
        game.lang.UseTexts({{"KVMAIN0005", "Error: "},
                            {"Captain", "Captain"},
                            {"KVGAME0073", "Your score qualifies for the "},
                            {"KVGAME0074", " high-score list."},
                            {"KVGAME0076", "Name: "},
                            {"KVGAME0077", "Serial: "},
                            {"KVGAME0078", "Code: "},
                            {"KVGAME0079", "Comments: "},
                            {"CommandsSave", "Save"},
                            {"ViewList", "View list"}});
    }
    SeededRandom rng{1};
    MemorySettingsStore settings;
    NullHost host;
    Game game;
};

ScoreEndpoints LocalWeb(int port) {
    ScoreEndpoints ep;
    ep.webHost = "scores.test";
    ep.webPort = port;
    ep.connectTimeout = ep.webReplyTimeout = 5;
    return ep;
}

std::string LongComment() {
    std::string comment;
    while (comment.size() < 300) comment += "What a fight at the edge of the galaxy, ";
    return comment;
}

QScrollBar* CommentScrollBar(QWidget& window) {
    auto* area = window.findChild<QScrollArea*>();
    return area ? area->verticalScrollBar() : nullptr;
}

// A score server on this machine that reads the post and answers only once the test lets it
// (or after three seconds, well within the window's wait for the answer).
struct SlowServer {
    SlowServer()
        : server([this](int fd) {
              ScriptedServer::ReadUntil(fd, "\n\n");
              for (int i = 0; i < 300 && !release; ++i) ScriptedServer::Sleep(10);
              answered = true;
              ScriptedServer::SendAll(fd, "HTTP/1.0 200 OK\r\n\r\n*\nError - Busy\r\n");
          }) {}
    ~SlowServer() { release = true; }
    std::atomic<bool> release{false}, answered{false};
    ScriptedServer server;
};

// The game's own window, made as the host makes it, but talking to the server on this machine.
struct GameWindow {
    explicit GameWindow(test::DesktopGame& dg, int port) : w(dg.game, dg.host, Endpoints(port)) {
        w.Submitter().Sockets().SetResolver(test::TestResolver());
        w.openUrl = [this](const QUrl&) {
            ++opened;
            return true;
        };
        dg.host.RegisterForm(Form::frmSubmitHS, &w);
    }
    static ScoreEndpoints Endpoints(int port) {
        ScoreEndpoints ep = LocalWeb(port);
        ep.webReplyTimeout = 10;
        return ep;
    }
    frmSubmitHS w;
    int opened = 0;
};

TEST(frmSubmitHS, ShowsTheRecordAndItsList) {
    WindowGame wg;
    HighScoreState state;
    frmSubmitHS w(wg.game, state.dialog);
    EXPECT_EQ(w.windowTitle(), "Kestrava");
    EXPECT_EQ(w.cmdSubmit[0]->objectName(), "cmdSubmit(0)");
    EXPECT_EQ(w.cmdSubmit[0]->text(), "&Internet");
    EXPECT_EQ(w.lblLine[3]->objectName(), "lblLine(3)");
    EXPECT_TRUE(w.cmdSG->size().isEmpty());  // never seen

    state.dialog = FillSubmitHighScore(wg.game, {"Ann Lee", "S-1", "12/34", "Hi <b>"}, "captain");
    w.show();
    EXPECT_EQ(w.lblType->text(), "Your score qualifies for the Captain high-score list.");
    EXPECT_EQ(w.lblLine[1]->text(), "Serial: ");
    EXPECT_EQ(w.lblComments->text(), "Hi <b>");
    EXPECT_EQ(w.lblComments->textFormat(), Qt::PlainText);
    EXPECT_TRUE(w.lblComments->alignment() & Qt::AlignRight);
    EXPECT_EQ(w.cmdSubmit[2]->text(), "Save");
    EXPECT_EQ(w.cmdView->text(), "View list");
    EXPECT_EQ(w.ListKind(), "captain");

    // A comment wider than its label is left-justified.
    w.Fill(FillSubmitHighScore(wg.game, {"A", "S", "C", std::string(200, 'w')}, "badguy"));
    EXPECT_TRUE(w.lblComments->alignment() & Qt::AlignLeft);

    std::vector<QUrl> opened;
    w.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    w.cmdView->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QString("http://") + kScoreWebHost + "/kestrava/badguy.shtml");
}

TEST(frmSubmitHS, AWebPostReadsTheRecordFromTheLabelsAndReportsInTheWindow) {
    std::string request;
    ScriptedServer server([&](int fd) {
        request = ScriptedServer::ReadUntil(fd, "%21\n");
        ScriptedServer::SendAll(fd, "HTTP/1.0 200 OK\r\n\r\n*\n");
        ScriptedServer::Sleep(50);
        ScriptedServer::SendAll(fd, "Success - Added\r\n");
    });
    WindowGame wg;
    HighScoreState state;
    state.dialog = FillSubmitHighScore(wg.game, {"Ann Lee", "S-1", "12/34", "Hi there!"}, "captain");
    frmSubmitHS w(wg.game, state.dialog, LocalWeb(server.Port()));
    w.Submitter().Sockets().SetResolver(test::TestResolver());
    w.show();
    w.cmdSubmit[0]->click();
    server.Join();
    EXPECT_NE(request.find("\n\nName=Ann%20Lee&SN=S-1&Code=12%2F34&Comments=Hi%20there%21\n"), std::string::npos);
    EXPECT_EQ(w.lblStatus->text(), "Added");
    for (QPushButton* b : w.cmdSubmit) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w.cmdView->isEnabled());
}

TEST(frmSubmitHS, AFailedSaveBringsTheButtonsBackAndEachOpeningStartsAfresh) {
    QTemporaryDir home;
    const std::string homePath = home.path().toStdString();
    EnvironmentLookup env = [&](const std::string& name) { return name == "HOME" ? homePath : std::string(); };
    WindowGame wg;
    HighScoreState state;
    state.dialog = FillSubmitHighScore(wg.game, {"Ann", "S", "C", "x"}, "captain");
    frmSubmitHS w(wg.game, state.dialog, ScoreEndpoints{}, env);
    w.show();

    // The desktop folder is the home folder here; saving works and the buttons stay off.
    w.cmdSubmit[2]->click();
    EXPECT_TRUE(QFile::exists(home.filePath("HISCORE.TXT")));
    EXPECT_EQ(w.lblStatus->text(), "");
    EXPECT_FALSE(w.cmdSubmit[1]->isEnabled());

    // Opened again for another record: buttons on, the new texts, no status.
    w.hide();
    state.dialog = FillSubmitHighScore(wg.game, {"Bo", "S", "C", "y"}, "badguy");
    w.show();
    EXPECT_EQ(w.lblName->text(), "Bo");
    for (QPushButton* b : w.cmdSubmit) EXPECT_TRUE(b->isEnabled());

    // Once the folder is gone, the failure is shown and the buttons come back.
    ASSERT_TRUE(home.remove());
    w.cmdSubmit[2]->click();
    EXPECT_TRUE(w.lblStatus->text().startsWith("Error: " + QString::fromStdString(homePath)));
    for (QPushButton* b : w.cmdSubmit) EXPECT_TRUE(b->isEnabled());
}

// The game's own window, opened by the desktop host as at a game's end.
TEST(frmSubmitHS, ViewListSaysSoWhenTheDesktopCannotOpenTheList) {
    const std::string url = std::string("http://") + kScoreWebHost + "/kestrava/captain.shtml";
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "the browser opens" : "no browser");
        SeededRandom rng(1);
        test::DesktopGame dg(rng);
        std::vector<std::string> asked;
        dg.script.modal[Form::frmSubmitHS] = [&](QDialog& d) {
            auto* w = qobject_cast<frmSubmitHS*>(&d);
            ASSERT_NE(w, nullptr);
            w->openUrl = [&](const QUrl& page) {
                asked.push_back(page.toString().toStdString());
                return opens;
            };
            dg.Click(Form::frmSubmitHS, "cmdView");
            d.reject();
        };
        dg.host.SubmitHighScore("Ann", "S-1", "12/34", "Hi", "captain");
        EXPECT_EQ(asked, std::vector<std::string>{url});
        if (opens) {
            EXPECT_TRUE(dg.script.notices.empty());
        } else {
            // As the help page and the log say it: the player is told the address to open by hand.
            EXPECT_EQ(dg.script.notices, std::vector<std::string>{"<ListNotOpened>" + dg.st.NewLine + url});
            EXPECT_EQ(dg.script.styles, std::vector<long>{kOKOnly | kExclamation});
        }
    }
}

// A comment of several lines can be read whole in the window: its label holds every line, and
// what of it the window does not show at once can be scrolled into view.
TEST(frmSubmitHS, ALongCommentCanBeReadWhole) {
    std::string comment;
    while (comment.size() < 240) comment += "What a fight at the edge of the galaxy, ";
    SeededRandom rng(1);
    test::DesktopGame dg(rng);
    bool checked = false;
    dg.script.modal[Form::frmSubmitHS] = [&](QDialog& d) {
        auto* label = dg.Control<QLabel>(Form::frmSubmitHS, "lblComments");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), comment);
        // The label takes the height of its lines once the window's layout has run.
        EXPECT_TRUE(test::WaitFor([&] { return label->height() >= label->heightForWidth(label->width()); }))
            << label->height() << " < " << label->heightForWidth(label->width());
        QScrollArea* area = nullptr;
        for (QWidget* p = label->parentWidget(); p && p != &d && !area; p = p->parentWidget())
            area = qobject_cast<QScrollArea*>(p);
        if (area) {
            EXPECT_GE(area->verticalScrollBar()->maximum() + area->viewport()->height(), label->height());
        } else {
            const QRect shown(label->mapTo(&d, QPoint(0, 0)), label->size());
            EXPECT_TRUE(d.rect().contains(shown));
        }
        checked = true;
        d.reject();
    };
    dg.host.SubmitHighScore("Ann", "S-1", "12/34", comment, "captain");
    EXPECT_TRUE(checked);
}

// After a submission the focus rests on the window's unseen button: once a post has failed, Space
// presses no button of the window.
TEST(frmSubmitHS, AfterAFailedPostSpacePressesNothing) {
    SeededRandom rng(1);
    test::DesktopGame dg(rng);
    int opened = 0;
    dg.script.modal[Form::frmSubmitHS] = [&](QDialog& d) {
        auto* w = qobject_cast<frmSubmitHS*>(&d);
        ASSERT_NE(w, nullptr);
        w->Submitter().Sockets().SetResolver(test::TestResolver());  // the score server is unknown
        w->openUrl = [&](const QUrl&) {
            ++opened;
            return true;
        };
        d.activateWindow();
        ASSERT_TRUE(test::WaitFor([&] { return d.isActiveWindow(); }));
        w->cmdSubmit[0]->setFocus();
        dg.Click(Form::frmSubmitHS, "cmdSubmit(0)");
        EXPECT_EQ(w->lblStatus->text(), "Authoritative answer host not found.");
        EXPECT_TRUE(w->cmdSubmit[0]->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w->cmdSG);
        for (const auto& [key, text] : {std::pair{Qt::Key_Space, QString(" ")}, {Qt::Key_Return, QString("\r")}})
            if (QWidget* f = QApplication::focusWidget()) test::DesktopGame::SendKey(f, key, text);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(w->lblStatus->text(), "Authoritative answer host not found.");
        d.reject();
    };
    dg.host.SubmitHighScore("Ann", "S-1", "12/34", "Hi", "captain");
}

// While a post waits for the server's answer the window stays responsive: View list opens the
// list and the comment scrolls. The game windows below it still take nothing.
TEST(frmSubmitHS, WhileAPostWaitsViewListAndTheCommentRespond) {
    SlowServer slow;
    SeededRandom rng(1);
    test::DesktopGame dg(rng);
    GameWindow gw(dg, slow.server.Port());
    frmSubmitHS& w = gw.w;
    bool during = false;
    dg.script.modal[Form::frmSubmitHS] = [&](QDialog& d) {
        QScrollBar* bar = CommentScrollBar(w);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(test::WaitFor([&] { return bar->maximum() > 0; })) << "the comment fits";
        QTimer::singleShot(0, &w, [&] {
            EXPECT_TRUE(test::WaitFor([&] { return !w.cmdSubmit[0]->isEnabled(); })) << "the post never began";
            during = true;
            EXPECT_FALSE(slow.answered);
            for (QPushButton* b : w.cmdSubmit) EXPECT_FALSE(b->isEnabled());
            dg.Click(Form::frmSubmitHS, "cmdView");
            EXPECT_EQ(gw.opened, 1);
            QWidget* viewport = w.findChild<QScrollArea*>()->viewport();
            const QPointF at(10, 10);
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            EXPECT_GT(bar->value(), 0);
            EXPECT_TRUE(dg.host.TakesInput(&w));  // the close box too
            EXPECT_FALSE(dg.host.TakesInput(dg.host.FormWindow(Form::frmCommands)));
            EXPECT_FALSE(dg.host.TakesInput(dg.host.FormWindow(Form::frmSRS)));
            EXPECT_FALSE(dg.host.Run(Form::frmCommands, [] {}));  // nor do their handlers and timers run
            slow.release = true;
        });
        dg.Click(Form::frmSubmitHS, "cmdSubmit(0)");
        EXPECT_TRUE(during);
        EXPECT_TRUE(slow.answered);
        EXPECT_EQ(w.lblStatus->text(), "<KVMAIN0005>Busy");
        for (QPushButton* b : w.cmdSubmit) EXPECT_TRUE(b->isEnabled());
        d.reject();
    };
    dg.host.SubmitHighScore("Ann", "S-1", "12/34", LongComment(), "captain");
    EXPECT_TRUE(during);
}

// The close box while a post waits closes the window at once: the post is given up, and the
// game goes on without waiting for the server's answer.
TEST(frmSubmitHS, TheCloseBoxWhileAPostWaitsClosesTheWindowAtOnce) {
    SlowServer slow;
    SeededRandom rng(1);
    test::DesktopGame dg(rng);
    GameWindow gw(dg, slow.server.Port());
    frmSubmitHS& w = gw.w;
    bool waited = false;
    dg.script.modal[Form::frmSubmitHS] = [&](QDialog&) {
        QTimer::singleShot(0, &w, [&] {
            waited = test::WaitFor([&] { return !w.cmdSubmit[0]->isEnabled(); });
            // The close of the frame, as the desktop asks for it.
            if (QWindow* native = w.windowHandle())
                native->close();
            else
                w.close();
        });
        dg.Click(Form::frmSubmitHS, "cmdSubmit(0)");
    };
    dg.host.SubmitHighScore("Ann", "S-1", "12/34", "Hi", "captain");
    EXPECT_TRUE(waited);
    EXPECT_FALSE(slow.answered);
    EXPECT_FALSE(w.isVisible());
    // Opened again, it starts afresh.
    slow.release = true;
    dg.script.modal[Form::frmSubmitHS] = [&](QDialog& d) {
        for (QPushButton* b : w.cmdSubmit) EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(w.lblStatus->text(), "");
        d.reject();
    };
    dg.host.SubmitHighScore("Ann", "S-1", "12/34", "Hi", "captain");
}

// Each opening shows the comment from its first line, and has the focus on the first button,
// wherever the last one left them.
TEST(frmSubmitHS, EachOpeningShowsTheCommentFromItsStart) {
    SeededRandom rng(1);
    test::DesktopGame dg(rng);
    int openings = 0;
    dg.script.modal[Form::frmSubmitHS] = [&](QDialog& d) {
        auto* w = qobject_cast<frmSubmitHS*>(&d);
        ASSERT_NE(w, nullptr);
        QScrollBar* bar = CommentScrollBar(d);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(test::WaitFor([&] { return bar->maximum() > 0; })) << "the comment fits";
        EXPECT_EQ(bar->value(), 0) << "opening " << openings;
        EXPECT_EQ(d.focusWidget(), w->cmdSubmit[0]) << "opening " << openings;
        bar->setValue(bar->maximum());
        // A post that fails at once (the score server is unknown) leaves the focus elsewhere.
        w->Submitter().Sockets().SetResolver(test::TestResolver());
        dg.Click(Form::frmSubmitHS, "cmdSubmit(0)");
        EXPECT_NE(d.focusWidget(), w->cmdSubmit[0]);
        ++openings;
        d.reject();
    };
    dg.host.SubmitHighScore("Ann", "S-1", "12/34", LongComment(), "captain");
    dg.host.SubmitHighScore("Ann", "S-1", "12/35", "Beat the Morv. " + LongComment(), "badguy");
    EXPECT_EQ(openings, 2);
}

}  // namespace
}  // namespace kv
