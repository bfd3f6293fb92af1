/*
 * Tracks which cell the quadrant picker returns: opening and closing leave Selected at -1, and
 * only a click on an enabled cell 0..63 sets it and hides the form.
 */
#include "screens/dialogs/Pickers.h"

namespace kv {

void QuadSelectActivate(Game& g) { g.st.QuadSelect.Selected = -1; }

void QuadSelectClick(Game& g, int index) {
    QuadrantPicker& picker = g.st.QuadSelect;
    if (index < 0 || index >= 64 || !picker.Enabled[static_cast<size_t>(index)]) return;
    picker.Selected = index;
    g.host.HideForm(Form::frmQuadSelect);
}

void QuadSelectClose(Game& g) {
    g.st.QuadSelect.Selected = -1;
    g.host.HideForm(Form::frmQuadSelect);
}

int QuadSelectFocusCell(const QuadrantPicker& picker) {
    const int start = picker.Start >= 0 && picker.Start < 64 ? picker.Start : 0;
    for (int i = 0; i < 64; ++i) {
        // The modulo wraps the search, so start 62 tries 62, 63, then 0.
        const int cell = (start + i) % 64;
        if (picker.Enabled[static_cast<size_t>(cell)]) return cell;
    }
    return -1;
}

}  // namespace kv
