/*
 * Minimising the title-bar window hides the game's other windows and starts a six-frame icon
 * animation on a 150 ms timer, and restoring it shows those windows again and stops the timer. The
 * tests drive the timer by hand, read the caption and icon the window shows, and check that a
 * window icon set on an owned window lands on its topmost owner.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaObject>
#include <QTimer>

#include "state/ScreenData.h"
#include "ui/host/AppIcon.h"
#include "ui/main/frmMinimize.h"
#include "ui/support/DesktopGame.h"
#include "ui/support/WaitFor.h"

namespace kv {
namespace {

// Emits the timer's timeout signal directly, so one animation tick runs at once instead of after
// the interval.
void Fire(QTimer* timer) { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection)); }

TEST(frmMinimize, MinimisingHidesTheGameAndRestoringBringsBackWhatWasShown) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng, {}, false);
    dg.st.ShipPrefix = "Kestrava";
    dg.st.ConfigName = "General";
    for (int k = 0; k < 6; ++k) {
        QImage frame(16, 16, QImage::Format_ARGB32);
        frame.fill(QColor(40 * k, 10, 10));
        const std::string name = "MINIMIZE" + std::to_string(k) + ".png";
        // Write creates an empty file and returns its path, and the frame is then saved over it as
        // a PNG, one picture per animation frame.
        ASSERT_TRUE(frame.save(QString::fromStdString(dg.scratch.Write("program/PICTURES/" + name, ""))));
    }
    // The form table is built only once the six frames are on disk.
    InitFormTable(dg.game);
    auto& w = *dg.Window<frmMinimize>(Form::frmMinimize);
    EXPECT_EQ(dg.Shown(Form::frmMinimize, ""), "Kestrava");
    EXPECT_EQ(w.width(), dg.host.FormWindow(Form::frmBackground)->width());  // as wide as the screen
    EXPECT_LT(w.y(), 0);                                                     // just above it

    QWidget* output = dg.host.FormWindow(Form::frmOutput);
    QWidget* background = dg.host.FormWindow(Form::frmBackground);
    output->show();
    background->show();
    w.show();  // the first resize changes no window
    EXPECT_TRUE(output->isVisible());
    EXPECT_EQ(dg.Shown(Form::frmMinimize, ""), "Kestrava");

    w.showMinimized();
    EXPECT_FALSE(output->isVisible());
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(dg.st.FormVisible[1], kTrue);
    EXPECT_EQ(dg.st.FormVisible[31], kTrue);
    EXPECT_EQ(dg.st.FormVisible[9], kFalse);
    EXPECT_EQ(dg.Shown(Form::frmMinimize, ""), "Kestrava - General");
    EXPECT_TRUE(w.tmrAnimation->isActive());
    EXPECT_EQ(w.tmrAnimation->interval(), 150);
    std::vector<int> frames;
    // Seven ticks over six frames run 1 to 5, wrap to 0 and come back to 1.
    for (int i = 0; i < 7; ++i) {
        Fire(w.tmrAnimation);
        frames.push_back(w.IconFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    // The icon now shows frame 1, filled with red 40 * 1.
    EXPECT_EQ(w.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(40, 10, 10));

    w.showNormal();
    EXPECT_TRUE(output->isVisible());
    EXPECT_TRUE(background->isVisible());
    EXPECT_FALSE(w.tmrAnimation->isActive());
    EXPECT_EQ(w.IconFrame(), 3);
    background->hide();
    output->hide();
    w.hide();
}

// The caption is given through the game's screen data, not set on the window, so the test polls,
// bounded, until the window shows it.
TEST(frmMinimize, ShowsTheCaptionTheGameGivesItOnceThePlayerIsWaitedFor) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    dg.game.screens.MinimizeCaption = "Kestrava - Tamsin";  // a new game
    EXPECT_TRUE(test::WaitFor([&] { return dg.Shown(Form::frmMinimize, "") == "Kestrava - Tamsin"; }))
        << dg.Shown(Form::frmMinimize, "").toStdString();
}

TEST(SetWindowIcon, GoesToTheTopmostOwner) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng, {}, false);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(QString::fromStdString(dg.scratch.Write("program/PICTURES/MAIN.png", ""))));
    QWidget owner;
    QWidget owned(&owner, Qt::Window);
    // Both windows are top-level here, so the icon attribute lands on the owner and never on the
    // owned window.
    EXPECT_TRUE(SetWindowIcon(&owned, dg.st.PicturesPath, "MAIN"));
    EXPECT_TRUE(owner.testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_FALSE(owned.testAttribute(Qt::WA_SetWindowIcon));  // it shows its owner's
    QWidget alone;
    EXPECT_TRUE(SetWindowIcon(&alone, dg.st.PicturesPath, "MAIN"));
    EXPECT_FALSE(alone.windowIcon().isNull());
    // A picture name with no file behind it returns false.
    EXPECT_FALSE(SetWindowIcon(&alone, dg.st.PicturesPath, "NOSUCH"));
}

}  // namespace
}  // namespace kv
