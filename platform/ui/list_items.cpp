#include "platform/ui/list_items.h"

#include <string_view>

#include "platform/ui/internal.h"

namespace plat::ui::detail {

LRESULT ListItems::Add(LPARAM text, bool sorted) {
  const char* t = text ? reinterpret_cast<const char*>(text) : "";
  return Insert(sorted ? static_cast<int>(SortedPosition(items, t, [](const ListItem& i) { return i.text; })) : -1,
                text);
}

LRESULT ListItems::Insert(int index, LPARAM text) {
  ListItem it{text ? reinterpret_cast<const char*>(text) : "", 0, false};
  std::size_t pos = (index < 0 || index > Count()) ? items.size() : static_cast<std::size_t>(index);
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(pos), std::move(it));
  if (cur >= static_cast<int>(pos)) ++cur;
  return static_cast<LRESULT>(pos);
}

LRESULT ListItems::Erase(int i, int curAfter) {
  if (!Has(i)) return -1;
  items.erase(items.begin() + i);
  if (cur == i) cur = curAfter;
  else if (cur > i) --cur;
  return static_cast<LRESULT>(items.size());
}

void ListItems::Clear() {
  items.clear();
  cur = -1;
  top = 0;
}

int ListItems::Find(std::intptr_t start, const char* text, bool exact) const {
  if (!text) return -1;
  int n = Count();
  std::string_view t(text);
  int from = (start < 0 || start >= n) ? 0 : static_cast<int>(start) + 1;
  for (int k = 0; k < n; ++k) {
    int i = (from + k) % n;
    std::string_view s = items[static_cast<std::size_t>(i)].text;
    if (exact ? plat::EqualsNoCase(s, t) : (s.size() >= t.size() && plat::EqualsNoCase(s.substr(0, t.size()), t)))
      return i;
  }
  return -1;
}

LRESULT ListItems::CopyText(int i, LPARAM buffer) const {
  return Has(i) ? CopyOutUnbounded(items[static_cast<std::size_t>(i)].text, buffer) : -1;
}

LRESULT ListItems::TextLength(int i) const {
  return Has(i) ? static_cast<LRESULT>(items[static_cast<std::size_t>(i)].text.size()) : -1;
}

LRESULT ListItems::Data(int i) const { return Has(i) ? items[static_cast<std::size_t>(i)].data : -1; }

LRESULT ListItems::SetData(int i, LPARAM data) {
  if (!Has(i)) return -1;
  items[static_cast<std::size_t>(i)].data = data;
  return TRUE;
}

}  // namespace plat::ui::detail
