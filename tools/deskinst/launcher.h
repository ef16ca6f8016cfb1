#pragma once
// Starts the desktop application manager with the handheld program's setup
// file, so the manager installs it on the connected handheld.
#include <sys/types.h>

#include <string>
#include <vector>

namespace deskinst {

inline constexpr char kAppPathKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAPPMGR.EXE";
inline constexpr char kNotInstalledText[] =
    "Microsoft ActiveSync or Microsoft Windows Mobile Device Center is not installed";
inline constexpr char kCaption[] = "DravonGPS";

// The manager's full path: the default value of the App Paths key. False when
// the key or the value is missing or empty.
bool ReadManagerPath(std::string& path);

// The setup-file argument: the user's argument unchanged, or the quoted
// "<current folder>\setup.ini" when there is none.
std::string SetupArgument(const std::vector<std::string>& args, const std::string& currentFolder);

// Starts program directly (no shell, no search) with the argument vector
// {program, argument}. Returns the child's id, or -1 when it cannot start.
pid_t StartProgram(const std::string& program, const std::string& argument);

// The whole launcher: args are the command-line arguments after the program
// name. Returns the exit code, 0 when the manager was started, 1 otherwise
// (after the message box). started receives the child's id, if asked.
int Run(const std::vector<std::string>& args, pid_t* started = nullptr);

}  // namespace deskinst
