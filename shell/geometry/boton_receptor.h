#pragma once
// The picture on the receiver button of the receiver screens' command bar:
// the handheld's own receiver or an external one. The flag belongs to the
// receiver side, which every user of this links.
extern int gReceptorInterno;

inline constexpr int kBitmapReceptorInterno = 2685;
inline constexpr int kBitmapReceptorExterno = 804;

inline int BitmapBotonReceptor() { return gReceptorInterno ? kBitmapReceptorInterno : kBitmapReceptorExterno; }
