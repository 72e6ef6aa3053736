// What a Windows screen reader reads of the running program: the program is started as a process
// of its own, and every element's accessible object is asked for its name and role from this one,
// as a screen reader asks (AccessibleObjectFromWindow on each child window of a window). The main
// window is read, then the dialogs that its buttons open, each against its window table.
#include <gtest/gtest.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <oleacc.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/accessibility.h"
#include "support/game_dir.h"
#include "win32/main_window.h"
#include "win32/util.h"
#include "win32_view_fixture.h"

namespace tfp::win32::testing {
namespace {

struct Read {
  std::string name;
  LONG role = 0;
  bool operator<(const Read& other) const {
    return std::tie(role, name) < std::tie(other.role, other.name);
  }
  bool operator==(const Read& other) const { return role == other.role && name == other.name; }
};

void PrintTo(const Read& read, std::ostream* os) {
  *os << "{role " << read.role << ", \"" << read.name << "\"}";
}

// What the table says a screen reader reads in the window as it opens: every element but the
// decorations.
std::vector<Read> expectedOf(const forms::Form& form) {
  std::vector<Read> expected;
  for (const forms::Element& e : form.elements) {
    const forms::AccessibleRole role = forms::accessibleOf(form, e).role;
    if (role != forms::AccessibleRole::Decoration) {
      expected.push_back({forms::accessibleName(form, e), msaaRole(role)});
    }
  }
  std::sort(expected.begin(), expected.end());
  return expected;
}

// The name and role a screen reader reads for a child window.
Read readOne(HWND child) {
  Read one{"(no accessible object)", -1};
  IAccessible* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
      !object) {
    return one;
  }
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  one = {};
  BSTR name = nullptr;
  if (object->get_accName(self, &name) == S_OK && name) {
    one.name = narrow(std::wstring(name, ::SysStringLen(name)));
  }
  ::SysFreeString(name);
  VARIANT role;
  ::VariantInit(&role);
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) one.role = role.lVal;
  object->Release();
  return one;
}

// Asks the window's accessible object, then each child window's, for its name and role, as a
// screen reader does.
std::vector<std::pair<HWND, Read>> readChildWindows(HWND window) {
  readOne(window);
  std::vector<std::pair<HWND, Read>> read;
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    read.emplace_back(child, readOne(child));
  }
  return read;
}

std::vector<Read> readChildren(HWND window) {
  std::vector<Read> read;
  for (const auto& [child, one] : readChildWindows(window)) read.push_back(one);
  std::sort(read.begin(), read.end());
  return read;
}

struct Found {
  HWND window = nullptr;
  DWORD process = 0;
  const wchar_t* caption = nullptr;
};

// The program's visible window with that caption, waiting up to 30 seconds for it.
HWND waitForWindow(DWORD process, const std::wstring& caption) {
  for (int tries = 0; tries < 300; ++tries) {
    Found found{nullptr, process, caption.c_str()};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* f = reinterpret_cast<Found*>(data);
          DWORD owner = 0;
          ::GetWindowThreadProcessId(window, &owner);
          wchar_t text[256] = {};
          ::GetWindowTextW(window, text, 256);
          if (owner == f->process && ::IsWindowVisible(window) &&
              f->caption == std::wstring(text)) {
            f->window = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (found.window) return found.window;
    ::Sleep(100);
  }
  return nullptr;
}

class ScreenReaderTest : public tfp::testing::GameDirTest {
 protected:
  void SetUp() override {
    GameDirTest::SetUp();
    com_ = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override {
    if (process_.hProcess) {
      ::TerminateProcess(process_.hProcess, 0);
      ::WaitForSingleObject(process_.hProcess, 10000);
      ::CloseHandle(process_.hThread);
      ::CloseHandle(process_.hProcess);
    }
    if (SUCCEEDED(com_)) ::CoUninitialize();
    GameDirTest::TearDown();
  }

  // Starts the program in the game directory, as a process of its own.
  bool startProgram() {
    const std::wstring program = widen(TFP_PROGRAM_PATH);
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    return ::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process_) != 0;
  }

  // Reads the window and holds it against its table; what was read, child window by child window.
  std::vector<std::pair<HWND, Read>> expectReadAsItsTable(HWND window, const forms::Form& form) {
    SCOPED_TRACE(std::string(form.name));
    const std::vector<std::pair<HWND, Read>> children = readChildWindows(window);
    std::vector<Read> read;
    for (const auto& [child, one] : children) read.push_back(one);
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, expectedOf(form));
    int interactive = 0;
    for (const Read& one : read) {
      const bool control = one.role == ROLE_SYSTEM_PUSHBUTTON || one.role == ROLE_SYSTEM_TEXT ||
                           one.role == ROLE_SYSTEM_CHECKBUTTON || one.role == ROLE_SYSTEM_LIST ||
                           one.role == ROLE_SYSTEM_LINK;
      if (!control) continue;
      ++interactive;
      EXPECT_FALSE(forms::isBareGlyph(one.name)) << "role " << one.role << ": " << one.name;
    }
    EXPECT_GT(interactive, 0);
    return children;
  }

  PROCESS_INFORMATION process_ = {};
  HRESULT com_ = E_FAIL;
};

TEST_F(ScreenReaderTest, EveryWindowIsReadFromOutsideTheProgramAsItsTableSays) {
  ASSERT_TRUE(startProgram());
  const HWND main = waitForWindow(process_.dwProcessId, widen(forms::mainWindowForm().caption));
  ASSERT_TRUE(main);
  const std::vector<std::pair<HWND, Read>> read =
      expectReadAsItsTable(main, forms::mainWindowForm());

  // The dialogs, each opened by its button as a screen reader's user would find it.
  const std::pair<const char*, const forms::Form& (*)()> dialogs[] = {
      {"Add mod to list", forms::addModForm},
      {"Help", forms::helpForm},
      {"Credits", forms::creditsForm},
  };
  for (const auto& [button, form] : dialogs) {
    SCOPED_TRACE(button);
    // The child window that a screen reader reads as the button of that name.
    const auto opener =
        std::find_if(read.begin(), read.end(), [button = button](const auto& child) {
          return child.second == Read{button, ROLE_SYSTEM_PUSHBUTTON};
        });
    ASSERT_NE(opener, read.end());
    ::PostMessageW(opener->first, BM_CLICK, 0, 0);
    const HWND dialog = waitForWindow(process_.dwProcessId, widen(form().caption));
    ASSERT_TRUE(dialog);
    expectReadAsItsTable(dialog, form());
  }
}

class ScreenReaderViewTest : public Win32ViewTest {};

// An option's box is read by the caption the mod's record gives it, and the caption's stand-in
// by the same text, as the window shows them now.
TEST_F(ScreenReaderViewTest, AnOptionsBoxIsReadByTheCaptionShownNow) {
  std::vector<std::string> ctf = recordWith("ctf", "5");
  ctf[1] = "Rock&Roll";  // option 1's caption, on
  ctf[3] = "1";
  writeDataFolder("q2dm1/", "ctf/");
  writeRecord("ctf", ctf);
  writeCrlfLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  ASSERT_TRUE(visible(w, "sop1"));
  EXPECT_EQ(readOne(control(w, "sop1")), (Read{"Rock&Roll", ROLE_SYSTEM_TEXT}));
  EXPECT_EQ(readOne(control(w, "sfrag")), (Read{"Fraglimit (0 = off)", ROLE_SYSTEM_TEXT}));
  const std::vector<Read> read = readChildren(w.hwnd());
  EXPECT_EQ(std::count(read.begin(), read.end(), Read{"Rock&Roll", ROLE_SYSTEM_STATICTEXT}), 1);
  EXPECT_EQ(std::count(read.begin(), read.end(), Read{"ctf", ROLE_SYSTEM_STATICTEXT}), 1);
}

}  // namespace
}  // namespace tfp::win32::testing
