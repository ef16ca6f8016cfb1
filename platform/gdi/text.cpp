// Fonts and text through cairo, FreeType and fontconfig.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/gdi/internal.h"
#include "platform/gdi/lock.h"

using namespace plat::gdi::detail;

namespace {

std::string MapFace(const char* face) {
  std::string f = face ? face : "";
  if (f.empty() || plat::EqualsNoCase(f, "Arial") || plat::EqualsNoCase(f, "Helvetica")) return "Liberation Sans";
  if (plat::EqualsNoCase(f, "Sans Serif") || plat::EqualsNoCase(f, "MS Sans Serif") ||
      plat::EqualsNoCase(f, "MS Shell Dlg") || plat::EqualsNoCase(f, "Tahoma") || plat::EqualsNoCase(f, "System"))
    return "DejaVu Sans";
  if (plat::EqualsNoCase(f, "Courier New") || plat::EqualsNoCase(f, "Courier")) return "Liberation Mono";
  if (plat::EqualsNoCase(f, "Times New Roman")) return "Liberation Serif";
  return f;
}

struct Face {
  std::string family;
  bool bold = false, italic = false;
  double size = 12;  // em in pixels
  double angle = 0;  // radians, counter-clockwise
  bool underline = false;
};

void Select(cairo_t* cr, const Face& f) {
  cairo_select_font_face(cr, f.family.c_str(), f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, f.size);
}

cairo_t* Scratch() {
  static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(s);
  return cr;
}

Face FaceOf(HFONT font) {
  Face f;
  auto* fo = As<FontObj>(font, Object::Font);
  LOGFONT lf{};
  if (fo) lf = fo->lf;
  f.family = MapFace(lf.lfFaceName);
  f.bold = lf.lfWeight >= 600;
  f.italic = lf.lfItalic != 0;
  f.underline = lf.lfUnderline != 0;
  f.angle = lf.lfEscapement / 10.0 * M_PI / 180.0;
  int h = lf.lfHeight;
  if (h == 0) h = -12;
  if (h < 0) {
    f.size = -h;
  } else {
    // A positive height is the whole cell: ascent plus descent.
    cairo_t* cr = Scratch();
    Face unit = f;
    unit.size = 100;
    Select(cr, unit);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    f.size = h * 100.0 / std::max(1.0, fe.ascent + fe.descent);
  }
  return f;
}

struct Metrics {
  double ascent, descent, height;
};

Metrics MetricsOf(const Face& f) {
  cairo_t* cr = Scratch();
  Select(cr, f);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  return Metrics{std::ceil(fe.ascent), std::ceil(fe.descent), std::ceil(fe.ascent) + std::ceil(fe.descent)};
}

double Advance(const Face& f, const std::string& utf8) {
  cairo_t* cr = Scratch();
  Select(cr, f);
  cairo_text_extents_t te;
  cairo_text_extents(cr, utf8.c_str(), &te);
  return te.x_advance;
}

// Draws one line with its top-left cell corner at device (x, y), rotated
// about that corner.
void DrawLine(Dc* dc, const Target& t, const Face& f, const std::string& utf8, double x, double y, bool opaque) {
  Metrics m = MetricsOf(f);
  double w = Advance(f, utf8);
  double c = std::cos(f.angle), s = std::sin(f.angle);
  // Corners of the text box, rotated (y grows downwards).
  double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, m.height, m.height};
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  for (int i = 0; i < 4; ++i) {
    double rx = x + xs[i] * c + ys[i] * s, ry = y - xs[i] * s + ys[i] * c;
    minx = std::min(minx, rx), maxx = std::max(maxx, rx), miny = std::min(miny, ry), maxy = std::max(maxy, ry);
  }
  int x0 = static_cast<int>(std::floor(minx)) - 1, y0 = static_cast<int>(std::floor(miny)) - 1;
  int bw = static_cast<int>(std::ceil(maxx)) - x0 + 2, bh = static_cast<int>(std::ceil(maxy)) - y0 + 2;
  RECT b = t.Bounds();
  if (bw <= 0 || bh <= 0 || x0 >= b.right || y0 >= b.bottom || x0 + bw <= b.left || y0 + bh <= b.top) return;
  if (opaque && f.angle == 0) {
    for (int yy = static_cast<int>(y); yy < static_cast<int>(y + m.height); ++yy)
      for (int xx = static_cast<int>(x); xx < static_cast<int>(std::ceil(x + w)); ++xx)
        Plot(t, t.bmp, xx, yy, ToPixel(dc->s.bk), R2_COPYPEN);
  }
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, bw, bh);
  cairo_t* cr = cairo_create(surf);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, t.bmp->mono ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  Select(cr, f);
  cairo_translate(cr, x - x0, y - y0);
  cairo_rotate(cr, -f.angle);
  cairo_move_to(cr, 0, m.ascent);
  cairo_show_text(cr, utf8.c_str());
  if (f.underline) {
    cairo_rectangle(cr, 0, m.ascent + 1, w, 1);
    cairo_fill(cr);
  }
  cairo_surface_flush(surf);
  const unsigned char* data = cairo_image_surface_get_data(surf);
  int stride = cairo_image_surface_get_stride(surf);
  std::vector<std::uint8_t> cov(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh));
  for (int yy = 0; yy < bh; ++yy)
    std::memcpy(&cov[static_cast<std::size_t>(yy) * static_cast<std::size_t>(bw)], data + yy * stride,
                static_cast<std::size_t>(bw));
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
  FillCoverage(t, x0, y0, bw, bh, cov, ToPixel(dc->s.text), dc->s.rop2, true);
}

std::string Prepare(const char* text, int length) {
  if (!text) return "";
  std::size_t n = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
  return std::string(text, n);
}

// '&' marks the next letter; "&&" is an ampersand.
std::string StripPrefix(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out.push_back('&');
        ++i;
      }
      continue;
    }
    out.push_back(s[i]);
  }
  return out;
}

std::set<std::string>& AppFontFiles() {
  static auto* s = new std::set<std::string>;
  return *s;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return nullptr;
  GdiLock lock;
  auto f = std::make_unique<FontObj>();
  f->lf = *lf;
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return Register(std::move(f));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* face) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  plat::CopyBounded(lf.lfFaceName, sizeof lf.lfFaceName, face ? face : "");
  return CreateFontIndirect(&lf);
}

BOOL GetTextMetrics(HDC h, TEXTMETRIC* tm) {
  GdiLock lock;
  Dc* dc = FindDc(h);
  if (!dc || !tm) return FALSE;
  Face f = FaceOf(dc->s.font);
  Metrics m = MetricsOf(f);
  *tm = TEXTMETRIC{};
  tm->tmHeight = static_cast<LONG>(m.height);
  tm->tmAscent = static_cast<LONG>(m.ascent);
  tm->tmDescent = static_cast<LONG>(m.descent);
  tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - static_cast<LONG>(std::lround(f.size)));
  tm->tmAveCharWidth = static_cast<LONG>(std::lround(Advance(f, "x")));
  tm->tmMaxCharWidth = static_cast<LONG>(std::lround(Advance(f, "W")));
  tm->tmWeight = f.bold ? FW_BOLD : FW_NORMAL;
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC h, const char* text, int length, SIZE* size) {
  GdiLock lock;
  Dc* dc = FindDc(h);
  if (!dc || !size) return FALSE;
  Face f = FaceOf(dc->s.font);
  std::string u = plat::Cp1252ToUtf8(Prepare(text, length));
  size->cx = static_cast<LONG>(std::lround(Advance(f, u)));
  size->cy = static_cast<LONG>(MetricsOf(f).height);
  return TRUE;
}

BOOL ExtTextOut(HDC h, int x, int y, UINT options, const RECT* r, const char* text, UINT length, const int*) {
  GdiLock lock;
  Dc* dc = FindDc(h);
  Target t;
  if (!dc || !Resolve(dc, t)) return FALSE;
  if ((options & ETO_OPAQUE) && r) {
    HBRUSH b = CreateSolidBrush(dc->s.bk);
    FillRect(h, r, b);
    DeleteObject(b);
  }
  if ((options & ETO_CLIPPED) && r) {
    RECT c = *r;
    OffsetRect(&c, t.ox, t.oy);
    t.clip = IntersectRects(t.clip, {c});
  }
  Face f = FaceOf(dc->s.font);
  std::string u = plat::Cp1252ToUtf8(Prepare(text, static_cast<int>(length)));
  Metrics m = MetricsOf(f);
  double w = Advance(f, u);
  double ax = 0, ay = 0;  // offsets of the reference point within the box
  UINT a = dc->s.align;
  if ((a & TA_CENTER) == TA_CENTER) ax = w / 2;
  else if (a & TA_RIGHT) ax = w;
  if ((a & TA_BASELINE) == TA_BASELINE) ay = m.ascent;
  else if (a & TA_BOTTOM) ay = m.height;
  double c = std::cos(f.angle), s = std::sin(f.angle);
  double px = x + t.ox - (ax * c + ay * s), py = y + t.oy - (-ax * s + ay * c);
  DrawLine(dc, t, f, u, px, py, dc->s.bkMode == OPAQUE && !(options & ETO_OPAQUE));
  t.bmp->SyncToDib();
  return TRUE;
}

BOOL TextOut(HDC h, int x, int y, const char* text, int length) {
  return ExtTextOut(h, x, y, 0, nullptr, text, static_cast<UINT>(std::max(length, 0)), nullptr);
}

int DrawText(HDC h, const char* text, int length, RECT* r, UINT format) {
  GdiLock lock;
  Dc* dc = FindDc(h);
  if (!dc || !r) return 0;
  Face f = FaceOf(dc->s.font);
  f.angle = 0;
  Metrics m = MetricsOf(f);
  std::string s = Prepare(text, length);
  if (!(format & DT_NOPREFIX)) s = StripPrefix(s);
  std::vector<std::string> lines;
  if (format & DT_SINGLELINE) {
    for (char& ch : s)
      if (ch == '\r' || ch == '\n') ch = ' ';
    lines.push_back(s);
  } else {
    std::size_t start = 0;
    while (start <= s.size()) {
      std::size_t nl = s.find('\n', start);
      std::string line = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (format & DT_WORDBREAK) {
        // Words go on while they fit the rectangle's width.
        double width = r->right - r->left;
        std::string cur;
        std::size_t i = 0;
        while (i <= line.size()) {
          std::size_t sp = line.find(' ', i);
          std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
          std::string trial = cur.empty() ? word : cur + " " + word;
          if (!cur.empty() && Advance(f, plat::Cp1252ToUtf8(trial)) > width) {
            lines.push_back(cur);
            cur = word;
          } else {
            cur = trial;
          }
          if (sp == std::string::npos) break;
          i = sp + 1;
        }
        lines.push_back(cur);
      } else {
        lines.push_back(line);
      }
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
  }
  double maxw = 0;
  std::vector<std::string> utf(lines.size());
  std::vector<double> widths(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    utf[i] = plat::Cp1252ToUtf8(lines[i]);
    widths[i] = Advance(f, utf[i]);
    maxw = std::max(maxw, widths[i]);
  }
  int height = static_cast<int>(m.height) * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    r->right = r->left + static_cast<LONG>(std::ceil(maxw));
    r->bottom = r->top + height;
    return height;
  }
  Target t;
  if (!Resolve(dc, t)) return 0;
  if (!(format & DT_NOCLIP)) {
    RECT c = *r;
    OffsetRect(&c, t.ox, t.oy);
    t.clip = IntersectRects(t.clip, {c});
  }
  double top = r->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = r->top + ((r->bottom - r->top) - m.height) / 2.0;
    else if (format & DT_BOTTOM) top = r->bottom - m.height;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double left = r->left;
    if (format & DT_CENTER) left = r->left + ((r->right - r->left) - widths[i]) / 2.0;
    else if (format & DT_RIGHT) left = r->right - widths[i];
    DrawLine(dc, t, f, utf[i], std::round(left) + t.ox, std::round(top) + t.oy + static_cast<double>(i) * m.height,
             dc->s.bkMode == OPAQUE);
  }
  t.bmp->SyncToDib();
  return height;
}

int AddFontResource(const char* path) {
  std::string file;
  if (!path || !plat::ResolvePath(path, file)) return 0;
  GdiLock lock;
  if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(file.c_str()))) return 0;
  AppFontFiles().insert(file);
  return 1;
}

BOOL RemoveFontResource(const char* path) {
  std::string file;
  if (!path || !plat::ResolvePath(path, file)) return FALSE;
  GdiLock lock;
  // fontconfig cannot drop one application font; the set is rebuilt without it.
  if (!AppFontFiles().erase(file)) return FALSE;
  FcConfigAppFontClear(FcConfigGetCurrent());
  for (const std::string& f : AppFontFiles())
    FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(f.c_str()));
  return TRUE;
}

int EnumFontFamilies(HDC, const char* family, FONTENUMPROC proc, LPARAM lParam) {
  if (!proc) return 0;
  std::vector<std::string> families;
  {
    GdiLock lock;
    FcFontSet* set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
      FcChar8* name = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch && name) {
        std::string n = plat::Utf8ToCp1252(reinterpret_cast<const char*>(name));
        if (std::find(families.begin(), families.end(), n) == families.end()) families.push_back(n);
      }
    }
    for (const char* mapped : {"Arial", "Sans Serif", "Courier New", "Times New Roman"}) families.push_back(mapped);
  }
  int r = 1;
  for (const std::string& f : families) {
    if (family && !plat::EqualsNoCase(f, family)) continue;
    ENUMLOGFONT elf{};
    plat::CopyBounded(elf.elfLogFont.lfFaceName, LF_FACESIZE, f);
    plat::CopyBounded(elf.elfFullName, sizeof elf.elfFullName, f);
    TEXTMETRIC tm{};
    r = proc(&elf, &tm, 4 /* a TrueType face */, lParam);
    if (!r) break;
  }
  return r;
}

namespace plat::gdi {
std::string FontFileFor(const char* face, int weight) {
  GdiLock lock;
  std::string fam = MapFace(face);
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
  FcPatternAddInteger(p, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult res;
  FcPattern* m = FcFontMatch(nullptr, p, &res);
  std::string out;
  FcChar8* file = nullptr;
  if (m && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) out = reinterpret_cast<const char*>(file);
  if (m) FcPatternDestroy(m);
  FcPatternDestroy(p);
  return out;
}
}  // namespace plat::gdi
