#include "vernalect/frmVrnlct.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

#include "vernalect/Flags.h"
#include "vernalect/GameVersion.h"
#include "vernalect/Registration.h"

namespace vernalect {
namespace {

// Layout in pixels: the border's margin, each row's height, the option button beside its flag.
constexpr int kMargin = 8, kRow = 40, kChoiceWidth = 22, kGroupWidth = kChoiceWidth + kFlagWidth + 8;
constexpr int kMaxLanguages = 51;

int FlagLeft(int index) { return kMargin + 8 + (index / 5) * kGroupWidth + kChoiceWidth; }

}  // namespace

frmVrnlct::frmVrnlct(QString programFolder, QString settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      programFolder_(std::move(programFolder)),
      store_(std::move(settingsFile)) {
    setObjectName("frmVrnlct");
    setWindowTitle(QStringLiteral("Vernalect"));
    notify = [this](const QString& text) { QMessageBox::information(this, QStringLiteral("Vernalect"), text); };

    shpBorder = new QFrame(this);
    shpBorder->setObjectName("shpBorder");
    shpBorder->setFrameShape(QFrame::Box);
    shpBorder->setGeometry(kMargin, kMargin, 3 * kGroupWidth + 8, 5 * kRow + 8);
    for (int i = 0; i < kFlagCount; ++i) {
        const int top = kMargin + 8 + (i % 5) * kRow;
        Choice[i] = new QRadioButton(this);
        Choice[i]->setObjectName(QStringLiteral("Choice(%1)").arg(i));
        Choice[i]->setGeometry(FlagLeft(i) - kChoiceWidth, top + (kFlagHeight - 20) / 2, kChoiceWidth, 20);
        Choice[i]->setEnabled(false);
        connect(Choice[i], &QRadioButton::clicked, this, [this, i] { Choice_Click(i); });
        picLang[i] = new QLabel(this);
        picLang[i]->setObjectName(QStringLiteral("picLang(%1)").arg(i));
        picLang[i]->setProperty("Tag", FlagLanguage(i));
        picLang[i]->setGeometry(FlagLeft(i), top, kFlagWidth, kFlagHeight);
        picLang[i]->installEventFilter(this);
    }
    Form_Paint();
    const int buttonsTop = kMargin + shpBorder->height() + 8;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setEnabled(false);
    cmdCancel->setGeometry(shpBorder->geometry().right() + 1 - 80, buttonsTop, 80, 26);
    cmdOK->setGeometry(cmdCancel->x() - 8 - 80, buttonsTop, 80, 26);
    connect(cmdOK, &QPushButton::clicked, this, &frmVrnlct::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVrnlct::cmdCancel_Click);
    setFixedSize(2 * kMargin + shpBorder->width(), buttonsTop + 26 + kMargin);
}

QString frmVrnlct::KestravaVersion() {
    if (!version_.isEmpty()) return version_;
    const QString v = vernalect::KestravaVersion(programFolder_);
    if (v != QStringLiteral("0")) version_ = v;
    return v;
}

bool frmVrnlct::ReadLanguages(bool& sectionHadValues) {
    const auto values = store_.ReadAll();
    sectionHadValues = !values.empty();
    installed_.clear();
    current_.clear();
    for (const auto& [key, value] : values)
        if (key.compare(QStringLiteral("Current"), Qt::CaseInsensitive) == 0) current_ = value;
    for (const auto& [key, value] : values) {
        if (key.isEmpty() || key.compare(QStringLiteral("Current"), Qt::CaseInsensitive) == 0) continue;
        // An empty file name names the language folder itself, which is no language file.
        if (value.isEmpty() || !QFileInfo(languageFolder_ + value).isFile()) continue;
        if (installed_.size() < kMaxLanguages) installed_ << key;
    }
    // Only a language with a flag can be chosen: installed languages without one leave the
    // player a window with nothing to choose and no way out.
    for (const QString& name : installed_)
        for (int i = 0; i < kFlagCount; ++i)
            if (FlagLanguage(i) == name) return true;
    return false;
}

bool frmVrnlct::Form_Load() {
    if (!VersionAtLeast(KestravaVersion(), 1, 2)) {
        notify(QStringLiteral("This can only be run on Kestrava for Windows 95 version 1.2 or greater."));
        return false;
    }
    languageFolder_ = DataFolder(programFolder_) + "LANGUAGE/";
    bool hadValues = false;
    if (!ReadLanguages(hadValues)) {
        // The languages shipped with the game are registered from its registration file.
        ImportRegistration(languageFolder_ + "SetLang.reg", store_);
        if (!ReadLanguages(hadValues)) {
            notify(hadValues ? QStringLiteral("Can't find any language files.  Please contact program vendor.")
                             : QStringLiteral("Error loading languages into registry."));
            return false;
        }
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    return true;
}

// Each flag drawn, dimmed while its language is not installed.
void frmVrnlct::Form_Paint() {
    for (int i = 0; i < kFlagCount; ++i) PaintFlag(i);
}

void frmVrnlct::PaintFlag(int index) {
    const QPixmap flag = DrawFlag(index);
    picLang[index]->setPixmap(Choice[index]->isEnabled() ? flag : DimFlag(flag));
}

void frmVrnlct::Form_Activate() {
    for (const QString& name : installed_) {
        for (int i = 0; i < kFlagCount; ++i) {
            if (picLang[i]->property("Tag").toString() != name) continue;
            Choice[i]->setEnabled(true);
            if (name == current_) {
                Choice[i]->setChecked(true);
                Choice_Click(i);
                cmdCancel->setEnabled(true);
            }
        }
    }
    Form_Paint();
    for (int group = 2; group >= 0; --group) {
        bool any = false;
        for (int i = group * 5; i < group * 5 + 5; ++i) any = any || Choice[i]->isEnabled();
        if (!any) {
            for (int i = group * 5; i < group * 5 + 5; ++i) {
                Choice[i]->hide();
                picLang[i]->hide();
            }
            continue;
        }
        // The window narrows to the groups up to this one.
        const int last = group * 5 + 4;
        shpBorder->resize(picLang[last]->x() + kFlagWidth + 8 - shpBorder->x(), shpBorder->height());
        const int right = shpBorder->geometry().right() + 1;
        cmdCancel->move(right - cmdCancel->width(), cmdCancel->y());
        cmdOK->move(cmdCancel->x() - 8 - cmdOK->width(), cmdOK->y());
        setFixedSize(2 * shpBorder->x() + shpBorder->width(), height());
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2, y());
        }
        break;
    }
}

void frmVrnlct::Choice_Click(int) { cmdOK->setEnabled(true); }

// A choice that cannot be written is reported and the window stays, so that the player may try
// again or cancel: ended, the game would find no language recorded.
void frmVrnlct::cmdOK_Click() {
    for (int i = 0; i < kFlagCount; ++i) {
        if (!Choice[i]->isChecked()) continue;
        if (!store_.Write(QStringLiteral("Current"), picLang[i]->property("Tag").toString())) {
            notify(QStringLiteral("Can't record the language in %1: %2.").arg(store_.File(), store_.ErrorText()));
            return;
        }
    }
    End();
}

void frmVrnlct::cmdCancel_Click() { End(); }

void frmVrnlct::End() {
    ended_ = true;
    close();
}

// The close box ends the program only where Cancel would; with no language recorded the only
// way out is OK.
void frmVrnlct::closeEvent(QCloseEvent* e) {
    if (Form_QueryUnload())
        e->ignore();
    else
        e->accept();
}

// The keys of a dialog: Return and the keypad's Enter press the button that has the keys (the
// player put them there with Tab or a click), else OK; Escape presses Cancel; each only while its
// button is enabled.
void frmVrnlct::keyPressEvent(QKeyEvent* e) {
    QPushButton* button = nullptr;
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            button = focused == cmdCancel ? cmdCancel : cmdOK;
        } else if (e->key() == Qt::Key_Escape)
            button = cmdCancel;
    }
    if (!button) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (button->isEnabled()) button->click();
}

bool frmVrnlct::Form_QueryUnload() {
    if (!ended_ && !cmdCancel->isEnabled()) return true;
    ended_ = true;
    return false;
}

// A press with the left button marks the flag; its release over the flag picks the language.
void frmVrnlct::picLang_MouseDown(int index, Qt::MouseButton button) {
    pressed_ = button == Qt::LeftButton;
    if (pressed_) picLang[index]->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void frmVrnlct::picLang_MouseUp(int index) { picLang[index]->setFrameStyle(QFrame::NoFrame); }

void frmVrnlct::picLang_Click(int index) {
    if (pressed_) {
        Choice[index]->setChecked(true);
        Choice_Click(index);
    }
    pressed_ = false;
}

bool frmVrnlct::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < kFlagCount; ++i) {
        if (watched != picLang[i]) continue;
        if (!Choice[i]->isEnabled()) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            picLang_MouseDown(i, static_cast<QMouseEvent*>(e)->button());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            picLang_MouseUp(i);
            // Released off the flag: no click.
            if (!picLang[i]->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) pressed_ = false;
            picLang_Click(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace vernalect
