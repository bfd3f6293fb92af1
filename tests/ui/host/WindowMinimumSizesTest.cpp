// No window can be made smaller than what it shows. Each game window, made as small as its
// minimum size lets the player drag it, still holds whole every control that it shows whole at
// the size it is made; the message log, whose list follows its size, keeps room for lines of the
// log at any font, with its menu bar too, and a size kept in the settings below that room comes
// up at it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "state/Options.h"
#include "state/WindowTable.h"
#include "ui/support/DesktopGame.h"
#include "ui/support/ShippedEnglish.h"
#include "ui/support/WaitFor.h"
#include "ui/text/frmOutput.h"
#include "ui/text/frmQuiet.h"
#include "ui/text/frmShowMessage.h"

namespace kv {
namespace {

// Lays the window out at `size` (as far as its minimum and maximum let it go), as a drag of the
// player's would: it and then each of its controls, parents first, lay out their insides for
// their new sizes (a hidden window otherwise keeps these resizes pending until it is shown).
void LayOutAt(QWidget* w, QSize size) {
    const QSize before = w->size();
    w->resize(size);
    QResizeEvent resized(w->size(), before);
    QApplication::sendEvent(w, &resized);
    if (QLayout* l = w->layout()) l->activate();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow()) continue;
        QResizeEvent e(c->size(), c->size());
        QApplication::sendEvent(c, &e);
        if (QLayout* l = c->layout()) l->activate();
    }
}

// The controls the window shows cut off: (partly) outside itself or outside the control they
// stand in, or a caption smaller than its text needs. What a list or text box scrolls through is
// not among them, nor a control of no size.
std::set<std::string> CutOff(QWidget* w) {
    std::set<std::string> cut;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(w) || c->size().isEmpty()) continue;
        bool scrolled = false;
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
                scrolled = true;
        if (scrolled) continue;
        const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
        bool whole = w->rect().contains(inWindow) && c->parentWidget()->rect().contains(c->geometry());
        if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty()) {
            if (label->wordWrap())
                whole = whole && c->height() >= c->heightForWidth(c->width());
            else if (label->textFormat() != Qt::RichText)
                whole =
                    whole && c->width() >= c->minimumSizeHint().width() && c->height() >= c->minimumSizeHint().height();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
            whole = whole && c->width() >= c->minimumSizeHint().width() && c->height() >= c->minimumSizeHint().height();
        }
        if (whole) continue;
        const QString name = c->objectName().isEmpty() ? QString(c->metaObject()->className()) : c->objectName();
        cut.insert(name.toStdString());
    }
    return cut;
}

std::string Listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += " " + n;
    return text;
}

TEST(WindowMinimumSizes, EveryWindowAtItsMinimumSizeShowsWholeWhatItShowsWhole) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng, test::ShippedEnglish(), false);
    // The lost ship's first picture, which its window centres on the screen.
    QImage ship(120, 80, QImage::Format_RGB32);
    ship.fill(Qt::white);
    ASSERT_TRUE(ship.save(QString::fromStdString(dg.scratch.Write("program/PICTURES/SHIPDRIFT.png", "")), "PNG"));
    InitFormTable(dg.game);
    // Windows that take their size as they are given what they show.
    const std::map<Form, std::function<void(QWidget*)>> given = {
        {Form::frmQuiet,
         [](QWidget* w) {
             static_cast<frmQuiet*>(w)->BuildMessageDialog(QStringLiteral("A notice of the game\nin two lines"), 3);
         }},
        {Form::frmShowMessage,
         [](QWidget* w) {
             auto* note = static_cast<frmShowMessage*>(w);
             note->lblMessage->setText(QStringLiteral("Saving the game"));
             note->Setup();
         }},
    };
    for (const FormEntry& entry : FormList()) {
        dg.host.LoadForm(entry.form);
        QWidget* w = dg.host.FormWindow(entry.form);
        ASSERT_TRUE(w) << Name(entry.form);
        if (auto g = given.find(entry.form); g != given.end()) g->second(w);
        // What the window shows cut off at the size it is made already (a focus holder that the
        // player never sees stands out of sight by design) is not counted against its minimum.
        LayOutAt(w, w->size());
        const std::set<std::string> outOfSight = CutOff(w);
        LayOutAt(w, QSize(1, 1));
        std::set<std::string> cut;
        for (const std::string& name : CutOff(w))
            if (!outOfSight.count(name)) cut.insert(name);
        EXPECT_TRUE(cut.empty()) << Name(entry.form) << ", as small as it goes (" << w->width() << " x " << w->height()
                                 << "), cuts off" << Listed(cut);
    }
}

// The log shown, as small as the player can make it: its list shows three whole rows of the
// log beside both its scroll bars, some words wide.
struct SmallestLog {
    ConstantRandom rng{0.5f};
    test::DesktopGame dg{rng};
    frmOutput& log = *dg.Window<frmOutput>(Form::frmOutput);

    SmallestLog() {
        for (int i = 0; i < 40; ++i)
            dg.host.AppendOutputLine("Line " + std::to_string(i) +
                                     ": the hostile ship fires its phasers at the shields");
        log.show();
    }
    ~SmallestLog() { log.hide(); }

    void ExpectTheListShowsLines(const std::string& what) {
        log.resize(1, 1);
        ASSERT_TRUE(test::WaitFor([&] {
            return log.size() == log.minimumSize() && log.lstOutput->verticalScrollBar()->isVisible() &&
                   log.lstOutput->horizontalScrollBar()->isVisible();
        })) << what
            << ": the log stands " << log.width() << " x " << log.height();
        const QSize shown = log.lstOutput->viewport()->size();
        const QFontMetrics m(log.lstOutput->font());
        EXPECT_GE(shown.height(), 3 * (m.height() + 2)) << what;
        EXPECT_GE(shown.width(), 16 * m.averageCharWidth()) << what;
        EXPECT_TRUE(log.rect().contains(QRect(log.lstOutput->mapTo(&log, QPoint(0, 0)), log.lstOutput->size())))
            << what;
    }
};

TEST(WindowMinimumSizes, TheLogKeepsRoomForLinesOfItsListAtAnyFontAndWithItsMenuBar) {
    SmallestLog s;
    s.ExpectTheListShowsLines("the log's own font");
    const QSize small = s.log.minimumSize();
    s.dg.game.options.lblPreviewSize = 24;
    s.dg.host.Refresh(View::OutputFont);
    EXPECT_GT(s.log.minimumHeight(), small.height());
    s.ExpectTheListShowsLines("a font of 24 points");
    // The final report offers the log's Save and Print in its menu bar.
    s.log.SetLogCommandsVisible(true);
    ASSERT_TRUE(s.log.menuBar->isVisible());
    s.ExpectTheListShowsLines("with the menu bar");
    EXPECT_GE(s.log.lstOutput->y(), s.log.menuBar->height());
}

TEST(WindowMinimumSizes, ALogSizeKeptBelowTheLeastComesUpAtTheLeast) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    QWidget* log = dg.Window(Form::frmOutput);
    const QSize least = log->minimumSize();
    ASSERT_GT(least.width(), 60);
    ASSERT_GT(least.height(), 40);
    for (const auto& [key, value] :
         {std::pair{"Sound", "True"}, {"Window1X", "10"}, {"Window1Y", "20"}, {"Window1W", "60"}, {"Window1H", "40"}})
        dg.settings.SaveSetting(kConfigsApp, "Ann", key, value);
    LoadSettings(dg.game, "Ann", false);
    EXPECT_EQ(log->size(), least);
    // A size above the least comes up as kept.
    dg.settings.SaveSetting(kConfigsApp, "Ann", "Window1W", std::to_string(least.width() + 50));
    dg.settings.SaveSetting(kConfigsApp, "Ann", "Window1H", std::to_string(least.height() + 30));
    LoadSettings(dg.game, "Ann", false);
    EXPECT_EQ(log->size(), least + QSize(50, 30));
}

}  // namespace
}  // namespace kv
