#include <gtest/gtest.h>

#include <memory>

#include "platform/devices/bluetooth.h"
#include "platform/testing/receiver_sim/fake_bluetooth.h"
#include "rovlink/rovlink.h"
#include "rovlink/supervisor.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

namespace {

using plat::devices::RadioMode;
using plat::testing::FakeBluetooth;

const Lines kSetup = {"UNLOGALL COM1\r\n",      "UNDULATION USER 0.0\r\n", "LOG GPGGALONG ONTIME 1\r\n",
                      "LOG GPGSA ONTIME 1\r\n", "LOG GPGST ONTIME 1\r\n",  "LOG GPGSV ONTIME 1\r\n",
                      "$STATUS,ON,10\r\n"};

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Supervisor : public LinkTest {
 protected:
  Supervisor() : bt_(std::make_shared<FakeBluetooth>()) { plat::devices::SetBluetoothBackend(bt_); }
  ~Supervisor() override { plat::devices::SetBluetoothBackend(nullptr); }

  // Connections to the address go to the receiver.
  void ConnectTo(ReceiverSim& rx) {
    bt_->SetConnector([&rx](std::uint64_t) { return rx.ServeStream(); });
  }

  std::shared_ptr<FakeBluetooth> bt_;
  SupervisorState st_;
};

}  // namespace

// A stored Bluetooth device is connected and initialised: "<OK" to the
// initialisation is all it takes, "<ERROR" brings the seven set-up lines,
// silence gets the command twice (base) or once (rover) and a closed link.
TEST_F(Supervisor, BluetoothInitialisation) {
  struct Case {
    const char* name;
    Role role;
    const char* init;
    const char* answer;  // "" none
    Lines sent;
    int state;
  } cases[] = {
      {"base answered", kBase, "$INITB\r\n", "<OK\r\n", {"$INITB\r\n"}, kBtReady},
      {"base refuses", kBase, "$INITB\r\n", "<ERROR\r\n", Join({"$INITB\r\n"}, kSetup), kBtReady},
      {"base silent", kBase, "$INITB\r\n", "", {"$INITB\r\n", "$INITB\r\n"}, kCommError},
      {"rover answered", kRover, "$INITR\r\n", "<OK\r\n", {"$INITR\r\n"}, kBtReady},
      {"rover silent", kRover, "$INITR\r\n", "", {"$INITR\r\n"}, kCommError},
  };
  for (const auto& c : cases) {
    ReceiverSim rx;
    rx.DefaultAnswer("<OK\r\n").Answer(c.init, c.answer);
    ConnectTo(rx);
    Link(c.role).address = 0x0011223344AAull;
    Link(c.role).state = kBtToConnect;
    SupervisorTurn(st_);
    EXPECT_EQ(Link(c.role).state.load(), c.state) << c.name;
    EXPECT_EQ(rx.Lines(), c.sent) << c.name;
    if (c.state == kBtReady) {
      EXPECT_EQ(Link(c.role).protocolMarker.load(), 1) << c.name;
    }
    if (c.state == kCommError) {
      SupervisorTurn(st_);
      EXPECT_EQ(Link(c.role).state.load(), kBtToConnect) << c.name << ": reconnects next turn";
    }
    ResetLink(c.role);
  }
}

// A connected link gets a keep-alive every eleventh turn (base) or fourth
// (rover); one that cannot be sent to is closed.
TEST_F(Supervisor, KeepAliveAndLoss) {
  ReceiverSim base, rover;
  AttachBluetooth(kBase, base);
  AttachBluetooth(kRover, rover);
  Link(kBase).protocolMarker = 1;
  Link(kRover).protocolMarker = 1;
  for (int i = 0; i < 11; ++i) SupervisorTurn(st_);
  plat::AdvanceClock(10);
  EXPECT_EQ(base.Count("\r\n"), 1);
  EXPECT_EQ(rover.Count("\r\n"), 2);
  rover.Hangup();
  plat::AdvanceClock(10);
  for (int i = 0; i < 4; ++i) SupervisorTurn(st_);
  EXPECT_NE(Link(kRover).state.load(), kBtReady);
}

// A cable link reaches state 4 only after the six set-up lines were
// acknowledged and the status output was switched on; four empty reads
// bring it back to 5.
TEST_F(Supervisor, CableInitialisationAndSilence) {
  ReceiverSim rx;
  rx.DefaultAnswer("<OK\r\n").AnswerSequence("LOG GPGSV ONTIME 1\r\n", {"", "", "", "", "", "", "", "", "", "", "", "<OK\r\n"});
  AttachCable(kBase, rx);
  Link(kBase).state = kCableToInit;
  SupervisorTurn(st_);
  EXPECT_EQ(Link(kBase).state.load(), kCableToInit) << "the sixth line went unanswered";
  rx.ClearTranscript();
  SupervisorTurn(st_);
  EXPECT_EQ(Link(kBase).state.load(), kCableReady);
  plat::AdvanceClock(10);
  EXPECT_EQ(rx.Lines(), kSetup);

  char buf[101];
  for (int i = 0; i < 3; ++i) BRead(buf, 100);
  SupervisorTurn(st_);
  EXPECT_EQ(Link(kBase).state.load(), kCableReady) << "three quiet reads are not silence";
  BRead(buf, 100);
  SupervisorTurn(st_);
  EXPECT_EQ(Link(kBase).state.load(), kCableToInit);
}

// Links that keep failing power-cycle the radio once every ten turns; a
// connected other link means there is nothing to reset.
TEST_F(Supervisor, RadioResetAfterTenFailingTurns) {
  Link(kBase).address = 0x1;
  Link(kBase).state = kBtToConnect;  // every connect fails: no connector
  bt_->ClearModeChanges();
  for (int i = 0; i < 9; ++i) SupervisorTurn(st_);
  EXPECT_TRUE(bt_->ModeChanges().empty());
  SupervisorTurn(st_);
  EXPECT_EQ(bt_->ModeChanges(), (std::vector<RadioMode>{RadioMode::Off, RadioMode::Connectable}));
  for (int i = 0; i < 9; ++i) SupervisorTurn(st_);
  EXPECT_EQ(bt_->ModeChanges().size(), 2u);

  ResetLink(kBase);
  bt_->ClearModeChanges();
  ReceiverSim base;
  AttachBluetooth(kBase, base);
  Link(kRover).address = 0x2;
  Link(kRover).state = kBtToConnect;
  for (int i = 0; i < 25; ++i) SupervisorTurn(st_);
  EXPECT_TRUE(bt_->ModeChanges().empty()) << "a rover failing beside a connected base resets nothing";
}

// A dialog that pauses the supervisor gets the links to itself.
TEST_F(Supervisor, PauseLeavesTheLinksAlone) {
  ReceiverSim rx;
  rx.DefaultAnswer("<OK\r\n");
  ConnectTo(rx);
  Link(kBase).address = 0x1;
  Link(kBase).state = kBtToConnect;
  PauseSupervisor();
  SupervisorTurn(st_);
  EXPECT_EQ(Link(kBase).state.load(), kBtToConnect);
  EXPECT_EQ(bt_->Connects(), 0);
  ResumeSupervisor();
  SupervisorTurn(st_);
  EXPECT_EQ(Link(kBase).state.load(), kBtReady);
}

}  // namespace rovlink::testing
