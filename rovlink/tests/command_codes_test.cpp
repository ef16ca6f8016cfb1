#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rovlink/answer_waits.h"
#include "rovlink/command_codes.h"
#include "rovlink/rovlink.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace {

class CommandCodes : public LinkTest {};

std::string SetList(Role r, const char* list) {
  std::string copy = list;
  return std::to_string(r == kBase ? BSetCommand(copy.data()) : RSetCommand(copy.data()));
}

}  // namespace

// Each list becomes exactly these command lines; a list that holds a
// malformed or unsafe element sends nothing from that element on and says so.
TEST_F(CommandCodes, ListsBecomeExactCommandLines) {
  struct Case {
    const char* list;
    Lines sent;
    int result;
  } cases[] = {
      {"2,3,4,5",
       {"LOG GPGGALONG ONTIME 1\r\n", "LOG GPGSA ONTIME 1\r\n", "LOG GPGST ONTIME 1\r\n", "LOG GPGSV ONTIME 1\r\n"},
       1},
      {"7[10]", {"ECUTOFF 10\r\n"}, 1},
      {"15[COM2,NONE,CMR],17", {"INTERFACEMODE COM2 NONE CMR OFF\r\n", "SAVECONFIG\r\n"}, 1},
      {"6,7[5]", {"$STATUS,ON,10\r\n", "ECUTOFF 5\r\n"}, 1},
      {"", {}, 1},
      {"25[4124.1,00210.2,120.5,1],26[1]", {"$SETBASE 4124.1 00210.2 120.5 1\r\n", "$SETROVER 1\r\n"}, 1},
      {"13[COM2,RTCM3,1,2],19[10]", {"LOG COM2 RTCM3 ONTIME 1 2\r\n", "LOG REFSTATIONA ONTIME 10\r\n"}, 1},
      {"8[AUTO],31", {"NMEATALKER AUTO\r\n", "$VERSION\r\n"}, 1},
      {"99[1,2],3", {"LOG GPGSA ONTIME 1\r\n"}, 1},  // not a code of the table: nothing to send
      // Refused: an argument that would end the line or open a value, a
      // bracket inside an argument, a missing or surplus argument, too long.
      {"2,7[10\r\nFRESET]", {"LOG GPGGALONG ONTIME 1\r\n"}, 0},
      {"7[1\"0]", {}, 0},
      {"7[x[y]", {}, 0},
      {"12[A,B],3", {"LOG GPGSA ONTIME 1\r\n"}, 0},
      {"6[x]", {}, 0},
      {"7", {}, 0},
      {"7[12345678901234567890]", {}, 0},
      {"12345678", {}, 0},
      {"7[10]x,3", {}, 0},
  };
  for (const auto& c : cases) {
    ReceiverSim rx;
    rx.DefaultAnswer("<OK\r\n");
    AttachBluetooth(kBase, rx);
    EXPECT_EQ(SetList(kBase, c.list), std::to_string(c.result)) << c.list;
    plat::AdvanceClock(10);
    EXPECT_EQ(rx.Lines(), c.sent) << c.list;
    EXPECT_EQ(Link(kBase).busy.load(), 0);
    ResetLink(kBase);
  }
}

// Code 20 switches the receiver off: the socket closes and the link waits
// to be connected again.
TEST_F(CommandCodes, GpsOffClosesTheBluetoothLink) {
  ReceiverSim rx;
  AttachBluetooth(kBase, rx);
  EXPECT_EQ(SetList(kBase, "20"), "1");
  EXPECT_EQ(checkBaseStatus(), kCommError);
  EXPECT_EQ(Link(kBase).Stream(), nullptr);
  plat::AdvanceClock(10);
  EXPECT_EQ(rx.Lines(), (Lines{"$GPS_OFF\r\n"}));
}

// What counts as an answer, and how often an unanswered command goes out.
TEST_F(CommandCodes, AnswersAndResends) {
  struct Case {
    const char* name;
    Role role;
    const char* list;
    const char* line;
    std::vector<std::string> replies;  // the nth arrival gets the nth; "" none
    int result;
    int sends;
  } cases[] = {
      {"base status off takes a bare OK", kBase, "0", "$STATUS,OFF\r\n", {"OK\r\n"}, 1, 1},
      {"base status off takes <OK too", kBase, "0", "$STATUS,OFF\r\n", {"<OK\r\n"}, 1, 1},
      {"rover status off needs <OK", kRover, "0", "$STATUS,OFF\r\n", {"OK\r\n"}, 0, 11},
      {"a doubled < is no <OK", kBase, "3", "LOG GPGSA ONTIME 1\r\n", {"<<OK\r\n"}, 0, 11},
      {"<ERROR is no answer", kRover, "16", "FIX NONE\r\n", {"<ERROR\r\n"}, 0, 11},
      {"answered on the third send", kRover, "17", "SAVECONFIG\r\n", {"", "", "<OK\r\n"}, 1, 3},
      {"long exchange sends twice", kBase, "26[0]", "$SETROVER 0\r\n", {""}, 0, 2},
      {"long exchange answered late", kBase, "26[0]", "$SETROVER 0\r\n", {"", "<OK\r\n"}, 1, 2},
      {"plain send is not re-sent", kRover, "21", "FRESET\r\n", {""}, 1, 1},
  };
  for (const auto& c : cases) {
    ReceiverSim rx;
    rx.AnswerSequence(c.line, c.replies);
    AttachBluetooth(c.role, rx);
    EXPECT_EQ(SetList(c.role, c.list), std::to_string(c.result)) << c.name;
    EXPECT_EQ(rx.Count(c.line), c.sends) << c.name;
    ResetLink(c.role);
  }
}

// An unanswered command costs its pauses and waits on the platform clock:
// 11 sends of 300 ms plus a 5 s wait each on a socket, 2.5 s on a cable.
TEST_F(CommandCodes, SilenceCostsVirtualTimeOnly) {
  {
    ReceiverSim rx;
    AttachBluetooth(kRover, rx);
    std::uint64_t t0 = plat::NowMs();
    EXPECT_EQ(SetList(kRover, "1"), "0");
    EXPECT_EQ(plat::NowMs() - t0, 11u * (300 + 5000));
    ResetLink(kRover);
  }
  ReceiverSim rx;
  AttachCable(kBase, rx);
  std::uint64_t t0 = plat::NowMs();
  EXPECT_EQ(SetList(kBase, "1"), "0");
  EXPECT_EQ(plat::NowMs() - t0, 11u * (300 + 2500));
  EXPECT_EQ(rx.Count("UNDULATION USER 0.0\r\n"), 11);
}

// The receiver that acknowledged nothing is not reported as set up, and a
// link lost in mid-list fails the list while the codes after it are tried
// once each.
TEST_F(CommandCodes, SetCommandReportsTheTruth) {
  ReceiverSim rx;
  rx.DefaultAnswer("<OK\r\n").Answer("LOG GPGSA ONTIME 1\r\n", "");
  AttachBluetooth(kRover, rx);
  EXPECT_EQ(SetList(kRover, "2,3,4"), "0");
  EXPECT_EQ(rx.Count("LOG GPGST ONTIME 1\r\n"), 1) << "the list goes on after a failure";

  ReceiverSim gone;
  gone.OnLine([](const std::string& line, ReceiverSim& sim) {
    if (line == "LOG GPGSA ONTIME 1\r\n") sim.Hangup();
    else sim.Send("<OK\r\n");
    return true;
  });
  AttachBluetooth(kBase, gone);
  EXPECT_EQ(SetList(kBase, "2,3,4,5"), "0");
  EXPECT_EQ(checkBaseStatus(), kCommError);
  EXPECT_EQ(gone.Count("LOG GPGSA ONTIME 1\r\n"), 1);
}

// The capturing wait takes what follows the prefix up to the end text and
// never writes past the caller's buffer.
TEST_F(CommandCodes, QueriesCaptureIntoTheCallersBuffer) {
  ReceiverSim rx;
  rx.Answer("$GETBC\r\n", "noise\r\n$GETBC,12,ON,RTCM3\r\n<OK\r\n");
  AttachBluetooth(kBase, rx);
  char out[64];
  ASSERT_EQ(Query(kBase, "$GETBC", "<OK", out, sizeof out, 1, 0), 1);
  EXPECT_STREQ(out, "12,ON,RTCM3");
  EXPECT_EQ(Link(kBase).busy.load(), 0);

  char small[8];
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(Query(kBase, "$GETBC", "<OK", small, sizeof small, 1, 0), 0);
  EXPECT_EQ(std::strlen(small), 7u) << "the capture stops at the buffer's end";

  rx.Answer("$GETBC\r\n", "$GETBC,1<OK\r\n");
  EXPECT_EQ(Query(kBase, "$GETBC", "<OK", out, sizeof out, 1, 0), 0) << "too short to be an answer";

  rx.Answer("$GETBC\r\n", "");
  std::uint64_t t0 = plat::NowMs();
  EXPECT_EQ(Query(kBase, "$GETBC", "<OK", out, sizeof out, 2, 1), 0);
  EXPECT_EQ(rx.Count("$GETBC\r\n"), 5) << "one send and one re-send this time";
  EXPECT_GE(plat::NowMs() - t0, 4000u);
}

// The three-answer wait tells its answers apart; the two-answer wait gives
// the first answer completed.
TEST_F(CommandCodes, MultiAnswerWaits) {
  ReceiverSim rx;
  rx.Answer("AT+WOPEN=2\r\n", "\r\n+WOPEN: 2,\"AT  v04.1\"\r\nOK\r\n");
  rx.Answer("$LIST\r\n", "<ERROR\r\n");
  AttachBluetooth(kRover, rx);
  EXPECT_EQ(SendCmdWait3(kRover, "AT+WOPEN=2\r\n", "\r\n+WOPEN: 2,\"AT  v03", "\r\n+WOPEN: 2,\"AT  v04",
                         "\r\n+WOPEN: 2,\"AT  v06"),
            2);
  EXPECT_EQ(SendCmdWait2(kRover, "$LIST\r\n", "<OK", "<ERROR"), 2);
  EXPECT_EQ(rx.Count("$LIST\r\n"), 1);
}

}  // namespace rovlink::testing
