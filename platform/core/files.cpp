#include "platform/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/text.h"

namespace {

thread_local DWORD tLastError = 0;

DWORD ErrnoToError(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOSPC: return ERROR_DISK_FULL;
    default: return ERROR_INVALID_PARAMETER;
  }
}

BOOL Fail(DWORD code) {
  tLastError = code;
  return FALSE;
}

BOOL FailErrno() { return Fail(ErrnoToError(errno)); }

DWORD AttributesOf(const struct stat& st, bool temporary) {
  DWORD a = 0;
  if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
  if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
  if (temporary) a |= FILE_ATTRIBUTE_TEMPORARY;
  if (a == 0) a = FILE_ATTRIBUTE_ARCHIVE;
  return a;
}

void FillFind(WIN32_FIND_DATA* d, const std::string& name1252, const struct stat& st, bool temporary) {
  std::memset(d, 0, sizeof(*d));
  d->dwFileAttributes = AttributesOf(st, temporary);
  std::uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
  d->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  d->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  // Seconds since 1601 in 100 ns units, as the handheld's file times.
  std::uint64_t ft = (static_cast<std::uint64_t>(st.st_mtime) + 11644473600ULL) * 10000000ULL;
  d->ftLastWriteTime.dwLowDateTime = static_cast<DWORD>(ft & 0xFFFFFFFFu);
  d->ftLastWriteTime.dwHighDateTime = static_cast<DWORD>(ft >> 32);
  plat::CopyBounded(d->cFileName, sizeof(d->cFileName), name1252);
}

struct FindEntry {
  std::string name;  // Windows-1252
  struct stat st;
  bool temporary;
};

struct FindState {
  std::vector<FindEntry> entries;
  std::size_t next = 0;
};

bool IsRootFolder(const std::vector<std::string>& parts) { return parts.empty(); }

}  // namespace

DWORD GetLastError() { return tLastError; }
void SetLastError(DWORD code) { tLastError = code; }

HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data) {
  if (!pattern || !data) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string_view p(pattern);
  std::size_t cut = p.find_last_of("\\/");
  std::string folder = cut == std::string_view::npos ? std::string() : std::string(p.substr(0, cut));
  std::string mask = std::string(cut == std::string_view::npos ? p : p.substr(cut + 1));
  if (mask.empty()) mask = "*";
  std::vector<std::string> parts;
  if (!plat::SplitProgramPath(folder, parts)) {
    Fail(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  std::string real;
  if (!plat::ResolvePath(folder.empty() ? "\\" : folder, real)) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto state = std::make_unique<FindState>();
  if (DIR* d = ::opendir(real.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      std::string n1252 = plat::Utf8ToCp1252(n);
      if (!plat::WildcardMatch(mask, n1252)) continue;
      FindEntry fe{n1252, {}, false};
      if (::stat((real + "/" + n).c_str(), &fe.st) != 0) continue;
      state->entries.push_back(std::move(fe));
    }
    ::closedir(d);
  }
  if (IsRootFolder(parts)) {
    for (const auto& card : plat::StorageCards()) {
      if (!plat::WildcardMatch(mask, card.name)) continue;
      FindEntry fe{card.name, {}, true};
      if (::stat(card.linuxDir.c_str(), &fe.st) != 0 || !S_ISDIR(fe.st.st_mode)) continue;
      state->entries.push_back(std::move(fe));
    }
  }
  if (state->entries.empty()) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const FindEntry& e = state->entries[0];
  FillFind(data, e.name, e.st, e.temporary);
  state->next = 1;
  return state.release();
}

BOOL FindNextFile(HANDLE find, WIN32_FIND_DATA* data) {
  if (!find || find == INVALID_HANDLE_VALUE || !data) return Fail(ERROR_INVALID_HANDLE);
  auto* state = static_cast<FindState*>(find);
  if (state->next >= state->entries.size()) return Fail(ERROR_FILE_NOT_FOUND);
  const FindEntry& e = state->entries[state->next++];
  FillFind(data, e.name, e.st, e.temporary);
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  if (!find || find == INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
  delete static_cast<FindState*>(find);
  return TRUE;
}

DWORD GetFileAttributes(const char* path) {
  std::string real;
  struct stat st;
  if (!path || !plat::ResolvePath(path, real) || ::stat(real.c_str(), &st) != 0) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  bool card = false;
  std::vector<std::string> parts;
  if (plat::SplitProgramPath(path, parts) && parts.size() == 1)
    for (const auto& c : plat::StorageCards()) card = card || plat::EqualsNoCase(c.name, parts[0]);
  return AttributesOf(st, card);
}

BOOL CreateDirectory(const char* path, void*) {
  std::string real;
  if (!path || !plat::ResolvePath(path, real, plat::Resolve::Create)) return Fail(ERROR_PATH_NOT_FOUND);
  if (::mkdir(real.c_str(), 0777) != 0) return FailErrno();
  return TRUE;
}

BOOL RemoveDirectory(const char* path) {
  std::string real;
  if (!path || !plat::ResolvePath(path, real)) return Fail(ERROR_PATH_NOT_FOUND);
  if (::rmdir(real.c_str()) != 0) return FailErrno();
  return TRUE;
}

BOOL DeleteFile(const char* path) {
  std::string real;
  struct stat st;
  if (!path || !plat::ResolvePath(path, real)) return Fail(ERROR_FILE_NOT_FOUND);
  if (::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(real.c_str()) != 0) return FailErrno();
  return TRUE;
}

BOOL CopyFile(const char* from, const char* to, BOOL failIfExists) {
  if (!from || !to) return Fail(ERROR_INVALID_PARAMETER);
  if (failIfExists && plat::FileExists(to)) return Fail(ERROR_ALREADY_EXISTS);
  std::string content;
  if (!plat::ReadWholeFile(from, content)) return Fail(ERROR_FILE_NOT_FOUND);
  if (!plat::WriteFileAtomically(to, content)) return Fail(ERROR_ACCESS_DENIED);
  return TRUE;
}

BOOL MoveFile(const char* from, const char* to) {
  std::string a, b;
  if (!from || !to || !plat::ResolvePath(from, a)) return Fail(ERROR_FILE_NOT_FOUND);
  if (!plat::ResolvePath(to, b, plat::Resolve::Create)) return Fail(ERROR_PATH_NOT_FOUND);
  struct stat st;
  if (::stat(b.c_str(), &st) == 0) return Fail(ERROR_ALREADY_EXISTS);
  if (::rename(a.c_str(), b.c_str()) != 0) return FailErrno();
  return TRUE;
}

BOOL GetDiskFreeSpaceEx(const char* path, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                        ULARGE_INTEGER* totalFree) {
  std::string real;
  if (!plat::ResolvePath(path && *path ? path : "\\", real)) return Fail(ERROR_PATH_NOT_FOUND);
  struct statvfs vfs;
  if (::statvfs(real.c_str(), &vfs) != 0) return FailErrno();
  std::uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  if (freeToCaller) freeToCaller->QuadPart = vfs.f_bavail * unit;
  if (total) total->QuadPart = vfs.f_blocks * unit;
  if (totalFree) totalFree->QuadPart = vfs.f_bfree * unit;
  return TRUE;
}

namespace plat {

FILE* FOpen(std::string_view path, const char* mode) {
  if (!mode) return nullptr;
  bool writes = std::strpbrk(mode, "wa") != nullptr;
  std::string real;
  if (!ResolvePath(path, real, writes ? Resolve::Create : Resolve::Existing)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  struct stat st;
  if (::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  FILE* f = std::fopen(real.c_str(), mode);
  if (!f) SetLastError(ErrnoToError(errno));
  return f;
}

std::int64_t FileSize(std::string_view path) {
  std::string real;
  struct stat st;
  if (!ResolvePath(path, real) || ::stat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool FileExists(std::string_view path) {
  std::string real;
  struct stat st;
  return ResolvePath(path, real) && ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view path) {
  std::string real;
  struct stat st;
  return ResolvePath(path, real) && ::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadWholeFile(std::string_view path, std::string& content) {
  FILE* f = FOpen(path, "rb");
  if (!f) return false;
  content.clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

AtomicFile::~AtomicFile() { Abort(); }

bool AtomicFile::Open(std::string_view path, bool binary) {
  Abort();
  std::string real;
  if (!ResolvePath(path, real, Resolve::Create)) return false;
  struct stat st;
  if (::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  std::size_t slash = real.find_last_of('/');
  std::string folder = real.substr(0, slash);
  std::string name = real.substr(slash + 1);
  std::string tmpl = folder + "/." + name + ".XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  if (fd < 0) {
    SetLastError(ErrnoToError(errno));
    return false;
  }
  file_ = ::fdopen(fd, binary ? "wb" : "w");
  if (!file_) {
    ::close(fd);
    ::unlink(buf.data());
    return false;
  }
  temp_ = buf.data();
  target_ = real;
  return true;
}

bool AtomicFile::Commit() {
  if (!file_) return false;
  bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
  ok = ok && ::fsync(::fileno(file_)) == 0;
  ::fchmod(::fileno(file_), 0644);
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    SetLastError(ErrnoToError(errno));
    ::unlink(temp_.c_str());
  }
  temp_.clear();
  target_.clear();
  return ok;
}

void AtomicFile::Abort() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  target_.clear();
}

bool WriteFileAtomically(std::string_view path, std::string_view content) {
  AtomicFile f;
  if (!f.Open(path)) return false;
  if (!content.empty() && std::fwrite(content.data(), 1, content.size(), f.file()) != content.size()) return false;
  return f.Commit();
}

}  // namespace plat
