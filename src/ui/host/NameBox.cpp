#include "ui/host/NameBox.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "ui/host/WindowBits.h"

namespace kv {

void MakeNameBox(QComboBox* box, std::function<void()> change, std::function<void()> click) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box takes a name as it is typed: it completes no listed name that begins with it.
    box->setCompleter(nullptr);
    QObject::connect(box, &QComboBox::editTextChanged, box, [change] { change(); });
    QObject::connect(box, &QComboBox::activated, box, [click] { click(); });
    // Without a completer the box matches the list in the exact letter case only: a listed name
    // typed in other letters stays as typed when the player leaves the box or presses Return.
}

void ShowNameBox(QComboBox* box, const std::vector<std::string>& names, const std::string& text) {
    QStringList wanted;
    for (const std::string& n : names) wanted << Q(n);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    if (wanted != shown) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(wanted);
    }
    if (box->currentText() != Q(text)) {
        const QSignalBlocker quiet(box);
        box->setEditText(Q(text));
    }
    // Qt's box takes leaving it with a text other than its current entry's for a pick from the
    // list; a name that stands in the list is therefore its current entry too.
    const int listed = box->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed != -1 && box->currentIndex() != listed) {
        const QSignalBlocker quiet(box);
        const int cursor = box->lineEdit()->cursorPosition();
        box->setCurrentIndex(listed);
        box->lineEdit()->setCursorPosition(cursor);
    }
}

}  // namespace kv
