#pragma once
// A receiver link attached to a scripted receiver, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/devices/serial_names.h"
#include "platform/testing/receiver_sim/receiver_sim.h"
#include "platform/testing/temp_root.h"
#include "rovlink/link_state.h"
#include "rovlink/serial_link.h"
#include "rovlink/ui_texts.h"

namespace rovlink::testing {

using plat::testing::Lines;
using plat::testing::ReceiverSim;

inline void ResetLink(Role r) {
  ReceiverLink& L = Link(r);
  L.CloseStream();
  L.state = kNoReceiver;
  L.cable = 0;
  L.address = 0;
  L.protocolMarker = 0;
  L.receiverKind = -1;
  L.busy = 0;
  L.quiet = 0;
  L.reading = 0;
  L.queueLen = 0;
  L.lastReadSecs = 0;
  L.matchLfS = 0;
  L.matchStatus = 0;
}

class LinkTest : public ::testing::Test {
 protected:
  LinkTest() {
    plat::EnableVirtualClock(true);
    ResetLink(kBase);
    ResetLink(kRover);
    Lib().useInternal = 0;
    Lib().externalRoverReading = 1;
    Lib().externalReceivers = 1;
    Lib().internalConfigured = 0;
    Lib().internalPortReady = 0;
    Lib().stopping = 0;
    Lib().supervisorPause = 0;
    uiLanguage = 1;
  }
  ~LinkTest() override {
    plat::SetDebugSink(nullptr);
    ResetLink(kBase);
    ResetLink(kRover);
    closeSerialPort();
    plat::EnableVirtualClock(false);
  }

  // The link on Bluetooth, connected and initialised, to the receiver.
  void AttachBluetooth(Role r, ReceiverSim& rx) {
    Link(r).cable = 0;
    Link(r).SetStream(std::shared_ptr<plat::devices::ByteStream>(rx.ServeStream()));
    Link(r).state = kBtReady;
    Link(r).lastReadSecs = static_cast<std::int64_t>(plat::NowMs() / 1000);
  }
  // The link on the serial cable (COM1) to the receiver.
  void AttachCable(Role r, ReceiverSim& rx) {
    std::string path = rx.ServePty();
    ASSERT_TRUE(plat::devices::MapSerialPort("COM1", path));
    ASSERT_EQ(openSerialPort(1, 0), 1);
    Link(r).cable = 1;
    Link(r).state = kCableReady;
    Link(r).lastReadSecs = static_cast<std::int64_t>(plat::NowMs() / 1000);
  }

  plat::testing::TempRoot root_;
};

}  // namespace rovlink::testing
