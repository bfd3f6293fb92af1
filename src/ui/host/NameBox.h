#pragma once
// The player-name box of the two new-game panels (the main menu's and the new-game dialog's): an
// editable combo box whose list holds the configurations' names. Typing in it is its Change; a
// name picked from its list, with the mouse or with the keys, is its Click, even the name it
// shows already; a click in its text picks nothing, nor does leaving the box. A listed name
// typed in other letters stays as typed: it names the listed configuration, whose entry takes
// that spelling once a game is started under it.
#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

namespace kv {

// Sets the box up and ties its edits to the handlers: `change` on typing, `click` on a pick.
void MakeNameBox(QComboBox* box, std::function<void()> change, std::function<void()> click);

// The box lists `names` and shows `text`, raising no Change or Click. A text that stands in the
// list is also the list's current entry, so that leaving the box picks nothing; where the player
// is typing, the cursor stays where it was.
void ShowNameBox(QComboBox* box, const std::vector<std::string>& names, const std::string& text);

}  // namespace kv
