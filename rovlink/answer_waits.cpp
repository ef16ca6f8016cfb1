#include "rovlink/answer_waits.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/clock.h"
#include "rovlink/debug_text.h"
#include "rovlink/link_io.h"

namespace rovlink {

namespace {

struct Matcher {
  const char* text = "";
  std::size_t len = 0, pos = 0;
  explicit Matcher(const char* t = "") : text(t ? t : ""), len(std::strlen(text)) {}
  bool Feed(char c) {
    if (len == 0) return false;
    if (c == text[pos]) {
      if (++pos == len) {
        pos = 0;
        return true;
      }
    } else {
      pos = 0;
    }
    return false;
  }
};

// How one kind of wait polls the link.
struct WaitRules {
  int byteLimit;          // bytes taken before giving up
  int pollLimit;          // socket polls allowed
  bool pollsCountBytes;   // every poll counts toward the limit, not only empty ones
  int pauseEvery;         // pause on an empty poll every that many (see Paused)
};

// A pause of up to 1 s that ends early when bytes come.
constexpr unsigned kPauseMs = 1000;

bool Paused(const WaitRules& w, int emptyCount, int pollIndex) {
  if (w.pollsCountBytes) return pollIndex % w.pauseEvery == 0;
  return (emptyCount - 1) % w.pauseEvery == 0;  // the first empty poll and every nth after it
}

int RunWait(Role r, Matcher* m, int n, const WaitRules& w) {
  int bytes = 0, polls = 0, empty = 0, cableEmpty = 0;
  for (;;) {
    if (WaitsCancelled()) return 0;
    char c;
    int p = LinkPollByte(r, c);
    if (p < 0) return 0;
    if (p == 0) {
      if (OnCable(r)) {
        if (++cableEmpty >= 5) return 0;
        continue;
      }
      ++empty;
      int index = polls++;
      if (w.pollsCountBytes ? polls >= w.pollLimit : empty >= w.pollLimit) return 0;
      if (Paused(w, empty, index)) LinkIdleWait(r, kPauseMs);
      continue;
    }
    if (w.pollsCountBytes && ++polls >= w.pollLimit) return 0;
    for (int i = 0; i < n; ++i)
      if (m[i].Feed(c)) return i + 1;
    if (++bytes >= w.byteLimit) return 0;
  }
}

std::string Line(const char* name) { return std::string(name) + "\r\n"; }

}  // namespace

int WaitAnswer(Role r, const char* text) {
  Matcher m(text);
  return RunWait(r, &m, 1, {5000, 500, false, 100});
}

int WaitAnswerLong(Role r, const char* text, int count) {
  if (count <= 0) return 0;
  Matcher m(text);
  return RunWait(r, &m, 1, {10000, count * 100, false, 100});
}

int WaitAnswer2(Role r, const char* t1, const char* t2) {
  Matcher m[2] = {Matcher(t1), Matcher(t2)};
  return RunWait(r, m, 2, {1 << 30, 1000, true, 200});
}

int WaitAnswer2Long(Role r, const char* t1, const char* t2, int count) {
  if (count <= 0) return 0;
  Matcher m[2] = {Matcher(t1), Matcher(t2)};
  return RunWait(r, m, 2, {10000, count * 100, false, 100});
}

int WaitAnswer3(Role r, const char* t1, const char* t2, const char* t3) {
  Matcher m[3] = {Matcher(t1), Matcher(t2), Matcher(t3)};
  return RunWait(r, m, 3, {1 << 30, 500, true, 100});
}

int WaitAnswerRet(Role r, const char* prefix, const char* end, char* out, int outSize, int count) {
  if (!out || outSize <= 0) return 0;
  out[0] = 0;
  if (count <= 0) return 0;
  Matcher pre(prefix), fin(end);
  bool capturing = false;
  int stored = 0, bytes = 0, empty = 0, cableEmpty = 0;
  const int byteLimit = count * 500, pollLimit = count * 500;
  for (;;) {
    if (WaitsCancelled()) break;
    char c;
    int p = LinkPollByte(r, c);
    if (p < 0) break;
    if (p == 0) {
      if (OnCable(r)) {
        if (++cableEmpty >= 5) break;
        continue;
      }
      if (++empty >= pollLimit) break;
      if ((empty - 1) % 500 == 0) LinkIdleWait(r, kPauseMs);
      continue;
    }
    if (++bytes > byteLimit) break;
    if (!capturing) {
      capturing = pre.Feed(c);
      continue;
    }
    if (stored >= outSize - 1) {
      // An answer longer than the caller's buffer is not taken in part.
      out[stored] = 0;
      if (r == kRover) Debug("RWaitAnswerRet: answer too long for its buffer\r\n");
      return 0;
    }
    out[stored++] = c;
    if (fin.Feed(c)) {
      if (stored < 6) {
        out[stored] = 0;
        if (r == kRover) Debug("RWaitAnswerRet: FALSE (Message Too Short)\r\n");
        return 0;
      }
      out[stored - 5] = 0;
      if (r == kRover) Debug("RWaitAnswerRet: TRUE!!\r\n");
      return 1;
    }
  }
  out[stored] = 0;
  if (r == kRover) Debug("RWaitAnswerRet: TimeOut!!\r\n");
  return 0;
}

void SendCmd(Role r, const char* text) {
  int ok = LinkSend(r, text, static_cast<int>(std::strlen(text)));
  DebugF("%s CMD: %s", ok ? "OK" : "ERROR", text);
  Pause(300);
}

namespace {

int Dead(Role r) { return WaitsCancelled() || (!OnCable(r) && Link(r).state.load() == kCommError); }

// Flush, send and wait until answered, out of sends, or the link is lost.
template <typename Wait>
int Exchange(Role r, const char* line, int sends, Wait wait) {
  LinkFlush(r);
  SendCmd(r, line);
  if (Dead(r)) return 0;
  int got = wait();
  for (int sent = 1; got == 0; ++sent) {
    if (sent >= sends || Dead(r)) return 0;
    SendCmd(r, line);
    got = wait();
  }
  return got;
}

}  // namespace

int SendCmdWait(Role r, const char* line, const char* answer) {
  return Exchange(r, line, 11, [&] { return WaitAnswer(r, answer); });
}

int SendCmdWaitLong(Role r, const char* line, const char* answer, int count, int resends) {
  return Exchange(r, line, 1 + resends, [&] { return WaitAnswerLong(r, answer, count); });
}

int SendCmdWait2(Role r, const char* line, const char* a1, const char* a2) {
  return Exchange(r, line, 6, [&] { return WaitAnswer2(r, a1, a2); });
}

int SendCmdWait2Long(Role r, const char* line, const char* a1, const char* a2, int count, int resends) {
  return Exchange(r, line, 1 + resends, [&] { return WaitAnswer2Long(r, a1, a2, count); });
}

int SendCmdWait3(Role r, const char* line, const char* a1, const char* a2, const char* a3) {
  LinkFlush(r);
  for (int sent = 0; sent < 11; ++sent) {
    SendCmd(r, line);
    int got = WaitAnswer3(r, a1, a2, a3);
    if (got) return got;
  }
  return 0;
}

int SendCmdWaitN(Role r, const char* line, const char* answer, int resends) {
  return Exchange(r, line, 1 + resends, [&] { return WaitAnswer(r, answer); });
}

int QueryAs(Role r, const char* command, const char* answerName, const char* end, char* out, int outSize,
            int count, int resends) {
  ReceiverLink& L = Link(r);
  L.busy = 1;
  Pause(r == kBase ? 100 : 200);
  LinkFlush(r);
  std::string line = Line(command), prefix = std::string(answerName) + ",";
  SendCmd(r, line.c_str());
  int got = WaitAnswerRet(r, prefix.c_str(), end, out, outSize, count);
  for (int left = resends; !got && left > 0 && !Dead(r); --left) {
    SendCmd(r, line.c_str());
    got = WaitAnswerRet(r, prefix.c_str(), end, out, outSize, count);
  }
  L.busy = 0;
  return got;
}

int Query(Role r, const char* name, const char* end, char* out, int outSize, int count, int resends) {
  return QueryAs(r, name, name, end, out, outSize, count, resends);
}

int ReadExact(Role r, char* buf, int n) {
  if (n <= 0) return 1;
  int have = 0;
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (attempt > 0 && !Pause(1000)) return 0;
    if (OnCable(r)) {
      DWORD got = 0;
      DWORD missing = static_cast<DWORD>(n - have);
      Lib().serial.Read(buf + have, missing, &got);
      have += static_cast<int>(got);
      if (got == missing) return 1;
      continue;
    }
    int w = LinkWaiting(r);
    if (w < 0) {
      LinkBreak(r);
      return 0;
    }
    if (w >= n) return LinkReceive(r, buf, n);
  }
  return 0;
}

}  // namespace rovlink
