#pragma once
// Sizes that follow the texts a control shows in the language in use, measured as the style draws
// the control.
class QComboBox;

namespace kv {

// The width at which a drop-down list box shows each of its entries whole: the widest entry,
// measured with the box's own font, with the frame, the arrow and the margins the style draws
// round the text.
int WidthForEntries(const QComboBox* box);

}  // namespace kv
