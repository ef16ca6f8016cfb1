/*
 * Wraps the drawing calls of gdi.h in C++ objects, each holding one handle and passing it to the
 * global function of the same name. Pens, brushes, fonts, bitmaps and regions share a base that
 * stores the handle and deletes it in its destructor; their create methods hand the new handle to
 * Attach. A device context follows a similar pattern, with a flag that tells a context it created
 * from one it was lent. The paint and client forms acquire their context in the constructor and
 * give it back in the destructor, so their scope sets how long it is held.
 */
#pragma once
// The class layer of drawing: CDC and its paint and client forms, and the
// drawing objects (CPen, CBrush, CFont, CBitmap, CRgn), owning their handles.
#include <string>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/ui/wnd.h"

// Owns one handle at a time. Once Detach has been called the handle belongs to the caller, and the
// destructor finds nothing to delete.
class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject() { DeleteObject(); }
  // Copying is barred because two objects holding the same handle would both delete it.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  HGDIOBJ m_hObject = nullptr;
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Takes ownership of h, but only while the object is empty. A null h gives FALSE, which is how
  // the create methods below report that the global call produced nothing.
  BOOL Attach(HGDIOBJ h) {
    if (m_hObject) return FALSE;
    m_hObject = h;
    return h != nullptr;
  }
  HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
  BOOL DeleteObject() {
    // The member is cleared as its old value is passed on, so a second call, or the destructor
    // after an explicit call, returns here without deleting twice. The leading :: on the next line
    // is needed because the member function hides the global one.
    if (!m_hObject) return FALSE;
    ::DeleteObject(std::exchange(m_hObject, nullptr));
    return TRUE;
  }
  int GetObject(int size, void* out) const { return ::GetObject(m_hObject, size, out); }
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  // A constructor has no result to return, so a failed creation shows only as a null
  // GetSafeHandle.
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour) { return Attach(::CreatePen(style, width, colour)); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  BOOL CreateSolidBrush(COLORREF colour) { return Attach(::CreateSolidBrush(colour)); }
  BOOL CreateHatchBrush(int style, COLORREF colour) { return Attach(::CreateHatchBrush(style, colour)); }
  operator HBRUSH() const { return m_hObject; }
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* lf) { return Attach(::CreateFontIndirect(lf)); }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, const char* face) {
    return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                               outPrecision, clipPrecision, quality, pitchAndFamily, face));
  }
  // The size passed is that of the whole LOGFONT, so lf must point at a complete structure, not
  // just part of one.
  int GetLogFont(LOGFONT* lf) const { return ::GetObject(m_hObject, sizeof(LOGFONT), lf); }
  operator HFONT() const { return m_hObject; }
};

class CBitmap : public CGdiObject {
 public:
  // MAKEINTRESOURCE carries the numeric id in the name parameter, so that argument is not text to
  // be read. The module may be null because the loader ignores it.
  BOOL LoadBitmap(UINT id) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(static_cast<int>(id)))); }
  BOOL CreateBitmap(int w, int h, UINT planes, UINT bpp, const void* bits) {
    return Attach(::CreateBitmap(w, h, planes, bpp, bits));
  }
  // Only declared here, since CDC is still an incomplete type and the body needs its m_hDC. The
  // definition follows at the end of the header.
  BOOL CreateCompatibleBitmap(class CDC* dc, int w, int h);
  int GetBitmap(BITMAP* bm) const { return ::GetObject(m_hObject, sizeof(BITMAP), bm); }
  operator HBITMAP() const { return m_hObject; }
};

class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
  BOOL CreateRectRgnIndirect(const RECT* r) { return Attach(::CreateRectRgnIndirect(r)); }
  // The result is written into the region this object already holds; nothing new is attached.
  // Create a region in it first, for example an empty one with CreateRectRgn(0, 0, 0, 0).
  int CombineRgn(CRgn* a, CRgn* b, int mode) {
    return ::CombineRgn(m_hObject, a ? a->m_hObject : nullptr, b ? b->m_hObject : nullptr, mode);
  }
  BOOL PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, x, y); }
  operator HRGN() const { return m_hObject; }
};

// A device context. Created memory DCs are deleted with the object; an
// attached one is left to its owner.
class CDC {
 public:
  CDC() = default;
  virtual ~CDC() {
    // Both tests matter: the handle may have been deleted or detached already, and a lent one must
    // survive this object.
    if (m_hDC && owned_) ::DeleteDC(m_hDC);
  }
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  HDC m_hDC = nullptr;
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  // With a null dc the global call gets a null handle. The owned flag is set even if creation
  // fails, which has no effect because the destructor tests the handle first.
  BOOL CreateCompatibleDC(CDC* dc) {
    if (m_hDC) return FALSE;
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    owned_ = true;
    return m_hDC != nullptr;
  }
  // Deletes whatever handle is held without looking at owned_, so for a lent context use Detach
  // instead.
  BOOL DeleteDC() {
    if (!m_hDC) return FALSE;
    ::DeleteDC(std::exchange(m_hDC, nullptr));
    return TRUE;
  }
  BOOL Attach(HDC dc) {
    if (m_hDC) return FALSE;
    m_hDC = dc;
    // Resets the flag in case this object earlier created a context of its own and then deleted or
    // detached it.
    owned_ = false;
    return dc != nullptr;
  }
  HDC Detach() { return std::exchange(m_hDC, nullptr); }

  HGDIOBJ SelectObject(HGDIOBJ o) { return ::SelectObject(m_hDC, o); }
  // A null object selects nothing and returns null, leaving the context's current selection alone.
  HGDIOBJ SelectObject(CGdiObject* o) { return o ? ::SelectObject(m_hDC, o->m_hObject) : nullptr; }
  HGDIOBJ SelectStockObject(int which) { return ::SelectObject(m_hDC, GetStockObject(which)); }
  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int m) { return ::SetBkMode(m_hDC, m); }
  int SetROP2(int m) { return ::SetROP2(m_hDC, m); }
  UINT SetTextAlign(UINT a) { return ::SetTextAlign(m_hDC, a); }
  // Returns the previous origin so that the caller can put it back, as in SetViewportOrg(old.x,
  // old.y).
  CPoint SetViewportOrg(int x, int y) {
    POINT old{};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
  }
  int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
  // Reads the fields of r directly, so r must not be null; the same holds for the RECT forms of
  // Rectangle and Ellipse.
  int IntersectClipRect(const RECT* r) { return ::IntersectClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
  // A null rgn, or a CRgn that holds no handle, passes null and so lifts the clipping.
  int SelectClipRgn(CRgn* rgn) { return ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr); }
  int GetClipBox(RECT* r) const { return ::GetClipBox(m_hDC, r); }

  CPoint MoveTo(int x, int y) {
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
  }
  // Draws from the current position, set by MoveTo, and leaves out the end point: from (0, 0),
  // LineTo(5, 0) paints columns 0 to 4.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL Polyline(const POINT* p, int n) { return ::Polyline(m_hDC, p, n); }
  BOOL Polygon(const POINT* p, int n) { return ::Polygon(m_hDC, p, n); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(const RECT* r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(const RECT* r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
  void FillRect(const RECT* r, CBrush* b) { ::FillRect(m_hDC, r, b ? static_cast<HBRUSH>(b->m_hObject) : nullptr); }
  // Makes a brush for this one fill and deletes it afterwards. The brush is handed to the fill
  // directly, so it is not selected into the context.
  void FillSolidRect(const RECT* r, COLORREF c) {
    HBRUSH b = ::CreateSolidBrush(c);
    ::FillRect(m_hDC, r, b);
    ::DeleteObject(b);
  }
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    // Turns a size into edges. With x = 10 and cx = 5 the right edge is 15, and as that edge is
    // excluded, columns 10 to 14 are filled.
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, c);
  }
  void FrameRect(const RECT* r, CBrush* b) { ::FrameRect(m_hDC, r, b ? static_cast<HBRUSH>(b->m_hObject) : nullptr); }
  void InvertRect(const RECT* r) { ::InvertRect(m_hDC, r); }
  void DrawFocusRect(const RECT* r) { ::DrawFocusRect(m_hDC, r); }
  BOOL DrawEdge(RECT* r, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, r, edge, flags); }
  COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  BOOL BitBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, cx, cy, src ? src->m_hDC : nullptr, sx, sy, rop);
  }
  BOOL StretchBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, int scx, int scy, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, cx, cy, src ? src->m_hDC : nullptr, sx, sy, scx, scy, rop);
  }
  BOOL PatBlt(int x, int y, int cx, int cy, DWORD rop) { return ::PatBlt(m_hDC, x, y, cx, cy, rop); }
  BOOL TextOut(int x, int y, const char* text, int n) { return ::TextOut(m_hDC, x, y, text, n); }
  BOOL TextOut(int x, int y, const std::string& t) {
    // The length comes from the string itself, so no terminator is searched for.
    return ::TextOut(m_hDC, x, y, t.c_str(), static_cast<int>(t.size()));
  }
  BOOL ExtTextOut(int x, int y, UINT options, const RECT* r, const char* text, UINT n, const int* dx) {
    return ::ExtTextOut(m_hDC, x, y, options, r, text, n, dx);
  }
  int DrawText(const char* text, int n, RECT* r, UINT format) { return ::DrawText(m_hDC, text, n, r, format); }
  int DrawText(const std::string& t, RECT* r, UINT format) {
    return ::DrawText(m_hDC, t.c_str(), static_cast<int>(t.size()), r, format);
  }
  CSize GetTextExtent(const char* text, int n) const {
    // Starts at zero, so a measurement that writes nothing yields a size of 0 by 0.
    SIZE s{};
    ::GetTextExtentPoint32(m_hDC, text, n, &s);
    return CSize(s.cx, s.cy);
  }
  CSize GetTextExtent(const std::string& t) const { return GetTextExtent(t.c_str(), static_cast<int>(t.size())); }
  BOOL GetTextMetrics(TEXTMETRIC* tm) const { return ::GetTextMetrics(m_hDC, tm); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

 protected:
  // True when CreateCompatibleDC made the handle, false after Attach. It has meaning only while
  // m_hDC is set.
  bool owned_ = false;
};

// The DC of a paint: BeginPaint / EndPaint around the object's life.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { Attach(::BeginPaint(hwnd_, &m_ps)); }
  // EndPaint gets the same window and structure as BeginPaint. Clearing m_hDC afterwards leaves
  // the base destructor, which runs next, with no handle to act on.
  ~CPaintDC() override { ::EndPaint(hwnd_, &m_ps), m_hDC = nullptr; }
  PAINTSTRUCT m_ps{};

 private:
  // Kept as a handle, not as the CWnd pointer, so the destructor does not depend on the window
  // object still existing.
  HWND hwnd_;
};

// A window's DC between GetDC and ReleaseDC.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetDC(hwnd_)); }
  // Releases to the same window the context came from, then clears the handle before the base
  // destructor runs.
  ~CClientDC() override { ::ReleaseDC(hwnd_, m_hDC), m_hDC = nullptr; }

 private:
  HWND hwnd_;
};

// Marked inline because the body stands in a header that several sources may include.
inline BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int w, int h) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, w, h));
}
