#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/msgbox.h"
#include "platform/core/registry.h"
#include "platform/testing/temp_root.h"
#include "tools/deskinst/launcher.h"

extern char** environ;

namespace {

const std::string kFake = std::string(FIELDORA_BIN_DIR) + "/FakeAppManager";
const std::string kLauncher = std::string(FIELDORA_BIN_DIR) + "/Deskinst";

void RecordManager(const std::string& path) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, deskinst::kAppPathKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                          static_cast<DWORD>(path.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

std::vector<std::string> ReadRecord(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string all = ss.str();
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\0') {
      out.push_back(all.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

int WaitChild(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ScopedChdir {
 public:
  explicit ScopedChdir(const std::string& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedChdir() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = root_.path() + "/record.bin";
    ::setenv("FIELDORA_FAKE_MANAGER_RECORD", record_.c_str(), 1);
    plat::ClearRecordedMessageBoxes();
  }
  void TearDown() override { ::unsetenv("FIELDORA_FAKE_MANAGER_RECORD"); }

  // Runs the launcher in-process and returns what the manager received.
  std::vector<std::string> RunAndRecord(const std::vector<std::string>& args) {
    pid_t pid = -1;
    EXPECT_EQ(deskinst::Run(args, &pid), 0);
    EXPECT_GT(pid, 0);
    if (pid > 0) {
      EXPECT_EQ(WaitChild(pid), 0);
    }
    return ReadRecord(record_);
  }

  plat::testing::TempRoot root_;
  std::string record_;
};

TEST_F(Launcher, NoArgumentGivesQuotedSetupFileOfCurrentFolder) {
  RecordManager(kFake);
  std::string folder = root_.path() + "/Setup files & more";
  std::filesystem::create_directories(folder);
  std::vector<std::string> got;
  {
    ScopedChdir cd(folder);
    got = RunAndRecord({});
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], kFake);
  EXPECT_EQ(got[1], "\"" + folder + "\\setup.ini\"");
  EXPECT_TRUE(plat::RecordedMessageBoxes().empty());
}

TEST_F(Launcher, ArgumentReachesManagerUnchanged) {
  RecordManager(kFake);
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"\"C:\\Program Files\\Dravon\\setup.ini\""}, "\"C:\\Program Files\\Dravon\\setup.ini\""},
      {{"a.ini; rm -rf ~ && echo $HOME `id`"}, "a.ini; rm -rf ~ && echo $HOME `id`"},
      {{"C:\\My", "Setup\\setup.ini"}, "C:\\My Setup\\setup.ini"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(record_);
    auto got = RunAndRecord(c.args);
    ASSERT_EQ(got.size(), 2u) << c.expected;
    EXPECT_EQ(got[1], c.expected);
  }
}

TEST_F(Launcher, ManagerPathWithBlanksAndShellCharactersIsStartedAsItIs) {
  // A shell would split this path and run "/bin/true" first.
  std::string odd = root_.path() + "/Mobile Device;true";
  std::filesystem::create_directories(odd);
  std::string copy = odd + "/mgr $(id).exe";
  std::filesystem::copy_file(kFake, copy);
  RecordManager(copy);
  auto got = RunAndRecord({"x.ini"});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], copy);
}

TEST_F(Launcher, FailuresShowTheMessageAndStartNothing) {
  struct Case {
    const char* name;
    std::string managerPath;  // empty: no key at all
  } cases[] = {
      {"no key", ""},
      {"missing program", "/nonexistent/ceappmgr"},
      {"not executable", "registry.dat"},
  };
  for (const auto& c : cases) {
    plat::ClearRecordedMessageBoxes();
    RegDeleteKey(HKEY_LOCAL_MACHINE, deskinst::kAppPathKey);
    if (!c.managerPath.empty())
      RecordManager(c.managerPath[0] == '/' ? c.managerPath : root_.path() + "/" + c.managerPath);
    pid_t pid = 123;
    EXPECT_EQ(deskinst::Run({}, &pid), 1) << c.name;
    EXPECT_EQ(pid, -1) << c.name;
    auto boxes = plat::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, deskinst::kNotInstalledText);
    EXPECT_EQ(boxes[0].caption, "DravonGPS");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR | MB_OK));
    EXPECT_FALSE(std::filesystem::exists(record_)) << c.name;
  }
}

TEST_F(Launcher, EmptyOrUnterminatedRegistryValue) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, deskinst::kAppPathKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr),
            ERROR_SUCCESS);
  std::string path;
  ASSERT_EQ(RegSetValueEx(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1), ERROR_SUCCESS);
  EXPECT_FALSE(deskinst::ReadManagerPath(path));
  // Stored without its terminator: the path is exactly the stored bytes.
  ASSERT_EQ(RegSetValueEx(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(kFake.data()),
                          static_cast<DWORD>(kFake.size())),
            ERROR_SUCCESS);
  EXPECT_TRUE(deskinst::ReadManagerPath(path));
  EXPECT_EQ(path, kFake);
  RegCloseKey(key);
}

// The program itself: its exit code, and what the manager it started
// received. The launcher does not wait for the manager, so the test hands both
// the write end of a pipe: reading it to its end returns once both are gone.
int RunLauncherProgram(const std::string& rootFolder, const std::vector<std::string>& args) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("FIELDORA_ROOT=", 0) != 0) env.push_back(*e);
  env.push_back("FIELDORA_ROOT=" + rootFolder);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> all = {kLauncher};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t pid;
  int rc = ::posix_spawn(&pid, kLauncher.c_str(), nullptr, nullptr, argv.data(), envp.data());
  ::close(fds[1]);
  int code = rc == 0 ? WaitChild(pid) : -1;
  char c;
  while (::read(fds[0], &c, 1) > 0) {
  }
  ::close(fds[0]);
  return code;
}

TEST_F(Launcher, ProgramExitCodes) {
  EXPECT_EQ(RunLauncherProgram(root_.path(), {"s.ini"}), 1);
  EXPECT_FALSE(std::filesystem::exists(record_));
  RecordManager(kFake);
  EXPECT_EQ(RunLauncherProgram(root_.path(), {"my setup.ini"}), 0);
  auto got = ReadRecord(record_);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], kFake);
  EXPECT_EQ(got[1], "my setup.ini");
}

}  // namespace
