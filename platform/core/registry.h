#pragma once
// The handheld's registry: keys and typed values, kept in one file below the
// root so that the program, its plug-ins and a second process see one store.
#include <string>

#include "platform/core/types.h"

struct RegKey;
using HKEY = RegKey*;

HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
inline constexpr DWORD KEY_READ = 0x20019;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Key names use backslashes and compare without case. Value data are kept
// byte for byte (a REG_SZ keeps its zero padding).
LONG RegCreateKeyEx(HKEY parent, const char* subKey, DWORD reserved, const char* cls, DWORD options,
                    DWORD access, void* security, HKEY* result, DWORD* disposition);
LONG RegOpenKeyEx(HKEY parent, const char* subKey, DWORD options, DWORD access, HKEY* result);
LONG RegCloseKey(HKEY key);
// size: in = buffer size, out = data size. ERROR_MORE_DATA when the buffer is
// too small (size then holds the size needed). data may be null to ask the size.
LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValue(HKEY key, const char* name);
LONG RegDeleteKey(HKEY parent, const char* subKey);

namespace plat {
// Linux file of the store; default "<root>/registry.dat".
void SetRegistryFile(const std::string& linuxPath);
// Forgets the in-memory copy (tests switching roots).
void ResetRegistryCache();
}  // namespace plat
