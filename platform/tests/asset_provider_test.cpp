#include "platform/devices/asset_provider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/temp_root.h"

namespace {

std::size_t ItemOffset(const char* name) {
  for (std::size_t i = 0; i < std::size(plat::kDmiAssetItems); ++i)
    if (std::strcmp(plat::kDmiAssetItems[i], name) == 0) return plat::kAssetItemsOffset + i * plat::kAssetItemSize;
  ADD_FAILURE() << name;
  return 0;
}

std::string ItemText(const std::vector<BYTE>& record, const char* name) {
  const char* at = reinterpret_cast<const char*>(record.data() + ItemOffset(name));
  return std::string(at, strnlen(at, plat::kAssetItemSize));
}

class DmiAsset : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = root_.path() + "/dmi"; std::filesystem::create_directories(folder_); }
  void TearDown() override { plat::SetAssetProvider(nullptr); }
  void Put(const std::string& name, const std::string& content) {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << content;
  }
  // Reads through the public call, as a program would.
  bool Read(std::vector<BYTE>& record) {
    plat::SetAssetProvider(std::make_shared<plat::DmiAssetProvider>(folder_));
    record.assign(kAssetRecordSize, 0);
    return CpqReadProtectedHMInfo(0, record.data()) != FALSE;
  }

  plat::testing::TempRoot root_;
  std::string folder_;
};

TEST_F(DmiAsset, LaysOutTheReadableItems) {
  Put("sys_vendor", "Acme Instruments\n");
  Put("product_name", "Rugged Tab 8  \n");
  Put("bios_release", "1.24\n");
  Put("board_name", "Ma\xc3\xb1" "ana\n");                       // UTF-8 on Linux, one byte here
  Put("product_version", std::string(200, 'V') + "\n");       // longer than its field
  Put("product_uuid", "\n");                                   // readable but empty
  std::filesystem::create_directories(folder_ + "/product_serial");  // not a readable file
  std::vector<BYTE> record;
  ASSERT_TRUE(Read(record));
  EXPECT_EQ(record[0] | record[1] << 8, plat::kAssetRecordVersion);
  EXPECT_EQ(record[2] | record[3] << 8, 5);  // items found
  struct Case {
    const char* item;
    std::string text;
  } cases[] = {
      {"sys_vendor", "Acme Instruments"},
      {"product_name", "Rugged Tab 8"},
      {"bios_release", "1.24"},
      {"board_name", "Ma\xf1" "ana"},
      {"product_version", std::string(plat::kAssetItemSize - 1, 'V')},
      {"product_uuid", ""},
      {"product_serial", ""},
      {"chassis_serial", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemText(record, c.item), c.text) << c.item;
  // Nothing is written past the items.
  std::size_t end = plat::kAssetItemsOffset + std::size(plat::kDmiAssetItems) * plat::kAssetItemSize;
  for (std::size_t i = end; i < kAssetRecordSize; ++i) ASSERT_EQ(record[i], 0) << i;
}

TEST_F(DmiAsset, FailsWhenNothingCanBeRead) {
  std::vector<BYTE> record;
  EXPECT_FALSE(Read(record)) << "empty folder";
  Put("sys_vendor", "\n");
  EXPECT_FALSE(Read(record)) << "only empty items";
  std::filesystem::remove_all(folder_);
  EXPECT_FALSE(Read(record)) << "no folder";
  EXPECT_EQ(CpqReadProtectedHMInfo(0, nullptr), FALSE);
}

}  // namespace
