#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "rovlink/debug_text.h"
#include "rovlink/rovlink.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

// Diagnostics never carry a credential in the clear.
TEST(DebugText, CredentialsAreMasked) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"OK CMD: #CONNECT caster.example:2101/MOUNT1 user:secret\r\n", "OK CMD: #CONNECT caster.example:2101/MOUNT1 ****\r\n"},
      {"#CONNECT caster.example:2101/MOUNT1\r\n", "#CONNECT caster.example:2101/MOUNT1\r\n"},
      {"$CONNECT caster.example 2101 MOUNT1 user secret\r\n", "$CONNECT caster.example 2101 MOUNT1 ****\r\n"},
      {"OK CMD: AT+WIPBR=2,6,1,\"s3cr,et\"\r\n", "OK CMD: AT+WIPBR=2,6,1,\"****\"\r\n"},
      {"AT+WIPBR=2,6,0,\"operator\"\r\n", "AT+WIPBR=2,6,0,\"operator\"\r\n"},
      {"ERROR CMD: AT#APNPW=\"pw\"\r\n", "ERROR CMD: AT#APNPW=\"****\"\r\n"},
      {"Authorization: Basic dXNlcjpzZWNyZXQ=\r\n", "Authorization: ****\r\n"},
      {"GET /MOUNT1 HTTP/1.0\r\nauthorization: Basic abc\r\nAccept: */* \r\n",
       "GET /MOUNT1 HTTP/1.0\r\nAuthorization: ****\r\nAccept: */* \r\n"},
      {"LOG GPGSA ONTIME 1\r\n", "LOG GPGSA ONTIME 1\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RedactCredentials(c.in), c.out) << c.in;
}

class DebugSend : public LinkTest {};

// A plain send logs the command, masked; the receiver still gets it whole.
TEST_F(DebugSend, SendsAreLoggedMasked) {
  std::mutex m;
  std::string log;
  plat::SetDebugSink([&](const std::string& t) {
    std::lock_guard<std::mutex> g(m);
    log += t;
  });
  ReceiverSim rx;
  AttachBluetooth(kRover, rx);
  char line[] = "#CONNECT caster.example:2101/MP user:secret\r\n";
  RSendCmd(line);
  plat::AdvanceClock(10);
  plat::SetDebugSink(nullptr);
  EXPECT_EQ(rx.Lines(), (Lines{"#CONNECT caster.example:2101/MP user:secret\r\n"}));
  std::lock_guard<std::mutex> g(m);
  EXPECT_EQ(log.find("secret"), std::string::npos) << log;
  EXPECT_NE(log.find("OK CMD: #CONNECT caster.example:2101/MP ****"), std::string::npos) << log;
}

}  // namespace rovlink::testing
