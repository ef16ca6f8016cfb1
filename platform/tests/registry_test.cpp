#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/registry.h"
#include "platform/testing/temp_root.h"

using plat::testing::TempRoot;

TEST(Registry, PaddedStringReadsBackByteForByte) {
  TempRoot root;
  HKEY key;
  DWORD disp;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Velmira\\ZupGPS\\Cfg", 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, &disp),
            ERROR_SUCCESS);
  EXPECT_EQ(disp, REG_CREATED_NEW_KEY);
  BYTE data[512] = {};
  std::memcpy(data, "\\Program\\Msl\\", 13);
  data[300] = 0;  // zero padding to 512 bytes
  ASSERT_EQ(RegSetValueEx(key, "MslPath", 0, REG_SZ, data, sizeof data), ERROR_SUCCESS);
  RegCloseKey(key);

  plat::ResetRegistryCache();  // force a read from the file, as another process would
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\velmira\\ZupGPS\\cfg", 0, KEY_READ, &key), ERROR_SUCCESS);
  BYTE small[16];
  DWORD size = sizeof small, type = 0;
  EXPECT_EQ(RegQueryValueEx(key, "MslPath", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 512u);
  std::vector<BYTE> back(size);
  EXPECT_EQ(RegQueryValueEx(key, "mslpath", nullptr, &type, back.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(std::memcmp(back.data(), data, 512), 0);
  EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, back.data(), &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST(Registry, DwordDeleteAndMissingKeys) {
  TempRoot root;
  HKEY key;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Norvikas\\ZUPGPS", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Norvikas\\ZUPGPS\\Eje", 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, nullptr),
            ERROR_SUCCESS);
  DWORD v = 193;
  ASSERT_EQ(RegSetValueEx(key, "Tecla", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
  DWORD out = 0, size = 4, type = 0;
  ASSERT_EQ(RegQueryValueEx(key, "Tecla", nullptr, &type, reinterpret_cast<BYTE*>(&out), &size), ERROR_SUCCESS);
  EXPECT_EQ(out, 193u);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(RegDeleteValue(key, "Tecla"), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueEx(key, "Tecla", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  // The parent was created along the way and deleting it takes the child.
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Norvikas", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Norvikas"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Norvikas\\ZUPGPS\\Eje", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
}

TEST(Registry, ConcurrentWritersLoseNothing) {
  TempRoot root;
  HKEY key;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "K", 0, nullptr, 0, 0, nullptr, &key, nullptr), ERROR_SUCCESS);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([key, t] {
      for (int i = 0; i < 25; ++i) {
        std::string name = "v" + std::to_string(t) + "_" + std::to_string(i);
        DWORD v = static_cast<DWORD>(i);
        RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4);
      }
    });
  for (auto& th : threads) th.join();
  plat::ResetRegistryCache();
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 25; ++i) {
      std::string name = "v" + std::to_string(t) + "_" + std::to_string(i);
      DWORD v = 99, size = 4;
      EXPECT_EQ(RegQueryValueEx(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size),
                ERROR_SUCCESS);
      EXPECT_EQ(v, static_cast<DWORD>(i));
    }
  RegCloseKey(key);
}
