/*
 * Builds a real Program on the Windows platform for each test and drives its windows from the
 * test's own thread by sending window messages directly. SetUp sets up COM and the common
 * controls, then swaps the program's message boxes and document opener for recorders that fill the
 * fixture's vectors. An element that has its own child window gets the messages in that control.
 * An element without one gets them in the form window, at the middle of its place. Queries read
 * controls through their messages and fall back to the window's own shown text, visibility and
 * enabled state for the rest.
 */
#include "win32_view_fixture.h"

#include <commctrl.h>
#include <objbase.h>

#include "platform/windows_platform.h"

namespace tfp::win32::testing {

void Win32ViewTest::SetUp() {
  LauncherTest::SetUp();
  // A function-local static, so COM and the control classes are set up in the first SetUp only and
  // later tests reuse that result. If it failed, every test stops at the assertion below.
  static const bool ready = [] {
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    return ::InitCommonControlsEx(&controls) != FALSE;
  }();
  ASSERT_TRUE(ready);
  program_ = std::make_unique<Program>(std::make_unique<WindowsPlatform>());
  program_->mainWindow().setQuitOnDestroy(false);
  // Boxes are recorded, not shown, with text and caption pushed together so that messages[i]
  // belongs to captions[i].
  program_->host().setMessageBox(
      [this](HWND, const std::wstring& text, const std::wstring& caption) {
        messages.push_back(narrow(text));
        captions.push_back(narrow(caption));
      });
  // The opener returns documentsOpen, so a test sets it false to make opening a document report
  // failure.
  program_->host().setDocumentOpener([this](const std::string& path) {
    documents.push_back(path);
    return documentsOpen;
  });
}

void Win32ViewTest::TearDown() {
  // The program goes first, so messages posted while its windows are destroyed are also drained
  // below.
  program_.reset();
  // Whatever the windows left in the queue goes with them.
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  LauncherTest::TearDown();
}

void Win32ViewTest::start() {
  ASSERT_TRUE(program_->start());
  ASSERT_NE(mainWindow().hwnd(), nullptr);
}

HWND Win32ViewTest::control(FormWindow& window, const char* name) {
  HWND c = window.control(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

namespace {

LPARAM pointParam(POINT p) {
  return MAKELPARAM(p.x, p.y);
}

POINT middle(const RECT& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

void Win32ViewTest::click(FormWindow& window, const char* name) {
  if (HWND c = window.control(name)) {
    // A disabled control fails the test here rather than taking a click that Windows would never
    // deliver.
    ASSERT_TRUE(::IsWindowEnabled(c)) << name << " is disabled";
    ::SendMessageW(c, BM_CLICK, 0, 0);
    return;
  }
  const POINT p = middle(window.placeOf(name));
  // The move comes before the press so that hover state is current when the drawn element is
  // clicked.
  moveTo(window, p);
  ::SendMessageW(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, pointParam(p));
  ::SendMessageW(window.hwnd(), WM_LBUTTONUP, 0, pointParam(p));
}

void Win32ViewTest::doubleClick(FormWindow& window, const char* name) {
  // Every message goes to the form window itself, even over a child control.
  const POINT p = middle(window.placeOf(name));
  HWND w = window.hwnd();
  ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(p));
  ::SendMessageW(w, WM_LBUTTONUP, 0, pointParam(p));
  ::SendMessageW(w, WM_LBUTTONDBLCLK, MK_LBUTTON, pointParam(p));
  ::SendMessageW(w, WM_LBUTTONUP, 0, pointParam(p));
}

void Win32ViewTest::moveTo(FormWindow& window, const char* name) {
  moveTo(window, middle(window.placeOf(name)));
}

void Win32ViewTest::moveTo(FormWindow& window, POINT p) {
  // The pointer's messages go to the enabled child window under it, else to the window.
  POINT screen = p;
  ::ClientToScreen(window.hwnd(), &screen);
  // Children are tried in z-order, and the first visible, enabled one that contains the point
  // wins.
  HWND target = window.hwnd();
  for (HWND child = ::GetWindow(window.hwnd(), GW_CHILD); child;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    ::GetWindowRect(child, &r);
    if (::IsWindowVisible(child) && ::IsWindowEnabled(child) && ::PtInRect(&r, screen)) {
      target = child;
      break;
    }
  }
  POINT local = screen;
  ::ScreenToClient(target, &local);
  ::SendMessageW(target, WM_MOUSEMOVE, 0, pointParam(local));
}

void Win32ViewTest::clickImageButton(FormWindow& window) {
  moveTo(window, "Picture2");
  // The click lands on the hover image only after the move has made it visible.
  ASSERT_TRUE(window.hoverVisible());
  click(window, "Picture3");
}

void Win32ViewTest::clickRow(FormWindow& window, const char* name, int row) {
  HWND list = control(window, name);
  ASSERT_TRUE(::IsWindowVisible(list)) << name;
  RECT item;
  // LB_GETITEMRECT returns LB_ERR for a row out of range, which stops the test. Otherwise the
  // rectangle is in the list's client coordinates, matching the messages sent to the list.
  ASSERT_NE(::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row),
                           reinterpret_cast<LPARAM>(&item)),
            LB_ERR);
  const POINT p = middle(item);
  ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(p));
  ::SendMessageW(list, WM_LBUTTONUP, 0, pointParam(p));
}

void Win32ViewTest::type(FormWindow& window, const char* name, const std::wstring& typed,
                         bool replace) {
  HWND box = control(window, name);
  ::SetFocus(box);
  ASSERT_EQ(::GetFocus(), box) << name;
  // Selecting 0 to -1 selects all the text, and the Delete key then clears it.
  if (replace) {
    ::SendMessageW(box, EM_SETSEL, 0, -1);
    ::SendMessageW(box, WM_KEYDOWN, VK_DELETE, 0);
    ::SendMessageW(box, WM_KEYUP, VK_DELETE, 0);
  }
  for (wchar_t c : typed) ::SendMessageW(box, WM_CHAR, c, 1);
}

void Win32ViewTest::pressKey(FormWindow& window, const char* name, WPARAM key) {
  HWND c = control(window, name);
  ::SendMessageW(c, WM_KEYDOWN, key, 1);
  // The key down can close the window or destroy the control, so the key up is sent only while
  // both still exist.
  if (window.hwnd() && ::IsWindow(c)) ::SendMessageW(c, WM_KEYUP, key, 1);
}

std::vector<std::string> Win32ViewTest::listItems(FormWindow& window, const char* name) {
  HWND list = control(window, name);
  std::vector<std::string> items;
  const auto count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // The length excludes the terminator, and the string's own terminator slot takes the null that
    // LB_GETTEXT writes.
    std::wstring item(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
    ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    items.push_back(narrow(item));
  }
  return items;
}

int Win32ViewTest::listSelection(FormWindow& window, const char* name) {
  // This is LB_ERR (-1) when no row is selected.
  return static_cast<int>(::SendMessageW(control(window, name), LB_GETCURSEL, 0, 0));
}

std::string Win32ViewTest::text(FormWindow& window, const char* name) {
  if (HWND c = window.control(name)) return windowText(c);
  return window.shownText(name);
}

int Win32ViewTest::checkState(FormWindow& window, const char* name) {
  return static_cast<int>(::SendMessageW(control(window, name), BM_GETCHECK, 0, 0));
}

bool Win32ViewTest::visible(FormWindow& window, const char* name) {
  if (HWND c = window.control(name)) return ::IsWindowVisible(c) != FALSE;
  return window.shownVisible(name);
}

bool Win32ViewTest::enabled(FormWindow& window, const char* name) {
  if (HWND c = window.control(name)) return ::IsWindowEnabled(c) != FALSE;
  return window.shownEnabled(name);
}

// Only the folder name is set in the fields. The frag limit is the first of the eleven values and
// `close` is the last.
std::vector<std::string> recordWith(const std::string& folder, const std::string& fraglimit,
                                    const std::string& close) {
  ModFields fields;
  fields.folderName = folder;
  return tfp::testing::recordLines(fields,
                                   {fraglimit, "0", "0", "0", "0", "0", "0", "0", "0", "", close});
}

}  // namespace tfp::win32::testing
