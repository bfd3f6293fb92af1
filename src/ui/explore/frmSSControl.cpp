#include "ui/explore/frmSSControl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <functional>

#include "datafiles/SolarSystemFiles.h"
#include "explore/Console.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "state/Game.h"
#include "state/Numeric.h"
#include "ui/explore/Room.h"
#include "ui/host/FormSkin.h"
#include "ui/host/QtHost.h"
#include "ui/host/WindowBits.h"
#include "ui/host/WindowKeys.h"
#include "ui/host/WindowPlaces.h"

namespace kv {
namespace {

// ---- Layout (pixels) ----------------------------------------------------------------------------
constexpr int kSystemLeft = 8, kSystemTop = 26, kSystemSide = kSystemPictureSize / kTwipsPerPixel;
// Across the console the columns stand as ConsoleColumnsFor gives them (LayOut); down it, here.
constexpr int kDrawTop = 26, kDrawWidth = 200, kDrawHeight = 200;
constexpr int kCommandTop = 26, kCommandStep = 28, kCommandHeight = 26;
constexpr int kRecordTop = 328, kResetTop = 358;
constexpr int kMessageTop = 452;
constexpr int kMapTop = 552;
constexpr int kMapPanelW = kMapPanelWidth / kTwipsPerPixel, kMapPanelH = kMapPanelHeight / kTwipsPerPixel;
constexpr int kActionStep = 34;
// The spectrum strip: 300 twips high, centred in picDraw.
constexpr int kSpectrumHeight = 300 / kTwipsPerPixel;
// The console's own colour, which the skins of its action buttons take as "no button".
const QColor kConsoleColour(0x0e, 0x18, 0x22);
// The outline drawn along an action button's shape (seen while the button is pressed).
constexpr long kActionOutline = 0xDCAA78;  // 0xBBGGRR

int Px(Long twips) { return static_cast<int>(twips / kTwipsPerPixel); }

QColor PaletteColour(int c) { return ConsoleColour(QBColor(c)); }

// Whether a label shows its picture at a point of the label: a pixel that, drawn over the
// black sky of the system view, is lighter than the faintest glow (a transparent or black pixel
// is sky). A label without a picture counts as showing it everywhere, so that its whole square
// still takes the click.
bool PictureShowsAt(const QLabel* label, QPoint at) {
    constexpr int kSkyLevel = 16;  // of 255, in the brightest channel
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull()) return true;
    const QSize size = pixmap.deviceIndependentSize().toSize();
    const QRect shown = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect());
    if (!shown.contains(at) || size.isEmpty()) return false;
    const QImage image = pixmap.toImage();
    const QColor c = image.pixelColor((at.x() - shown.x()) * image.width() / size.width(),
                                      (at.y() - shown.y()) * image.height() / size.height());
    return std::max({c.red(), c.green(), c.blue()}) * c.alpha() / 255 > kSkyLevel;
}

// The notes box takes only text from a paste (Ctrl+V, Shift+Insert, its menu, the middle button,
// a drop) and hands it to the console, which types it through the notes' rules. A clipboard whose
// owner has gone may offer data with no format at all, which the plain text box cannot take.
class NotesBox : public QPlainTextEdit {
public:
    NotesBox(QWidget* parent, std::function<void(const QString&)> paste)
        : QPlainTextEdit(parent), paste_(std::move(paste)) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source != nullptr && source->hasText() && !source->text().isEmpty();
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (canInsertFromMimeData(source)) paste_(source->text());
    }

private:
    std::function<void(const QString&)> paste_;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect at, bool wrap = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The game's texts carry "\r\n" line ends; the windows show "\n".
QString Shown(const std::string& text) {
    QString s = Q(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// What a window shows, with the game's line ends `newLine` again.
std::string WithGameEnds(const QString& shown, const std::string& newLine) {
    std::string text;
    for (char ch : shown.toStdString()) text += ch == '\n' ? newLine : std::string(1, ch);
    return text;
}

PixelPicture ToPixels(const QImage& image) {
    PixelPicture p;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    p.width = img.width();
    p.height = img.height();
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < p.width; ++x)
            p.pixels[static_cast<size_t>(y) * p.width + x] = RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return p;
}

QImage ToImage(const PixelPicture& p) {
    QImage img(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < p.width; ++x) {
            const Long c = p.At(x, y);
            row[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return img;
}

}  // namespace

// ---- PictureBox -----------------------------------------------------------------------------------

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (!image.isNull()) p.drawImage(0, 0, image);
    if (paintOver) paintOver(p);
}
void PictureBox::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(ButtonOf(e), ShiftOf(e->modifiers()), static_cast<int>(e->position().x()),
                   static_cast<int>(e->position().y()));
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(ButtonOf(e), ShiftOf(e->modifiers()), static_cast<int>(e->position().x()),
                   static_cast<int>(e->position().y()));
}
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) emit Clicked();
}

// ---- ShapedPictureButton ---------------------------------------------------------------------------

void ShapedPictureButton::SetPicture(const QImage& picture, const QColor& key) {
    picture_ = picture;
    key_ = key;
    resize(picture.size());
    update();
}
void ShapedPictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), key_);
    p.drawImage(0, 0, picture_);
}
void ShapedPictureButton::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->button()); }
void ShapedPictureButton::mouseMoveEvent(QMouseEvent* e) { emit MouseMove(e->buttons(), e->position().toPoint()); }
void ShapedPictureButton::mouseReleaseEvent(QMouseEvent* e) { emit MouseUp(e->button()); }

// ---- The window ---------------------------------------------------------------------------------

frmSSControl::frmSSControl(Game& g, QtHost& host) : g_(g), host_(host) {
    setObjectName("frmSSControl");
    // A window without a caption bar: no close box, and nothing but the exit command ends a visit.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    // Escape and the desktop's close request do nothing: the notes keep their Return.
    SettleKeys(this, {});
    setWindowTitle(Q(g.Text("SSCCap")));
    setMouseTracking(true);
    Build();
    host.OnView(View::SSConsole, this, [this] { ShowConsole(); });
    host.OnView(View::SSSystemView, this, [this] { DrawSystem(); });
    host.OnView(View::SSPlanetView, this, [this] { DrawPlanets(); });
    host.OnView(View::SSSpectrum, this, [this] { DrawSpectral(); });
    tmrMessage = host.AddTimer(Timer::frmSSControl_tmrMessage, this, 1000, [this] { tmrMessage_Timer(); });
    tmrFlag = host.AddTimer(Timer::frmSSControl_tmrFlag, this, 500, [this] { tmrFlag_Timer(); });
    clipTimer_ = new QTimer(this);
    connect(clipTimer_, &QTimer::timeout, this, [this] { NextClipFrame(); });
    Form_Load();
}

void frmSSControl::tmrMessage_Timer() {
    kv::tmrMessage_Timer(g_);
    ShowConsole();
}

void frmSSControl::tmrFlag_Timer() { kv::tmrFlag_Timer(g_); }

void frmSSControl::cmdEnterOrbit_Click() { kv::cmdEnterOrbit_Click(g_); }
void frmSSControl::cmdLeaveOrbit_Click() { kv::cmdLeaveOrbit_Click(g_); }
void frmSSControl::cmdHail_Click() { kv::cmdHail_Click(g_); }
void frmSSControl::cmdBeam_Click() { kv::cmdBeam_Click(g_); }
void frmSSControl::cmdEnergy_Click() { kv::cmdEnergy_Click(g_); }
void frmSSControl::cmdPhaser_Click() { kv::cmdPhaser_Click(g_); }
void frmSSControl::cmdPhoton_Click() { kv::cmdPhoton_Click(g_); }
void frmSSControl::cmdShields_Click() { kv::cmdShields_Click(g_); }
void frmSSControl::cmdExit_Click() { kv::cmdExit_Click(g_); }
void frmSSControl::cmdRecord_Click() { kv::cmdRecord_Click(g_); }
void frmSSControl::cmdReset_Click() { kv::cmdReset_Click(g_); }
void frmSSControl::cmdIgnore_Click() { kv::cmdIgnore_Click(g_); }
void frmSSControl::cmdRespond_Click() { kv::cmdRespond_Click(g_); }

QPushButton* frmSSControl::Command(const char* name, const char* key, void (frmSSControl::*handler)()) {
    auto* b = new QPushButton(Q(g_.Text(key)), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, host_.Handler(Form::frmSSControl, [this, handler] {
        (this->*handler)();
        ShowConsole();
        if (g_.console.GoatFocus) RestKeys();
    }));
    return b;
}

// Where the keys leave the commands (each visit's start, each command carried out), they rest
// on the star, the console's first stop of Tab, wearing the focus frame: the player sees where
// they are, and a key typed at once presses no command (Space on the star only chooses it).
// The hidden button keeps them only while the star cannot take them.
void frmSSControl::RestKeys() {
    if (picStar->isVisibleTo(this) && picStar->isEnabled())
        FocusForKeys(picStar);
    else
        cmdGoat->setFocus(Qt::OtherFocusReason);
}

void frmSSControl::Build() {
    QPalette own = palette();
    own.setColor(QPalette::Window, kConsoleColour);
    setPalette(own);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "QLabel { color: #d6e2ec; }"
        "QLabel#lblM0Title, QLabel#lblM1Title, QLabel#lblM2Title, QLabel#lblMessage, QLabel#lblName,"
        " QLabel#lblCommands, QLabel#lblSystemNotes, QLabel#plblM0Title { color: #8fd0ff; font-weight: bold; }"
        "QLabel#lblPlanet\\(0\\), QLabel#lblPlanet\\(2\\) { font-weight: bold; }"
        "QFrame#pnlMessage, QFrame#pnlBack { background: #16242f; border: 1px solid #3b5568; }"
        "QLabel#pnlOrbiting { color: #ffe08a; }"
        "QLabel#pnlM0Title, QLabel#pnlM0Text { background: #0e1822; }"
        "QPlainTextEdit { background: #08111a; color: #e8f0f6; border: 1px solid #3b5568; }"));

    lblName = MakeLabel(this, "lblName", QRect(kSystemLeft, 6, kSystemSide, 18));
    picSolarSystem = new PictureBox(this);
    picSolarSystem->setObjectName("picSolarSystem");
    picSolarSystem->setGeometry(kSystemLeft, kSystemTop, kSystemSide, kSystemSide);
    QPalette black = picSolarSystem->palette();
    black.setColor(QPalette::Base, Qt::black);
    picSolarSystem->setPalette(black);
    picSolarSystem->setMouseTracking(true);
    picSolarSystem->paintOver = [this](QPainter& p) { PaintSystem(p); };
    connect(picSolarSystem, &PictureBox::MouseDown, this, [this](int button, int shift, int x, int y) {
        host_.Run(Form::frmSSControl, [&] { picSolarSystem_MouseDown(button, shift, x, y); });
    });
    connect(picSolarSystem, &PictureBox::MouseMove, this, [this](int, int, int, int) { picSolarSystem_MouseMove(); });
    picStar = MakeLabel(picSolarSystem, "picStar",
                        QRect(Px(kStarPictureLeft), Px(kStarPictureTop), Px(kStarPictureSize), Px(kStarPictureSize)));
    picStar->setAlignment(Qt::AlignCenter);
    picStar->installEventFilter(this);
    // The star and the arrows act on a click; from the keyboard, Tab reaches them and Space
    // does what their click does.
    TakeSpaceKey(picStar, host_.Handler(Form::frmSSControl, [this] { picStar_Click(); }));
    shpSelect = MakeLabel(picSolarSystem, "shpSelect", QRect());
    shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpSelect->setStyleSheet(QStringLiteral("border: 1px dashed #ff5050; background: transparent;"));
    shpSelect->hide();
    const char* arrows[3] = {"<<", "", ">>"};
    for (int i : {0, 2}) {
        lblPlanet[i] = MakeLabel(
            this, QStringLiteral("lblPlanet(%1)").arg(i),
            QRect(i == 0 ? kSystemLeft : kSystemLeft + kSystemSide - 40, kSystemTop + kSystemSide + 4, 40, 20));
        lblPlanet[i]->setText(QString::fromLatin1(arrows[i]));
        lblPlanet[i]->setAlignment(i == 0 ? Qt::AlignLeft : Qt::AlignRight);
        lblPlanet[i]->setCursor(Qt::PointingHandCursor);
        lblPlanet[i]->setMouseTracking(true);
        lblPlanet[i]->installEventFilter(this);
        TakeSpaceKey(lblPlanet[i], host_.Handler(Form::frmSSControl, [this, i] { lblPlanet_Click(i); }));
        SetArrowColour(i, 15);
    }
    lblName->setMouseTracking(true);
    lblName->installEventFilter(this);

    pnlFlags = new QFrame(this);
    pnlFlags->setObjectName("pnlFlags");
    pnlFlags->setGeometry(kSystemLeft + kSystemSide / 2 - 56, kSystemTop + kSystemSide + 6, 112, 14);
    for (int i = 0; i < 8; ++i) {
        shpFlag[i] = new QFrame(pnlFlags);
        shpFlag[i]->setObjectName(QStringLiteral("shpFlag(%1)").arg(i));
        shpFlag[i]->setGeometry(i * 14 + 1, 1, 12, 12);
        shpFlag[i]->setAutoFillBackground(true);
    }
    pnlFlags->hide();

    // ---- The information panel --------------------------------------------------------------
    picDraw = new PictureBox(this);
    picDraw->setObjectName("picDraw");
    picDraw->setPalette(black);
    lblScanning = MakeLabel(this, "lblScanning", QRect());
    lblScanning->setText(QStringLiteral("Scanning . . ."));
    lblScanning->setAlignment(Qt::AlignCenter);
    lblScanning->hide();
    AVI = MakeLabel(this, "AVI", QRect());
    AVI->setAlignment(Qt::AlignCenter);
    AVI->setStyleSheet(QStringLiteral("background: black;"));
    AVI->hide();
    lblM0Title = MakeLabel(this, "lblM0Title", QRect(), true);
    lblM0Text = MakeLabel(this, "lblM0Text", QRect(), true);
    lblM1Title = MakeLabel(this, "lblM1Title", QRect(), true);
    lblM1Text = MakeLabel(this, "lblM1Text", QRect(), true);
    lblM2Title = MakeLabel(this, "lblM2Title", QRect(), true);
    lblM2Text = MakeLabel(this, "lblM2Text", QRect(), true);
    pnlM0Title = MakeLabel(this, "pnlM0Title", QRect());
    pnlM0Text = MakeLabel(this, "pnlM0Text", QRect());
    plblM0Title = MakeLabel(pnlM0Title, "plblM0Title", QRect(), true);
    plblM0Text = MakeLabel(pnlM0Text, "plblM0Text", QRect(), true);
    pnlM0Title->hide();
    pnlM0Text->hide();
    shpNoHS = MakeLabel(this, "shpNoHS", QRect());
    shpNoHS->setStyleSheet(QStringLiteral("background: #ff3030; border-radius: 4px;"));
    shpNoHS->setToolTip(QStringLiteral("!"));
    shpNoHS->hide();
    lblLib = MakeLabel(this, "lblLib", QRect(), true);
    pnlOrbiting = MakeLabel(this, "pnlOrbiting", QRect());
    pnlOrbiting->hide();

    // ---- Commands and notes -------------------------------------------------------------------
    lblCommands = MakeLabel(this, "lblCommands", QRect());
    lblCommands->setText(Q(g_.Text("SSCCom")));
    commands_ = {
        cmdEnterOrbit = Command("cmdEnterOrbit", "SSCOrbit", &frmSSControl::cmdEnterOrbit_Click),
        cmdLeaveOrbit = Command("cmdLeaveOrbit", "SSCLeave", &frmSSControl::cmdLeaveOrbit_Click),
        cmdHail = Command("cmdHail", "SSCHail", &frmSSControl::cmdHail_Click),
        cmdBeam = Command("cmdBeam", "SSCBeam", &frmSSControl::cmdBeam_Click),
        cmdEnergy = Command("cmdEnergy", "SSCEnergy", &frmSSControl::cmdEnergy_Click),
        cmdPhaser = Command("cmdPhaser", "SSCPhaser", &frmSSControl::cmdPhaser_Click),
        cmdPhoton = Command("cmdPhoton", "SSCPhoton", &frmSSControl::cmdPhoton_Click),
        cmdShields = Command("cmdShields", "SSCShields", &frmSSControl::cmdShields_Click),
        cmdExit = Command("cmdExit", "SSCExit", &frmSSControl::cmdExit_Click),
    };

    lblSystemNotes = MakeLabel(this, "lblSystemNotes", QRect());
    lblSystemNotes->setText(Q(g_.Text("SSCNotes")));
    txtNotes = new NotesBox(this, [this](const QString& text) { txtNotes_Paste(text); });
    txtNotes->setObjectName("txtNotes");
    txtNotes->installEventFilter(this);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] { txtNotes_Change(); });
    cmdRecord = Command("cmdRecord", "SSCRecord", &frmSSControl::cmdRecord_Click);
    cmdReset = Command("cmdReset", "SSCReset", &frmSSControl::cmdReset_Click);

    // ---- The message panel ---------------------------------------------------------------------
    pnlMessage = new QFrame(this);
    pnlMessage->setObjectName("pnlMessage");
    lblMessage = MakeLabel(pnlMessage, "lblMessage", QRect());
    Message = MakeLabel(pnlMessage, "Message", QRect(), true);
    pnlMessage->hide();
    cmdIgnore = Command("cmdIgnore", "SSCIgnore", &frmSSControl::cmdIgnore_Click);
    cmdRespond = Command("cmdRespond", "SSCRespond", &frmSSControl::cmdRespond_Click);
    cmdIgnore->hide();
    cmdRespond->hide();

    // ---- The room map ----------------------------------------------------------------------------
    pnlBack = new QFrame(this);
    pnlBack->setObjectName("pnlBack");
    pnlBack->setGeometry(kSystemLeft, kMapTop, kMapPanelW, kMapPanelH);
    picMap = new PictureBox(pnlBack);
    picMap->setObjectName("picMap");
    picMap->resize(Px(kMapPictureSize), Px(kMapPictureSize));
    QPalette mapColours = picMap->palette();
    mapColours.setColor(QPalette::Base, QColor(0x16, 0x24, 0x2f));
    picMap->setPalette(mapColours);
    picMap->setMouseTracking(true);
    connect(picMap, &PictureBox::MouseDown, this,
            [this](int button, int, int x, int y) { picMap_MouseDown(button, picMap->mapToGlobal(QPoint(x, y))); });
    connect(picMap, &PictureBox::MouseMove, this, [this](int, int, int, int) { picMap_MouseMove(QCursor::pos()); });
    picYouAreHere = MakeLabel(picMap, "picYouAreHere", QRect(0, 0, Px(kMarkerSize), Px(kMarkerSize)));
    picYouAreHere->setMouseTracking(true);
    picYouAreHere->installEventFilter(this);
    picNorthUp = MakeLabel(pnlBack, "picNorthUp", QRect(kMapPanelW - 28, 4, 24, 32));
    picNorthUp->setAttribute(Qt::WA_TransparentForMouseEvents);
    pnlBack->hide();

    // Out of sight and never pressed: it only holds the keyboard focus off the commands.
    cmdGoat = new QPushButton(this);
    cmdGoat->setObjectName("cmdGoat");
    cmdGoat->setAutoDefault(false);
    cmdGoat->setFlat(true);
    cmdGoat->setGeometry(-40, -40, 8, 8);
    // It takes the focus after each command but is no stop of Tab: the player never sees it.
    cmdGoat->setFocusPolicy(Qt::NoFocus);

    LayOut(ConsoleColumnsFor(kConsoleFullWidth, 0));
}

// The width the commands need for their captions: the widest caption's button.
int frmSSControl::CommandsLeast() const {
    int least = 0;
    for (const QPushButton* b : commands_) least = std::max(least, b->minimumSizeHint().width());
    for (const QPushButton* b : {cmdRecord, cmdReset, cmdIgnore, cmdRespond})
        least = std::max(least, b->minimumSizeHint().width());
    return least;
}

// Places the controls in the columns: the close-up, the information panel and the notes beside the
// system view, the commands at the right; the message panel and the action labels reach the
// commands' column.
void frmSSControl::LayOut(const ConsoleColumns& c) {
    columns_ = c;
    const int infoRight = c.infoLeft + c.infoWidth;
    const QRect draw(c.drawLeft, kDrawTop, kDrawWidth, kDrawHeight);
    picDraw->setGeometry(draw);
    AVI->setGeometry(draw);
    lblScanning->setGeometry(c.drawLeft, kDrawTop + kDrawHeight / 2 - 10, kDrawWidth, 20);

    lblM0Title->setGeometry(c.infoLeft, 26, c.infoWidth, 18);
    lblM0Text->setGeometry(c.infoLeft, 44, c.infoWidth, 36);
    lblM1Title->setGeometry(c.infoLeft, 84, c.infoWidth, 18);
    // Room for four lines of a planet's life signs, which the longest take in a narrow panel.
    lblM1Text->setGeometry(c.infoLeft, 102, c.infoWidth, 58);
    lblM2Title->setGeometry(c.infoLeft, 160, c.infoWidth, 18);
    lblM2Text->setGeometry(c.infoLeft, 178, c.infoWidth, 48);
    pnlM0Title->setGeometry(lblM0Title->geometry());
    pnlM0Text->setGeometry(lblM0Text->geometry());
    plblM0Title->setGeometry(QRect(QPoint(0, 0), lblM0Title->size()));
    plblM0Text->setGeometry(QRect(QPoint(0, 0), lblM0Text->size()));
    // In the middle of the gap before the panel.
    shpNoHS->setGeometry(c.infoLeft - (c.gap + 8) / 2, 30, 8, 8);
    lblLib->setGeometry(c.drawLeft, 232, infoRight - c.drawLeft, 50);
    pnlOrbiting->setGeometry(c.drawLeft, 286, infoRight - c.drawLeft, 20);
    lblSystemNotes->setGeometry(c.drawLeft, 310, infoRight - c.drawLeft, 16);
    txtNotes->setGeometry(c.drawLeft, kRecordTop, infoRight - c.drawLeft, 86);

    lblCommands->setGeometry(c.commandLeft, 6, c.commandWidth, 18);
    int y = kCommandTop;
    for (QPushButton* b : commands_) {
        b->setGeometry(c.commandLeft, y, c.commandWidth, kCommandHeight);
        y += kCommandStep;
    }
    cmdRecord->setGeometry(c.commandLeft, kRecordTop, c.commandWidth, kCommandHeight);
    cmdReset->setGeometry(c.commandLeft, kResetTop, c.commandWidth, kCommandHeight);

    pnlMessage->setGeometry(kSystemLeft, kMessageTop, c.commandLeft - 8 - kSystemLeft, 94);
    lblMessage->setGeometry(8, 4, pnlMessage->width() - 16, 18);
    Message->setGeometry(8, 24, pnlMessage->width() - 16, 66);
    cmdIgnore->setGeometry(c.commandLeft, kMessageTop + 38, c.commandWidth, kCommandHeight);
    cmdRespond->setGeometry(c.commandLeft, kMessageTop + 68, c.commandWidth, kCommandHeight);
}

void frmSSControl::LoadPictures() {
    const std::string& folder = g_.st.PicturesPath;
    auto load = [&](const char* pattern) {
        QImage img;
        const std::string path = FindFile(folder, pattern);
        if (!path.empty()) img.load(Q(path));
        return img;
    };
    stars_ = load("STARS.*");
    actions_ = load("ACTIONS.*");
    const QImage north = load("NORTH.*"), marker = load("MARKER.*");
    // The arrow and the marker keep the outline of their pictures (SetFormRegion): what the
    // picture leaves transparent shows as the console's own colour, which the shape leaves out.
    auto shaped = [](QLabel* box, const QImage& picture) {
        QImage keyed(picture.size(), QImage::Format_RGB32);
        keyed.fill(kConsoleColour);
        QPainter(&keyed).drawImage(0, 0, picture);
        box->setPixmap(QPixmap::fromImage(keyed));
        box->resize(picture.size());
        long transparent = -1;
        SetFormRegion(box, transparent);
    };
    if (!north.isNull()) {
        picNorthUp->move(kMapPanelW - north.width() - 4, 4);
        shaped(picNorthUp, north);
    }
    if (!marker.isNull()) shaped(picYouAreHere, marker);
    const QImage grab = load("GRAB.*"), ungrab = load("UNGRAB.*");
    grab_ = grab.isNull() ? QCursor(Qt::ClosedHandCursor) : QCursor(QPixmap::fromImage(grab));
    ungrab_ = ungrab.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(QPixmap::fromImage(ungrab));
    picMap->setCursor(ungrab_);
}

// Once per run: centred, its pictures loaded, its texts empty, and the close-ups' shading set
// from the command line.
void frmSSControl::Form_Load() {
    LoadPictures();
    ConsoleFormLoad(g_);
    picDraw->image = QImage();
    picSolarSystem->image = QImage();
    // Sized first, so that the console is centred on its own size, whole on the desktop.
    ShowConsole();
    const QRect area = DesktopArea();
    const ConsoleBox at = CentredOnDesktop(width(), height(), {area.x(), area.y(), area.width(), area.height()});
    move(static_cast<int>(at.left), static_cast<int>(at.top));
}

void frmSSControl::KeepOnDesktop() {
    const QRect area = DesktopArea();
    const QRect outer = frameGeometry();
    const ConsoleBox at = KeptOnDesktop({outer.x(), outer.y(), outer.width(), outer.height()},
                                        {area.x(), area.y(), area.width(), area.height()});
    if (at.left != outer.x() || at.top != outer.y()) move(static_cast<int>(at.left), static_cast<int>(at.top));
}

void frmSSControl::reject() {
    // A visit runs from the engine's entry to the exit command; a dismissal meanwhile would leave
    // the ship on the star with the visit half recorded.
    if (g_.console.Visiting || g_.st.EnteringSystem) return;
    QDialog::reject();
}

void frmSSControl::Form_Activate() {
    // A new visit starts with both arrows white, whatever the pointer left them at the last one.
    if (g_.st.EnteringSystem) Form_MouseMove();
    host_.Run(Form::frmSSControl, [this] { ActivateConsole(g_); });
    ShowConsole();
}

void frmSSControl::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // Whole on the desktop as it stands now, whose free area may have changed since the last visit.
    KeepOnDesktop();
    // Every visit starts with the keys resting on the star, as after a command, wherever they
    // were left at the visit before.
    RestKeys();
    // The notes' undo belongs to the visit: the box keeps its text when a revisit's notes read the
    // same, and Ctrl+Z must not take back what was typed in the visit before.
    txtNotes->document()->clearUndoRedoStacks();
    // The visit starts once the window is up (a dialog cannot be closed while it is being shown).
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// Minimising the console takes the other game windows out of sight; restoring brings them back.
void frmSSControl::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

// Minimised, the console takes the other windows away with it; restored, it brings them back.
void frmSSControl::Form_Resize() {
    if (isMinimized() && !away_) {
        hidden_.clear();
        for (int f = 1; f <= static_cast<int>(Form::frmLanguage); ++f) {
            const Form form = static_cast<Form>(f);
            QWidget* w = host_.FormWindow(form);
            if (!w || w == this || !w->isVisible()) continue;
            if (form == Form::frmBackground) {
                host_.HideByRegion(form);
                continue;
            }
            hidden_.push_back(w);
            w->hide();
        }
        away_ = true;
    } else if (!isMinimized() && away_) {
        for (const QPointer<QWidget>& w : hidden_)
            if (w) w->show();
        hidden_.clear();
        host_.ShowByRegion(Form::frmBackground);
        away_ = false;
    }
}

void frmSSControl::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

// The text colour of a planet arrow, a palette colour.
void frmSSControl::SetArrowColour(int index, int colour) {
    lblPlanet[index]->setStyleSheet(QStringLiteral("color: %1;").arg(PaletteColour(colour).name()));
}

// Off the planet arrows: their hover highlight ends, both white again.
void frmSSControl::Form_MouseMove() {
    for (int i : {0, 2}) SetArrowColour(i, 15);
}
void frmSSControl::lblName_MouseMove() { Form_MouseMove(); }
void frmSSControl::picSolarSystem_MouseMove() { Form_MouseMove(); }
// Under the pointer an arrow turns red.
void frmSSControl::lblPlanet_MouseMove(int index) { SetArrowColour(index, 12); }

bool frmSSControl::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouseButton = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                             type == QEvent::MouseButtonRelease;
    // The star stands over the system view as a control of its own: a press on the star never
    // reaches the view, where it would pick the nearest planet. Where the picture's sky (its
    // clear corners) lies over a planet's disc, the press, and the release that ends it, go on
    // to the view below, which picks that planet; elsewhere the picture is the star's.
    if (watched == picStar && mouseButton) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (type != QEvent::MouseButtonRelease) {
            const QPointF view = picStar->mapTo(picSolarSystem, e->position());
            starSkyPressed_ = !PictureShowsAt(picStar, e->position().toPoint()) &&
                              PlanetDrawnAt(g_, view.x() * kTwipsPerPixel, view.y() * kTwipsPerPixel) != 0;
        }
        if (starSkyPressed_) {
            QMouseEvent below(type, picStar->mapTo(picSolarSystem, e->position()), e->scenePosition(),
                              e->globalPosition(), e->button(), e->buttons(), e->modifiers());
            QApplication::sendEvent(picSolarSystem, &below);
            return true;
        }
        if (clicks_.Clicked(picStar, event)) host_.Run(Form::frmSSControl, [this] { picStar_Click(); });
        return true;
    }
    for (int i : {0, 2}) {
        if (watched != lblPlanet[i]) continue;
        if (mouseButton) {
            if (clicks_.Clicked(lblPlanet[i], event)) host_.Run(Form::frmSSControl, [this, i] { lblPlanet_Click(i); });
            return true;
        }
        if (type == QEvent::MouseMove) {
            // The move is the arrow's own: going on to the console, it would end the highlight.
            // With the button held the arrow keeps the pointer's moves off it too: red only over it.
            if (lblPlanet[i]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                lblPlanet_MouseMove(i);
            else
                SetArrowColour(i, 15);
            return true;
        }
        // A quick move may leave the arrow for another control without a move over the console.
        if (type == QEvent::Leave) SetArrowColour(i, 15);
    }
    if (watched == lblName && type == QEvent::MouseMove) lblName_MouseMove();
    if (watched == picYouAreHere) {
        if (type == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            picYouAreHere_MouseDown(ButtonOf(e), e->globalPosition().toPoint());
            return true;
        }
        if (type == QEvent::MouseMove)
            picYouAreHere_MouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    if (watched == txtNotes && type == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Tab types into the notes; Ctrl+Tab leaves them for the next control and Shift+Tab
        // (with or without Ctrl) for the one before, so that the keys alone get out of the box.
        if (e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ControlModifier))) {
            focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
            return true;
        }
        int key = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            key = 13;
        else if (e->key() == Qt::Key_Tab)
            key = 9;
        else if (e->text().size() == 1) {
            // Keys that type a control character above 31 (Delete types 127) reach the box as
            // editing keys however full the notes are; those below 32 go through the filter.
            const QChar ch = e->text()[0];
            if (ch.unicode() <= 31 || ch.category() != QChar::Other_Control) key = ch.unicode();
        }
        if (key == 0) return false;
        return txtNotes_KeyPress(key);
    }
    return QDialog::eventFilter(watched, event);
}

void frmSSControl::picStar_Click() { kv::picStar_Click(g_); }
void frmSSControl::lblPlanet_Click(int index) { kv::lblPlanet_Click(g_, index); }

void frmSSControl::picSolarSystem_MouseDown(int button, int shift, int x, int y) {
    kv::picSolarSystem_MouseDown(g_, button, shift, static_cast<double>(x) * kTwipsPerPixel,
                                 static_cast<double>(y) * kTwipsPerPixel);
}

// The notes as the box holds them, with the game's line ends; pasted notes are cut to the limit
// like typed ones.
void frmSSControl::txtNotes_Change() {
    if (showingNotes_) return;
    std::string withEnds = WithGameEnds(txtNotes->toPlainText(), g_.st.NewLine);
    if (CharCount(withEnds) > kNotesLimit) {
        withEnds = FirstCharacters(withEnds, kNotesLimit);
        QApplication::beep();
        g_.console.txtNotes = withEnds;
        ShowNotes();
    }
    g_.console.txtNotes = withEnds;
    host_.Run(Form::frmSSControl, [this] { kv::txtNotes_Change(g_); });
    cmdRecord->setEnabled(g_.console.Enabled.cmdRecord);
}

// A key typed into the notes, through the notes' filter; true when the box must not type it
// itself (discarded, or typed here).
bool frmSSControl::txtNotes_KeyPress(int keyAscii) {
    std::string text = g_.console.txtNotes;
    const bool beep = kv::txtNotes_KeyPress(text, keyAscii, g_.st.NewLine);
    if (beep) QApplication::beep();
    if (TakeNotes(text)) txtNotes->moveCursor(QTextCursor::End);
    // The filter sets a discarded key to 0.
    return keyAscii == 0 || keyAscii == 13 || keyAscii == 9;
}

// Notes the filter changed: the console's and the box's, and the notes' change handler. False
// when the filter left them as they were.
bool frmSSControl::TakeNotes(const std::string& text) {
    if (text == g_.console.txtNotes) return false;
    g_.console.txtNotes = text;
    ShowNotes();
    host_.Run(Form::frmSSControl, [this] { kv::txtNotes_Change(g_); });
    cmdRecord->setEnabled(g_.console.Enabled.cmdRecord);
    return true;
}

// A paste, typed into the notes at the cursor through the notes' filter; over a selection it
// takes the selection's place.
void frmSSControl::txtNotes_Paste(const QString& pasted) {
    QTextCursor at = txtNotes->textCursor();
    if (at.hasSelection()) {
        at.removeSelectedText();  // the box's change brings the notes up to date
        txtNotes->setTextCursor(at);
    }
    std::string text = g_.console.txtNotes;
    size_t cursor = CharCount(WithGameEnds(txtNotes->toPlainText().left(at.position()), g_.st.NewLine));
    if (kv::txtNotes_Paste(text, cursor, pasted.toStdString(), g_.st.NewLine)) QApplication::beep();
    TakeNotes(text);
    at = txtNotes->textCursor();
    at.setPosition(static_cast<int>(Shown(FirstCharacters(g_.console.txtNotes, cursor)).size()));
    txtNotes->setTextCursor(at);
}

// ---- The room map --------------------------------------------------------------------------------

void frmSSControl::picMap_MouseDown(int button, QPoint globalPos) {
    ConsoleState& c = g_.console;
    if (button & 1) {
        picMap->setCursor(grab_);
        mapGrab_ = true;
        DragWindow(picMap, globalPos, [this] {
            g_.console.picMap.Left = picMap->x() * kTwipsPerPixel;
            g_.console.picMap.Top = picMap->y() * kTwipsPerPixel;
            picNorthUp->raise();
        });
        picNorthUp->raise();
    } else if (button & 2) {
        CenterMap(c);
        ShowMapControls();
    }
}

// The first pointer move after a drag (the drag itself takes the moves while the button is held).
void frmSSControl::picMap_MouseMove(QPoint) {
    if (!mapGrab_) return;
    picMap->setCursor(ungrab_);
    mapGrab_ = false;
}

void frmSSControl::picYouAreHere_MouseDown(int button, QPoint globalPos) { picMap_MouseDown(button, globalPos); }
void frmSSControl::picYouAreHere_MouseMove(QPoint globalPos) { picMap_MouseMove(globalPos); }
void frmSSControl::Rooms_MouseDown(int, int button, QPoint globalPos) { picMap_MouseDown(button, globalPos); }
void frmSSControl::Rooms_MouseMove(int, QPoint globalPos) { picMap_MouseMove(globalPos); }

void frmSSControl::ShowMapControls() {
    const ConsoleState& c = g_.console;
    pnlBack->setVisible(c.MapMode != 0);
    picMap->move(Px(c.picMap.Left), Px(c.picMap.Top));
    while (Rooms.size() < c.Rooms.size()) {
        auto* room = new Room(picMap);
        const int index = static_cast<int>(Rooms.size());
        room->setObjectName(QStringLiteral("Rooms(%1)").arg(index));
        room->setMouseTracking(true);
        connect(room, &Room::MouseDown, this, [this, room, index](int button, int, int x, int y) {
            Rooms_MouseDown(index, button, room->mapToGlobal(QPoint(x, y)));
        });
        connect(room, &Room::MouseMove, this, [this, index](int, int, int, int) { Rooms_MouseMove(index, QCursor::pos()); });
        Rooms.push_back(room);
    }
    while (Rooms.size() > c.Rooms.size()) {
        delete Rooms.back();
        Rooms.pop_back();
    }
    for (size_t i = 0; i < Rooms.size(); ++i) {
        const RoomCell& cell = c.Rooms[i];
        Room* room = Rooms[i];
        room->move(Px(cell.Place.Left), Px(cell.Place.Top));
        room->SetDoors(cell.Door);
        room->SetTag(Q(cell.Tag));
        room->setVisible(cell.Place.Visible);
    }
    if (c.CurrentRoom >= 0 && static_cast<size_t>(c.CurrentRoom) < Rooms.size()) Rooms[c.CurrentRoom]->raise();
    picYouAreHere->move(Px(c.picYouAreHere.Left), Px(c.picYouAreHere.Top));
    picYouAreHere->setVisible(c.picYouAreHere.Visible);
    picYouAreHere->raise();
    picNorthUp->raise();
}

QImage frmSSControl::ActionIcon(int icon) const {
    if (!actions_.isNull() && icon >= 0 && icon < kActionIcons) {
        const int w = actions_.width() / kActionIcons;
        return actions_.copy(icon * w, 0, w, actions_.height());
    }
    // A response without an icon of its own: a plain round face of the icons' size.
    const int side = actions_.isNull() ? 32 : actions_.height();
    QImage face(side, side, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 200, 235), 1.5));
    p.setBrush(QColor(40, 70, 105));
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    p.setBrush(QColor(255, 235, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(side / 2.0, side / 2.0), side / 8.0, side / 8.0);
    return face;
}

void frmSSControl::ShowActions() {
    const ConsoleState& c = g_.console;
    while (rcmdAction.size() < c.Actions.size()) {
        const int i = static_cast<int>(rcmdAction.size());
        // Each button gets its picture and the shape of that picture when it is made.
        auto* b = new ShapedPictureButton(this);
        b->setObjectName(QStringLiteral("rcmdAction(%1)").arg(i));
        b->hide();
        b->SetPicture(ActionIcon(i < kActionIcons ? i : -1), kConsoleColour);
        long transparent = -1;
        SkinForm(b, transparent, kActionOutline);
        connect(b, &ShapedPictureButton::MouseDown, this, [this, i](Qt::MouseButton button) { rcmdAction_MouseDown(i, button); });
        connect(b, &ShapedPictureButton::MouseMove, this,
                [this, i](Qt::MouseButtons buttons, QPoint at) { rcmdAction_MouseMove(i, buttons, at); });
        connect(b, &ShapedPictureButton::MouseUp, this, [this, i](Qt::MouseButton button) { rcmdAction_MouseUp(i, button); });
        rcmdAction.push_back(b);
        auto* l = MakeLabel(this, QStringLiteral("lblAct(%1)").arg(i), QRect());
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblAct.push_back(l);
    }
    for (size_t i = 0; i < rcmdAction.size(); ++i) ShowAction(i);
}

void frmSSControl::rcmdAction_MouseDown(int index, Qt::MouseButton button) {
    ShapedButtonDown(rcmdAction[static_cast<size_t>(index)], button);
}

void frmSSControl::rcmdAction_MouseMove(int index, Qt::MouseButtons buttons, QPoint at) {
    ShapedButtonMove(rcmdAction[static_cast<size_t>(index)], buttons, at);
}

void frmSSControl::rcmdAction_MouseUp(int index, Qt::MouseButton button) {
    if (!ShapedButtonUp(rcmdAction[static_cast<size_t>(index)], button)) return;
    host_.Run(Form::frmSSControl, [this, index] {
        rcmdAction_Click(index);
        ShowConsole();
    });
}

void frmSSControl::rcmdAction_Click(int index) { kv::rcmdAction_Click(g_, index); }

void frmSSControl::ShowAction(size_t i) {
    const ConsoleState& c = g_.console;
    ShapedPictureButton* b = rcmdAction[i];
    QLabel* l = lblAct[i];
    if (i >= c.Actions.size() || !c.Actions[i].Visible || !c.MapMode) {
        // A button taken away takes its outline with it.
        if (!b->isHidden()) PaintSkinBorder(b, 0, 0);
        b->hide();
        l->hide();
        return;
    }
    const ActionButton& a = c.Actions[i];
    const QPoint rest(kSystemLeft + kMapPanelW + 12, kMapTop + a.Row * kActionStep);
    const QImage picture = ActionIcon(a.Icon);
    // Placed (and outlined) again only when its place or picture changes, so that a button
    // held down stays pressed while the console is shown again.
    if (b->isHidden() || b->property("rest").toPoint() != rest || b->Picture() != picture) {
        if (!b->isHidden()) PaintSkinBorder(b, 0, 0);
        b->move(rest);
        b->setProperty("rest", rest);
        if (b->Picture() != picture) {
            b->SetPicture(picture, kConsoleColour);
            long transparent = -1;
            SkinForm(b, transparent, kActionOutline);
        }
        // The outline along the button's shape, which shows while the button is pressed.
        PaintSkinBorder(b, 1, 1);
        b->show();
    }
    b->setToolTip(PlainTip(Q(a.Caption)));
    b->setProperty("Tag", Q(a.Tag));
    const int left = rest.x() + b->width() + 6;
    l->setGeometry(left, rest.y(), columns_.commandLeft + columns_.commandWidth - left, b->height());
    const QFontMetrics metrics(l->font());
    const int room = l->width();
    l->setText(
        Q(ShortenedToFit(a.Caption, [&](const std::string& t) { return metrics.horizontalAdvance(Q(t)) <= room; })));
    l->setToolTip(PlainTip(Q(a.Caption)));
    l->show();
}

// ---- The whole console ---------------------------------------------------------------------------

void frmSSControl::ShowNotes() {
    QString shown = Shown(g_.console.txtNotes);
    if (txtNotes->toPlainText() == shown) return;
    showingNotes_ = true;
    txtNotes->setPlainText(shown);
    showingNotes_ = false;
}

void frmSSControl::SetFlagColours() {
    const ConsoleState& c = g_.console;
    pnlFlags->setVisible(c.pnlFlagsVisible);
    for (int i = 0; i < 8; ++i) {
        QPalette pal = shpFlag[i]->palette();
        const QColor colour = ConsoleColour(c.FlagColour[i]);
        if (pal.color(QPalette::Window) == colour) continue;
        pal.setColor(QPalette::Window, colour);
        shpFlag[i]->setPalette(pal);
    }
}

void frmSSControl::ShowConsole() {
    const ConsoleState& c = g_.console;
    // As wide as the desktop has room for, down to its least (the columns change only with the
    // desktop's width or the captions).
    const ConsoleColumns columns = ConsoleColumnsFor(DesktopArea().width(), CommandsLeast());
    if (columns != columns_) LayOut(columns);
    lblName->setText(Q(c.lblName));
    lblM0Title->setText(Shown(c.lblM0Title));
    lblM0Text->setText(Shown(c.lblM0Text));
    lblM1Title->setText(Shown(c.lblM1Title));
    lblM1Text->setText(Shown(c.lblM1Text));
    lblM2Title->setText(Shown(c.lblM2Title));
    lblM2Text->setText(Shown(c.lblM2Text));
    lblLib->setText(Shown(c.lblLib));
    plblM0Title->setText(Shown(c.plblM0Title));
    plblM0Text->setText(Shown(c.plblM0Text));
    pnlM0Title->setVisible(c.pnlM0Visible);
    pnlM0Text->setVisible(c.pnlM0Visible);
    shpNoHS->setVisible(c.shpNoHSVisible);
    pnlOrbiting->setText(Q(c.pnlOrbitingCaption));
    pnlOrbiting->setVisible(c.pnlOrbitingVisible);

    const ConsoleButtons& e = c.Enabled;
    cmdEnterOrbit->setEnabled(e.cmdEnterOrbit);
    cmdLeaveOrbit->setEnabled(e.cmdLeaveOrbit);
    cmdHail->setEnabled(e.cmdHail);
    cmdBeam->setEnabled(e.cmdBeam);
    cmdEnergy->setEnabled(e.cmdEnergy);
    cmdPhaser->setEnabled(e.cmdPhaser);
    cmdPhoton->setEnabled(e.cmdPhoton);
    cmdRecord->setEnabled(e.cmdRecord);
    ShowNotes();

    pnlMessage->setVisible(c.pnlMessageVisible);
    lblMessage->setText(Q(c.lblMessage));
    Message->setText(Shown(c.Message));
    cmdRespond->setVisible(c.cmdRespondVisible);
    cmdIgnore->setVisible(c.cmdIgnoreVisible);
    cmdRespond->setProperty("Tag", Q(c.cmdRespondCaption));

    ShowMapControls();
    ShowActions();
    SetFlagColours();

    if (c.DrawingsCleared) {
        // The visit was left: nothing of its system stays in the pictures.
        if (clip_) CloseClip();
        picDraw->image = QImage();
        picDraw->update();
        picStar->clear();
        shpSelect->hide();
    }

    // The window ends below the map with the map on, below the respond button with it off, and
    // stays whole on the desktop when it grows.
    const QWidget* lowest = c.MapMode ? static_cast<QWidget*>(pnlBack) : static_cast<QWidget*>(cmdRespond);
    const QSize size(cmdRespond->geometry().right() + 1 + 4, lowest->geometry().bottom() + 1 + 4);
    if (size != this->size()) {
        setFixedSize(size);
        KeepOnDesktop();
    }
    picSolarSystem->update();
}

// ---- The system view -----------------------------------------------------------------------------

void frmSSControl::DrawSystem() {
    ConsoleState& c = g_.console;
    // The system's own star picture, else its type's cell of the star strip.
    QImage star;
    const std::string sun = FindFile(g_.st.PicturesPath, c.CurrentSystem.DescriptorName + "Sun.*");
    if (!c.CurrentSystem.DescriptorName.empty() && !sun.empty()) star.load(Q(sun));
    if (star.isNull() && !stars_.isNull()) {
        const int w = stars_.width() / 9;
        star = stars_.copy(std::clamp<int>(c.SSStarType, 0, 8) * w, 0, w, stars_.height());
    }
    picStar->setPixmap(star.isNull() ? QPixmap()
                                     : QPixmap::fromImage(star.scaled(picStar->size(), Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation)));
    // The system's planet strip (one cell per planet), kept while the system stays the same.
    const QString desc = Q(c.CurrentSystem.DescriptorName);
    if (!desc.isEmpty() && desc != stripTag_) {
        const std::string path = FindFile(g_.st.PicturesPath, c.CurrentSystem.DescriptorName + ".*");
        QImage strip;
        if (!path.empty() && strip.load(Q(path))) {
            strip_ = strip;
            stripTag_ = desc;
        }
    }
    // The selection frame: round the star, or round the selected planet.
    const int n = static_cast<int>(Val(c.SelectTag));
    if (n >= 1 && n <= c.SSPlanetCount) {
        const double cx = std::floor(kStarPictureLeft + kStarPictureSize / 2.0);
        const double cy = std::floor(kStarPictureTop + kStarPictureSize / 2.0);
        const double x = cx + std::cos(c.PlanetAngle[n]) * c.PlanetOrbitRadius[n];
        const double y = cy + std::sin(c.PlanetAngle[n]) * c.PlanetOrbitRadius[n];
        const int half = c.PlanetDrawSize[n] + 4;
        shpSelect->setGeometry(static_cast<int>(x / kTwipsPerPixel) - half, static_cast<int>(y / kTwipsPerPixel) - half,
                               2 * half + 1, 2 * half + 1);
    } else {
        shpSelect->setGeometry(picStar->geometry().adjusted(-3, -3, 3, 3));
    }
    shpSelect->setVisible(c.shpSelectVisible);
    picSolarSystem->update();
}

void frmSSControl::PaintSystem(QPainter& p) {
    ConsoleState& c = g_.console;
    if (c.DrawingsCleared) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cx = static_cast<int>(std::floor(kStarPictureLeft + kStarPictureSize / 2.0)) / kTwipsPerPixel;
    const int cy = static_cast<int>(std::floor(kStarPictureTop + kStarPictureSize / 2.0)) / kTwipsPerPixel;
    const int selected = static_cast<int>(Val(c.SelectTag));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= c.SSPlanetCount; ++i) {
        const bool belt = c.CurrentSystem.Planets[i - 1].PlanetValue5 == 0;
        p.setPen(QPen(ConsoleColour(OrbitColour(belt, selected == i)), 0));
        if (belt) {
            const BeltPlan plan = BeltSpecks(c.PlanetOrbitRadius[i], c.PlanetAngle[i], g_.cosmetic);
            for (const BeltArc& a : plan.arcs) {
                const double r = a.radius / kTwipsPerPixel;
                const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
                const int start = static_cast<int>(std::lround(a.start * 180 / 3.14159265358979 * 16));
                // A speck runs its step along the ring (a fraction of a degree on a wide orbit).
                const int span = std::max(1, static_cast<int>(std::lround(a.sweep * 180 / 3.14159265358979 * 16)));
                p.drawArc(box, start, span);
            }
        } else {
            const double r = static_cast<double>(c.PlanetOrbitRadius[i]) / kTwipsPerPixel;
            p.drawEllipse(QPointF(cx, cy), r, r);
        }
    }
    for (int i = 1; i <= c.SSPlanetCount; ++i) {
        const double r = c.PlanetOrbitRadius[i];
        const double x = cx * kTwipsPerPixel + Int(std::cos(c.PlanetAngle[i]) * r);
        const double y = cy * kTwipsPerPixel + Int(std::sin(c.PlanetAngle[i]) * r);
        const QColor colour = PaletteColour(static_cast<int>(c.PlanetColour[i]));
        p.setPen(QPen(colour, 0));
        p.setBrush(colour);
        const double size = c.PlanetDrawSize[i];
        p.drawEllipse(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel), size, size);
    }
}

QImage frmSSControl::SystemPicture() {
    DrawSystem();
    QImage image(picSolarSystem->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    PaintSystem(p);
    return image;
}

// ---- The spectrum ----------------------------------------------------------------------------------

void frmSSControl::DrawSpectral() {
    const ConsoleState& c = g_.console;
    // The star's spectrum takes the box back from a planet's clip.
    CloseClip();
    picDraw->show();
    const int w = picDraw->width(), h = picDraw->height();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::vector<Long> columns = SpectrumColumns(w);
    if (!columns.empty()) {
        const int top = h / 2 - kSpectrumHeight / 2;
        QPainter p(&image);
        for (int x = 0; x < w; ++x) {
            p.setPen(ConsoleColour(columns[static_cast<size_t>(x)]));
            p.drawLine(x, top, x, top + kSpectrumHeight - 1);
        }
        const int length = static_cast<int>(Q(c.SSSystemName).trimmed().size());
        p.setPen(Qt::black);
        for (int x : SpectrumLines(length, c.SSStarType, w, g_.cosmetic))
            p.drawLine(x, top, x, top + kSpectrumHeight - 1);
    }
    picDraw->image = image;
    picDraw->update();
}

// ---- The planet close-up ----------------------------------------------------------------------------

void frmSSControl::CloseClip() {
    clipTimer_->stop();
    clip_.reset();
    aviTag_.clear();
    AVI->hide();
    AVI->clear();
    g_.console.pnlM0Visible = false;
    pnlM0Title->hide();
    pnlM0Text->hide();
}

void frmSSControl::NextClipFrame() {
    if (!clip_ || clip_->frames.empty()) return;
    clipFrame_ = (clipFrame_ + 1) % clip_->frames.size();
    const std::vector<uint32_t>& f = clip_->frames[clipFrame_];
    QImage image(reinterpret_cast<const uchar*>(f.data()), clip_->width, clip_->height, clip_->width * 4,
                 QImage::Format_RGB32);
    AVI->setPixmap(QPixmap::fromImage(image.copy()));
}

bool frmSSControl::LoadAVI(const SolarSystemRecord& rec, int planet) {
    ConsoleState& c = g_.console;
    const QString name = Q(ClipName(rec.DescriptorName, planet));
    if (name == aviTag_) return true;
    CloseClip();
    const std::string path = FindFile(g_.st.PicturesPath, name.toStdString());
    if (path.empty()) return false;
    std::optional<AviClip> clip = LoadAviClip(path);
    if (!clip) return false;
    clip_ = std::move(clip);
    aviTag_ = name;
    clipFrame_ = clip_->frames.size() - 1;
    NextClipFrame();
    AVI->show();
    AVI->raise();
    clipTimer_->start(std::clamp(clip_->microsecondsPerFrame / 1000, 20, 1000));
    c.pnlM0Visible = true;
    c.plblM0Title = c.lblM0Title;
    c.plblM0Text = c.lblM0Text;
    return true;
}

QImage frmSSControl::TextureFor(int planetClass, int planet) {
    const ConsoleState& c = g_.console;
    const QColor plain = PaletteColour(static_cast<int>(c.PlanetColour[planet]));
    auto filled = [&] {
        QImage box(picDraw->size(), QImage::Format_RGB32);
        box.fill(plain);
        return box;
    };
    // With the start-up cache each class has its own box; element 0 (class 0) holds nothing.
    if (!g_.switches.NoPlanetCache) {
        if (planetClass == 0) return filled();
        const QPixmap cached = host_.PlanetPicture(planetClass);
        return cached.isNull() ? filled() : cached.toImage();
    }
    // Without it, one box serves every class and is loaded again when the class changes.
    if (texture0Class_ != planetClass || texture0_.isNull()) {
        char pattern[16];
        std::snprintf(pattern, sizeof pattern, "PLANET%02d.*", planetClass);
        const std::string path = FindFile(g_.st.PicturesPath, pattern);
        QImage loaded;
        if (path.empty() || !loaded.load(Q(path))) loaded = filled();
        texture0_ = loaded;
        texture0Class_ = planetClass;
    }
    return texture0_;
}

void frmSSControl::DrawPlanets() {
    ConsoleState& c = g_.console;
    const int n = static_cast<int>(Val(c.SelectTag));
    if (n < 1 || n > c.SSPlanetCount) return;
    ++planetDraws;
    g_.host.SetMousePointer(Pointer::Hourglass);
    const PlanetEntry& p = c.CurrentSystem.Planets[n - 1];
    const Long seed = PlanetSeed(p.PlanetValue4, p.PlanetValue1);
    if (LoadAVI(c.CurrentSystem, n)) {
        picDraw->hide();
    } else {
        picDraw->image = QImage();
        picDraw->show();
        picDraw->repaint();
        lblScanning->show();
        lblScanning->raise();
        lblScanning->repaint();
        const std::string& desc = c.CurrentSystem.DescriptorName;
        if (c.PlanetDrawSize[n] != 0 && !stripTag_.isEmpty() && stripTag_ == Q(desc) &&
            HasPlanetPicture(g_, stripTag_.toStdString(), n) && c.SSPlanetCount > 0) {
            const int cell = strip_.width() / c.SSPlanetCount;
            picDraw->image = strip_.copy((n - 1) * cell, 0, cell, strip_.height());
        } else {
            const int cls = std::clamp<int>(p.PlanetValue5, 0, 14);
            const QImage texture = TextureFor(cls, n);
            lastSphere = PlanetSphere(cls, c.PlanetDrawSize[n], picDraw->width(), texture.width(), texture.height(),
                                      seed, g_.cosmetic);
            lastSphereShaded = cls > 0 && c.BadPlanets != 0;
            picDraw->image = ToImage(
                GenerateSphere(ToPixels(texture), picDraw->width(), picDraw->height(), lastSphere, lastSphereShaded));
        }
    }
    lblScanning->hide();
    picDraw->update();
    g_.host.SetMousePointer(Pointer::Default);
}

}  // namespace kv
