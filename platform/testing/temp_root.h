#pragma once
// Test helpers: a fresh program root per test, and the exit trap.
#include <string>

namespace plat::testing {

// Creates an empty root folder under the system's temp folder, makes it the
// program root (with its own registry) and removes it at the end.
class TempRoot {
 public:
  TempRoot();
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::string& path() const { return path_; }
  // Linux path of a program path below this root ("\\Msl\\a.txt").
  std::string Real(const std::string& programPath) const;
  // Writes a file (creating folders) given a program path.
  void Write(const std::string& programPath, const std::string& content) const;
  std::string Read(const std::string& programPath) const;

 private:
  std::string path_;
};

}  // namespace plat::testing

// Runs a statement expected to end the program; yields the exit code, or -1
// when the statement returned normally.
#define FIELDORA_EXIT_CODE(statement)        \
  ([&]() -> int {                            \
    try {                                    \
      statement;                             \
    } catch (const ::plat::ProcessExit& e) { \
      return e.code;                         \
    }                                        \
    return -1;                               \
  }())
