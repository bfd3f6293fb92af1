// Text the player typed (a saved game's name, the captain's name, a note, a comment, a picture's
// file name) is shown as typed wherever it appears, even when it looks like markup: no box,
// label, tip, list or title reads "<b>" as bold or "&amp;" as "&".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "engine/turn/FinalReport.h"
#include "screens/dialogs/StarList.h"
#include "screens/main/OptionsDialog.h"
#include "state/FileDialogSetup.h"
#include "state/ScreenData.h"
#include "ui/host/WindowBits.h"
#include "ui/main/MenuWindowsSupport.h"
#include "ui/support/WaitFor.h"
#include "ui/text/frmQuiet.h"

namespace kv {
namespace {

using test::MenuGame;

// A saved game named as markup would read: a bold tag and an escaped ampersand.
const char* const kMarkup = "<b>x<b>&amp;560";

// What a text shows in a control of the given format: the text itself when the control takes it
// as plain, else what the markup reads as.
QString Rendered(const QString& text, Qt::TextFormat format) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}
QString Rendered(const QLabel* l) { return l ? Rendered(l->text(), l->textFormat()) : QString("(no label)"); }
// A tool tip is read as markup whenever it looks like markup.
QString RenderedTip(const QWidget* w) { return w ? Rendered(w->toolTip(), Qt::AutoText) : QString("(no control)"); }

// Once the question is up (the desktop's box, or the game's own message window), keeps what it
// shows and answers No.
void AnswerNoTo(bool desktopBox, QString& shown) {
    QTimer::singleShot(0, [desktopBox, &shown] {
        QWidget* up = nullptr;
        const bool came = test::WaitFor([&] {
            up = QApplication::activeModalWidget();
            return desktopBox ? qobject_cast<QMessageBox*>(up) != nullptr : qobject_cast<frmQuiet*>(up) != nullptr;
        });
        if (!came) return ADD_FAILURE() << "no question came up";
        if (auto* box = qobject_cast<QMessageBox*>(up)) {
            shown = Rendered(box->findChild<QLabel*>("qt_msgbox_label"));
            box->button(QMessageBox::No)->click();
        } else {
            auto* quiet = qobject_cast<frmQuiet*>(up);
            shown = Rendered(quiet->findChild<QLabel*>("lblMessage"));
            quiet->Button(kNo)->click();
        }
    });
}

// Saving under the name of a saved game that exists: the question whether to overwrite it.
QString OverwriteQuestion(MenuGame& mg, bool desktopBox, const std::string& typed) {
    mg.game.lang.UseTexts({{"FILE0004", "Overwrite the saved game "}});
    mg.scratch.Write("saves/" + typed + ".KVW", "saved");
    mg.game.UseQuietDialogs = !desktopBox;
    QString shown;
    mg.OnFileDialog([&](frmFile&) {
        mg.Keys(Form::frmFile, "txtFile", QString::fromStdString(typed));
        mg.host.SetScript(nullptr);  // the real question box
        AnswerNoTo(desktopBox, shown);
        mg.Click(Form::frmFile, "cmdOK");
        mg.host.SetScript(&mg.script);
        mg.Click(Form::frmFile, "cmdCancel");
    });
    EXPECT_EQ(SetFileDialogMode(mg.game, FileDialogMode::Save), "");
    return shown;
}

struct Seen {
    const char* what;
    QString shown, expected;
};

struct Place {
    const char* name;
    std::string typed;
    std::function<std::vector<Seen>(MenuGame&, const std::string& typed)> show;
};

TEST(PlayerText, IsShownAsTypedInEveryBoxLabelListAndTitle) {
    const std::vector<Place> places = {
        {"the desktop's question whether to overwrite a saved game", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             return std::vector<Seen>{{"box", OverwriteQuestion(mg, true, t),
                                       QString::fromStdString("Overwrite the saved game " + t + "?")}};
         }},
        {"the game's own question whether to overwrite a saved game", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             return std::vector<Seen>{{"window", OverwriteQuestion(mg, false, t),
                                       QString::fromStdString("Overwrite the saved game " + t + "?")}};
         }},
        {"the captain's name in the final report", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             mg.st.CaptainName = "Captain";
             mg.st.ConfigName = t;
             mg.st.ScoreEligible = false;
             ShowFinalReport(mg.game);
             return std::vector<Seen>{{"lblName", Rendered(mg.Control<QLabel>(Form::frmFinalReport, "lblName")),
                                       QString::fromStdString("Captain " + t)}};
         }},
        {"the configuration's name and the background picture in the options", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             const std::string picture = mg.scratch.Path() + t + ".png";
             mg.game.options.chkNameConfig = 1;
             mg.st.ConfigName = t;
             OptionsPictureChosen(mg.game, picture);
             std::vector<Seen> seen;
             mg.script.modal[Form::frmOptions] = [&](QDialog&) {
                 auto* file = mg.Control<QLabel>(Form::frmOptions, "lblPictureFile");
                 seen = {{"lblConfigName", Rendered(mg.Control<QLabel>(Form::frmOptions, "lblConfigName")), Q(t)},
                         {"lblPictureFile", Rendered(file), Q(t + ".png")},
                         {"lblPictureFile's tip", RenderedTip(file), Q(picture)}};
                 mg.Click(Form::frmOptions, "cmdCancel");
             };
             mg.host.RunModal(Form::frmOptions);
             return seen;
         }},
        {"the captain's name typed in the menu's name box", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             QString shown;
             mg.RunMenu([&] {
                 mg.TypeName(Q(t));
                 shown = mg.Shown(Form::frmMenu, "txtName");
                 mg.Menu().hide();
             });
             return std::vector<Seen>{{"txtName", shown, Q(t)}};
         }},
        {"a star system's note in the star list's information", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             SolarSystemRecord& rec = mg.st.StarSystem(4, 4, 1);
             rec.Name = "Vesta";
             rec.Notes = t;
             mg.st.StarList.Rows = {{StarListLine(mg.st, 4, 4, 1), 4, 4, rec.SectorRow, rec.SectorCol, 1}};
             mg.game.UseQuietDialogs = false;
             mg.host.SetScript(nullptr);
             QString shown;
             QTimer::singleShot(0, [&] {
                 QMessageBox* box = nullptr;
                 if (!test::WaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }))
                     return ADD_FAILURE() << "no box came up";
                 shown = Rendered(box->findChild<QLabel*>("qt_msgbox_label"));
                 box->button(QMessageBox::Ok)->click();
             });
             StarListInfo(mg.game, 0);
             mg.host.SetScript(&mg.script);
             return std::vector<Seen>{{"box's last line", shown.section('\n', -1), Q(t)}};
         }},
        {"a high-score comment and name", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             std::vector<Seen> seen;
             mg.script.modal[Form::frmSubmitHS] = [&](QDialog& w) {
                 seen = {{"lblName", Rendered(w.findChild<QLabel*>("lblName")), Q(t)},
                         {"lblComments", Rendered(w.findChild<QLabel*>("lblComments")), Q(t + " & more")}};
                 w.reject();
             };
             mg.host.SubmitHighScore(t, "S-1", "12/34", t + " & more", "captain");
             return seen;
         }},
        {"a line of the message log", kMarkup,
         [](MenuGame& mg, const std::string& t) {
             PrintOutput(mg.game, t);
             return std::vector<Seen>{{"lstOutput", mg.Shown(Form::frmOutput, "lstOutput").section('\n', -1), Q(t)}};
         }},
        // The desktop takes "[*]" in a title for its mark of unsaved changes.
        {"the captain's name on the task bar", "Ann [*] Lee",
         [](MenuGame& mg, const std::string& t) {
             QWidget* w = mg.Window(Form::frmMinimize);
             w->winId();  // its desktop window, whose title the task bar shows
             mg.game.screens.MinimizeCaption = "Kestrava - " + t;
             EXPECT_TRUE(test::WaitFor([&] { return w->windowTitle().contains("Lee"); }));
             return std::vector<Seen>{{"title", w->windowHandle()->title(), Q("Kestrava - " + t)}};
         }},
    };
    for (const Place& p : places) {
        ConstantRandom rng(0.5f);
        MenuGame mg(rng);
        for (const Seen& s : p.show(mg, p.typed))
            EXPECT_EQ(s.shown.toStdString(), s.expected.toStdString()) << p.name << ": " << s.what;
    }
}

// Every label of every window takes its text as plain: none of the game's own texts is markup,
// and a name or note the player typed may look like it.
TEST(PlayerText, EveryLabelOfEveryWindowTakesItsTextAsPlain) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    int labels = 0;
    for (int f = static_cast<int>(Form::frmOutput); f <= static_cast<int>(Form::frmLanguage); ++f) {
        const Form form = static_cast<Form>(f);
        QWidget* w = dg.host.FormWindow(form);
        if (!w) continue;
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            ++labels;
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << Name(form) << " " << l->objectName().toStdString();
        }
    }
    EXPECT_GT(labels, 100);
}

}  // namespace
}  // namespace kv
