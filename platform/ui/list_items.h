#pragma once
// The rows of a list box or of a combo box's list: texts with a value each,
// the current row and the first row shown. Both controls answer their row
// messages from it, so adding, removing and finding rows behave alike.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace plat::ui::detail {

struct ListItem {
  std::string text;
  LPARAM data = 0;
  bool selected = false;  // lists with multiple selection
};

struct ListItems {
  std::vector<ListItem> items;
  int cur = -1;
  int top = 0;

  int Count() const { return static_cast<int>(items.size()); }
  bool Has(int i) const { return i >= 0 && i < Count(); }
  // Adds a text (null: empty) at the end, or in its sorted place; the
  // current row stays on its text. Returns the new row's index.
  LRESULT Add(LPARAM text, bool sorted);
  // Inserts before row index; an index outside the rows adds at the end.
  LRESULT Insert(int index, LPARAM text);
  // Removes row i; a current row removed becomes curAfter. Returns the
  // number of rows left, -1 when there is no row i.
  LRESULT Erase(int i, int curAfter);
  void Clear();
  // The first row after start (round to the first; a start outside the rows
  // searches from the first) whose text equals text, or begins with it,
  // ignoring case. -1: none.
  int Find(std::intptr_t start, const char* text, bool exact) const;
  // The row messages' answers; -1 for a row that does not exist.
  LRESULT CopyText(int i, LPARAM buffer) const;
  LRESULT TextLength(int i) const;
  LRESULT Data(int i) const;
  LRESULT SetData(int i, LPARAM data);
};

}  // namespace plat::ui::detail
