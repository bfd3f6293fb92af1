/*
 * Shows one sector as a modal box: the sector's picture cut from the scan icon strip, and a
 * message, both read from the game's sector-info state. The constructor ties OK to accept and the
 * window's close to reject, then sets the OK caption. The picture and text are filled again on
 * every show, so a change to the state reaches the box only at its next showing.
 */
#include "ui/dialogs/frmSRSInfo.h"

#include <QPixmap>

#include "screens/dialogs/ScanWindow.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowKeys.h"
#include "ui/host/WindowPlaces.h"
#include "ui_frmSRSInfo.h"

namespace kv {

frmSRSInfo::frmSRSInfo(Game& g, QtHost&, QWidget* parent) : QDialog(parent), ui_(new Ui::frmSRSInfo), g_(g) {
    ui_->setupUi(this);
    picSector = ui_->picSector;
    lblMessage = ui_->lblMessage;
    cmdOK = ui_->cmdOK;
    // OK only closes the box: it runs no game code.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    SettleKeys(this, {cmdOK, {}, [this] { Form_QueryUnload(); }});
    Form_Load();
}

void frmSRSInfo::Form_Load() { cmdOK->setText(QString::fromStdString(g_.Text("OK"))); }

frmSRSInfo::~frmSRSInfo() = default;

void frmSRSInfo::cmdOK_Click() { accept(); }

void frmSRSInfo::Form_QueryUnload() { reject(); }

void frmSRSInfo::showEvent(QShowEvent* e) {
    Form_Activate();
    QDialog::showEvent(e);
}

void frmSRSInfo::Form_Activate() {
    setWindowTitle(QStringLiteral("Kestrava"));
    const SectorInfoBox& info = g_.st.SectorInfo;
    const QPixmap strip(QString::fromStdString(ScanIconFile(g_)));
    // The strip holds kStripCells pictures of equal width side by side, and icon n starts at n
    // times that width. If the strip failed to load or the icon is outside 0..kStripCells-1, the
    // picture is left empty instead of cutting outside the strip.
    if (!strip.isNull() && info.Icon >= 0 && info.Icon < kStripCells) {
        const int w = strip.width() / kStripCells;
        picSector->setPixmap(strip.copy(info.Icon * w, 0, w, strip.height()));
    } else {
        picSector->clear();
    }
    lblMessage->setText(QString::fromStdString(info.Message));
    // The box is fitted to the new message before it is centred, so the centring uses the new
    // size.
    adjustSize();
    CentreOnDesktop(this);
}

}  // namespace kv
