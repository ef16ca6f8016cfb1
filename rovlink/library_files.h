#pragma once
// The library's small files in the program folder: the internal receiver's
// settings "internalGPS.txt", the stored devices "btaddrs", and the dialog
// language taken from the main program's "Msl\config.txt".
#include <cstdint>
#include <string>

namespace rovlink {

// The program folder as a program path with its trailing backslash; 1.
int getProgramFolder(char* out, int outSize);
std::string ProgramFile(const char* name);

// 1 Spanish ("Idioma=es" first in the settings file), 0 English otherwise.
int readLanguage();

// "%d,%d,%d\r\n": use-internal flag, COM port, baud index.
int readInternalGpsFile();
int writeInternalGpsFile();

// 72 bytes, little-endian: two addresses, two cable flags, two names of 12
// UTF-16 units. Names are kept without a role suffix.
struct StoredDevices {
  std::uint64_t address[2] = {0, 0};
  std::int32_t cable[2] = {0, 0};
  std::u16string name[2];
};
bool ReadBtAddrsFile(StoredDevices& d);
bool WriteBtAddrsFile(const StoredDevices& d);
// A device name as stored: at most 11 units, " (Base)" / " (Rover)" removed.
std::u16string StoredDeviceName(std::u16string name);

}  // namespace rovlink
