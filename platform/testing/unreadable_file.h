#pragma once
// A file of a test root that the program cannot read while this lives, as a
// file of another user would be. Root reads everything, so under root the
// calling thread also takes an unprivileged file-system identity (and the
// folders on the way are opened to it); everything is given back at the end.
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/temp_root.h"

namespace plat::testing {

class UnreadableFile {
 public:
  UnreadableFile(const TempRoot& root, const std::string& programPath) : file_(root.Real(programPath)) {
    if (::geteuid() == 0) {
      for (std::string d = file_.substr(0, file_.rfind('/')); d.size() >= root.path().size();
           d = d.substr(0, d.rfind('/'))) {
        struct stat st {};
        if (::stat(d.c_str(), &st) == 0) folders_.emplace_back(d, st.st_mode & 07777);
        ::chmod(d.c_str(), 0777);
        if (d == root.path()) break;
      }
    }
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
    ::chmod(file_.c_str(), 0);
    if (::geteuid() == 0) {
      ::setfsuid(65534);
      dropped_ = true;
    }
    FILE* f = std::fopen(file_.c_str(), "rb");
    effective_ = f == nullptr;
    if (f) std::fclose(f);
  }
  // False where the file stayed readable (a root without the right to take
  // another identity): tests then skip.
  bool Effective() const { return effective_; }
  ~UnreadableFile() {
    if (dropped_) ::setfsuid(0);
    ::chmod(file_.c_str(), mode_);
    for (const auto& [d, m] : folders_) ::chmod(d.c_str(), m);
  }
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

 private:
  std::string file_;
  mode_t mode_ = 0644;
  bool dropped_ = false;
  bool effective_ = false;
  std::vector<std::pair<std::string, mode_t>> folders_;
};

}  // namespace plat::testing
