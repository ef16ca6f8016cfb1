/*
 * Turns port names into device paths through a registry table. Every lookup or change first
 * reduces the name to a number with PortNumber and builds the value name from that number, so
 * "com3", "COM3:" and "COM003" all reach the value "COM3". The key is opened and closed within
 * each call, and nothing is cached between calls. A lookup falls back to a computed path, while
 * the listing reports stored entries alone.
 */
#include "platform/devices/serial_names.h"

#include <cctype>
#include <cstdio>

#include "platform/core/program_name.h"
#include "platform/core/registry.h"

namespace plat::devices {

namespace {

// "COM12:" -> 12; 0 when it is not a port name.
int PortNumber(std::string_view name) {
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  // With the colon gone, 4 to 6 characters leave one to three digits, so n cannot pass 999, the
  // bound MappedSerialPorts counts to.
  if (name.size() < 4 || name.size() > 6) return 0;
  if (std::toupper(static_cast<unsigned char>(name[0])) != 'C' ||
      std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
      std::toupper(static_cast<unsigned char>(name[2])) != 'M')
    return 0;
  // "COM0" also yields 0 and is refused by the callers like a malformed name.
  int n = 0;
  for (char c : name.substr(3)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string ValueName(int n) { return "COM" + std::to_string(n); }

}  // namespace

std::string SerialPortKey() { return plat::ProgramRegistryKey("SerialPorts"); }

bool MapSerialPort(std::string_view comName, const std::string& devicePath) {
  int n = PortNumber(comName);
  if (n <= 0) return false;
  HKEY key;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, SerialPortKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                     nullptr) != ERROR_SUCCESS)
    return false;
  // The length counts the closing NUL, which belongs to REG_SZ data.
  LONG r = RegSetValueEx(key, ValueName(n).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(devicePath.c_str()),
                         static_cast<DWORD>(devicePath.size() + 1));
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}

void UnmapSerialPort(std::string_view comName) {
  int n = PortNumber(comName);
  HKEY key;
  if (n <= 0 || RegOpenKeyEx(HKEY_LOCAL_MACHINE, SerialPortKey().c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return;
  RegDeleteValue(key, ValueName(n).c_str());
  RegCloseKey(key);
}

std::string SerialDevicePath(std::string_view comName) {
  int n = PortNumber(comName);
  if (n <= 0) return {};
  HKEY key;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, SerialPortKey().c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    char path[512] = {};
    // One byte less than the buffer is offered, so the zeroed last byte still ends the path if the
    // stored data has no NUL.
    DWORD size = sizeof path - 1, type = 0;
    LONG r = RegQueryValueEx(key, ValueName(n).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(path), &size);
    RegCloseKey(key);
    if (r == ERROR_SUCCESS && type == REG_SZ && path[0]) return std::string(path);
  }
  // Linux counts these devices from 0, so COM1 becomes /dev/ttyS0. A missing key, a value of
  // another type and an empty string end here too.
  return "/dev/ttyS" + std::to_string(n - 1);
}

std::vector<std::pair<std::string, std::string>> MappedSerialPorts() {
  std::vector<std::pair<std::string, std::string>> out;
  HKEY key;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, SerialPortKey().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return out;
  // Port names hold at most three digits.
  for (int n = 1; n <= 999; ++n) {
    char path[512] = {};
    DWORD size = sizeof path - 1, type = 0;
    if (RegQueryValueEx(key, ValueName(n).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(path), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ && path[0])
      out.emplace_back(ValueName(n), path);
  }
  RegCloseKey(key);
  return out;
}

}  // namespace plat::devices
