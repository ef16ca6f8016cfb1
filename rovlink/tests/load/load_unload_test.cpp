// Loads and unloads the real shared library again and again: every thread it
// starts must be gone when unloading returns.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/testing/temp_root.h"

namespace {

int ThreadCount() {
  int n = 0;
  DIR* d = opendir("/proc/self/task");
  if (!d) return -1;
  while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
  closedir(d);
  return n;
}

// A thread that has signalled its end may take a moment to leave the kernel.
int SettledThreadCount(int expected) {
  int n = ThreadCount();
  for (int i = 0; i < 200 && n > expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    n = ThreadCount();
  }
  return n;
}

}  // namespace

TEST(RovlinkLibrary, LoadAndUnloadTenTimesLeavesNoThread) {
  plat::testing::TempRoot root;
  std::string lib = std::string(FIELDORA_BIN_DIR) + "/libRovlink.so";
  // Warm up once so threads the platform keeps for itself are counted.
  void* h = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr) << dlerror();
  dlclose(h);
  int before = SettledThreadCount(1 << 30);
  for (int i = 0; i < 10; ++i) {
    h = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto load = reinterpret_cast<void (*)()>(dlsym(h, "DllLoad"));
    auto unload = reinterpret_cast<void (*)()>(dlsym(h, "DllUnload"));
    auto base = reinterpret_cast<int (*)()>(dlsym(h, "checkBaseStatus"));
    ASSERT_TRUE(load && unload && base);
    load();
    EXPECT_EQ(base(), 0);
    unload();
    EXPECT_EQ(SettledThreadCount(before), before) << "round " << i;
    dlclose(h);
  }
}
