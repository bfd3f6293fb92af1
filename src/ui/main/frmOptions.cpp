/*
 * Builds the options dialog's six tab pages, connects each control to a handler and repaints every
 * control from the game's option settings. The controls hold no state of their own: each user
 * action goes through Do, which runs the handler through the host and then calls Show. Show
 * rewrites every control from g_.options and the dialog data in g_.screens.options. Handlers
 * either write one field of g_.options or call an Options* function with the game. The constructor
 * ends with Form_Load (OptionsLoad, then Show), and each non-spontaneous show runs Form_Activate
 * (OptionsActivate, then Show).
 */
#include "ui/main/frmOptions.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include "screens/main/OptionsDialog.h"
#include "state/Numeric.h"
#include "state/Options.h"
#include "state/ScreenData.h"
#include "state/WindowTable.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui/host/WindowPlaces.h"

namespace kv {
namespace {

// Sets a widget's object name and returns the same pointer, so a control can be created, named and
// stored in one expression.
template <class W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A colour swatch: a framed label painted in the colour.
QLabel* Swatch(QWidget* parent, const char* name) {
    // The background is only painted because of setAutoFillBackground, so the Window colour that
    // Paint sets shows as the swatch's fill.
    auto* l = Named(new QLabel(parent), name);
    l->setFixedSize(48, 22);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    return l;
}

// Changes only the Window role of a copy of the swatch's palette and sets it back; every other
// role stays as it was.
void Paint(QLabel* swatch, long colour) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColourOf(colour));
    swatch->setPalette(p);
}

// The 20x14 size lets an up and a down arrow, stacked in a layout with zero spacing, sit beside a
// text field as a spin control.
QToolButton* Arrow(QWidget* parent, const char* name, Qt::ArrowType type) {
    auto* b = Named(new QToolButton(parent), name);
    b->setArrowType(type);
    b->setFixedSize(20, 14);
    return b;
}

// An option button set without its group's exclusivity (none of a group may be chosen).
void PutOption(QRadioButton* b, bool checked) {
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted for the change and restored afterwards so the player's clicks stay exclusive. The
    // blocker keeps toggled signals from firing during the change.
    const QSignalBlocker quiet(b);
    b->setAutoExclusive(false);
    b->setChecked(checked);
    b->setAutoExclusive(true);
}

}  // namespace

frmOptions::frmOptions(Game& g, QtHost& host, QWidget* parent) : QDialog(parent), g_(g), host_(host) {
    setObjectName("frmOptions");
    setWindowTitle(Q(g.Text("OptCap")));
    // With tracking on, mouseMoveEvent arrives without a button held. The pages are tracked too
    // (loop below), so moves over a page that it ignores pass up to the dialog.
    setMouseTracking(true);
    // Looks up a text by key and converts it to a QString for a caption.
    auto T = [&g](const std::string& key) { return Q(g.Text(key)); };
    auto* layout = new QVBoxLayout(this);
    TabStrip1 = Named(new QTabWidget(this), "TabStrip1");
    // Every tab's caption in full: the dialog is as wide as its tabs.
    TabStrip1->setUsesScrollButtons(false);
    // Without this the tab bar may stretch the tabs to fill its width; here each tab stays the
    // width of its caption.
    TabStrip1->tabBar()->setExpanding(false);
    layout->addWidget(TabStrip1);
    for (int i = 0; i < 6; ++i) {
        picTab[static_cast<size_t>(i)] = Named(new QWidget, ElementName("picTab", i));
        picTab[static_cast<size_t>(i)]->setMouseTracking(true);
        // The caption keys are numbered from 1 (OptTab1 ... OptTab6), while the page indices start
        // at 0.
        TabStrip1->addTab(picTab[static_cast<size_t>(i)], T("OptTab" + std::to_string(i + 1)));
    }

    // ---- General ----
    {
        auto* page = picTab[0];
        auto* v = new QVBoxLayout(page);
        chkSound = Named(new QCheckBox(T("OptSound"), page), "chkSound");
        chkSuppress = Named(new QCheckBox(T("OptTheme"), page), "chkSuppress");
        chkNameConfig = Named(new QCheckBox(T("OptConfig"), page), "chkNameConfig");
        auto* row = new QHBoxLayout;
        lblConfigNameLabel = Named(new QLabel(T("OptCurName"), page), "lblConfigNameLabel");
        lblConfigName = Named(new QLabel(page), "lblConfigName");
        lblConfigName->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // Indents the configuration name under the checkbox above it.
        row->addSpacing(24);
        row->addWidget(lblConfigNameLabel);
        row->addWidget(lblConfigName, 1);
        chkKeepTech = Named(new QCheckBox(T("OptKeepTech"), page), "chkKeepTech");
        chkNotes = Named(new QCheckBox(T("OptSaveNotes"), page), "chkNotes");
        // The casts give the initializer list a single element type, because the three checkboxes
        // are of the same class but the list must deduce QWidget*.
        for (QWidget* w : {static_cast<QWidget*>(chkSound), static_cast<QWidget*>(chkSuppress),
                           static_cast<QWidget*>(chkNameConfig)})
            v->addWidget(w);
        v->addLayout(row);
        v->addWidget(chkKeepTech);
        v->addWidget(chkNotes);
        auto* scan = new QHBoxLayout;
        fraPicQual = Named(new QGroupBox(T("OptSRSPQ"), page), "fraPicQual");
        auto* pq = new QVBoxLayout(fraPicQual);
        // Each button's index is the value the click handler stores in options.optSRSPic and the
        // value Show compares against, so the order here fixes the meaning of each stored number.
        for (int i = 0; i < 4; ++i) {
            optSRSPic[static_cast<size_t>(i)] =
                Named(new QRadioButton(T("OptSRSPic" + std::to_string(i)), fraPicQual), ElementName("optSRSPic", i));
            pq->addWidget(optSRSPic[static_cast<size_t>(i)]);
        }
        fraDispOpt = Named(new QGroupBox(T("OptSRSDO"), page), "fraDispOpt");
        auto* dq = new QVBoxLayout(fraDispOpt);
        chkLarge = Named(new QCheckBox(T("OptSRSLarge"), fraDispOpt), "chkLarge");
        chkCoord = Named(new QCheckBox(T("OptSRSCoord"), fraDispOpt), "chkCoord");
        chkReserved = Named(new QCheckBox(T("OptSRSRes"), fraDispOpt), "chkReserved");
        dq->addWidget(chkLarge);
        dq->addWidget(chkCoord);
        dq->addWidget(chkReserved);
        scan->addWidget(fraPicQual);
        scan->addWidget(fraDispOpt);
        v->addLayout(scan);
        v->addStretch(1);
    }
    // ---- Reports ----
    {
        auto* page = picTab[1];
        auto* v = new QVBoxLayout(page);
        Frame4 = Named(new QGroupBox(T("OptSR"), page), "Frame4");
        auto* f = new QVBoxLayout(Frame4);
        chkGeneral = Named(new QCheckBox(T("OptSRG"), Frame4), "chkGeneral");
        chkZarvoni = Named(new QCheckBox(T("OptSRZ"), Frame4), "chkZarvoni");
        chkDamage = Named(new QCheckBox(T("OptSRD"), Frame4), "chkDamage");
        chkStarbase = Named(new QCheckBox(T("OptSRS"), Frame4), "chkStarbase");
        for (QCheckBox* c : {chkGeneral, chkZarvoni, chkDamage, chkStarbase}) f->addWidget(c);
        v->addWidget(Frame4);
        v->addStretch(1);
    }
    // ---- Command bar ----
    {
        auto* page = picTab[2];
        auto* v = new QVBoxLayout(page);
        Frame5 = Named(new QGroupBox(T("OptCB"), page), "Frame5");
        auto* f = new QGridLayout(Frame5);
        optLong = Named(new QRadioButton(T("OptCBLong"), Frame5), "optLong");
        optTall = Named(new QRadioButton(T("OptCBTall"), Frame5), "optTall");
        optCustom = Named(new QRadioButton(T("OptCBCustom"), Frame5), "optCustom");
        txtCustom = Named(new QLineEdit(Frame5), "txtCustom");
        txtCustom->setFixedWidth(48);
        auto* spin = new QVBoxLayout;
        spin->setSpacing(0);
        spnWidthUp = Arrow(Frame5, "spnWidthUp", Qt::UpArrow);
        spnWidthDown = Arrow(Frame5, "spnWidthDown", Qt::DownArrow);
        spin->addWidget(spnWidthUp);
        spin->addWidget(spnWidthDown);
        // The long and tall choices span three columns; the custom row holds the radio button, the
        // width field and the spin arrows. The stretch on column 3 keeps all of them packed to the
        // left.
        f->addWidget(optLong, 0, 0, 1, 3);
        f->addWidget(optTall, 1, 0, 1, 3);
        f->addWidget(optCustom, 2, 0);
        f->addWidget(txtCustom, 2, 1);
        f->addLayout(spin, 2, 2);
        f->setColumnStretch(3, 1);
        v->addWidget(Frame5);
        v->addStretch(1);
    }
    // ---- Message log ----
    {
        auto* page = picTab[3];
        auto* v = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        Frame1 = Named(new QGroupBox(T("OptFS"), page), "Frame1");
        auto* f1 = new QHBoxLayout(Frame1);
        lblPreviewSize = Named(new QLabel(Frame1), "lblPreviewSize");
        lblPreviewSize->setAutoFillBackground(true);
        lblPreviewSize->setAlignment(Qt::AlignCenter);
        // Leaves room for the sample text at large font sizes, so changing the size in Show does
        // not keep resizing the page.
        lblPreviewSize->setMinimumSize(200, 56);
        auto* spin = new QVBoxLayout;
        spin->setSpacing(0);
        spnFontSizeUp = Arrow(Frame1, "spnFontSizeUp", Qt::UpArrow);
        spnFontSizeDown = Arrow(Frame1, "spnFontSizeDown", Qt::DownArrow);
        spin->addWidget(spnFontSizeUp);
        spin->addWidget(spnFontSizeDown);
        f1->addWidget(lblPreviewSize, 1);
        f1->addLayout(spin);
        Frame2 = Named(new QGroupBox(T("OptFSty"), page), "Frame2");
        auto* f2 = new QVBoxLayout(Frame2);
        chkBold = Named(new QCheckBox(T("OptFStyBold"), Frame2), "chkBold");
        chkItalics = Named(new QCheckBox(T("OptFStyItalics"), Frame2), "chkItalics");
        f2->addWidget(chkBold);
        f2->addWidget(chkItalics);
        top->addWidget(Frame1, 1);
        top->addWidget(Frame2);
        Frame3 = Named(new QGroupBox(T("OptClr"), page), "Frame3");
        auto* f3 = new QGridLayout(Frame3);
        lblBack = Named(new QLabel(T("OptClrBG"), Frame3), "lblBack");
        lblFore = Named(new QLabel(T("OptClrFG"), Frame3), "lblFore");
        // Same swatch kind as the background colour on the Background page; Show paints both of
        // these from the stored back and fore colours.
        lblBackColor = Swatch(Frame3, "lblBackColor");
        lblForeColor = Swatch(Frame3, "lblForeColor");
        cmdSelBack = Named(new QPushButton(T("OptClrPick"), Frame3), "cmdSelBack");
        cmdSelFore = Named(new QPushButton(T("OptClrPick"), Frame3), "cmdSelFore");
        f3->addWidget(lblBack, 0, 0);
        f3->addWidget(lblBackColor, 0, 1);
        f3->addWidget(cmdSelBack, 0, 2);
        f3->addWidget(lblFore, 1, 0);
        f3->addWidget(lblForeColor, 1, 1);
        f3->addWidget(cmdSelFore, 1, 2);
        // Keeps the labels, swatches and buttons packed to the left.
        f3->setColumnStretch(3, 1);
        cmdClear = Named(new QPushButton(T("OptClear"), page), "cmdClear");
        v->addLayout(top);
        v->addWidget(Frame3);
        auto* clear = new QHBoxLayout;
        clear->addWidget(cmdClear);
        clear->addStretch(1);
        v->addLayout(clear);
        v->addStretch(1);
    }
    // ---- Background ----
    {
        auto* page = picTab[4];
        auto* f = new QGridLayout(page);
        optNone = Named(new QRadioButton(T("OptNone"), page), "optNone");
        optColor = Named(new QRadioButton(T("OptSolid"), page), "optColor");
        optPicture = Named(new QRadioButton(T("OptPic"), page), "optPicture");
        // Painted by Show from options.lblColor, the solid background colour.
        lblColor = Swatch(page, "lblColor");
        cmdSelectColor = Named(new QPushButton(T("OptSelect"), page), "cmdSelectColor");
        lblPictureFile = Named(new QLabel(page), "lblPictureFile");
        lblPictureFile->setMinimumWidth(160);
        lblPictureFile->setFrameShape(QFrame::StyledPanel);
        cmdSelectPicture = Named(new QPushButton(T("OptSelect"), page), "cmdSelectPicture");
        cmdSelectPicture->setToolTip(T("OptSelect"));
        cmdInfo = Named(new QPushButton(QStringLiteral("?"), page), "cmdInfo");
        cmdInfo->setFixedWidth(32);
        f->addWidget(optNone, 0, 0);
        f->addWidget(optColor, 1, 0);
        f->addWidget(lblColor, 1, 1);
        f->addWidget(cmdSelectColor, 1, 2);
        f->addWidget(optPicture, 2, 0);
        f->addWidget(lblPictureFile, 2, 1);
        f->addWidget(cmdSelectPicture, 2, 2);
        f->addWidget(cmdInfo, 2, 3);
        f->setColumnStretch(1, 1);
        f->setRowStretch(3, 1);
    }
    // ---- Messages ----
    {
        auto* page = picTab[5];
        auto* f = new QGridLayout(page);
        // Lays the 17 checkboxes out in two columns of nine: row i % 9, column i / 9. For example,
        // i = 12 goes to row 3, column 1. Column 1 gets only indices 9..16, in rows 0..7, which
        // leaves row 8 of that column free for cmdAll.
        for (int i = 0; i < 17; ++i) {
            auto* c = Named(new QCheckBox(T("OptMsg" + std::to_string(i)), page), ElementName("chkMessage", i));
            chkMessage[static_cast<size_t>(i)] = c;
            f->addWidget(c, i % 9, i / 9);
        }
        cmdAll = Named(new QPushButton(T("OptAll"), page), "cmdAll");
        f->addWidget(cmdAll, 8, 1, Qt::AlignRight);
        // Stretch below the last row keeps the checkboxes packed at the top of the page.
        f->setRowStretch(9, 1);
    }

    // ---- OK, Cancel, Apply ----
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = Named(new QPushButton(T("OK"), this), "cmdOK");
    cmdCancel = Named(new QPushButton(T("Cancel"), this), "cmdCancel");
    cmdApply = Named(new QPushButton(T("Apply"), this), "cmdApply");
    for (QPushButton* b : {cmdOK, cmdCancel, cmdApply}) buttons->addWidget(b);
    layout->addLayout(buttons);
    // Escape and the close box discard what the boxes hold as Cancel does: a close that only hid the
    // window would leave the changes to come into force at the next Cancel, OK or new game.
    SettleKeys(this, {cmdOK, [this] { Form_QueryUnload(); }, [this] { Form_QueryUnload(); }});

    // ---- The handlers ----
    OptionSettings& o = g.options;
    // QCheckBox::clicked fires only for a click (or click()), not for setChecked. Because of that,
    // Show's updates to the boxes never run these handlers again. The checked state reaches the
    // body as 1 or 0.
    auto box = [this](QCheckBox* c, std::function<void(int)> body) {
        connect(c, &QCheckBox::clicked, this, [this, body](bool on) { Do([body, on] { body(on ? 1 : 0); }); });
    };
    box(chkSound, [&o](int v) { o.chkSound = static_cast<Integer>(v); });
    box(chkSuppress, [&o](int v) { o.chkSuppress = static_cast<Integer>(v); });
    // These handlers ignore the passed value and read the box's state themselves when they run.
    box(chkNameConfig, [this](int) { chkNameConfig_Click(); });
    box(chkKeepTech, [&o](int v) { o.chkKeepTech = static_cast<Integer>(v); });
    box(chkNotes, [&o](int v) { o.chkNotes = static_cast<Integer>(v); });
    box(chkLarge, [&o](int v) { o.chkLarge = static_cast<Integer>(v); });
    box(chkCoord, [&o](int v) { o.chkCoord = static_cast<Integer>(v); });
    box(chkGeneral, [&o](int v) { o.chkGeneral = static_cast<Integer>(v); });
    box(chkZarvoni, [&o](int v) { o.chkZarvoni = static_cast<Integer>(v); });
    box(chkDamage, [&o](int v) { o.chkDamage = static_cast<Integer>(v); });
    box(chkStarbase, [&o](int v) { o.chkStarbase = static_cast<Integer>(v); });
    box(chkBold, [this](int) { chkBold_Click(); });
    box(chkItalics, [this](int) { chkItalics_Click(); });
    // i is captured by value, so each box's handler keeps its own index.
    for (int i = 0; i < 17; ++i) box(chkMessage[static_cast<size_t>(i)], [this, i](int) { chkMessage_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(optSRSPic[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Do([this, i] { g_.options.optSRSPic = static_cast<Integer>(i); }); });
    connect(optLong, &QRadioButton::clicked, this, [this] { Do([this] { optLong_Click(); }); });
    connect(optTall, &QRadioButton::clicked, this, [this] { Do([this] { optTall_Click(); }); });
    connect(optCustom, &QRadioButton::clicked, this, [this] { Do([this] { optCustom_Click(); }); });
    // textEdited fires only for typing, not for text set from code. The refresh in Show therefore
    // does not feed the text back into the settings.
    connect(txtCustom, &QLineEdit::textEdited, this,
            [this](const QString& t) { Do([this, t] { g_.options.txtCustom = t.toStdString(); }); });
    connect(spnWidthUp, &QToolButton::clicked, this, [this] { Do([this] { spnWidth_UpClick(); }); });
    connect(spnWidthDown, &QToolButton::clicked, this, [this] { Do([this] { spnWidth_DownClick(); }); });
    connect(spnFontSizeUp, &QToolButton::clicked, this, [this] { Do([this] { spnFontSize_UpClick(); }); });
    connect(spnFontSizeDown, &QToolButton::clicked, this, [this] { Do([this] { spnFontSize_DownClick(); }); });
    connect(cmdSelBack, &QPushButton::clicked, this, [this] { Do([this] { cmdSelBack_Click(); }); });
    connect(cmdSelFore, &QPushButton::clicked, this, [this] { Do([this] { cmdSelFore_Click(); }); });
    connect(cmdSelectColor, &QPushButton::clicked, this, [this] { Do([this] { cmdSelectColor_Click(); }); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { Do([this] { cmdClear_Click(); }); });
    // The three background flags are always written together, so after any click exactly one is
    // true. For example, clicking optPicture gives n = 2, which sets optNone and optColor false
    // and optPicture true.
    const std::pair<QRadioButton*, int> backgrounds[] = {{optNone, 0}, {optColor, 1}, {optPicture, 2}};
    for (const auto& [button, n] : backgrounds)
        connect(button, &QRadioButton::clicked, this, [this, n = n] {
            Do([this, n] {
                g_.options.optNone = n == 0;
                g_.options.optColor = n == 1;
                g_.options.optPicture = n == 2;
            });
        });
    connect(cmdSelectPicture, &QPushButton::clicked, this, [this] { Do([this] { cmdSelectPicture_Click(); }); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { Do([this] { cmdInfo_Click(); }); });
    connect(cmdAll, &QPushButton::clicked, this, [this] { Do([this] { cmdAll_Click(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { Do([this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Do([this] { cmdCancel_Click(); }); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { Do([this] { cmdApply_Click(); }); });

    // Registers Show with the host for View::OptionsWindow, so that view request repaints the
    // controls from the current settings.
    host.OnView(View::OptionsWindow, this, [this] { Show(); });
    // Runs last because Show touches every control pointer assigned above.
    Form_Load();
}

// The settings are loaded first, so the Show that follows displays them.
void frmOptions::Form_Load() {
    OptionsLoad(g_);
    Show();
}

void frmOptions::chkNameConfig_Click() {
    // Also passes whether the dialog is on screen at the time of the click.
    OptionsNameConfigClick(g_, chkNameConfig->isChecked() ? 1 : 0, isVisible());
}
void frmOptions::chkBold_Click() { g_.options.chkBold = chkBold->isChecked() ? 1 : 0; }
void frmOptions::chkItalics_Click() { g_.options.chkItalics = chkItalics->isChecked() ? 1 : 0; }
void frmOptions::chkMessage_Click(int index) {
    OptionsMessageClick(g_, index, chkMessage[static_cast<size_t>(index)]->isChecked() ? 1 : 0);
}
void frmOptions::optLong_Click() { OptionsCommandBarClick(g_, 0); }
void frmOptions::optTall_Click() { OptionsCommandBarClick(g_, 1); }
void frmOptions::optCustom_Click() { OptionsCommandBarClick(g_, 2); }
void frmOptions::spnWidth_UpClick() { OptionsWidthStep(g_, +1); }
void frmOptions::spnWidth_DownClick() { OptionsWidthStep(g_, -1); }
void frmOptions::spnFontSize_UpClick() { OptionsFontSizeStep(g_, +1); }
void frmOptions::spnFontSize_DownClick() { OptionsFontSizeStep(g_, -1); }
void frmOptions::cmdSelBack_Click() { OptionsPickColour(g_, 0); }
void frmOptions::cmdSelFore_Click() { OptionsPickColour(g_, 1); }
void frmOptions::cmdSelectColor_Click() { OptionsPickColour(g_, 2); }
void frmOptions::cmdClear_Click() { OptionsClearLog(g_); }
void frmOptions::cmdInfo_Click() {
    OptionsInfoClick(g_);
    // OptionsInfoClick may bring up a box; afterwards the focus is put back on the tab strip.
    FocusFirstPage();
}
void frmOptions::cmdAll_Click() { OptionsAllClick(g_); }
void frmOptions::cmdOK_Click() { OptionsOK(g_); }
void frmOptions::cmdCancel_Click() { OptionsCancel(g_); }
// What Cancel does: the settings of the dialog's coming up come back, and the keys go back to the
// command bar, not to whichever window the desktop would activate next (a report an Apply brought
// up).
void frmOptions::Form_QueryUnload() { Press(cmdCancel)(); }
void frmOptions::cmdApply_Click() { OptionsApply(g_); }

// Every control's action comes through here. The host runs the handler on the form's behalf, then
// Show runs unconditionally. Changes the handler made elsewhere, such as enabled states or
// captions in the dialog data, therefore reach the controls even when the clicked control's own
// value did not change.
void frmOptions::Do(const std::function<void()>& handler) {
    host_.Run(Form::frmOptions, handler);
    Show();
}

// Writes to controls only, except that it clears a pending focus request once it honours it.
// Values come from g_.options and enabled states and captions from g_.screens.options.
void frmOptions::Show() {
    const OptionSettings& o = g_.options;
    const OptionsDialogData& d = g_.screens.options;
    Put(chkSound, o.chkSound != 0);
    chkSound->setEnabled(d.chkSoundEnabled);
    Put(chkSuppress, o.chkSuppress != 0);
    Put(chkNameConfig, o.chkNameConfig != 0);
    Put(lblConfigName, o.lblConfigName);
    Put(chkKeepTech, o.chkKeepTech != 0);
    Put(chkNotes, o.chkNotes != 0);
    for (int i = 0; i < 4; ++i) {
        // Exactly the button whose index equals the stored value is checked. A value outside 0..3
        // leaves all four unchecked, which PutOption allows.
        PutOption(optSRSPic[static_cast<size_t>(i)], o.optSRSPic == i);
        optSRSPic[static_cast<size_t>(i)]->setEnabled(d.optSRSPicEnabled[static_cast<size_t>(i)]);
    }
    Put(chkLarge, o.chkLarge != 0);
    Put(chkCoord, o.chkCoord != 0);
    Put(chkGeneral, o.chkGeneral != 0);
    Put(chkZarvoni, o.chkZarvoni != 0);
    Put(chkDamage, o.chkDamage != 0);
    Put(chkStarbase, o.chkStarbase != 0);
    // The three command-bar choices are separate flags, each shown as is; PutOption lets all three
    // show unchecked.
    PutOption(optLong, o.optLong);
    PutOption(optTall, o.optTall);
    PutOption(optCustom, o.optCustom);
    Put(txtCustom, o.txtCustom);
    txtCustom->setEnabled(d.txtCustomEnabled);
    // The spin arrows are enabled and disabled together with the custom width field.
    spnWidthUp->setEnabled(d.txtCustomEnabled);
    spnWidthDown->setEnabled(d.txtCustomEnabled);

    QFont preview(QStringLiteral("Times New Roman"));
    preview.setStyleHint(QFont::Serif);
    // A stored size of zero or less falls back to 10 points, for example 0 gives a 10-point
    // preview.
    preview.setPointSizeF(o.lblPreviewSize > 0 ? o.lblPreviewSize : 10.0);
    preview.setBold(o.chkBold != 0);
    preview.setItalic(o.chkItalics != 0);
    lblPreviewSize->setFont(preview);
    lblPreviewSize->setText(Q(g_.Text("OptFSA")));
    // The preview shows the chosen log colours; its background only fills because
    // autoFillBackground was set when it was built.
    QPalette p = lblPreviewSize->palette();
    p.setColor(QPalette::Window, ColourOf(o.lblBackColor));
    p.setColor(QPalette::WindowText, ColourOf(o.lblForeColor));
    lblPreviewSize->setPalette(p);
    Put(chkBold, o.chkBold != 0);
    Put(chkItalics, o.chkItalics != 0);
    Paint(lblBackColor, o.lblBackColor);
    Paint(lblForeColor, o.lblForeColor);

    PutOption(optNone, o.optNone);
    PutOption(optColor, o.optColor);
    PutOption(optPicture, o.optPicture);
    Paint(lblColor, o.lblColor);
    Put(lblPictureFile, o.lblPictureFile);
    // The label shows lblPictureFile, while the tooltip carries the dialog's file name,
    // CMDialogFileName.
    lblPictureFile->setToolTip(PlainTip(Q(o.CMDialogFileName)));
    cmdInfo->setEnabled(d.cmdInfoEnabled);

    for (int i = 0; i < 17; ++i) Put(chkMessage[static_cast<size_t>(i)], o.chkMessage[static_cast<size_t>(i)] != 0);
    // An empty caption in the dialog data falls back to the OptAll text.
    cmdAll->setText(Q(d.cmdAllCaption.empty() ? g_.Text("OptAll") : d.cmdAllCaption));

    // A one-shot request: cleared once honoured, so later refreshes through Do do not pull the
    // focus back to the field.
    if (g_.screens.Focus == "txtCustom") {
        g_.screens.Focus.clear();
        txtCustom->setFocus();
    }
}

void frmOptions::FocusFirstPage() {
    // The focus moves only while the first page is enabled; otherwise it stays where it is.
    if (picTab[0]->isEnabled()) TabStrip1->setFocus();
}

void frmOptions::cmdSelectPicture_Click() {
    // The dialog starts from the stored file name, CMDialogFileName.
    const QString file = QFileDialog::getOpenFileName(
        this, Q(g_.Text("OPTIONS0009")), Q(g_.options.CMDialogFileName),
        // PNG among the pictures: the game's own pictures are PNG files.
        QStringLiteral("All Pictures (*.bmp *.BMP *.gif *.GIF *.jpg *.JPG *.png *.PNG);;Bitmap (*.bmp *.BMP);;"
                       "JPEG Images (*.jpg *.JPG);;CompuServe Bitmap (*.gif *.GIF);;All Files (*)"));
    // A cancelled dialog returns an empty name and changes nothing; the focus is restored either
    // way.
    if (!file.isEmpty()) OptionsPictureChosen(g_, file.toStdString());
    FocusFirstPage();
}

// Each coming up: the configuration in use, and the copy Cancel goes back to, with the focus on
// the first stop of Tab (the page tabs). (Chosen again while it is open, the dialog comes up
// without a show: OptionsCommand takes the copy then, and the focus stays where it was.)
void frmOptions::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shows that come from the window system, such as restoring a minimized window, are
    // spontaneous. They skip the focus move and the activate handler, which run only for shows the
    // program asks for.
    if (e->spontaneous()) return;
    FocusForKeys(FirstTabStop(this));
    Form_Activate();
}

// Centred once, as it first comes up, unless the settings gave it a place before; later it comes
// up where the player left it. Centred before it is shown, it is read by its inside until the
// desktop has framed it, so what is read of its place as it comes up is where its frame stands.
void frmOptions::setVisible(bool visible) {
    // centred_ limits centring to the first showing, and !isVisible skips a setVisible(true) on a
    // dialog that is already up. WA_Moved is set once the widget has been given an explicit
    // position, in which case it is left there.
    if (visible && !centred_ && !isVisible()) {
        centred_ = true;
        if (!testAttribute(Qt::WA_Moved)) CentreOnDesktop(this);
    }
    QDialog::setVisible(visible);
}

void frmOptions::Form_Activate() {
    OptionsActivate(g_);
    Show();
}

void frmOptions::mouseMoveEvent(QMouseEvent* e) {
    // The modifier state is read from the event now and captured by value, so the handler does not
    // depend on the event object. Unlike Do, no Show follows.
    const int shift = ShiftOf(e->modifiers());
    host_.Run(Form::frmOptions, [this, shift] { Form_MouseMove(shift); });
    // The base handler still runs after the host call.
    QDialog::mouseMoveEvent(e);
}

void frmOptions::Form_MouseMove(int shift) { ReturnToMainWindows(g_, shift); }

}  // namespace kv
