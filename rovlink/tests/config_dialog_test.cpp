// The receiver configuration screen: what it reads from the receiver, the
// rover's correction source and the way into the radio screen.
#include <gtest/gtest.h>

#include "platform/testing/screen_layout.h"
#include "platform/ui/window.h"

#include "rovlink/tests/config_screen_fixture.h"

namespace rovlink::testing {

namespace {

struct Gsm {
  int state, network, signal;
};

class ConfigDialog : public ConfigScreen {
 protected:
  void Receiver(Role r, ReceiverSim& rx, int kind, int source, Gsm g, const std::string& info = "5,869.025,7,Op,x,Line2") {
    rx.DefaultAnswer("<OK\r\n");
    rx.Answer(r == kRover ? "$GETRINFO\r\n" : "$GETBINFO\r\n",
              (r == kRover ? "$GETRINFO," : "$GETBINFO,") + info + "\r\n<OK\r\n");
    Attach(r, rx, kind);
    StatusValues& st = Link(r).status;
    st.field[13] = source;
    st.field[17] = g.state;
    st.field[18] = g.network;
    st.field[19] = g.signal;
    st.field[15] = 1;
    st.field[16] = 2;
    st.field[21] = 1;
  }
  static Lines Commands(const ReceiverSim& rx) {
    Lines out;
    for (const auto& l : rx.Lines())
      if (l != "$GETRINFO\r\n" && l != "$GETBINFO\r\n" && l != "$LISTCHN\r\n" && l != "\r\n") out.push_back(l);
    return out;
  }
};

}  // namespace

// What the screen shows of each receiver once its answer has come.
TEST_F(ConfigDialog, ShowsWhatTheReceiverReports) {
  struct Case {
    const char* what;
    Role role;
    int source;
    Gsm gsm;
    std::string info;
    bool choice, gsmActive;
    const char *line1, *line2, *network, *channel, *protocol, *formatPower;
  } cases[] = {
      {"rover on NTRIP", kRover, 2, {5, 6, 3}, "5,869.025,7,Op,x,Line2", true, true, "Op", "Line2", "3G/UMTS",
       "5, 869.025 Hz", "SATEL", ""},
      {"rover without a data network", kRover, 0, {5, 0, 3}, "5,869.025,7,Op,x,Line2", false, false, "No hay red", "", "",
       "5, 869.025 Hz", "SATEL", ""},
      {"base", kBase, 0, {5, 2, 4}, "5,869.025,7,Op,x,Line2", false, false, "Op", "x", "GPRS", "5, 869.025 Hz", "SATEL",
       "RTCM 3.0, 1W"},
      {"radio not configured", kRover, 0, {0, 0, 0}, "3,450.0,10,Op,x,Line2", false, false, "No hay SIM", "", "",
       "Radio no configurada", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReceiverSim rx;
    Receiver(c.role, rx, 3, c.source, c.gsm, c.info);
    Steps([&](ui::Script& s) {
      s.Do([&] {
        EXPECT_EQ(ui::Text(1065), "");
        EXPECT_EQ(ui::IsVisible(1053), c.choice);
        EXPECT_EQ(ui::IsVisible(124), c.gsmActive);
        EXPECT_EQ(ui::IsVisible(123), !c.gsmActive);
        if (c.choice) {
          EXPECT_EQ(ui::IsChecked(1053), c.source == 2);
        }
      });
      s.Advance(3000).Do([&] {
        EXPECT_EQ(ui::Text(1065), c.line1);
        EXPECT_EQ(ui::Text(1066), c.line2);
        EXPECT_EQ(ui::Text(1131), c.network);
        EXPECT_EQ(ui::Text(1068), c.channel);
        EXPECT_EQ(ui::Text(1070), c.protocol);
        EXPECT_EQ(ui::Text(1069), c.formatPower);
        EXPECT_EQ(ui::Text(1022), "");
        if (c.gsm.network == 6) {
          EXPECT_TRUE(ui::IsVisible(1033));
        }
        for (int id = 1057; id <= 1064; ++id) EXPECT_FALSE(ui::IsVisible(id)) << id;
      });
      s.Click(1002);
    });
    EXPECT_EQ(showConfig(nullptr, c.role), 1);
    EXPECT_EQ(Commands(rx), Lines{"$STATUS,ON,10\r\n"});
    EXPECT_EQ(Link(c.role).busy.load(), 0);
    ResetLink(c.role);
  }
}

// The screen fits a portrait and a landscape screen in both languages, while
// it reads (spinner turning) and once it shows what it read.
TEST_F(ConfigDialog, FitsEitherScreenInEitherLanguage) {
  for (const ScreenCase& c : kEveryScreen) {
    SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.width));
    UseScreen(c);
    ReceiverSim rx;
    Receiver(kBase, rx, 3, 0, {5, 2, 4});
    auto fits = [&] {
      EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), c.width, c.height), std::vector<std::string>{});
    };
    Steps([&](ui::Script& s) {
      s.Do([&] {
        EXPECT_TRUE(ui::IsVisible(1057));
        fits();
      });
      s.Advance(3000).Do([&] {
        EXPECT_NE(ui::Text(1069), "");
        fits();
      });
      s.Click(1002);
    });
    EXPECT_EQ(showConfig(nullptr, kBase), 1);
    ResetLink(kBase);
  }
  plat::ui::SetScreenSize(240, 320);
}

// Leaving with OK switches the rover's correction source as chosen.
TEST_F(ConfigDialog, OkSwitchesTheRoversCorrectionSource) {
  struct Case {
    const char* what;
    int kind, source, click, answer;
    Lines sent;
    int sourceAfter;
  } cases[] = {
      {"kind 2 to radio", 2, 2, 1054, IDYES, {"#STOPCONNECTION\r\n", "$STATUS,ON,10\r\n"}, 0},
      {"kind 3 to radio", 3, 2, 1054, IDYES, {"$SETSOURCE 0\r\n", "$SETKNTRIP\r\n", "$STATUS,ON,10\r\n"}, 0},
      {"kind 3 to NTRIP", 3, 0, 1053, IDYES, {"$SETKNTRIP\r\n", "$SETSOURCE 1\r\n", "$STATUS,ON,10\r\n"}, 2},
      {"refused", 3, 0, 1053, IDNO, {"$STATUS,ON,10\r\n"}, 0},
      {"kind 2 changing, radio", 2, 1, 1054, 0, {"FIX NONE\r\n", "$STATUS,ON,10\r\n"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReceiverSim rx;
    Receiver(kRover, rx, c.kind, c.source, {5, 2, 3});
    Steps([&](ui::Script& s) {
      s.Advance(3000).Click(c.click).Click(1018);
      if (c.answer) s.AnswerBox(c.answer, "desea cambiar a");
    });
    EXPECT_EQ(showConfig(nullptr, 1), 1);
    EXPECT_EQ(Commands(rx), c.sent);
    EXPECT_EQ(Link(kRover).status.field[13].load(), c.sourceAfter);
    EXPECT_EQ(Link(kRover).busy.load(), 0);
    EXPECT_FALSE(plat::ui::WaitCursorShown());
    ResetLink(kRover);
  }
}

// The radio picture opens the radio screen; cancelling it comes back.
TEST_F(ConfigDialog, RadioPictureOpensTheRadioScreen) {
  ReceiverSim rx;
  Receiver(kRover, rx, 3, 0, {5, 2, 3});
  rx.Answer("$LISTCHN\r\n", "<OK\r\nCHN,5,869.025\r\nENDTABLE\r\n");
  Steps([](ui::Script& s) {
    s.Advance(3000).Click(127).Do([] {
      EXPECT_EQ(ui::WindowTextOf(ui::ActiveDialog()), "Radio");
      EXPECT_EQ(ui::Text(1022, ui::FindDialog(117)), "Leyendo configuraci\xF3n radio...");
    });
    s.Advance(3000).Click(1002).Do([] {
      EXPECT_TRUE(ui::IsVisible(127)) << "the radio is the source in use";
      EXPECT_EQ(ui::Text(1022), "");
      EXPECT_EQ(ui::Text(1070), "SATEL") << "what was read stays";
    });
    s.Click(127).Advance(3000).Close();  // closed, not cancelled: the configuration ends
  });
  EXPECT_EQ(showConfig(nullptr, 1), 1);
  EXPECT_EQ(Commands(rx), Lines{"$STATUS,ON,10\r\n"});
  EXPECT_EQ(Link(kRover).busy.load(), 0);
}

}  // namespace rovlink::testing
