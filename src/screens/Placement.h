#pragma once
// Where a window places itself on the screen, in twips (15 to a pixel): the arithmetic of the
// windows' load handlers, so that it is tested without a screen.

#include <vector>

#include "state/ScreenArea.h"

namespace kv {

struct WindowPosition {
    long left = 0, top = 0;
    bool operator==(const WindowPosition&) const = default;
};

// How wide the area left to the windows is, in pixels: what a window's rule measures "the screen"
// by, whether the desktop's panels stand at its left or its right.
inline long WidthInPixels(const ScreenArea& area) { return area.Width() / 15; }

// Centred on the screen's area left to the windows.
inline WindowPosition CentredOnScreen(const ScreenArea& area, long width, long height) {
    return {area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
}

// A window's outer rectangle (frame included) on the desktop, in any one unit.
struct WindowBox {
    long left = 0, top = 0, width = 0, height = 0;
    long Right() const { return left + width; }
    long Bottom() const { return top + height; }
    bool operator==(const WindowBox&) const = default;
};

// The area two windows share; 0 when they only touch.
long long CoveredArea(const WindowBox& a, const WindowBox& b);

// Moved back onto the screen, edge by edge in the order right, bottom, left, top: a window larger
// than the screen keeps its top-left corner (and so its title bar) on it.
WindowBox KeptOnScreen(WindowBox box, const WindowBox& screen);

// A window already standing on the desktop while another one's place is chosen. One kept clear
// is covered only where no place leaves every such window clear; of the others, a place covers
// as little as it can. Either way each window's area counts `weight` times (the windows the player
// needs most in sight weigh most). A firm one is covered only where no place on the screen leaves
// it clear, whatever else the places that do cover.
struct StandingWindow {
    WindowBox box;
    bool keepClear = false;
    long weight = 1;
    bool firm = false;
};

// The place of a window whose rule puts it at `wanted`: that place, kept on the screen, when it
// covers none of the standing windows; else the free place nearest to it (each candidate lines up
// with an edge of the screen, of a standing window or of the wanted place). Where no place is
// free: the one that covers least of the firm windows, then of the windows kept clear, then the
// least weight of the others, then the nearest.
//
// With `nearness`, a window that finds no free place weighs how far it goes against what it
// covers: of the places that cover least of the windows kept clear, the one where the weight
// covered times `nearness`, plus the square of the distance from the wanted place, is least. It
// then covers a little of another window rather than going far from its place (and from where the
// player looks for it), and leaves the places further off to the windows placed after it.
WindowBox NearestFreePlace(const WindowBox& wanted, const std::vector<StandingWindow>& standing,
                           const WindowBox& screen, long nearness = 0);

// Where the room right of a window's box ends at the window's height: at the nearest of the other
// windows that stands right of it there (one that covers the window already leaves it no room), or
// at the screen's right edge (the window's own, where that stands beyond it).
long RightEdgeOfRoom(const WindowBox& box, const std::vector<WindowBox>& others, const WindowBox& screen);

// The message log's width at the screen's left edge, outer sizes in one unit: the width it was
// made with, narrowed on a narrow screen so that what stands right of it fits beside it (the
// command bar; the scan with the computer panel beside it), never below `least`.
long LogWidthLeavingRoom(long screenWidth, long besideWidth, long madeWidth, long least);

}  // namespace kv
