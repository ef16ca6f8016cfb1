#include "platform/devices/asset_provider.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/core/text.h"

static_assert(plat::kAssetItemsOffset + std::size(plat::kDmiAssetItems) * plat::kAssetItemSize <= kAssetRecordSize);

namespace {

std::mutex gMutex;
std::shared_ptr<plat::AssetProvider> gProvider;

std::shared_ptr<plat::AssetProvider> Provider() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gProvider) gProvider = std::make_shared<plat::DmiAssetProvider>();
  return gProvider;
}

// First line of a small identity file, without trailing blanks. False when
// it cannot be read or holds nothing.
bool ReadItem(const std::string& file, std::string& value) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  char buf[256];
  in.read(buf, sizeof buf);
  if (in.bad()) return false;
  std::string text(buf, static_cast<std::size_t>(in.gcount()));
  std::size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\0')) text.pop_back();
  if (text.empty()) return false;
  value = plat::Utf8ToCp1252(text);
  return true;
}

void PutWord(BYTE* at, WORD w) {
  at[0] = static_cast<BYTE>(w & 0xFF);
  at[1] = static_cast<BYTE>(w >> 8);
}

}  // namespace

BOOL CpqReadProtectedHMInfo(DWORD, BYTE* buffer) {
  if (!buffer) return FALSE;
  return Provider()->Read(buffer) ? TRUE : FALSE;
}

namespace plat {

DmiAssetProvider::DmiAssetProvider(std::string folder) : folder_(std::move(folder)) {}

bool DmiAssetProvider::Read(BYTE* record) {
  WORD found = 0;
  std::size_t offset = kAssetItemsOffset;
  for (const char* item : kDmiAssetItems) {
    std::string value;
    if (ReadItem(folder_ + "/" + item, value)) {
      CopyBounded(reinterpret_cast<char*>(record + offset), kAssetItemSize, value);
      ++found;
    }
    offset += kAssetItemSize;
  }
  if (found == 0) return false;
  PutWord(record, kAssetRecordVersion);
  PutWord(record + 2, found);
  return true;
}

void SetAssetProvider(std::shared_ptr<AssetProvider> provider) {
  std::lock_guard<std::mutex> lock(gMutex);
  gProvider = std::move(provider);
}

}  // namespace plat
