#include "tools/deskinst/launcher.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/msgbox.h"
#include "platform/core/registry.h"

extern char** environ;

namespace deskinst {

bool ReadManagerPath(std::string& path) {
  HKEY key;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kAppPathKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  BYTE buffer[MAX_PATH] = {};
  DWORD size = sizeof buffer;
  DWORD type = REG_NONE;
  LONG rc = RegQueryValueEx(key, "", nullptr, &type, buffer, &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) return false;
  // The stored text need not carry its terminator; never read past the data.
  path.assign(reinterpret_cast<const char*>(buffer), strnlen(reinterpret_cast<const char*>(buffer), size));
  return !path.empty();
}

std::string SetupArgument(const std::vector<std::string>& args, const std::string& currentFolder) {
  if (args.empty()) return "\"" + currentFolder + "\\setup.ini\"";
  // Several words are what the user typed after the program name, as one text.
  std::string text = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) text += " " + args[i];
  return text;
}

pid_t StartProgram(const std::string& program, const std::string& argument) {
  std::vector<char> prog(program.begin(), program.end()), arg(argument.begin(), argument.end());
  prog.push_back('\0');
  arg.push_back('\0');
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = -1;
  // posix_spawn, not the path-searching form: the registry names the file.
  if (::posix_spawn(&pid, prog.data(), nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}

namespace {
std::string CurrentFolder() {
  std::vector<char> buf(4096);
  while (!::getcwd(buf.data(), buf.size())) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}
}  // namespace

int Run(const std::vector<std::string>& args, pid_t* started) {
  if (started) *started = -1;
  std::string manager;
  if (ReadManagerPath(manager)) {
    pid_t pid = StartProgram(manager, SetupArgument(args, CurrentFolder()));
    if (pid > 0) {
      if (started) *started = pid;
      return 0;
    }
  }
  MessageBox(nullptr, kNotInstalledText, kCaption, MB_ICONERROR | MB_OK);
  return 1;
}

}  // namespace deskinst
