#pragma once
// A screen's busy flag raised for one scope: it drops again on every way
// out, so a store that returns early never leaves the screen refusing
// every command.
#include <atomic>

class Ocupacion {
 public:
  explicit Ocupacion(std::atomic<int>& flag) : flag_(flag) { flag_ = 1; }
  ~Ocupacion() { flag_ = 0; }
  Ocupacion(const Ocupacion&) = delete;
  Ocupacion& operator=(const Ocupacion&) = delete;

 private:
  std::atomic<int>& flag_;
};
