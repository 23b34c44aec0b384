#pragma once

// A row a user reaches with the keyboard in a list or tree counts as chosen, as a click on it
// does: the arrow keys, Home, End, the Page keys and typing a row's first letters make a row
// current, and the view's owner is told of it as of a click. Programs acting on "clicked" alone
// leave a keyboard user working on a row other than the one shown as current. Moves with Ctrl
// (which leave the selection as it is) or Shift (which extend it) choose nothing, nor does a
// current row that the program itself sets. GUI thread only.

#include <QModelIndex>

#include <functional>

class QAbstractItemView;

namespace ilo::forms {

// Calls `chosen` with each row that a key press made current in the view. The rule lives as
// long as the view.
void onKeyboardChoice(QAbstractItemView *view, std::function<void(const QModelIndex &)> chosen);

} // namespace ilo::forms
