#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/devices/asset_provider.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/window.h"
#include "tools/assetget/collector.h"

extern char** environ;

namespace {

// Fills the record with a pattern whose every byte is non-zero and differs
// from its neighbours, so a cleared or shifted byte shows.
class FakeProvider : public plat::AssetProvider {
 public:
  explicit FakeProvider(BYTE seed, bool ok = true) : seed_(seed), ok_(ok) {}
  bool Read(BYTE* record) override {
    ++calls;
    for (std::size_t i = 0; i < kAssetRecordSize; ++i) seenZero &= record[i] == 0;
    if (!ok_) return false;
    for (std::size_t i = 0; i < kAssetRecordSize; ++i) record[i] = Byte(i);
    return true;
  }
  BYTE Byte(std::size_t i) const { return static_cast<BYTE>(1 + (i * 7 + seed_) % 251); }
  int calls = 0;
  bool seenZero = true;

 private:
  BYTE seed_;
  bool ok_;
};

class Collector : public ::testing::Test {
 protected:
  void TearDown() override { plat::SetAssetProvider(nullptr); }

  std::shared_ptr<FakeProvider> Install(BYTE seed, bool ok = true) {
    auto p = std::make_shared<FakeProvider>(seed, ok);
    plat::SetAssetProvider(p);
    return p;
  }
  std::string FileName() const { return root_.Real(assetget::kAssetFile); }
  std::vector<std::string> WindowsFolder() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(root_.Real("\\Windows")))
      names.push_back(e.path().filename().string());
    return names;
  }

  plat::testing::TempRoot root_;
};

TEST_F(Collector, StoresTheRecordWithTheTwoWordsCleared) {
  auto p = Install(3);
  ASSERT_TRUE(assetget::CollectAssetData());
  EXPECT_EQ(p->calls, 1);
  EXPECT_TRUE(p->seenZero) << "the record is zeroed before the read";
  std::string got = root_.Read(assetget::kAssetFile);
  ASSERT_EQ(got.size(), 5216u);
  for (std::size_t i = 0; i < got.size(); ++i) {
    bool cleared = i == 2552 || i == 2553 || i == 2564 || i == 2565;
    ASSERT_EQ(static_cast<BYTE>(got[i]), cleared ? 0 : p->Byte(i)) << "byte " << i;
  }
  EXPECT_EQ(WindowsFolder(), std::vector<std::string>{"cpqAssetData.dat"});
}

TEST_F(Collector, FailedReadKeepsWhatWasThere) {
  struct Case {
    const char* name;
    bool previous;
  } cases[] = {{"previous copy kept", true}, {"nothing created", false}};
  for (const auto& c : cases) {
    std::filesystem::remove_all(root_.Real("\\Windows"));
    if (c.previous) root_.Write(assetget::kAssetFile, "last good copy");
    Install(1, /*ok=*/false);
    EXPECT_FALSE(assetget::CollectAssetData()) << c.name;
    if (c.previous) {
      EXPECT_EQ(root_.Read(assetget::kAssetFile), "last good copy") << c.name;
      EXPECT_EQ(WindowsFolder(), std::vector<std::string>{"cpqAssetData.dat"}) << c.name;
    } else {
      EXPECT_FALSE(std::filesystem::exists(FileName())) << c.name;
    }
  }
}

TEST_F(Collector, SecondRunReplacesTheFileWhole) {
  Install(5);
  ASSERT_TRUE(assetget::CollectAssetData());
  std::string first = root_.Read(assetget::kAssetFile);
  // A reader holding the first copy open must keep seeing all of it: the new
  // copy takes the name, the old one is never cut short in place.
  std::ifstream reader(FileName(), std::ios::binary);
  ASSERT_TRUE(reader.is_open());

  auto second = Install(9);
  ASSERT_TRUE(assetget::CollectAssetData());
  std::string now = root_.Read(assetget::kAssetFile);
  ASSERT_EQ(now.size(), 5216u);
  EXPECT_NE(now, first);
  EXPECT_EQ(static_cast<BYTE>(now[0]), second->Byte(0));

  std::stringstream old;
  old << reader.rdbuf();
  EXPECT_EQ(old.str(), first);
  EXPECT_EQ(WindowsFolder(), std::vector<std::string>{"cpqAssetData.dat"});
}

TEST_F(Collector, FailedWriteIsReported) {
  Install(2);
  // A folder where the file should be cannot be replaced by a file.
  std::filesystem::create_directories(FileName());
  EXPECT_FALSE(assetget::CollectAssetData());
  EXPECT_TRUE(std::filesystem::is_directory(FileName()));
}

TEST_F(Collector, HiddenWindowOfItsOwnClass) {
  ASSERT_TRUE(assetget::CreateHiddenWindow());
  HWND w = FindWindow(assetget::kWindowClass, assetget::kWindowTitle);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(IsWindowVisible(w));
  DestroyWindow(w);
  UnregisterClass(assetget::kWindowClass, nullptr);
}

// The program itself on this machine's own provider: it either stores a
// whole record and succeeds, or fails and leaves nothing.
TEST_F(Collector, ProgramExitCodeMatchesTheFile) {
  std::string program = std::string(FIELDORA_BIN_DIR) + "/Assetget";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("FIELDORA_ROOT=", 0) != 0) env.push_back(*e);
  env.push_back("FIELDORA_ROOT=" + root_.path());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {program.data(), nullptr};
  pid_t pid;
  ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 0) {
    EXPECT_EQ(std::filesystem::file_size(FileName()), 5216u);
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(std::filesystem::exists(FileName()));
  }
}

}  // namespace
