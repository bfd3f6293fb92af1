#pragma once
// The quadrant picker (frmQuadSelect, data GameState::QuadSelect): every opening starts with
// nothing selected; a click selects a cell and closes it; the close box leaves nothing selected.
// The sector information box (frmSRSInfo) only shows GameState::SectorInfo and hides on OK.
#include "state/Game.h"

namespace kv {

void QuadSelectActivate(Game& g);
void QuadSelectClick(Game& g, int index);
void QuadSelectClose(Game& g);
// The cell that has the focus as the picker opens: the opener's start cell, or the first cell
// after it in reading order (round the end) that can be chosen; without a start cell, the first
// that can be chosen. -1 when none can.
int QuadSelectFocusCell(const QuadrantPicker& picker);

}  // namespace kv
