#include "tools/assetget/collector.h"

#include <string_view>
#include <vector>

#include "platform/core/files.h"
#include "platform/devices/asset_provider.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/window.h"

namespace assetget {

bool CreateHiddenWindow() {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = GetStockObject(WHITE_BRUSH);
  wc.lpszClassName = kWindowClass;
  if (!RegisterClass(&wc)) return false;
  CreateWindow(kWindowClass, kWindowTitle, WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  return true;
}

bool CollectAssetData() {
  // Read before touching the file: a failed read must not cost the last good copy.
  std::vector<BYTE> record(kAssetRecordSize, 0);
  if (!CpqReadProtectedHMInfo(0, record.data())) return false;
  for (std::size_t offset : kClearedWordOffsets) record[offset] = record[offset + 1] = 0;

  // The handheld always has its Windows folder; a fresh program root may not.
  if (!plat::FolderExists("\\Windows") && !CreateDirectory("\\Windows")) return false;
  return plat::WriteFileAtomically(
      kAssetFile, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}

}  // namespace assetget
