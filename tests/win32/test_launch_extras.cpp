// The Windows program's additions around the launch: the installed maps offered in the add-map
// dialog, START SERVER's tool tip and menu, and the options of the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "launch.h"
#include "logic/launch_menu.h"
#include "logic/main_events.h"
#include "options.h"
#include "platform/command_line.h"
#include "platform/windows_platform.h"
#include "support/files.h"
#include "win32_view_fixture.h"

namespace tfp::win32::testing {
namespace {

using Lines = std::vector<std::string>;
using tfp::testing::lastArguments;

// A command line's arguments without the program's name.
Lines argumentsOf(const std::string& commandLine) {
  Lines arguments = splitCommandLine(commandLine);
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

// The command line in the launch button's tool tip: the line between the engine and the key.
std::string commandLineOf(const std::string& toolTip) {
  const auto start = toolTip.find('\n') + 1;
  return toolTip.substr(start, toolTip.rfind('\n') - start);
}

std::string littleEndian(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// An id .pak: "PACK", the directory's offset and length, the files' bytes, then the directory of
// 64-byte entries (a 56-byte name, offset, length).
std::string pak(const Lines& names) {
  const std::string content = "data";
  std::string body;
  std::string directory;
  for (const std::string& name : names) {
    const auto offset = static_cast<std::uint32_t>(12 + body.size());
    body += content;
    std::string entry = name;
    entry.resize(56, '\0');
    directory += entry + littleEndian(offset) + littleEndian(content.size());
  }
  return "PACK" + littleEndian(static_cast<std::uint32_t>(12 + body.size())) +
         littleEndian(static_cast<std::uint32_t>(directory.size())) + body + directory;
}

std::string clipboardText() {
  std::string text;
  if (!::OpenClipboard(nullptr)) return "(the clipboard cannot be opened)";
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data))) {
      text = narrow(wide);
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

class LaunchExtrasTest : public Win32ViewTest {
 protected:
  void SetUp() override {
    Win32ViewTest::SetUp();
    program().host().setMenuChooser(
        [this](HWND, POINT, const std::vector<logic::LaunchMenuItem>& items) {
          std::vector<std::string> captions;
          for (const logic::LaunchMenuItem& item : items) captions.push_back(item.caption);
          menus.push_back(captions);
          return menuChoice;
        });
    program().host().setSaveFileChooser(
        [this](HWND, const std::string& suffix,
               const std::string& suggested) -> std::optional<std::string> {
          offeredFiles.push_back(suffix + " " + suggested);
          return savePath;
        });
  }

  // The mod ctf (folder ctf) selected with map q2dm1, the server named `hostname` (settings.tvn:
  // the map's row, the mod's row, the server name, the view).
  void writeSetup(const std::string& hostname) {
    writeDataFolder("q2dm1/q2dm2/", "ctf/");
    writeRecord("ctf", recordWith("ctf", "5"));
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", hostname, "S"});
    makeDir("ctf");
  }

  // A right click over an element of the main window.
  void rightClick(const char* name) {
    const RECT place = mainWindow().placeOf(name);
    POINT p = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ::ClientToScreen(mainWindow().hwnd(), &p);
    ::SendMessageW(mainWindow().hwnd(), WM_CONTEXTMENU,
                   reinterpret_cast<WPARAM>(mainWindow().hwnd()), MAKELPARAM(p.x, p.y));
  }

  std::vector<std::vector<std::string>> menus;
  int menuChoice = -1;
  Lines offeredFiles;
  std::optional<std::string> savePath;
};

TEST_F(LaunchExtrasTest, AddMapDialogOffersTheInstalledMaps) {
  writeSetup("");
  makeDir("baseq2");
  makeDir("baseq2/maps");
  makeDir("ctf/maps");
  writeBytes("baseq2/maps/q2dm8.bsp", "x");
  writeBytes("baseq2/maps/Base1.bsp", "x");
  writeBytes("baseq2/maps/readme.txt", "x");
  writeBytes("ctf/maps/q2ctf5.bsp", "x");
  writeBytes("baseq2/pak0.pak", pak({"maps/demo1.bsp", "maps/q2dm8.bsp", "pics/colormap.pcx"}));
  // A directory that lies past the end of the file: the archive adds nothing.
  std::string truncated = pak({"maps/lost.bsp"});
  truncated.resize(truncated.size() - 30);
  writeBytes("ctf/pak1.pak", truncated);
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command2");
  auto* view = static_cast<AddMapDialog*>(dialog(Window::AddMap));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->completion().attached()) << "the shell's autocomplete is not there";
  IEnumString* entries = view->completion().entries();
  ASSERT_NE(entries, nullptr);
  // Read back as the shell reads it: from the start, one entry at a time.
  ASSERT_EQ(entries->Reset(), S_OK);
  Lines offered;
  LPOLESTR entry = nullptr;
  ULONG fetched = 0;
  while (entries->Next(1, &entry, &fetched) == S_OK && fetched == 1) {
    offered.push_back(narrow(entry));
    ::CoTaskMemFree(entry);
  }
  EXPECT_EQ(offered, (Lines{"Base1", "demo1", "q2ctf5", "q2dm8"}));
  // Typed, a beginning no map has drops nothing down; one that maps have drops them down, and
  // the Down key takes the first into the box.
  HWND box = control(*view, "Text1");
  type(*view, "Text1", L"zz");
  ::SendMessageW(box, WM_KEYUP, 'Z', 0);
  EXPECT_FALSE(view->completion().droppedDown());
  type(*view, "Text1", L"q2d");
  ::SendMessageW(box, WM_KEYUP, 'D', 0);
  EXPECT_TRUE(view->completion().droppedDown());
  pressKey(*view, "Text1", VK_DOWN);
  std::string chosen;
  EXPECT_TRUE(view->completion().droppedDown(&chosen));
  EXPECT_EQ(chosen, "q2dm8");
  EXPECT_EQ(view->typed(), "q2dm8");
  // Enter adds what the box holds, as without completion: the program's loop hands it to the
  // dialog before the drop-down can take it.
  const MSG enter = {box, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  EXPECT_TRUE(program().preTranslate(enter));
  EXPECT_EQ(dialog(Window::AddMap), nullptr);
  EXPECT_EQ(listItems(mainWindow(), "List1"), (Lines{"q2dm1", "q2dm2", "q2dm8"}));
}

TEST_F(LaunchExtrasTest, LaunchToolTipIsWhatStartServerStarts) {
  installStandIn();
  writeSetup("My \"Quoted\" Server 100% $HOME");
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  const std::string before = w.toolTipText("Picture2");
  EXPECT_EQ(before, "Original Quake II (no other engine detected)\n" + commandLine(s()) + "\n" +
                        logic::kLaunchKeyHint);
  // The tool tip follows the window's values.
  type(w, "sfrag", L"42");
  const std::string tip = w.toolTipText("Picture2");
  EXPECT_NE(tip, before);
  EXPECT_NE(tip.find("fraglimit 42"), std::string::npos) << tip;
  EXPECT_EQ(w.toolTipText("Picture3"), tip);
  clickImageButton(w);
  EXPECT_EQ(lastArguments(standInLog()), argumentsOf(commandLineOf(tip)));
  EXPECT_TRUE(messages.empty());
}

TEST_F(LaunchExtrasTest, MenuCopiesTheCommandLineToTheClipboard) {
  writeSetup("Srv");
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  menuChoice = 0;
  rightClick("Label2");  // not START SERVER: no menu
  EXPECT_TRUE(menus.empty());
  rightClick("Picture2");
  ASSERT_EQ(menus, (std::vector<Lines>{{logic::kCopyCommandLine, logic::kSaveStartScript,
                                        logic::kAutomaticEngineCaption, "Original Quake II",
                                        "Yamagi Quake II", "Q2PRO"}}));
  EXPECT_EQ(clipboardText(), commandLine(s()));
  const std::string tip = w.toolTipText("Picture2");
  EXPECT_EQ(commandLineOf(tip), clipboardText());
  EXPECT_TRUE(offeredFiles.empty());
}

TEST_F(LaunchExtrasTest, MenuKeyOffersTheMenuOnlyWhileTheLaunchButtonIsOn) {
  writeSetup("");
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  const MSG menuKey = {control(w, "List2"), WM_KEYDOWN, VK_APPS, 1, 0, {0, 0}};
  ASSERT_TRUE(s().launchButton.enabled);
  EXPECT_TRUE(program().preTranslate(menuKey));
  EXPECT_EQ(menus.size(), 1u);
  const MSG shiftF10 = {control(w, "List2"), WM_SYSKEYDOWN, VK_F10, 1, 0, {0, 0}};
  EXPECT_FALSE(program().preTranslate(shiftF10)) << "F10 without Shift is the menu bar's";
  BYTE keys[256];
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  ::SetKeyboardState(keys);
  EXPECT_TRUE(program().preTranslate(shiftF10));
  keys[VK_SHIFT] = 0;
  ::SetKeyboardState(keys);
  EXPECT_EQ(menus.size(), 2u);
  // While the add-mod dialog is open the launch button is off: the keys are the controls'.
  click(w, "Command6");
  ASSERT_FALSE(s().launchButton.enabled);
  EXPECT_FALSE(program().preTranslate(menuKey));
  EXPECT_EQ(menus.size(), 2u);
}

TEST_F(LaunchExtrasTest, SavedStartScriptGivesTheGameTheLaunchsArguments) {
  installStandIn();
  // The settings file is in the ANSI code page: "Café Müller" at the end.
  writeSetup("x & y | z ^ <a> !bang! 100% \"q\" %PATH% Caf\xE9 M\xFCller");
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  clickImageButton(w);
  const Lines direct = lastArguments(standInLog(1));
  ASSERT_FALSE(direct.empty());
  menuChoice = 1;
  savePath = at("start-server.cmd");
  rightClick("Picture2");
  EXPECT_EQ(offeredFiles, Lines{".cmd start-server.cmd"});
  ASSERT_TRUE(exists("start-server.cmd"));
  const std::string run = "cmd /c \"" + at("start-server.cmd") + "\"";
  ASSERT_EQ(std::system(run.c_str()), 0);
  EXPECT_EQ(lastArguments(standInLog(2)), direct);
  // The stand-in's arguments are in the ANSI code page.
  EXPECT_NE(std::find(direct.begin(), direct.end(),
                      "x & y | z ^ <a> !bang! 100% 'q' %PATH% Caf\xE9 M\xFCller"),
            direct.end());
  EXPECT_FALSE(exists("injected.txt"));
  // Cancelled: nothing is written.
  savePath.reset();
  ASSERT_TRUE(removeFile("start-server.cmd"));
  rightClick("Picture3");
  EXPECT_FALSE(exists("start-server.cmd"));
  EXPECT_TRUE(messages.empty());
}

// Runs the program with `arguments`, its standard output and error to pipes; the exit code.
int runProgram(const std::wstring& arguments, std::string& out, std::string& err) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE outRead, outWrite, errRead, errWrite;
  if (!::CreatePipe(&outRead, &outWrite, &inherit, 0)) return -1;
  if (!::CreatePipe(&errRead, &errWrite, &inherit, 0)) return -1;
  ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  const std::wstring program = widen(TFP_PROGRAM_PATH);
  std::wstring command = L"\"" + program + L"\" " + arguments;
  PROCESS_INFORMATION process = {};
  const BOOL started = ::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
  ::CloseHandle(outWrite);
  ::CloseHandle(errWrite);
  if (!started) {
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    return -1;
  }
  // Small outputs: the pipes' buffers hold them all until the program has ended.
  DWORD code = 1;
  if (::WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
    ::TerminateProcess(process.hProcess, 99);
    code = static_cast<DWORD>(-2);
  } else {
    ::GetExitCodeProcess(process.hProcess, &code);
  }
  for (auto [pipe, text] : {std::pair{outRead, &out}, std::pair{errRead, &err}}) {
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      text->append(buffer, got);
    }
    ::CloseHandle(pipe);
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

class ProgramOptionsTest : public tfp::testing::LauncherTest {};

TEST_F(ProgramOptionsTest, ExecutableRunsItsOptionsWithoutAWindow) {
  std::string out, err;
  ASSERT_EQ(runProgram(L"--version", out, err), 0) << err;
  EXPECT_EQ(out, std::string(kProgramTitle) + "\n");
  EXPECT_EQ(err, "");

  // A game directory elsewhere (with the game, which printing checks for too): the saved setup
  // there, as START SERVER would run it.
  installStandIn();
  writeDataFolder("q2dm1/q2dm2/", "ctf/");
  writeRecord("ctf", recordWith("ctf", "5"));
  writeCrlfLines("tvnFiles/settings.tvn", {"1", "0", "Far Away", "S"});
  makeDir("ctf");
  startUp();
  const std::string expected = commandLine(state) + "\n";
  ASSERT_NE(expected.find("q2dm2"), std::string::npos) << expected;
  const std::filesystem::path elsewhere = fsPath(dir()).parent_path();
  std::filesystem::current_path(elsewhere);
  out.clear();
  err.clear();
  ASSERT_EQ(runProgram(L"--print-command --game-dir \"" + widen(dir()) + L"\"", out, err), 0)
      << err;
  EXPECT_EQ(out, expected);
  EXPECT_EQ(err, "");
  // --start-server: that launch, with nothing on either stream.
  out.clear();
  err.clear();
  ASSERT_EQ(runProgram(L"--start-server --game-dir \"" + widen(dir()) + L"\"", out, err), 0) << err;
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(lastArguments(standInLog()), argumentsOf(expected.substr(0, expected.size() - 1)));
  EXPECT_EQ(readBytes("ctf/maps.txt"), "q2dm2\r\n");
  // --save-start-script: the window's script, at a path named from where the program started.
  std::filesystem::current_path(fsPath(dir()));
  makeDir("caller");
  std::filesystem::current_path(fsPath(at("caller")));
  out.clear();
  err.clear();
  ASSERT_EQ(
      runProgram(L"--game-dir \"" + widen(dir()) + L"\" --save-start-script my.cmd", out, err), 0)
      << err;
  EXPECT_EQ(out + err, "");
  const std::filesystem::path script = fsPath(at("caller/my.cmd"));
  ASSERT_TRUE(std::filesystem::exists(script));
  const std::string run = "cmd /c \"" + script.u8string() + "\"";
  ASSERT_EQ(std::system(run.c_str()), 0);
  EXPECT_EQ(lastArguments(standInLog(2)), argumentsOf(expected.substr(0, expected.size() - 1)));
  std::filesystem::remove(script);
  std::filesystem::current_path(fsPath(dir()));

  // A folder without the game: told after the program's name; nothing is made there.
  makeDir("empty");
  for (const std::wstring action :
       {L"--print-command", L"--start-server", L"--save-start-script=start.cmd"}) {
    out.clear();
    err.clear();
    EXPECT_EQ(runProgram(action + L" --game-dir \"" + widen(at("empty")) + L"\"", out, err), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "Tavrin Fragstart Pro.exe: There is no Quake2.exe in " + at("empty") + ".\n");
    EXPECT_TRUE(listDir("empty").empty());
  }

  out.clear();
  err.clear();
  EXPECT_EQ(runProgram(L"--frobnicate", out, err), 2);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("--frobnicate"), std::string::npos) << err;

  out.clear();
  err.clear();
  EXPECT_EQ(
      runProgram(L"--print-command --game-dir \"" + widen(at("no-such-folder")) + L"\"", out, err),
      1);
  EXPECT_NE(err.find("no-such-folder"), std::string::npos) << err;
}

}  // namespace
}  // namespace tfp::win32::testing
