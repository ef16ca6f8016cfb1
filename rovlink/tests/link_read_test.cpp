#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/sync.h"
#include "rovlink/rovlink.h"
#include "rovlink/status_line.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace {

class LinkRead : public LinkTest {};

// The line as the library passes it on: its checksum before CR LF.
std::string WithChecksum(const std::string& lineNoEnd) {
  unsigned x = 0;
  for (unsigned char c : lineNoEnd) x ^= c;
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", x);
  return lineNoEnd + tail;
}

// Reads until `want` bytes came (a Bluetooth read waits for data for ever,
// as the driver's reader thread expects) or `calls` reads were made.
std::string ReadUpTo(Role r, int size, std::size_t want, int calls = 20) {
  std::string all;
  std::vector<char> buf(static_cast<size_t>(size) + 1);
  for (int i = 0; i < calls && all.size() < want; ++i) {
    int got = r == kBase ? BRead(buf.data(), size) : RRead(buf.data(), size);
    if (got) all += buf.data();
  }
  return all;
}

const std::string kGga = "$GPGGA,101010.00,4124.1,N,00210.2,E,4,09,0.9,120.5,M,49.5,M,1.0,0000*4C\r\n";

}  // namespace

// The STATUS line comes out normalised and checksummed, the rest of the
// stream as it came; its fields reach the link's status values.
TEST_F(LinkRead, StatusLineForms) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;  // without checksum and CR LF
    int marker;       // protocol marker after, -1 unchanged (stays 1)
    int kind;
    int field5;
  } cases[] = {
      {"long form, field 9 ends in 3: field 5 becomes 64, then field 23",
       "STATUS,1.5,2.5,3,4,5,7,6,7,8,1003,x,3,y,2,14,15,16,17,18,19,20,21,22,9\r\n",
       "STATUS,1.5,2.5,3,4,5,64,6,7,8,1003,x,3,y,2,14,15,16,17,18,19,20,21,22,9", -1, 3, 9},
      {"long form kept, kind above 3 counts as 2",
       "STATUS,1.5,2.5,3,4,5,7,6,7,8,1001,x,7,y,2,14,15,16,17,18,19,20,21,22,9\r\n",
       "STATUS,1.5,2.5,3,4,5,7,6,7,8,1001,x,7,y,2,14,15,16,17,18,19,20,21,22,9", -1, 2, 7},
      {"nine fields pass unchanged and mark the old protocol", "STATUS,,,1,,,2,,,0\r\n", "STATUS,,,1,,,2,,,0", 0,
       0, 2},
      {"short form of more fields: empties filled, fields 9 on dropped", "STATUS,,,1,2,,4,,6,,1\r\n",
       "STATUS,0.0,0.0,1,2,0,4,0,6,0", -1, 1, 4},
      {"short form, field 9 ends in 3", "STATUS,1,2,3,4,5,6,7,8,9,13\r\n", "STATUS,1,2,3,4,5,64,7,8,9", -1, 1,
       64},
  };
  for (const auto& c : cases) {
    ReceiverSim rx;
    AttachBluetooth(kBase, rx);
    Link(kBase).protocolMarker = 1;
    rx.Send("$GPGSA,A,3*00\r\n" + c.in + kGga);
    plat::AdvanceClock(10);
    std::string want = "$GPGSA,A,3*00\r\n" + WithChecksum(c.out) + kGga;
    EXPECT_EQ(ReadUpTo(kBase, 100, want.size()), want) << c.name;
    EXPECT_EQ(Link(kBase).protocolMarker.load(), c.marker < 0 ? 1 : c.marker) << c.name;
    EXPECT_EQ(Link(kBase).receiverKind.load(), c.kind) << c.name;
    EXPECT_EQ(Link(kBase).status.field[5].load(), c.field5) << c.name;
    ResetLink(kBase);
  }
}

// A status line whose chunk ends inside it is completed from the link; one
// whose "STATUS," starts the next chunk after a line end is still found.
TEST_F(LinkRead, StatusLineAcrossChunks) {
  const std::string status = "STATUS,1.0,2.0,3,4,5,6,7,8,9,1001,a,1,b,2,3,4,5,6,7,8,9,10,11,12\r\n";
  ReceiverSim rx;
  AttachBluetooth(kRover, rx);
  rx.Send("$GPGSA,A,3*00\r\n" + status.substr(0, 20));
  plat::AdvanceClock(10);
  HANDLE later = plat::StartThread([&] {
    Sleep(300);
    rx.Send(status.substr(20) + kGga);
    return DWORD{0};
  });
  std::string want = "$GPGSA,A,3*00\r\n" + WithChecksum(status.substr(0, status.size() - 2)) + kGga;
  std::string got = ReadUpTo(kRover, 100, want.size());
  WaitForSingleObject(later, INFINITE);
  CloseHandle(later);
  EXPECT_EQ(got, want);
  EXPECT_EQ(Link(kRover).status.field[13].load(), 2);

  // The line end in one chunk, "STATUS," at index 0 of the next.
  ResetLink(kRover);
  ReceiverSim rx2;
  AttachBluetooth(kRover, rx2);
  rx2.Send("$GPGSA,A,3*00\r\n");
  plat::AdvanceClock(10);
  std::string first = ReadUpTo(kRover, 100, 1, 1);
  rx2.Send(status);
  plat::AdvanceClock(10);
  std::string second = ReadUpTo(kRover, 100, 1, 1);
  EXPECT_EQ(first, "$GPGSA,A,3*00\r\n");
  EXPECT_EQ(second, WithChecksum(status.substr(0, status.size() - 2)));
}

// A status line far longer than the reader's buffer comes out in pieces of
// the buffer's size, in order, and handing over kept bytes never counts as
// an empty read of the cable.
TEST_F(LinkRead, OverlongStatusComesOutInPieces) {
  std::string status = "STATUS";
  for (int i = 0; i < 25; ++i) status += ",field" + std::to_string(1000000000 + i);
  ASSERT_GT(status.size(), 300u);
  ReceiverSim rx;
  AttachCable(kBase, rx);
  rx.Send("$GPGSA,A,3*00\r\n" + status + "\r\n" + kGga);
  plat::AdvanceClock(10);
  std::string all;
  char buf[101];
  int pieces = 0;
  for (int i = 0; i < 8; ++i) {
    std::memset(buf, 0x55, sizeof buf);
    if (!BRead(buf, 100)) continue;
    ASSERT_LE(std::strlen(buf), 100u);
    all += buf;
    ++pieces;
  }
  EXPECT_EQ(all, "$GPGSA,A,3*00\r\n" + WithChecksum(status) + kGga);
  EXPECT_GE(pieces, 5);
  EXPECT_LT(Link(kBase).quiet.load(), 4) << "the link must not look silent while bytes are handed over";
}

// Input that waited while the reader was away for more than 2 s is dropped;
// fresh input is delivered.
TEST_F(LinkRead, StaleInputIsDropped) {
  ReceiverSim rx;
  AttachBluetooth(kBase, rx);
  rx.Send("$GPGGA,first\r\n");
  plat::AdvanceClock(10);
  EXPECT_EQ(ReadUpTo(kBase, 100, 1, 1), "$GPGGA,first\r\n");
  rx.Send("$GPGGA,stale\r\n");
  plat::AdvanceClock(3000);
  HANDLE later = plat::StartThread([&] {
    Sleep(100);
    rx.Send("$GPGGA,fresh\r\n");
    return DWORD{0};
  });
  EXPECT_EQ(ReadUpTo(kBase, 100, 1, 1), "$GPGGA,fresh\r\n");
  WaitForSingleObject(later, INFINITE);
  CloseHandle(later);
}

// The reader was waiting all along, so a burst after a quiet spell is fresh
// and comes out whole over several reads.
TEST_F(LinkRead, BurstAfterAQuietSpellIsKeptWhole) {
  ReceiverSim rx;
  AttachBluetooth(kBase, rx);
  const std::string burst = kGga + kGga + kGga;
  HANDLE later = plat::StartThread([&] {
    Sleep(3000);
    rx.Send(burst);
    return DWORD{0};
  });
  EXPECT_EQ(ReadUpTo(kBase, 100, burst.size(), 10), burst);
  WaitForSingleObject(later, INFINITE);
  CloseHandle(later);
}

// A line that begins with a line end and "S" but is no status line is
// passed on whole; a checksum is the XOR before CR.
TEST_F(LinkRead, FakeStatusAndChecksum) {
  ReceiverSim rx;
  AttachBluetooth(kBase, rx);
  rx.Send("$X\r\nSTAT is no status\r\n" + kGga);
  plat::AdvanceClock(10);
  std::string want = "$X\r\nSTAT is no status\r\n" + kGga;
  EXPECT_EQ(ReadUpTo(kBase, 100, want.size()), want);

  char line[16] = "abc\r\n";
  AppendStatusChecksum(line, sizeof line);
  EXPECT_STREQ(line, "abc*60\r\n");
  char tight[8] = "abc\r\n";
  AppendStatusChecksum(tight, sizeof tight);
  EXPECT_STREQ(tight, "abc\r\n") << "no room: left as it is";
}

// A receive error closes the link (state 3); the rover read always answers 1
// and gives an empty buffer when no link is ready.
TEST_F(LinkRead, FailuresAndNoLink) {
  char buf[101];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(RRead(buf, 100), 1);
  EXPECT_STREQ(buf, "");

  ReceiverSim rx;
  AttachBluetooth(kBase, rx);
  rx.Hangup();
  plat::AdvanceClock(10);
  EXPECT_EQ(BRead(buf, 100), 0);
  EXPECT_EQ(checkBaseStatus(), kCommError);

  // An empty cable read counts toward silence.
  ReceiverSim cable;
  AttachCable(kRover, cable);
  EXPECT_EQ(RRead(buf, 100), 1);
  EXPECT_EQ(Link(kRover).quiet.load(), 1);
}

}  // namespace rovlink::testing
