// The additions around the form, through the real widgets under the offscreen platform: the
// add-map dialog's completion from the installed maps, START SERVER's tool tip, and the launch
// button's context menu (copy the command line, save a start script).
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "logic/launch_menu.h"
#include "logic/main_events.h"
#include "platform/command_line.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::element;
using testing::GameDir;
using testing::record;
using testing::startAndShow;
using testing::toolTipShown;

class LaunchExtrasTest : public QObject {
  Q_OBJECT

 private:
  // The mod ctf (its folder made) and the maps q2dm1 and q2dm2; the settings as given.
  static void writeData(const GameDir& dir, const QStringList& settings) {
    QDir(dir.path()).mkdir("ctf");
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm1/q2dm2/"});
    dir.writeLines("tvnFiles/mapcycle.tvn", {"koth7/q2dm1/"});
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf", "5"));
    dir.writeLines("tvnFiles/settings.tvn", settings);
  }
  // The arguments the stand-in game received in its log's first run, without the program name.
  static QStringList loggedArguments(const QByteArray& log) {
    QStringList arguments;
    for (const QByteArray& line : log.split('\n')) {
      if (line == "end") break;
      if (line.startsWith("arg:")) arguments.append(QString::fromUtf8(line.mid(4)));
    }
    return arguments;
  }
  // The arguments of a command line, without the program name.
  static QStringList argumentsOf(const QString& commandLine) {
    QStringList arguments;
    for (const std::string& argument : splitCommandLine(commandLine.toStdString())) {
      arguments.append(QString::fromStdString(argument));
    }
    if (!arguments.isEmpty()) arguments.removeFirst();
    return arguments;
  }
  // START SERVER clicked as a person would: the pointer onto it, then a click on its hover image.
  static QByteArray launch(const GameDir& dir, MainWindow& w) {
    QFile::remove(dir.path("standin-game.log"));
    QTest::mouseMove(element(&w, "Picture2"));
    QTest::mouseClick(element(&w, "Picture3"), Qt::LeftButton);
    return dir.waitForStandInLog();
  }
  static QWidget* openAddMap(Program& program, MainWindow& w) {
    QTest::mouseClick(element(&w, "Command2"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::AddMap);
    if (dialog && !QTest::qWaitForWindowActive(dialog)) return nullptr;
    return dialog;
  }
  // Keys go where the window system sends them: to the open completion list, else to the box.
  static void press(QWidget* box, Qt::Key key) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : box, key);
  }
  // A right click, and the context menu request the window system makes of it.
  static void rightClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QTest::mouseClick(widget, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
  }
  static void clickAction(QMenu* menu, const char* text) {
    for (QAction* action : menu->actions()) {
      if (action->text() != QString(text)) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
    QFAIL(text);
  }

 private slots:
  void theAddMapDialogOffersTheInstalledMaps() {
    GameDir dir;
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf"));
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    dir.write("baseq2/maps/q2dm2.bsp", "");
    dir.write("baseq2/maps/base1.bsp", "");
    dir.write("baseq2/maps/readme.txt", "");  // not a map
    dir.write("ctf/maps/Q2CTF1.bsp", "");
    dir.write("ctf/maps/q2dm2.bsp", "");        // in baseq2 as well: offered once
    dir.write("other/maps/notlisted.bsp", "");  // no mod of the list has this folder
    Program program;
    MainWindow& w = startAndShow(program);
    QWidget* dialog = openAddMap(program, w);
    QVERIFY(dialog);
    QCompleter* completer = element<QLineEdit>(dialog, "Text1")->completer();
    QVERIFY(completer);
    QStringList offered;
    for (int row = 0; row < completer->model()->rowCount(); ++row) {
      offered.append(completer->model()->index(row, 0).data().toString());
    }
    QCOMPARE(offered, QStringList({"base1", "Q2CTF1", "q2dm2"}));
    QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
  }

  // Enter while the completion is open is Enter in the box, as always: it adds the map and
  // closes the dialog, the completion the user picked if there is one, else what is typed.
  void enterWithTheCompletionOpen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");  // arrow presses in the open completion
    QTest::addColumn<QByteArray>("maps");
    QTest::newRow("a picked completion is added") << "Q2D" << 1 << QByteArray("q2dm2/\r\n");
    QTest::newRow("the second completion, other case typed")
        << "q2" << 2 << QByteArray("q2dm2/\r\n");
    QTest::newRow("none picked: the typed text is added") << "q2d" << 0 << QByteArray("q2d/\r\n");
  }
  void enterWithTheCompletionOpen() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QByteArray, maps);
    GameDir dir;
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    dir.write("baseq2/maps/q2dm2.bsp", "");
    dir.write("baseq2/maps/Q2CTF1.bsp", "");
    dir.write("baseq2/maps/base1.bsp", "");
    Program program;
    MainWindow& w = startAndShow(program);
    QWidget* dialog = openAddMap(program, w);
    QVERIFY(dialog);
    auto* box = element<QLineEdit>(dialog, "Text1");
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, typed);
    QAbstractItemView* popup = box->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    for (int i = 0; i < downs; ++i) press(box, Qt::Key_Down);
    press(box, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    QCOMPARE(dir.read("tvnFiles/maps.tvn"), maps);
  }

  // The tool tip of START SERVER is the command line its click then runs.
  void theToolTipIsWhatStartServerRuns_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("serverArgument");
    QTest::addColumn<QString>("mapArgument");
    QTest::newRow("single map, a server name to quote")
        << QStringList({"1", "0", "it's \"a\" $x %y% `z` a\\b", "S"}) << "it's 'a' $x %y% `z` a\\b"
        << "q2dm2";
    QTest::newRow("the cycle's first map") << QStringList({"0", "0", "Srv", "C"}) << "Srv"
                                           << "koth7";
    QTest::newRow("a server name that looks like markup")
        << QStringList({"0", "0", "<b>srv</b> &amp;", "S"}) << "<b>srv</b> &amp;"
        << "q2dm1";
  }
  void theToolTipIsWhatStartServerRuns() {
    QFETCH(QStringList, settings);
    QFETCH(QString, serverArgument);
    QFETCH(QString, mapArgument);
    GameDir dir;
    dir.installStandIn();
    writeData(dir, settings);
    Program program;
    MainWindow& w = startAndShow(program);
    const QString tip = toolTipShown(element(&w, "Picture2"));
    QCOMPARE(toolTipShown(element(&w, "Picture3")), tip);
    // A screen reader reads it as the button's description.
    QCOMPARE(QAccessible::queryAccessibleInterface(element(&w, "Picture2"))
                 ->text(QAccessible::Description),
             tip);
    // The engine in use and the program it starts first, then the command line.
    QCOMPARE(tip.section('\n', 0, 0),
             "Original Quake II (no other engine detected) starts " + dir.path("Quake2.exe"));
    const QStringList arguments = argumentsOf(tip.section('\n', 1, 1));
    // And how the keyboard reaches the button, on a line of its own.
    QCOMPARE(tip.section('\n', 2), QString(logic::kLaunchKeyHint));
    // The command line as it stands: a server name that looks like markup shows as typed.
    QVERIFY2(arguments.contains(serverArgument), qPrintable(tip));
    QVERIFY2(arguments.contains("ctf"), qPrintable(tip));
    QVERIFY2(arguments.contains(mapArgument), qPrintable(tip));
    const QByteArray log = launch(dir, w);
    QCOMPARE(loggedArguments(log), arguments);

    // A change of the form is in the next tool tip.
    auto* name = element<QLineEdit>(&w, "Text1");
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "Other name");
    const QString changed = toolTipShown(element(&w, "Picture3"));
    QVERIFY(argumentsOf(changed.section('\n', 1, 1)).contains("Other name"));
    QCOMPARE(loggedArguments(launch(dir, w)), argumentsOf(changed.section('\n', 1, 1)));
  }

  void theLaunchMenuCopiesAndSavesTheCommandLine() {
    GameDir dir;
    dir.installStandIn();
    writeData(dir, {"1", "0", " it's \"a\" $x %y% `z` a\\b ", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    const QString tip = toolTipShown(element(&w, "Picture2"));
    const QStringList direct = loggedArguments(launch(dir, w));
    QVERIFY(!direct.isEmpty());

    // A right click on START SERVER (its hover image is under the pointer).
    QMenu* menu = w.launchMenu();
    QVERIFY(!menu->isVisible());
    rightClick(element(&w, "Picture3"));
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts.append(action->text());
    QCOMPARE(texts, QStringList({logic::kCopyCommandLine, logic::kSaveStartScript, "",
                                 logic::kAutomaticEngineCaption, "Original Quake II",
                                 "Yamagi Quake II", "Q2PRO"}));
    QGuiApplication::clipboard()->setText("before");
    clickAction(menu, logic::kCopyCommandLine);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), tip.section('\n', 1, 1));

    // Saved from the menu key's menu, the script starts the game with the same arguments.
    int asked = 0;
    const QString script = dir.path("start-server.sh");
    w.setStartScriptChooser([&] {
      ++asked;
      return script.toStdString();
    });
    QTest::keyClick(&w, Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
    clickAction(menu, logic::kSaveStartScript);
    QCOMPARE(asked, 1);
    QVERIFY(QFileInfo::exists(script));
    QVERIFY(QFileInfo(script).isExecutable());
    QFile::remove(dir.path("standin-game.log"));
    QTemporaryDir elsewhere;  // the script changes into the game directory itself
    QProcess shell;
    shell.setWorkingDirectory(elsewhere.path());
    shell.start("/bin/sh", {script});
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(loggedArguments(dir.waitForStandInLog()), direct);

    // Cancelled: nothing is written.
    QFile::remove(script);
    w.setStartScriptChooser([] { return std::string(); });
    QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    clickAction(menu, logic::kSaveStartScript);
    QVERIFY(!QFileInfo::exists(script));
  }

  // The menu opens from the keyboard or by a right click only while START SERVER is enabled.
  void theLaunchMenuOpensOnlyWhileTheLaunchIsEnabled_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("launchEnabled");
    for (const bool enabled : {true, false}) {
      const char* state = enabled ? "enabled" : "disabled";
      QTest::addRow("menu key, %s", state) << "menu key" << enabled;
      QTest::addRow("Shift+F10, %s", state) << "Shift+F10" << enabled;
      QTest::addRow("right click, %s", state) << "right click" << enabled;
    }
  }
  void theLaunchMenuOpensOnlyWhileTheLaunchIsEnabled() {
    QFETCH(QString, how);
    QFETCH(bool, launchEnabled);
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    if (!launchEnabled) {
      // "Add mod to list" turns the mod controls off; the main window is active again after.
      QTest::mouseClick(element(&w, "Command6"), Qt::LeftButton);
      QVERIFY(program.host().dialog(Window::AddMod));
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    QCOMPARE(element(&w, "Picture2")->isEnabled(), launchEnabled);
    if (how == "menu key") {
      QTest::keyClick(&w, Qt::Key_Menu);
    } else if (how == "Shift+F10") {
      QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      rightClick(element(&w, "Picture2"));
    }
    QTest::qWait(50);
    QCOMPARE(w.launchMenu()->isVisible(), launchEnabled);
    if (launchEnabled) {
      // Below the middle of START SERVER.
      QWidget* image = element(&w, "Picture2");
      QVERIFY(
          QRect(image->mapToGlobal(QPoint(0, 0)), image->size()).contains(w.launchMenu()->pos()));
      w.launchMenu()->close();
    }
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::LaunchExtrasTest)
#include "test_launch_extras.moc"
