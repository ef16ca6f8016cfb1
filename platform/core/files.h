#pragma once
// File operations on program paths (see paths.h), shaped like the handheld's.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/types.h"

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  char cFileName[MAX_PATH];  // Windows-1252
};

struct ULARGE_INTEGER {
  std::uint64_t QuadPart;
};

// Last error of the calling thread (ERROR_* values of types.h).
DWORD GetLastError();
void SetLastError(DWORD code);

HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data);
BOOL FindNextFile(HANDLE find, WIN32_FIND_DATA* data);
BOOL FindClose(HANDLE find);
DWORD GetFileAttributes(const char* path);
BOOL CreateDirectory(const char* path, void* security = nullptr);  // fails when it exists
BOOL RemoveDirectory(const char* path);
BOOL DeleteFile(const char* path);
BOOL CopyFile(const char* from, const char* to, BOOL failIfExists);
BOOL MoveFile(const char* from, const char* to);
BOOL GetDiskFreeSpaceEx(const char* path, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                        ULARGE_INTEGER* totalFree);

namespace plat {

// C stdio open of a program path. Never opens a folder. Modes as fopen.
FILE* FOpen(std::string_view path, const char* mode);
// Size in bytes, -1 when missing or a folder.
std::int64_t FileSize(std::string_view path);
bool FileExists(std::string_view path);    // a regular file
bool FolderExists(std::string_view path);
// Whole file as bytes; false when it cannot be read.
bool ReadWholeFile(std::string_view path, std::string& content);

// Rewrites a file whole: writes a temporary file beside the target, flushes
// it to disk and renames it over the old one. Until Commit succeeds the old
// file is untouched; on any failure it stays as it was.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool Open(std::string_view path, bool binary = true);
  FILE* file() const { return file_; }
  bool Commit();
  void Abort();

 private:
  FILE* file_ = nullptr;
  std::string temp_;
  std::string target_;
};

bool WriteFileAtomically(std::string_view path, std::string_view content);

}  // namespace plat
