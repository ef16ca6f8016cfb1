// Dialog templates: the registry and the text form they are written in.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace {

std::mutex gMutex;
std::map<std::pair<HINSTANCE, int>, DialogTemplate>& Templates() {
  static auto* t = new std::map<std::pair<HINSTANCE, int>, DialogTemplate>;
  return *t;
}

struct StyleName {
  const char* name;
  DWORD value;
};
const StyleName kStyles[] = {
    {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN}, {"WS_CAPTION", WS_CAPTION},
    {"WS_BORDER", WS_BORDER}, {"WS_DLGFRAME", WS_DLGFRAME}, {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL},
    {"WS_SYSMENU", WS_SYSMENU}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
    {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_SETFONT", DS_SETFONT}, {"DS_CENTER", DS_CENTER},
    {"DS_SETFOREGROUND", DS_SETFOREGROUND}, {"DS_CONTROL", DS_CONTROL},
    {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT}, {"SS_ICON", SS_ICON},
    {"SS_BITMAP", SS_BITMAP}, {"SS_NOTIFY", SS_NOTIFY}, {"SS_CENTERIMAGE", SS_CENTERIMAGE},
    {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE},
    {"BS_AUTO3STATE", BS_AUTO3STATE}, {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"BS_OWNERDRAW", BS_OWNERDRAW}, {"BS_BITMAP", BS_BITMAP}, {"BS_CENTER", BS_CENTER}, {"BS_PUSHLIKE", BS_PUSHLIKE},
    {"BS_MULTILINE", BS_MULTILINE}, {"BS_NOTIFY", BS_NOTIFY},
    {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT}, {"ES_MULTILINE", ES_MULTILINE},
    {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_LOWERCASE", ES_LOWERCASE}, {"ES_PASSWORD", ES_PASSWORD},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_NOHIDESEL", ES_NOHIDESEL},
    {"ES_READONLY", ES_READONLY}, {"ES_WANTRETURN", ES_WANTRETURN}, {"ES_NUMBER", ES_NUMBER},
    {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_OWNERDRAWFIXED", CBS_OWNERDRAWFIXED}, {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL}, {"CBS_SORT", CBS_SORT},
    {"CBS_HASSTRINGS", CBS_HASSTRINGS}, {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT},
    {"CBS_DISABLENOSCROLL", CBS_DISABLENOSCROLL},
    {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOREDRAW", LBS_NOREDRAW},
    {"LBS_MULTIPLESEL", LBS_MULTIPLESEL}, {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED},
    {"LBS_HASSTRINGS", LBS_HASSTRINGS}, {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
    {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL}, {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
    {"LBS_STANDARD", LBS_STANDARD},
    {"LVS_ICON", LVS_ICON}, {"LVS_REPORT", LVS_REPORT}, {"LVS_SMALLICON", LVS_SMALLICON}, {"LVS_LIST", LVS_LIST},
    {"LVS_SINGLESEL", LVS_SINGLESEL}, {"LVS_SHOWSELALWAYS", LVS_SHOWSELALWAYS},
    {"LVS_NOCOLUMNHEADER", LVS_NOCOLUMNHEADER}, {"LVS_NOSORTHEADER", LVS_NOSORTHEADER},
    {"TVS_HASBUTTONS", TVS_HASBUTTONS}, {"TVS_HASLINES", TVS_HASLINES}, {"TVS_LINESATROOT", TVS_LINESATROOT},
    {"TVS_DISABLEDRAGDROP", TVS_DISABLEDRAGDROP},
    {"TVS_SHOWSELALWAYS", TVS_SHOWSELALWAYS},
    {"SBS_HORZ", SBS_HORZ}, {"SBS_VERT", SBS_VERT},
    {"WS_EX_TOPMOST", WS_EX_TOPMOST}, {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE}, {"WS_EX_STATICEDGE", WS_EX_STATICEDGE},
};

struct Lexer {
  std::string_view line;
  std::size_t pos = 0;
  bool Skip() {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == ',')) ++pos;
    return pos < line.size();
  }
  bool Word(std::string& out) {
    if (!Skip() || line[pos] == '"') return false;
    std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != ',') ++pos;
    out.assign(line.substr(start, pos - start));
    return true;
  }
  bool Quoted(std::string& out) {
    if (!Skip() || line[pos] != '"') return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
      if (line[pos] == '"') {
        if (pos + 1 < line.size() && line[pos + 1] == '"') {
          out.push_back('"');
          ++pos;
          continue;
        }
        ++pos;
        return true;
      }
      out.push_back(line[pos]);
    }
    return false;
  }
  bool Int(int& out) {
    std::string w;
    std::size_t save = pos;
    if (!Word(w)) return false;
    char* end = nullptr;
    long v = std::strtol(w.c_str(), &end, 0);
    if (!end || *end || w.empty()) {
      pos = save;
      return false;
    }
    out = static_cast<int>(v);
    return true;
  }
  // Style expression: names or numbers joined with '|', "NOT name" removes.
  bool Style(DWORD& set, DWORD& cleared) {
    std::string w;
    if (!Word(w)) return false;
    set = cleared = 0;
    bool negate = false;
    std::size_t i = 0;
    for (;;) {
      std::size_t bar = w.find('|', i);
      std::string part = w.substr(i, bar == std::string::npos ? std::string::npos : bar - i);
      if (part == "NOT") {
        negate = true;
        std::string next;
        if (!Word(next)) return false;
        w = next;
        i = 0;
        continue;
      }
      DWORD v = 0;
      bool found = false;
      for (const auto& s : kStyles)
        if (part == s.name) {
          v = s.value;
          found = true;
        }
      if (!found) {
        char* end = nullptr;
        unsigned long n = std::strtoul(part.c_str(), &end, 0);
        if (part.empty() || !end || *end) return false;
        v = static_cast<DWORD>(n);
      }
      (negate ? cleared : set) |= v;
      negate = false;
      if (bar == std::string::npos) break;
      i = bar + 1;
    }
    return true;
  }
};

}  // namespace

void RegisterDialogTemplate(HINSTANCE module, DialogTemplate tmpl) {
  std::lock_guard<std::mutex> lock(gMutex);
  int id = tmpl.id;
  Templates()[{module, id}] = std::move(tmpl);
}

namespace {

// The program's own templates: every "*.dlg" file of resources/dialogs beside
// the libraries, read in name order on the first lookup. A template a caller
// registered keeps its place; a file with an error is left out whole.
void LoadProgramTemplates() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(plat::LibraryFolder()) / "resources" / "dialogs";
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".dlg") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::vector<DialogTemplate> list;
      std::string error;
      ParseDialogTemplates(text.str(), list, &error);
      if (!error.empty()) {
        OutputDebugString(("dialog templates " + f.filename().string() + ": " + error + "\n").c_str());
        continue;
      }
      std::lock_guard<std::mutex> lock(gMutex);
      for (auto& t : list) {
        int id = t.id;
        if (!Templates().emplace(std::make_pair(HINSTANCE{nullptr}, id), std::move(t)).second)
          OutputDebugString(("dialog template " + std::to_string(id) + " of " + f.filename().string() +
                             " is already defined\n").c_str());
      }
    }
  });
}

}  // namespace

const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id) {
  LoadProgramTemplates();
  std::lock_guard<std::mutex> lock(gMutex);
  auto& t = Templates();
  auto it = t.find({module, id});
  if (it == t.end() && module) it = t.find({nullptr, id});
  return it == t.end() ? nullptr : &it->second;
}

int ParseDialogTemplates(std::string_view text, std::vector<DialogTemplate>& out, std::string* error) {
  int count = 0;
  int lineNo = 0;
  DialogTemplate cur;
  bool open = false;
  auto fail = [&](const char* what) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + what;
    return count;
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Lexer lx{line};
    if (!lx.Skip() || line[lx.pos] == '#' || line[lx.pos] == ';') continue;
    std::string kw;
    if (!lx.Word(kw)) return fail("expected a keyword");
    if (kw == "DIALOG") {
      if (open) return fail("DIALOG inside a DIALOG");
      cur = DialogTemplate{};
      if (!lx.Int(cur.id) || !lx.Int(cur.x) || !lx.Int(cur.y) || !lx.Int(cur.cx) || !lx.Int(cur.cy))
        return fail("DIALOG needs id x y cx cy");
      lx.Quoted(cur.caption);
      open = true;
    } else if (!open) {
      return fail("outside a DIALOG");
    } else if (kw == "FONT") {
      if (!lx.Int(cur.fontSize) || !lx.Quoted(cur.fontFace)) return fail("FONT needs size \"face\"");
    } else if (kw == "STYLE") {
      DWORD set, cleared;
      if (!lx.Style(set, cleared)) return fail("bad STYLE");
      cur.style = set & ~cleared;
    } else if (kw == "CONTROL") {
      DialogItemTemplate it;
      if (!lx.Int(it.id) || !lx.Word(it.className) || !lx.Quoted(it.text) || !lx.Int(it.x) || !lx.Int(it.y) ||
          !lx.Int(it.cx) || !lx.Int(it.cy))
        return fail("CONTROL needs id class \"text\" x y cx cy");
      DWORD set = 0, cleared = 0;
      if (lx.Skip()) {
        std::size_t save = lx.pos;
        std::string w;
        lx.Word(w);
        if (w == "EXSTYLE") {
          lx.pos = save;
        } else {
          lx.pos = save;
          if (!lx.Style(set, cleared)) return fail("bad control style");
        }
      }
      it.style = (WS_CHILD | WS_VISIBLE | set) & ~cleared;
      std::string w;
      if (lx.Word(w)) {
        DWORD ex, exCleared;
        if (w != "EXSTYLE" || !lx.Style(ex, exCleared)) return fail("unexpected text after the control");
        it.exStyle = ex;
      }
      cur.items.push_back(std::move(it));
    } else if (kw == "END") {
      out.push_back(std::move(cur));
      ++count;
      open = false;
    } else {
      return fail("unknown keyword");
    }
  }
  if (open) return fail("DIALOG without END");
  if (error) error->clear();
  return count;
}

bool LoadDialogTemplates(HINSTANCE module, std::string_view text, std::string* error) {
  std::vector<DialogTemplate> tmpls;
  std::string err;
  ParseDialogTemplates(text, tmpls, &err);
  if (error) *error = err;
  if (!err.empty()) return false;
  for (auto& t : tmpls) RegisterDialogTemplate(module, std::move(t));
  return true;
}

RECT DialogUnitsToPixels(int fontSize, int x, int y, int cx, int cy) {
  // Base units from the template font: a 9-point font maps a 139 x 180
  // unit dialog onto about 234 x 304 pixels.
  double size = fontSize > 0 ? fontSize : 8;
  double bx = size * 0.75, by = size * 1.5;
  auto h = [&](int v) { return static_cast<LONG>(std::lround(v * bx / 4.0)); };
  auto v = [&](int u) { return static_cast<LONG>(std::lround(u * by / 8.0)); };
  return RECT{h(x), v(y), h(x) + h(cx), v(y) + v(cy)};
}
