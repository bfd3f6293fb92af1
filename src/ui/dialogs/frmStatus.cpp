/*
 * Shows six status lamps in a small window and hands the player's clicks and pointer moves on them
 * to the game. The lamps are placed from LampGeometry, which is in twips, and painted from the
 * game state on each repaint. A click on a lamp ends in LampClick with the lamp's index; lamps 1
 * to 4 get there through their own named handlers. A hover sends the key state to
 * ReturnToMainWindows. Refreshes of the status panel and lamp views repaint all lamps, and a 500
 * ms timer drives the blinking.
 */
#include "ui/dialogs/frmStatus.h"

#include <QCloseEvent>
#include <QPainter>

#include "screens/dialogs/StatusWindows.h"
#include "state/WindowTable.h"
#include "ui/host/FocusRefusal.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowKeys.h"

namespace kv {

// The window acts on no key, only on clicks: it takes no focus, so the desktop's Alt+Tab passes
// it by and a click on it leaves the keys where they were.
frmStatus::frmStatus(Game& g, QtHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowDoesNotAcceptFocus), g_(g), host_(host) {
    setObjectName("frmStatus");
    RefuseFocus(this);
    // Neither Escape nor the close box does anything here.
    SettleKeys(this, {});
    setWindowTitle(QStringLiteral("Status"));
    const LampRect last = LampGeometry(6);
    // Twips become pixels at 15 to the pixel, and the window ends at lamp 6's right and bottom
    // edges. For example, a lamp 6 whose right edge is at 3000 twips gives a window 200 pixels
    // wide.
    setFixedSize(static_cast<int>((last.left + last.width) / 15), static_cast<int>((last.top + last.height) / 15));
    QFont f = font();
    f.setBold(true);
    for (int i = 1; i <= 6; ++i) {
        const LampRect r = LampGeometry(i);
        // Lamps are indexed 1 to 6, the same numbers LampGeometry, LampControlName and LampClick
        // take; slot 0 of lamp is not filled here.
        lamp[i] = new StatusBox(this, LampControlName(i));
        lamp[i]->setGeometry(static_cast<int>(r.left / 15), static_cast<int>(r.top / 15),
                             static_cast<int>(r.width / 15), static_cast<int>(r.height / 15));
        lamp[i]->setFont(f);
        lamp[i]->paint = [this, i](QPainter& p) { PaintLampBox(p, i); };
        lamp[i]->click = host.Handler(Form::frmStatus, [this, i] {
            switch (i) {
                case 1: pnlAttackBase_Click(); break;
                case 2: pnlZarvoni_Click(); break;
                case 3: pnlDamage_Click(); break;
                case 4: pnlDocked_Click(); break;
                default: LampClick(g_, i);
            }
        });
        // The hover runs through host.Run under this form, passing on the key state it was given.
        lamp[i]->hover = [this, &host](int shift) {
            host.Run(Form::frmStatus, [this, shift] { ReturnToMainWindows(g_, shift); });
        };
    }
    ApplyOwnLabels(g, Form::frmStatus, this);
    Form_Load();

    // ShowLamps only schedules repaints; each lamp's look is worked out afresh in PaintLampBox.
    host.OnView(View::StatusPanel, this, [this] { ShowLamps(); });
    host.OnView(View::Lamps, this, [this] { ShowLamps(); });
    host.AddTimer(Timer::frmStatus_tmrBlink, this, 500, [this] { tmrBlink_Timer(); });
}

void frmStatus::Form_Load() {
    // PlaceBy is given the calculation, not a point: the place is worked out in twips from the
    // free desktop area and the window's outer size, then converted to pixels.
    host_.PlaceBy(Form::frmStatus, this, [this] {
        const WindowPosition at = StatusPosition(host_.FreeAreaTwips(), OuterWidthTwips(this), OuterHeightTwips(this));
        return TwipsToPixels(at);
    });
}

void frmStatus::pnlAttackBase_Click() { LampClick(g_, 1); }

void frmStatus::pnlZarvoni_Click() { LampClick(g_, 2); }

void frmStatus::pnlDamage_Click() { LampClick(g_, 3); }

void frmStatus::pnlDocked_Click() { LampClick(g_, 4); }

void frmStatus::tmrBlink_Timer() { LampBlinkTick(g_); }

void frmStatus::ShowLamps() {
    for (int i = 1; i <= 6; ++i) lamp[i]->update();
}

void frmStatus::PaintLampBox(QPainter& p, int index) {
    StatusBox* box = lamp[index];
    // The box's Tag property is passed to PaintLamp as text, together with the state and the
    // index.
    const LampLook look = PaintLamp(g_.st, index, box->property("Tag").toString().toStdString());
    const int w = box->width(), h = box->height();
    p.fillRect(0, 0, w, h, ColourOf(look.back));
    // The background colour is filled first, then a raised panel carrying the caption in the
    // lamp's foreground colour is drawn over it.
    PaintPanel(p, LayOutPanel(p, look.caption, w, h, kEdgeRaised, false), w, h, {}, ColourOf(look.fore));
}

}  // namespace kv
