#pragma once
// A push button drawn from bitmaps that Enter presses, except while a
// measuring screen owns Enter.
#include "platform/ui/wnd.h"

class CBotonBitmap : public CBitmapButton {
 public:
  BOOL PreTranslateMessage(MSG* msg) override;
};
