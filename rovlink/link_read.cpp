#include "rovlink/link_read.h"

#include <cstring>

#include "platform/core/clock.h"
#include "rovlink/debug_text.h"
#include "rovlink/link_io.h"
#include "rovlink/status_line.h"

namespace rovlink {

namespace {

// Up to want (> 0) new bytes from the link into data; the count, 0 for none.
int ReadChunk(Role r, char* data, int want) {
  ReceiverLink& L = Link(r);
  if (OnCable(r)) {
    DWORD got = 0;
    Lib().serial.Read(data, static_cast<DWORD>(want), &got);
    if (got == 0) {
      ++L.quiet;
      return 0;
    }
    L.quiet = 0;
    return static_cast<int>(got);
  }
  for (;;) {
    if (L.state.load() != kBtReady || Lib().stopping.load()) return 0;
    if (L.busy.load()) {
      if (!Pause(50)) return 0;
      continue;
    }
    auto s = L.Stream();
    int w = s ? s->Waiting() : -1;
    if (w < 0) {
      // A stream that can no longer be asked is as broken as a failed receive.
      LinkBreak(r);
      return 0;
    }
    if (w > 0) {
      int k = s->Receive(data, want);
      if (k <= 0) {
        LinkBreak(r);
        return 0;
      }
      return k;
    }
    s->WaitReadable(50);
  }
}

// Hands text to the caller (as far as len) and queues the rest.
void Deliver(ReceiverLink& L, char* buf, int len, const char* text, int n) {
  int now = n < len ? n : len;
  std::memcpy(buf, text, static_cast<size_t>(now));
  buf[now] = 0;
  int rest = n - now;
  if (rest > kQueueSize) rest = kQueueSize;  // cannot happen by the buffers' sizes
  std::memcpy(L.queue, text + now, static_cast<size_t>(rest));
  L.queueLen = rest;
}

}  // namespace

void DropStaleInput(Role r) {
  Link(r).queueLen = 0;
  LinkFlush(r);
}

int ReadLink(Role r, char* buf, int len) {
  ReceiverLink& L = Link(r);
  while (L.busy.load() && Pause(10)) {
  }
  if (!buf || len <= 0) return 0;
  std::memset(buf, 0, static_cast<size_t>(len));
  std::int64_t now = static_cast<std::int64_t>(plat::NowMs() / 1000);
  if (now - L.lastReadSecs > 2) {
    if (r == kRover) Debug("RRead: TimeOut. Reseting Buffer!!\r\n");
    DropStaleInput(r);
  }
  L.lastReadSecs = now;

  if (len > kReadChunk) len = kReadChunk;
  // A queue at least as long as the buffer is handed over without reading,
  // so no read is ever asked for zero bytes.
  if (L.queueLen >= len) {
    char held[kQueueSize];
    int n = L.queueLen;
    std::memcpy(held, L.queue, static_cast<size_t>(n));
    Deliver(L, buf, len, held, n);
    return 1;
  }

  char chunk[kQueueSize + kReadChunk + 1];
  int held = L.queueLen;
  std::memcpy(chunk, L.queue, static_cast<size_t>(held));
  int got = ReadChunk(r, chunk + held, len - held);
  // A read that waited on a quiet link is a call too: without this the rest
  // of the burst that ended the wait would count as stale on the next call.
  L.lastReadSecs = static_cast<std::int64_t>(plat::NowMs() / 1000);
  if (got <= 0) {
    if (held == 0) return 0;
    got = 0;  // nothing new: what was kept still goes out
  }
  L.queueLen = 0;
  int n = held + got;
  chunk[n] = 0;

  int start = FindStatusStart(L, chunk, n);
  if (start < 0) {
    Deliver(L, buf, len, chunk, n);
    return 1;
  }
  char line[kLineBuffer + 8];
  int restAt = ExtractStatusLine(r, chunk, n, start, line, kLineBuffer);
  if (restAt == -2) return 0;

  char staged[kQueueSize + kReadChunk + kLineBuffer + 16];
  int s = 0;
  std::memcpy(staged, chunk, static_cast<size_t>(start));
  s = start;
  if (std::strncmp(line, "STATUS,", 7) != 0 && std::strlen(line) >= 7) {
    Debug("-->FAKE STATUS detected!!");
  } else {
    FilterStatusLine(r, line, sizeof line);
    AppendStatusChecksum(line, sizeof line);
    ParseStatusLine(r, line, L.protocolMarker.load());
  }
  int lineLen = static_cast<int>(std::strlen(line));
  std::memcpy(staged + s, line, static_cast<size_t>(lineLen));
  s += lineLen;
  if (restAt >= 0 && restAt < n) {
    std::memcpy(staged + s, chunk + restAt, static_cast<size_t>(n - restAt));
    s += n - restAt;
  }
  Deliver(L, buf, len, staged, s);
  return 1;
}

}  // namespace rovlink
