#pragma once
// The device's protected asset record (maker, model, serial numbers),
// read whole through one call. A provider fills it; on Linux the default
// provider reads what the machine says about itself.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/types.h"

inline constexpr std::size_t kAssetRecordSize = 5216;

// Fills the kAssetRecordSize bytes at buffer from the installed provider.
// FALSE when nothing could be read or buffer is null. reserved is 0.
BOOL CpqReadProtectedHMInfo(DWORD reserved, BYTE* buffer);

namespace plat {

class AssetProvider {
 public:
  virtual ~AssetProvider() = default;
  // record holds kAssetRecordSize bytes, zeroed by the caller. False when
  // nothing could be read.
  virtual bool Read(BYTE* record) = 0;
};

// Record laid out by the Linux provider: a version word and the number of
// items found, then one zero-padded Windows-1252 text per DMI item, in the
// order of kDmiAssetItems, each kAssetItemSize bytes from kAssetItemsOffset.
inline constexpr WORD kAssetRecordVersion = 1;
inline constexpr std::size_t kAssetItemsOffset = 16;
inline constexpr std::size_t kAssetItemSize = 64;
inline constexpr const char* kDmiAssetItems[] = {
    "sys_vendor",     "product_name",    "product_version", "product_serial",  "product_uuid",
    "product_sku",    "product_family",  "board_vendor",    "board_name",      "board_version",
    "board_serial",   "board_asset_tag", "chassis_vendor",  "chassis_type",    "chassis_version",
    "chassis_serial", "chassis_asset_tag", "bios_vendor",   "bios_version",    "bios_date",
    "bios_release",
};

// Reads the DMI identity files of folder; items that are missing or not
// readable (serials often need root) stay zero.
class DmiAssetProvider final : public AssetProvider {
 public:
  explicit DmiAssetProvider(std::string folder = "/sys/class/dmi/id");
  bool Read(BYTE* record) override;

 private:
  std::string folder_;
};

// Installs the provider behind CpqReadProtectedHMInfo; null restores the
// machine's own.
void SetAssetProvider(std::shared_ptr<AssetProvider> provider);

}  // namespace plat
