/*
 * Shows one fixed-size cell of the room map. Its doors and four colours are turned into pixels by
 * RoomPixels, copied into a cached QImage, and painted as they are. Every setter except SetTag
 * redraws at once, so the picture always matches the current doors and colours. Mouse presses,
 * moves and releases are passed on as signals with the button, shift state and position, and a
 * release inside the cell also emits Click.
 */
#include "ui/explore/Room.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <stdexcept>

#include "explore/ConsoleDrawing.h"
#include "ui/host/WindowBits.h"

namespace kv {

// A colour with the top bit set is a system colour chosen by its low byte and read from the
// current palette. For example, 0x8000000F gives 15, the button face. Any other value is converted
// by ColourOf.
QColor ConsoleColour(Long colour) {
    if (static_cast<unsigned long>(colour) & 0x80000000UL) {
        // System colours: the button face (15) and the 3-D highlight (20); others as the window.
        const QPalette pal = QApplication::palette();
        switch (colour & 0xFF) {
            case 15: return pal.color(QPalette::Button);
            case 20: return pal.color(QPalette::Light);
            default: return pal.color(QPalette::Window);
        }
    }
    return ColourOf(colour);
}

namespace {

// RoomPixels needs plain RGB values, so system colours are looked up against the palette in effect
// at drawing time.
Long Resolved(Long colour) {
    const QColor c = ConsoleColour(colour);
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace

// Colour index 1 starts as the button-face system colour, and the cell is drawn once so Picture()
// is never empty.
Room::Room(QWidget* parent) : QWidget(parent), color_{0, static_cast<Long>(0x8000000F), QBColor(8), 255} {
    setFixedSize(kRoomPixels, kRoomPixels);
    setAutoFillBackground(true);
    DrawRoom();
}

Long Room::Door(int index) const {
    if (index < 0 || index > 7) throw std::out_of_range("Room door index");
    return door_[static_cast<size_t>(index)];
}

// Out-of-range indices are ignored here, while Door throws for them. Only doors 0–3 appear in the
// picture.
void Room::SetDoor(int index, Long state) {
    if (index < 0 || index > 7) return;
    door_[static_cast<size_t>(index)] = state;
    DrawRoom();
}

void Room::SetDoors(const std::array<Long, 4>& doors) {
    for (int i = 0; i < 4; ++i) door_[static_cast<size_t>(i)] = doors[static_cast<size_t>(i)];
    DrawRoom();
}

Long Room::Color(int index) const {
    if (index < 0 || index > 3) throw std::out_of_range("Room colour index");
    return color_[static_cast<size_t>(index)];
}

// Colour 1 also becomes the widget's Window colour, so the auto-filled background matches the
// drawn cell.
void Room::SetColor(int index, Long colour) {
    if (index < 0 || index > 3) return;
    color_[static_cast<size_t>(index)] = colour;
    if (index == 1) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, ConsoleColour(colour));
        setPalette(pal);
    }
    DrawRoom();
}

void Room::SetTag(const QString& tag) {
    tag_ = tag;
    setToolTip(PlainTip(tag));
}

QImage Room::Picture() const { return picture_; }

void Room::DrawRoom() {
    std::array<Long, 4> doors{door_[0], door_[1], door_[2], door_[3]};
    std::array<Long, 4> colours;
    for (size_t i = 0; i < 4; ++i) colours[i] = Resolved(color_[i]);
    const auto px = RoomPixels(doors, colours);
    QImage image(kRoomPixels, kRoomPixels, QImage::Format_RGB32);
    for (int y = 0; y < kRoomPixels; ++y)
        for (int x = 0; x < kRoomPixels; ++x) {
            const Long c = px[static_cast<size_t>(y) * kRoomPixels + x];
            // A Long colour is stored as 0xBBGGRR, with red in the low byte. For example, 0x0000FF
            // becomes qRgb(255, 0, 0).
            image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    picture_ = image;
    update();
}

void Room::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

// The cell keeps its size whatever its container asks.
void Room::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() != kRoomPixels || height() != kRoomPixels) resize(kRoomPixels, kRoomPixels);
}

void Room::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(ButtonOf(e), ShiftOf(e->modifiers()), static_cast<int>(e->position().x()),
                   static_cast<int>(e->position().y()));
}

void Room::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(ButtonOf(e), ShiftOf(e->modifiers()), static_cast<int>(e->position().x()),
                   static_cast<int>(e->position().y()));
}

void Room::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(ButtonOf(e), ShiftOf(e->modifiers()), static_cast<int>(e->position().x()),
                 static_cast<int>(e->position().y()));
    // A release outside the cell still emits MouseUp, but it is not counted as a click.
    if (rect().contains(e->position().toPoint())) emit Click();
}

}  // namespace kv
