#include "platform/core/sysinfo.h"

#include <dirent.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

namespace {
std::mutex gMutex;
std::string gFolder = "/sys/class/power_supply";

std::string ReadLine(const std::string& file) {
  std::ifstream in(file);
  std::string s;
  std::getline(in, s);
  return s;
}
}  // namespace

BOOL GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* st, BOOL) {
  if (!st) return FALSE;
  std::memset(st, 0, sizeof(*st));
  st->ACLineStatus = AC_LINE_UNKNOWN;
  st->BatteryLifePercent = BATTERY_PERCENTAGE_UNKNOWN;
  st->BackupBatteryLifePercent = BATTERY_PERCENTAGE_UNKNOWN;
  st->BatteryLifeTime = st->BatteryFullLifeTime = 0xFFFFFFFFu;
  st->BackupBatteryLifeTime = st->BackupBatteryFullLifeTime = 0xFFFFFFFFu;
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    folder = gFolder;
  }
  int batteries = 0;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::string base = folder + "/" + e->d_name;
      std::string type = ReadLine(base + "/type");
      if (type == "Mains") {
        st->ACLineStatus = ReadLine(base + "/online") == "1" ? AC_LINE_ONLINE : AC_LINE_OFFLINE;
      } else if (type == "Battery") {
        std::string cap = ReadLine(base + "/capacity");
        if (cap.empty()) continue;
        int pct = std::atoi(cap.c_str());
        if (pct < 0) pct = 0;
        if (pct > 100) pct = 100;
        // The first battery is the main one, a second the backup.
        if (batteries == 0) st->BatteryLifePercent = static_cast<BYTE>(pct);
        else if (batteries == 1) st->BackupBatteryLifePercent = static_cast<BYTE>(pct);
        ++batteries;
      }
    }
    ::closedir(d);
  }
  return TRUE;
}

namespace plat {
void SetPowerSupplyFolder(const std::string& linuxDir) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFolder = linuxDir;
}
std::string OsVersionText() {
  struct utsname u;
  if (::uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}
}  // namespace plat
