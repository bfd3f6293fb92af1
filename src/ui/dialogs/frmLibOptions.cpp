/*
 * Builds the library options dialog from its generated layout and keeps it a view of the game
 * state. Each option control's signal runs a game-side edit through Edit, which runs it via the
 * host and then redraws the whole dialog from GameState with Show. Show writes every control with
 * its signals blocked, so redrawing never starts another edit. The page, radio groups, check
 * boxes, bars and the spread-count digit all come from fields of g.st. The tab strip, the buttons
 * and the close path hand over to game functions. On top of that come Ctrl+Tab page turning, and
 * centring and focus on each show that does not come from the window system.
 */
#include "ui/dialogs/frmLibOptions.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "screens/dialogs/LibOptionsDialog.h"
#include "state/Game.h"
#include "ui/dialogs/FormLayout.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui_frmLibOptions.h"

namespace kv {
namespace {

// Size in pixels of one cell in the NUMZ digit strip; Show cuts cell n from x = n * 24, so cell 3
// spans x 72 to 96 and the full height of 32.
constexpr int kDigitWidth = 24, kDigitHeight = 32;

// Signals stay blocked while the check changes, so mirroring the state from Show sends nothing
// back into Edit.
void SetChecked(QAbstractButton* b, bool on) {
    const QSignalBlocker block(b);
    b->setChecked(on);
}

}  // namespace

frmLibOptions::~frmLibOptions() = default;

void frmLibOptions::TakeControls() {
    TabStrip1 = ui_->TabStrip1;
    for (int i = 0; i < 3; ++i) {
        picTab[i] = TakeElement<QWidget>(this, "picTab", i);
        KeepPlaceWhenHidden(picTab[i]);
    }
    Frame1 = ui_->Frame1;
    Frame2 = ui_->Frame2;
    Frame3 = ui_->Frame3;
    Frame4 = ui_->Frame4;
    Frame7 = ui_->Frame7;
    // The shield levels take indexes 1 to 3 and slot 0 stays null, so an index matches
    // LibShieldLevel exactly as Show compares it.
    for (int i = 1; i <= 3; ++i) optShLevel[i] = TakeElement<QRadioButton>(this, "optShLevel", i);
    for (int i = 0; i <= 2; ++i) {
        optShFrequency[i] = TakeElement<QRadioButton>(this, "optShFrequency", i);
        optTZ[i] = TakeElement<QRadioButton>(this, "optTZ", i);
        optTZSB[i] = TakeElement<QRadioButton>(this, "optTZSB", i);
    }
    for (int i = 0; i <= 1; ++i) {
        optPK[i] = TakeElement<QRadioButton>(this, "optPK", i);
        optTS[i] = TakeElement<QRadioButton>(this, "optTS", i);
    }
    vsbReserve = ui_->vsbReserve;
    lblShReserve = ui_->lblShReserve;
    chkPZSB = ui_->chkPZSB;
    hsbPZSBPerTurn = ui_->hsbPZSBPerTurn;
    TakeBarKeys(vsbReserve);
    TakeBarKeys(hsbPZSBPerTurn);
    // The shield-level group is listed by hand because slot 0 of optShLevel is null; the other
    // groups are full arrays.
    TakeOptionKeys({optShLevel[1], optShLevel[2], optShLevel[3]});
    TakeOptionKeys({optShFrequency.begin(), optShFrequency.end()});
    TakeOptionKeys({optPK.begin(), optPK.end()});
    TakeOptionKeys({optTZ.begin(), optTZ.end()});
    TakeOptionKeys({optTS.begin(), optTS.end()});
    TakeOptionKeys({optTZSB.begin(), optTZSB.end()});
    lblPZSBPerTurn = ui_->lblPZSBPerTurn;
    chkTS = ui_->chkTS;
    lblSit = ui_->lblSit;
    lblTSpresent = ui_->lblTSpresent;
    lblTSpresent->hide();  // the count; its digit shows in picNumZ
    picNumZ = ui_->picNumZ;
    spnTS = ui_->spnTS;
    chkTZSB = ui_->chkTZSB;
    chkTZSBdisabled = ui_->chkTZSBdisabled;
    lblWarning = ui_->lblWarning;
    KeepPlaceWhenHidden(lblWarning);
    cmdOK = ui_->cmdOK;
    cmdCancel = ui_->cmdCancel;
    cmdApply = ui_->cmdApply;

    // A tab's index is always Tab - 1, but which page it shows is decided in Show through
    // LibOptionsTabPage, not by the order of these tabs.
    TabStrip1->addTab(T("LCOShTitle"));
    TabStrip1->addTab(T("LCOTorTitle"));
    TabStrip1->addTab(T("LCOPhaTitle"));
    Frame1->setTitle(T("LCOShDef"));
    Frame2->setTitle(T("LCOShFreq"));
    Frame3->setTitle(T("LCOShReserve"));
    Frame4->setTitle(T("LCOPhaDef"));
    Frame7->setTitle(T("LCOTorDef"));
    // Level buttons 1..3 take the keys LCOShDef0..LCOShDef2, hence i - 1.
    for (int i = 1; i <= 3; ++i) optShLevel[i]->setText(T("LCOShDef" + std::to_string(i - 1)));
    for (int i = 0; i <= 2; ++i) {
        optShFrequency[i]->setText(T("LCOShFreq" + std::to_string(i)));
        optTZ[i]->setText(T("LCOTorDef" + std::to_string(i)));
        optTZSB[i]->setText(T("LCOTorZSB" + std::to_string(i)));
    }
    for (int i = 0; i <= 1; ++i) {
        optPK[i]->setText(T("LCOPhaDef" + std::to_string(i)));
        optTS[i]->setText(T("LCOTorSp" + std::to_string(i)));
    }
    chkPZSB->setText(T("LCOPhaZSB"));
    chkTS->setText(T("LCOTorSp"));
    chkTZSB->setText(T("LCOTorZSB"));
    chkTZSBdisabled->setText(T("LCOTorZSBDis"));
    lblSit->setText(T("LCOTorSit"));
    lblWarning->setText(T("LCOWarning"));
    cmdOK->setText(T("OK"));
    cmdCancel->setText(T("Cancel"));
    cmdApply->setText(T("Apply"));
}

// Whatever the edit leaves in the state is what the controls then show, not what was clicked,
// because Show rewrites every control afterwards.
void frmLibOptions::Edit(std::function<void()> edit) {
    host.Run(form_, edit);
    Show();
}

// TakeControls must run before any connect, since the connections use the pointers it fills. If
// NUMZ.png fails to load, digits_ stays null and Show leaves picNumZ empty.
frmLibOptions::frmLibOptions(Game& game, QtHost& h)
    : CommandDialog(game, h, Form::frmLibOptions, "LCOCap"), ui_(std::make_unique<Ui::frmLibOptions>()) {
    ui_->setupUi(this);
    TakeControls();
    digits_.load(QString::fromStdString(g.folders.program + "PICTURES/NUMZ.png"));

    // A page turn does not go through Edit: TabStrip1_Click stores the tab itself and redraws.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    for (int i = 1; i <= 3; ++i)
        connect(optShLevel[i], &QRadioButton::clicked, this, [this, i] { Edit([this, i] { optShLevel_Click(i); }); });
    for (int i = 0; i <= 2; ++i) {
        connect(optShFrequency[i], &QRadioButton::clicked, this,
                [this, i] { Edit([this, i] { optShFrequency_Click(i); }); });
        connect(optTZ[i], &QRadioButton::clicked, this,
                [this, i] { Edit([this, i] { g.st.LibTorZarvonis = static_cast<Integer>(i); }); });
        connect(optTZSB[i], &QRadioButton::clicked, this,
                [this, i] { Edit([this, i] { g.st.LibTorZSBAmount = static_cast<Integer>(i); }); });
    }
    for (int i = 0; i <= 1; ++i) {
        connect(optPK[i], &QRadioButton::clicked, this, [this, i] { Edit([this, i] { optPK_Click(i); }); });
        connect(optTS[i], &QRadioButton::clicked, this,
                [this, i] { Edit([this, i] { g.st.LibTorSpreadType = static_cast<Integer>(i); }); });
    }
    // Binds a check box to a Flag field of GameState by pointer to member, so a click stores
    // ToFlag of the box's new check through Edit; it is used for the four boxes below.
    const auto flag = [this](QCheckBox* box, Flag GameState::*member) {
        connect(box, &QCheckBox::clicked, this,
                [this, box, member] { Edit([this, box, member] { g.st.*member = ToFlag(box->isChecked()); }); });
    };
    flag(chkPZSB, &GameState::LibPhaZarvoniStarbase);
    flag(chkTS, &GameState::LibTorSpread);
    flag(chkTZSB, &GameState::LibTorZarvoniStarbase);
    flag(chkTZSBdisabled, &GameState::LibTorZSBFireDisabled);
    // valueChanged comes both while the thumb is dragged and once it is let go or moved by key;
    // isSliderDown picks Scroll or Change, which end in the same call.
    connect(vsbReserve, &QScrollBar::valueChanged, this, [this] {
        Edit([this] { vsbReserve->isSliderDown() ? vsbReserve_Scroll() : vsbReserve_Change(); });
    });
    connect(hsbPZSBPerTurn, &QScrollBar::valueChanged, this, [this] {
        Edit([this] { hsbPZSBPerTurn->isSliderDown() ? hsbPZSBPerTurn_Scroll() : hsbPZSBPerTurn_Change(); });
    });
    // The spin and command buttons go through Handler, not Edit, so no Show follows them here.
    connect(ui_->spnTS_Up, &QToolButton::clicked, this, Handler([this] { spnTS_UpClick(); }));
    connect(ui_->spnTS_Down, &QToolButton::clicked, this, Handler([this] { spnTS_DownClick(); }));
    connect(cmdOK, &QPushButton::clicked, this, Handler([this] { cmdOK_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this, Handler([this] { cmdCancel_Click(); }));
    connect(cmdApply, &QPushButton::clicked, this, Handler([this] { cmdApply_Click(); }));
    // Escape and the close box both run Form_QueryUnload; Enter presses OK.
    const auto close = Handler([this] { Form_QueryUnload(); });
    SettleKeys(this, {cmdOK, close, close});

    // Each time the game asks for View::LibOptions, the controls are redrawn from the state.
    host.OnView(View::LibOptions, this, [this] { Show(); });
    ForwardMouseMoves();
    // Form_Load shows the state first, so adjustSize fits the page that is showing before the
    // dialog is centred.
    Form_Load();
}

void frmLibOptions::Form_Load() {
    Show();
    adjustSize();
    Centre();
}

// Tab is kept 1-based: strip index 0 stores Tab 1.
void frmLibOptions::TabStrip1_Click() {
    g.st.LibOptionsDialog.Tab = TabStrip1->currentIndex() + 1;
    Show();
}

void frmLibOptions::optShLevel_Click(int index) { ChooseShieldLevel(g, index); }

void frmLibOptions::optShFrequency_Click(int index) { ChooseShieldFrequency(g, index); }

void frmLibOptions::optPK_Click(int index) { ChoosePhaserMode(g, index); }

void frmLibOptions::vsbReserve_Change() { ShieldReserveChanged(g, vsbReserve->value()); }

// Dragging gives the same result as letting go, so the reserve follows the thumb while it moves.
void frmLibOptions::vsbReserve_Scroll() { vsbReserve_Change(); }

void frmLibOptions::hsbPZSBPerTurn_Change() { StarbaseEnergyChanged(g, hsbPZSBPerTurn->value()); }

void frmLibOptions::hsbPZSBPerTurn_Scroll() { hsbPZSBPerTurn_Change(); }

void frmLibOptions::spnTS_UpClick() { SpreadCountUp(g); }

void frmLibOptions::spnTS_DownClick() { SpreadCountDown(g); }

void frmLibOptions::cmdOK_Click() { LibOptionsOK(g); }

void frmLibOptions::cmdApply_Click() { LibOptionsApply(g); }

// Each opening: centred. A return to the open dialog leaves it where the player put it: moved by
// the click that brings it back, it would leave the rest of that click (a double click) to
// whatever then lies under the pointer.
void frmLibOptions::showEvent(QShowEvent* e) {
    // Spontaneous shows come from the window system; only the others are centred and given focus,
    // and the focus goes after the base show.
    if (!e->spontaneous()) Centre();
    CommandDialog::showEvent(e);
    if (!e->spontaneous()) FocusForKeys(FirstTabStop(this));
}

// Ctrl+Tab turns to the next page, Ctrl+Shift+Tab to the one before, round the ends, wherever the
// focus stands. The focus on the page turned away from goes to the first stop of the new page.
void frmLibOptions::keyPressEvent(QKeyEvent* e) {
    // Qt reports Shift+Tab as Key_Backtab, so both keys count as Tab.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (!tab || !(e->modifiers() & Qt::ControlModifier)) return CommandDialog::keyPressEvent(e);
    const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    const int count = TabStrip1->count();
    const QWidget* focus = focusWidget();
    // This is worked out before the turn, because the turn runs TabStrip1_Click and Show, which
    // hide the page that holds the focus.
    const bool onPage =
        focus && std::any_of(picTab.begin(), picTab.end(), [focus](QWidget* p) { return p->isAncestorOf(focus); });
    // Going back adds count - 1: with 3 tabs, from index 0 it gives (0 + 2) % 3 = 2, and going
    // forward from 2 gives (2 + 1) % 3 = 0.
    TabStrip1->setCurrentIndex((TabStrip1->currentIndex() + (back ? count - 1 : 1)) % count);
    // Focus outside the pages, such as on the strip or a button, stays where it is.
    if (!onPage) return;
    for (QWidget* p : picTab)
        if (p->isVisible()) FocusForKeys(FirstTabStop(this, p));
}

void frmLibOptions::Form_Activate() {
    LibOptionsActivate(g);
    Show();
}

void frmLibOptions::Form_QueryUnload() { LibOptionsClose(g); }

// Closing without OK: the saved options come back.
void frmLibOptions::cmdCancel_Click() { LibOptionsCancel(g); }

void frmLibOptions::Show() {
    const GameState& s = g.st;
    {
        const QSignalBlocker block(TabStrip1);
        TabStrip1->setCurrentIndex(std::clamp(s.LibOptionsDialog.Tab, 1, 3) - 1);
    }
    // The visible page comes from the unclamped Tab through LibOptionsTabPage.
    const int page = static_cast<int>(LibOptionsTabPage(s.LibOptionsDialog.Tab));
    for (int i = 0; i < 3; ++i) picTab[i]->setVisible(i == page);

    // Each button is set checked exactly when the state's value equals its index.
    for (int i = 1; i <= 3; ++i) SetChecked(optShLevel[i], s.LibShieldLevel == i);
    for (int i = 0; i <= 2; ++i) {
        SetChecked(optShFrequency[i], s.LibShieldFrequency == i);
        SetChecked(optTZ[i], s.LibTorZarvonis == i);
        SetChecked(optTZSB[i], s.LibTorZSBAmount == i);
    }
    for (int i = 0; i <= 1; ++i) {
        SetChecked(optPK[i], s.LibPhaKillOrDisable == i);
        SetChecked(optTS[i], s.LibTorSpreadType == i);
    }
    SetChecked(chkPZSB, s.LibPhaZarvoniStarbase != 0);
    SetChecked(chkTS, s.LibTorSpread != 0);
    SetChecked(chkTZSB, s.LibTorZarvoniStarbase != 0);
    SetChecked(chkTZSBdisabled, s.LibTorZSBFireDisabled != 0);
    {
        // Without the blockers, setValue would fire valueChanged and run Edit from inside Show.
        const QSignalBlocker a(vsbReserve), b(hsbPZSBPerTurn);
        vsbReserve->setValue(s.LibShieldReserveBar);
        hsbPZSBPerTurn->setValue(s.LibPhaZSBEnergyBar);
    }
    // The labels show texts held in the state; nothing is worked out here.
    lblShReserve->setText(QString::fromStdString(s.LibShieldReserve));
    lblPZSBPerTurn->setText(QString::fromStdString(s.LibPhaZSBEnergyFire));
    lblTSpresent->setText(QString::fromStdString(s.LibTorSpreadZarvonis));
    // A negative cell, or a strip that failed to load, leaves no picture; cell 2 cuts x 48 to 72.
    const int cell = SpreadDigitCell(s.LibTorSpreadZarvonis);
    if (cell < 0 || digits_.isNull())
        picNumZ->clear();
    else
        picNumZ->setPixmap(digits_.copy(cell * kDigitWidth, 0, kDigitWidth, kDigitHeight));
    // The warning's place in the layout was kept in TakeControls, so showing it does not move the
    // other controls.
    lblWarning->setVisible(s.LibOptionsDialog.WarningVisible);
}

}  // namespace kv
