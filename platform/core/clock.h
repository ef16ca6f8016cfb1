#pragma once
// The one clock of the process. In production it is the monotonic clock; in
// tests it can be virtual, so that time moves only when the test advances it
// and a 35 s time-out takes no real time.
#include <cstdint>
#include <functional>

#include "platform/core/types.h"

struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

DWORD GetTickCount();
void Sleep(DWORD ms);
void GetLocalTime(SYSTEMTIME* t);
void GetSystemTime(SYSTEMTIME* t);

namespace plat {

std::uint64_t NowMs();

// Virtual time, for tests. Switch it on before any worker starts.
void EnableVirtualClock(bool on);
bool VirtualClockEnabled();
// Moves virtual time forward by ms, in time order: timers that fall due run,
// sleepers wake, and after each step every thread of ours that woke runs
// until it blocks again. Called from the test (UI) thread.
void AdvanceClock(std::uint64_t ms);
// Waits (real time) until every thread of ours is blocked in a wait of this
// layer; the idle pump keeps running meanwhile.
void WaitUntilQuiet();

// One-shot callback at an absolute clock time; runs on the thread that
// advances virtual time, or on the timer thread in production.
std::uint64_t AddClockTimer(std::uint64_t dueMs, std::function<void()> callback);
void CancelClockTimer(std::uint64_t id);
// Clock time of the next timer or timed wake-up; UINT64_MAX when none.
std::uint64_t NextClockEventMs();

// The window layer installs a pump that handles messages sent to the UI
// thread while it waits; returns true when it handled something.
void SetIdlePump(std::function<bool()> pump);
bool RunIdlePump();

// Marks the calling thread blocked for the duration of an outside wait that
// no descriptor can tell the end of, so virtual time can move meanwhile. A
// wait for a serial port or a socket uses PollFds (iowait.h) instead: the
// clock then sees data that has arrived and never times the wait out early.
class OutsideWait {
 public:
  OutsideWait();
  ~OutsideWait();
  OutsideWait(const OutsideWait&) = delete;
  OutsideWait& operator=(const OutsideWait&) = delete;

 private:
  bool managed_;
};

}  // namespace plat
