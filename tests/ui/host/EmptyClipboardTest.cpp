// A paste from a clipboard that holds no data at all: an X desktop hands one over once the
// program that copied has ended. Every box of the game that a player can type in takes it as
// nothing, by each of the desktop's paste keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>
#include <vector>

#include "ui/support/DesktopGame.h"

namespace kv {
namespace {

TEST(EmptyClipboard, EveryBoxAPlayerTypesInPastesNothingFromIt) {
    ConstantRandom rng(0.5f);
    test::DesktopGame dg(rng);
    std::vector<std::string> boxes;
    for (int f = static_cast<int>(Form::frmOutput); f <= static_cast<int>(Form::frmLanguage); ++f) {
        const Form form = static_cast<Form>(f);
        dg.host.LoadForm(form);
        QWidget* window = dg.host.FormWindow(form);
        if (!window) continue;
        std::vector<QWidget*> editable;
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (!e->isReadOnly()) editable.push_back(e);
        for (QPlainTextEdit* e : window->findChildren<QPlainTextEdit*>())
            if (!e->isReadOnly()) editable.push_back(e);
        for (QTextEdit* e : window->findChildren<QTextEdit*>())
            if (!e->isReadOnly()) editable.push_back(e);
        for (QWidget* box : editable) {
            boxes.push_back(std::string(Name(form)) + " " + box->objectName().toStdString());
            SCOPED_TRACE(boxes.back());
            auto text = [box] {
                if (auto* l = qobject_cast<QLineEdit*>(box)) return l->text();
                if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->toPlainText();
                return qobject_cast<QTextEdit*>(box)->toPlainText();
            };
            const QString before = text();
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
            test::DesktopGame::SendKey(box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
            test::DesktopGame::SendKey(box, Qt::Key_Insert, QString(), Qt::ShiftModifier);
            EXPECT_EQ(text(), before);
        }
    }
    QGuiApplication::clipboard()->clear();
    std::string all;
    for (const std::string& b : boxes) all += b + "\n";
    // The exploration console's notes and the main menu's name box among them.
    EXPECT_NE(all.find("frmSSControl txtNotes\n"), std::string::npos) << all;
    EXPECT_NE(all.find("frmMenu \n"), std::string::npos) << all;
}

}  // namespace
}  // namespace kv
