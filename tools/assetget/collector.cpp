#include "tools/assetget/collector.h"

#include <string_view>
#include <vector>

#include "platform/core/files.h"
#include "platform/devices/asset_provider.h"

namespace assetget {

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
