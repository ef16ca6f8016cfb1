// Queues, threads, timers, registered messages and reflection to control
// objects.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/core/clock.h"
#include "platform/core/contract.h"
#include "platform/core/sync.h"
#include "platform/ui/wnd.h"

namespace au = plat::automation;

namespace {

// A plain top-level window that notes what reaches it.
struct Recorder : CWnd {
  std::vector<std::pair<UINT, WPARAM>> seen;
  std::thread::id handledOn;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg >= WM_USER || msg == WM_TIMER) {
      seen.emplace_back(msg, wParam);
      handledOn = std::this_thread::get_id();
      if (msg == WM_USER + 1) return static_cast<LRESULT>(wParam * 2);
    }
    return CWnd::WindowProc(msg, wParam, lParam);
  }
};

bool MakeWindow(CWnd& w, CWnd* parent = nullptr, const char* cls = "STATIC", DWORD style = WS_POPUP | WS_VISIBLE,
                UINT id = 0) {
  return w.Create(cls, "", style, CRect(0, 0, 100, 40), parent, id);
}

}  // namespace

TEST(Timers, FireOnVirtualTimeAndStopWhenKilled) {
  au::Session s;
  Recorder w;
  ASSERT_TRUE(MakeWindow(w));
  EXPECT_NE(w.SetTimer(35000, 500), 0u);
  au::Advance(1500);
  EXPECT_EQ(w.seen.size(), 3u);
  for (auto& [msg, id] : w.seen) {
    EXPECT_EQ(msg, WM_TIMER);
    EXPECT_EQ(id, 35000u);
  }
  EXPECT_TRUE(w.KillTimer(35000));
  au::Advance(5000);
  EXPECT_EQ(w.seen.size(), 3u);
  EXPECT_FALSE(w.KillTimer(35000));
}

TEST(Timers, DieWithTheirWindow) {
  au::Session s;
  static int fired = 0;
  fired = 0;
  HWND h = CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  SetTimer(h, 1, 100, [](HWND, UINT, UINT_PTR, DWORD) { ++fired; });
  au::Advance(250);
  EXPECT_EQ(fired, 2);
  DestroyWindow(h);
  au::Advance(1000);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(IsWindow(h));
}

TEST(Threads, PostsFromAWorkerArriveInOrderAndSendsRunOnTheUiThread) {
  au::Session s;
  Recorder w;
  ASSERT_TRUE(MakeWindow(w));
  HWND h = w.m_hWnd;
  std::atomic<LRESULT> sent{0};
  std::atomic<std::thread::id> workerId{};
  plat::Worker worker;
  worker.Start([&](plat::Worker& self) {
    workerId = std::this_thread::get_id();
    for (WPARAM i = 0; i < 50; ++i) PostMessage(h, WM_USER + 2, i, 0);
    self.SleepFor(100);
    sent = SendMessage(h, WM_USER + 1, 21, 0);  // blocks until the UI thread answers
  });
  au::Advance(100);
  EXPECT_EQ(worker.Join(), WAIT_OBJECT_0);
  EXPECT_EQ(sent.load(), 42);
  ASSERT_EQ(w.seen.size(), 51u);
  for (WPARAM i = 0; i < 50; ++i) EXPECT_EQ(w.seen[i], std::make_pair(WM_USER + 2, i));
  EXPECT_EQ(w.seen.back().first, WM_USER + 1);
  EXPECT_EQ(w.handledOn, std::this_thread::get_id());
  EXPECT_NE(workerId.load(), std::this_thread::get_id());
}

TEST(Threads, PumpingWaitLetsAWorkerThatSendsFinish) {
  au::Session s;
  Recorder w;
  ASSERT_TRUE(MakeWindow(w));
  CWnd label;
  ASSERT_TRUE(MakeWindow(label, &w, "STATIC", WS_CHILD | WS_VISIBLE, 7));
  HWND text = label.m_hWnd;
  plat::Worker worker;
  worker.Start([&](plat::Worker& self) {
    for (int i = 1; i <= 3; ++i) {
      self.SleepFor(250);
      SetWindowText(text, std::to_string(i).c_str());  // carried to the UI thread
    }
  });
  std::uint64_t t0 = plat::NowMs();
  EXPECT_EQ(plat::ui::WaitPumping(worker.handle(), 5000), WAIT_OBJECT_0);
  EXPECT_EQ(plat::NowMs() - t0, 750u);
  EXPECT_EQ(label.GetWindowText(), "3");
}

TEST(Messages, RegisteredNamesGiveOneNumberEach) {
  UINT a = RegisterWindowMessage("GPS_DATA_READY");
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("gps_data_ready"), a);
  EXPECT_NE(RegisterWindowMessage("OTHER_MESSAGE"), a);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(Messages, NotificationsReachTheParentThenReflectToTheControlObject) {
  struct ReflectingCombo : CComboBox {
    std::vector<UINT> reflected;
    BOOL OnChildNotify(UINT msg, WPARAM wParam, LPARAM, LRESULT*) override {
      if (msg != WM_COMMAND) return FALSE;
      reflected.push_back(HIWORD(wParam));
      return HIWORD(wParam) == CBN_SELCHANGE;  // handled here: the dialog's own map does not see it
    }
  };
  struct Host : CWnd {
    std::vector<UINT> atParent;
    bool baseSawSelChange = false;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
      atParent.push_back(HIWORD(wParam));
      BOOL handled = CWnd::OnCommand(wParam, lParam);
      if (!handled && HIWORD(wParam) == CBN_SELCHANGE) baseSawSelChange = true;
      return handled;
    }
  };
  au::Session s;
  Host host;
  ASSERT_TRUE(host.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0));
  ReflectingCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 110, 90), &host, 1003));
  combo.AddString("A");
  combo.AddString("B");
  EXPECT_TRUE(au::SelectCombo(1003, 1, host.m_hWnd));
  EXPECT_EQ(host.atParent, (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_SELCHANGE}));
  EXPECT_EQ(combo.reflected, host.atParent);
  EXPECT_FALSE(host.baseSawSelChange);
  EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST(Keys, DialogManagerMovesFocusWithTabAndSendsEscapeAsCancel) {
  au::Session s;
  std::string error;
  ASSERT_TRUE(LoadDialogTemplates(nullptr, R"(
DIALOG 9120 0 0 139 180 "Keys"
CONTROL 10 EDIT "" 5 5 60 12 WS_TABSTOP
CONTROL 11 STATIC "label" 5 20 60 10
CONTROL 12 EDIT "" 5 35 60 12 WS_TABSTOP|WS_DISABLED
CONTROL 13 BUTTON "Go" 5 50 40 14 WS_TABSTOP
END
)",
                                  &error))
      << error;
  CDialog dlg(9120);
  au::Script script;
  script.Do([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), 10); })
      .PressKey(VK_TAB)
      .Do([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), 13); })  // the disabled edit is skipped
      .PressKey(VK_TAB)
      .Do([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), 10); })
      .Type("12a")
      .Do([] { EXPECT_EQ(au::Text(10), "12a"); })
      .PressKey(VK_ESCAPE);
  au::Run(script);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A send from a thread the platform does not run cannot wait in virtual
// time: it ends at once, and its call must not stay queued to run later in
// a frame that is gone (the sanitised build reports the broken rule).
TEST(SentCalls, AThreadThePlatformDoesNotRunLeavesNoCallQueued) {
  au::Session s;
  std::mutex m;
  std::vector<std::string> broken;
  plat::SetContractHandler([&](const std::string& what) {
    std::lock_guard<std::mutex> lock(m);
    broken.push_back(what);
  });
  std::atomic<int> ran{0};
  std::thread t([&] { plat::ui::RunOnUiThread([&] { ++ran; }); });
  t.join();
  plat::ui::PumpUntilIdle();
  plat::SetContractHandler([](const std::string& what) { ADD_FAILURE() << what; });
  EXPECT_EQ(ran.load(), 0);
#if defined(FIELDORA_CONTRACTS) && FIELDORA_CONTRACTS
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("plat::Worker"), std::string::npos);
#endif
}
