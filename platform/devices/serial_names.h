#pragma once
// The program names serial ports "COM<n>:" as the handheld did; a table in
// the registry maps each name to a Linux device.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::devices {

// Registry key (below HKEY_LOCAL_MACHINE) whose string values "COM1",
// "COM2" ... hold device paths, e.g. "/dev/ttyUSB0" or "/dev/rfcomm0":
// "SerialPorts" below the program's key (platform/core/program_name.h).
std::string SerialPortKey();

// Records a mapping (persisted with the registry).
bool MapSerialPort(std::string_view comName, const std::string& devicePath);
void UnmapSerialPort(std::string_view comName);
// The device for "COM<n>" or "COM<n>:" (any case): the table's entry, else
// "/dev/ttyS<n-1>". Empty for a name that is not a port name.
std::string SerialDevicePath(std::string_view comName);
// The table's entries in port order: ("COM3", "/dev/ttyUSB0") ...
std::vector<std::pair<std::string, std::string>> MappedSerialPorts();

}  // namespace plat::devices
