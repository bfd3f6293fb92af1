#include "ui/host/ControlFit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace kv {
namespace {

// The room the style leaves for the text in the box at `width`: its text field, less the pixel
// it keeps clear at either side of the text.
int TextRoom(const QComboBox* box, int width) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(0, 0, width, box->height());
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
}

}  // namespace

int WidthForEntries(const QComboBox* box) {
    const QFontMetrics metrics = box->fontMetrics();
    int text = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        text = std::max({text, metrics.horizontalAdvance(entry), metrics.boundingRect(entry).width()});
    }
    // The frame, arrow and margins keep their widths as the box grows; a style whose do not is
    // met in a step or two more.
    int width = text;
    for (int step = 0; step < 4; ++step) {
        const int room = TextRoom(box, width);
        if (room >= text) break;
        width += text - room;
    }
    return width;
}

}  // namespace kv
