#pragma once
// An area of the screen, in twips.

namespace kv {

// An area of the screen in twips: its left, top, right and bottom edges.
struct ScreenArea {
    long left = 0, top = 0, right = 0, bottom = 0;
    long Width() const { return right - left; }
    long Height() const { return bottom - top; }
};

}  // namespace kv
