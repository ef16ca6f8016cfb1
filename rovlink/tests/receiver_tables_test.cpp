#include <gtest/gtest.h>

#include "rovlink/receiver_tables.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace {
class ReceiverTables : public LinkTest {};
}  // namespace

TEST_F(ReceiverTables, UsersAndChannels) {
  ReceiverSim rx;
  rx.Answer("$GETUSR\r\n", "<OK\r\nUSER,rover1,10.0.0.2\r\nUSER,a,b,c\r\nUSER,rover2,10.0.0.3\r\nENDUSER\r\n");
  rx.Answer("$LISTCHN\r\n", "<OK\r\nCHN,1,430125000\r\nCHN,2,430150000\r\nENDTABLE\r\n");
  AttachBluetooth(kBase, rx);
  ReceiverTable t;
  ASSERT_EQ(BGetUserList(t), 2);
  EXPECT_EQ(t.first[0], "rover1");
  EXPECT_EQ(t.second[0], "10.0.0.2");
  EXPECT_EQ(t.first[1], "rover2") << "the three-field record was not counted; the next took its place";
  EXPECT_EQ(t.second[1], "10.0.0.3");
  ASSERT_EQ(BGetChannelList(t), 2);
  EXPECT_EQ(t.second[1], "430150000");
  EXPECT_EQ(Link(kBase).busy.load(), 0);

  // The rover's table stops at "END"; the rest of that line stays unread.
  ReceiverSim rover;
  rover.Answer("$LISTCHN\r\n", "<OK\r\nCHN,7,450000000\r\nENDTABLE\r\n");
  AttachBluetooth(kRover, rover);
  ASSERT_EQ(RGetChannelList(t), 1);
  EXPECT_EQ(t.first[0], "7");
  EXPECT_EQ(Link(kRover).Stream()->Waiting(), 7) << "TABLE\\r\\n";
}

TEST_F(ReceiverTables, RefusedSilentAndOverfullTables) {
  ReceiverSim rx;
  rx.Answer("$GETUSR\r\n", "<ERROR\r\n");
  std::string many = "<OK\r\n";
  for (int i = 0; i < 30; ++i) many += "CHN," + std::to_string(i) + "," + std::string(90, 'f') + "\r\n";
  rx.Answer("$LISTCHN\r\n", many + "ENDTABLE\r\n");
  AttachBluetooth(kBase, rx);
  ReceiverTable t;
  EXPECT_EQ(BGetUserList(t), 0);
  EXPECT_EQ(rx.Count("$GETUSR\r\n"), 1) << "an <ERROR answer is final";
  ASSERT_EQ(BGetChannelList(t), 30);
  EXPECT_EQ(t.second[29].size(), 74u) << "fields are cut at 74 characters";

  ReceiverSim cut;
  cut.Answer("$GETUSR\r\n", "<OK\r\nUSER,a,b\r\n");
  ResetLink(kBase);
  AttachBluetooth(kBase, cut);
  std::uint64_t t0 = plat::NowMs();
  EXPECT_EQ(BGetUserList(t), 0) << "a table that stops before its end gives nothing";
  EXPECT_GE(plat::NowMs() - t0, 20000u);
}

TEST(RadioProtocols, CodesAndListPositions) {
  struct Case {
    int code, index;
  } cases[] = {{0, 4}, {1, 0}, {2, 2}, {5, 3}, {6, 1}, {7, 5}, {8, 6}, {9, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(radioProtocolToIndex(c.code), c.index);
    EXPECT_EQ(indexToRadioProtocol(c.index), c.code);
  }
  for (int unchanged : {3, 4, 10, 11})
    EXPECT_EQ(radioProtocolToIndex(unchanged), unchanged);
  for (int unchanged : {8, 9, 12}) EXPECT_EQ(indexToRadioProtocol(unchanged), unchanged);
}

}  // namespace rovlink::testing
