/*
 * Computes where windows go on the screen. It measures how much two boxes overlap, pulls a box
 * back onto the screen, and searches candidate places for the one that covers least and lies
 * nearest. It also finds how much room lies to a window's right and how wide the message log may
 * be. NearestFreePlace runs every candidate through KeptOnScreen and CoveredArea, and compares
 * candidates by a tuple cost.
 */
#include "screens/Placement.h"

#include <algorithm>
#include <tuple>

namespace kv {

long long CoveredArea(const WindowBox& a, const WindowBox& b) {
    // Boxes that only touch give w or h of 0, so their area is 0. For example, a from 0 to 10 and
    // b from 10 on give w = 0.
    const long long w = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const long long h = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

WindowBox KeptOnScreen(WindowBox box, const WindowBox& screen) {
    // Right is fixed before left, so a box wider than the screen ends with its left on the screen.
    // For example, on a screen from 0 to 100, a box at 50 with width 150 goes first to -50, then
    // to 0.
    if (box.Right() > screen.Right()) box.left = screen.Right() - box.width;
    if (box.Bottom() > screen.Bottom()) box.top = screen.Bottom() - box.height;
    if (box.left < screen.left) box.left = screen.left;
    if (box.top < screen.top) box.top = screen.top;
    return box;
}

WindowBox NearestFreePlace(const WindowBox& wanted, const std::vector<StandingWindow>& standing,
                           const WindowBox& screen, long nearness) {
    const WindowBox first = KeptOnScreen(wanted, screen);
    // What a place covers: of the firm windows, of the windows kept clear, and of the others by
    // their weights.
    auto covers = [&](const WindowBox& place) {
        long long firm = 0, clear = 0, weighed = 0;
        for (const StandingWindow& s : standing) {
            const long long area = CoveredArea(place, s.box);
            if (s.firm)
                firm += area;
            else if (s.keepClear)
                clear += area * s.weight;
            else
                weighed += area * s.weight;
        }
        return std::tuple{firm, clear, weighed};
    };
    const auto [firstFirm, firstClear, firstWeighed] = covers(first);
    // A wanted place that covers nothing is returned at once, without the search.
    if (firstFirm == 0 && firstClear == 0 && firstWeighed == 0) return first;

    // Lefts and tops that line the window up with an edge of the screen or of a standing window.
    std::vector<long> lefts{first.left, screen.left, screen.Right() - wanted.width};
    std::vector<long> tops{first.top, screen.top, screen.Bottom() - wanted.height};
    // Each standing window adds four lefts and four tops, so (3+4n)^2 places are tried. A
    // duplicate candidate cannot win twice, because only a strictly lower cost replaces the best.
    for (const StandingWindow& s : standing) {
        const WindowBox& b = s.box;
        lefts.insert(lefts.end(), {b.Right(), b.left - wanted.width, b.left, b.Right() - wanted.width});
        tops.insert(tops.end(), {b.Bottom(), b.top - wanted.height, b.top, b.Bottom() - wanted.height});
    }
    // Free places first, then the least covering; the nearest of those, the earlier on a tie.
    // With nearness, the weight covered and the distance gone count together.
    using Cost = std::tuple<long long, long long, bool, long long, long long>;
    auto cost = [nearness](long long firm, long long clear, long long weighed, long long distance) {
        // Tuples compare field by field: firm area first, then the weighted area kept clear, then
        // whether any other weight is covered, then that weight (or weight times nearness plus
        // distance), then distance. For example, with nearness 100, covering weight 2 at distance
        // 50 (cost 250) beats covering weight 1 at distance 400 (cost 500).
        return nearness > 0 ? Cost{firm, clear, weighed > 0, weighed * nearness + distance, distance}
                            : Cost{firm, clear, weighed > 0, weighed, distance};
    };
    WindowBox best = first;
    Cost bestCost = cost(firstFirm, firstClear, firstWeighed, 0);
    for (long top : tops)
        for (long left : lefts) {
            const WindowBox place = KeptOnScreen({left, top, wanted.width, wanted.height}, screen);
            // Distance is the square of the distance from the wanted place after it is kept on the
            // screen, not from the raw wanted box.
            const long long dx = place.left - first.left, dy = place.top - first.top;
            const auto [firm, clear, weighed] = covers(place);
            const Cost c = cost(firm, clear, weighed, dx * dx + dy * dy);
            if (c < bestCost) best = place, bestCost = c;
        }
    return best;
}

long RightEdgeOfRoom(const WindowBox& box, const std::vector<WindowBox>& others, const WindowBox& screen) {
    long right = std::max(screen.Right(), box.Right());
    for (const WindowBox& other : others)
        if (other.Right() > box.left && other.top < box.Bottom() && box.top < other.Bottom())
            right = std::min(right, std::max(other.left, box.Right()));
    return right;
}

long LogWidthLeavingRoom(long screenWidth, long besideWidth, long madeWidth, long least) {
    // For example, with a screen of 1000, 700 beside and a made width of 500: min(500, 300) = 300,
    // and the floor of 200 keeps 300. With 900 beside, 100 is raised to 200. The floor never
    // exceeds madeWidth.
    return std::max(std::min(madeWidth, screenWidth - besideWidth), std::min(least, madeWidth));
}

}  // namespace kv
