// The raw-data logging screen against a scripted receiver.
#include <gtest/gtest.h>

#include "rovlink/tests/config_screen_fixture.h"

namespace rovlink::testing {

namespace {

std::string PostState(const std::string& running, const std::string& automatic, const std::string& obs,
                      const std::string& pos) {
  return "$STATUSPOST," + running + ",x," + automatic + "," + obs + "," + pos + ",a,b,c,d,512 KB,123456789012ABCDEFGH\r\n<OK\r\n";
}

class PostprocessScreen : public ConfigScreen {};

}  // namespace

// A recording under way is shown with its values in place of the lists;
// a refused stop keeps it shown as running.
TEST_F(PostprocessScreen, ShowsTheRunningRecordingAndARefusedStop) {
  ReceiverSim rx;
  rx.Answer("$STATUSPOST\r\n", PostState("1", "0", "5", "1"));
  rx.Answer("$ENDPOST\r\n", "<ERROR\r\n");
  Attach(kRover, rx, 3);
  uiLanguage = 0;
  Steps([](ui::Script& s) {
    s.Do([] {
      EXPECT_EQ(ui::WindowTextOf(ui::ActiveDialog()), "Postprocess");
      EXPECT_FALSE(ui::IsEnabled(1005));
      EXPECT_FALSE(ui::IsEnabled(1006));
      EXPECT_FALSE(ui::IsVisible(1115));
    });
    s.Advance(3000).Do([] {
      EXPECT_EQ(ui::Text(1119), "5s");
      EXPECT_EQ(ui::Text(1120), "1s");
      EXPECT_EQ(ui::Text(1121), "No");
      EXPECT_EQ(ui::Text(1118), "ABCDEFGH");
      EXPECT_EQ(ui::Text(1115), "512 KB");
      for (int id : {1119, 1120, 1121, 1115, 1118}) EXPECT_TRUE(ui::IsVisible(id)) << id;
      for (int id : {1028, 1112, 1117}) EXPECT_FALSE(ui::IsVisible(id)) << id;
      EXPECT_FALSE(ui::IsEnabled(1005));
      EXPECT_TRUE(ui::IsEnabled(1006));
    });
    s.Click(1006).AnswerBox(IDYES, "Do you want to finish postprocess?").AnswerBox(IDOK, "Postprocess Error");
    s.Do([] {
      EXPECT_TRUE(ui::IsVisible(1119));
      EXPECT_TRUE(ui::IsEnabled(1006));
      EXPECT_EQ(Link(kRover).busy.load(), 0);
      TapOk();
    });
  });
  EXPECT_EQ(showPostprocess(nullptr), 0);
  EXPECT_EQ(rx.Count("$ENDPOST\r\n"), 1);
  EXPECT_EQ(Link(kRover).busy.load(), 0);
}

// Starting a recording sends the chosen values; the screen changes only
// after the receiver's "<OK".
TEST_F(PostprocessScreen, StartsWithTheChosenValues) {
  struct Case {
    const char* answer;  // to $STARTPOST; "" for none
    const char* box;     // nullptr: none
  } cases[] = {{"<OK\r\n", nullptr}, {"<ERROR\r\n", "Postprocess Error"}, {"", "Postprocess TimeOut"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ReceiverSim rx;
    rx.Answer("$STATUSPOST\r\n", PostState("0", "1", "7", "2"));
    rx.Answer("$STARTPOST 1 10 2 0\r\n", c.answer);
    Attach(kBase, rx, 2);
    Steps([&](ui::Script& s) {
      s.Advance(3000).Do([] {
        EXPECT_EQ(ui::Text(1028), "1s");  // 7 s is no entry of the list
        EXPECT_EQ(ui::Text(1112), "2s");
        EXPECT_EQ(ui::Text(1117), "Yes");
        EXPECT_TRUE(ui::IsVisible(1115));
        EXPECT_FALSE(ui::IsVisible(1118));
        EXPECT_TRUE(ui::IsEnabled(1005));
        EXPECT_FALSE(ui::IsEnabled(1006));
      });
      s.SelectCombo(1028, 3).Click(1005);
      if (c.box) s.AnswerBox(IDOK, c.box);
      s.Do([&] {
        bool ok = c.box == nullptr;
        EXPECT_EQ(ui::IsVisible(1028), !ok);
        EXPECT_EQ(ui::IsEnabled(1005), !ok);
        EXPECT_EQ(ui::IsEnabled(1006), ok);
        if (ok) {
          EXPECT_EQ(ui::Text(1119), "10s");
          EXPECT_EQ(ui::Text(1120), "2s");
          EXPECT_EQ(ui::Text(1121), "Yes");
        }
        EXPECT_FALSE(plat::ui::WaitCursorShown());
      });
      s.Close();
    });
    EXPECT_EQ(showPostprocess(nullptr), 0);
    EXPECT_EQ(rx.Count("$STARTPOST 1 10 2 0\r\n"), 1);
    EXPECT_EQ(Link(kBase).busy.load(), 0);
    ResetLink(kBase);
  }
}

// A receiver that never answers keeps the screen disabled; closing it still
// ends the reading and frees the link.
TEST_F(PostprocessScreen, SilentReceiverAndClose) {
  ReceiverSim rx;
  rx.SetSilent(true);
  Attach(kRover, rx, 3);
  std::uint64_t closed = 0;
  Steps([&closed](ui::Script& s) {
    s.Advance(30000).Do([&closed] {
      EXPECT_FALSE(ui::IsEnabled(1005));
      EXPECT_FALSE(ui::IsEnabled(1028));
      EXPECT_TRUE(plat::ui::WaitCursorShown());
      closed = plat::NowMs();
    });
    s.Close();
  });
  EXPECT_EQ(showPostprocess(nullptr), 0);
  EXPECT_LE(plat::NowMs() - closed, 1500u) << "closing does not wait for the unanswered query";
  EXPECT_GE(rx.Count("$STATUSPOST\r\n"), 3);
  EXPECT_EQ(Link(kRover).busy.load(), 0);
}

}  // namespace rovlink::testing
