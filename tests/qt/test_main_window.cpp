// The main window's real widgets, driven as a person would, under the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <functional>

#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/style.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::crlf;
using testing::element;
using testing::GameDir;
using testing::MessageBoxAnswerer;
using testing::record;
using testing::startAndShow;

// Each slot makes its own GameDir and Program, so no mod list, settings file or window carries
// over from one slot to the next; the private helpers only write data files and send input to
// widgets.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // A data folder with the mods ctf (frag limit 5) and dm (frag limit 7) and two maps.
  static void writeData(const GameDir& dir, const QStringList& settings) {
    // Each .tvn list holds its names on one line, each name followed by a slash, as in the other
    // data written below.
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm1/q2dm2/"});
    // The order sets the rows: ctf is row 0 and dm row 1 of List2, which the clicks and the Down
    // key below rely on.
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/dm/"});
    // The second field is the frag limit: loading ctf shows 5 in sfrag, and loading dm shows 7.
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf", "5"));
    dir.writeLines("tvnFiles/dm.tvn", record("dm", "7"));
    // The settings as each test gives them; the tests below read the third line as the server name
    // and the fourth as the shown view, S for the maps list and C for the cycle view.
    dir.writeLines("tvnFiles/settings.tvn", settings);
  }
  static void clickRow(QListView* list, int row) {
    // visualRect gives viewport coordinates, and a QListView takes its mouse input on its
    // viewport, so the click goes there and not to the list itself.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static void moveTo(QWidget* widget, QPoint pos = {-1, -1}) {
    // The default point stands for the widget's middle; a given point is in the widget's own
    // coordinates, so moveTo(&w, {5, 5}) goes to the window's top left background.
    QTest::mouseMove(widget, pos == QPoint(-1, -1) ? widget->rect().center() : pos);
  }
  // A double click as the window system sends it: press, release, double click, release.
  static void doubleClick(QWidget* widget) {
    QWidget* window = widget->window();
    // Sent to the window's QWindow at the widget's middle mapped into the window, so the window's
    // own event delivery picks the widget under that point, as a real double click would, instead
    // of the event going straight to the widget.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       widget->mapTo(window, widget->rect().center()));
  }

 private slots:
  // The same input gives the same result in both programs (the Win32 view's tests have the twin
  // of each of these).

  // Clicking the mod that is selected already, after Add mod was closed by its close box, is no
  // change of the selection: the mod controls stay off.
  void theSelectedModClickedAgainLoadsNothing() {
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    auto* mods = element<QListView>(&w, "List2");
    // Command6 is Add mod to list; opening its dialog turns the mod controls off.
    QTest::mouseClick(element(&w, "Command6"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::AddMod);
    QVERIFY(dialog);
    // close() stands for the dialog's close box, not its own buttons.
    dialog->close();
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
    // The row of ctf is read from the list rather than assumed, since the loaded mod is what the
    // settings chose.
    const int ctf = mods->currentIndex().row();
    clickRow(mods, ctf);
    // Command7, Remove mod, staying off shows that the click reloaded nothing.
    QVERIFY(!element(&w, "Command7")->isEnabled());
    // With two rows, 1 - ctf is the other one: ctf at row 0 gives row 1, whose load turns the mod
    // controls on again.
    clickRow(mods, 1 - ctf);
    QVERIFY(element(&w, "Command7")->isEnabled());
  }

  // Remove mod turns itself off: the focus goes on to Add mod to list, the next control that is
  // on, and the launch button stays off until the mod list has the focus again.
  void theFocusLeavesRemoveModForAddMod() {
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    QWidget* remove = element(&w, "Command7");
    QTRY_VERIFY(remove->isEnabled());
    // TabFocusReason gives the button the focus as the keyboard would, so Return goes to it as a
    // focused button.
    remove->setFocus(Qt::TabFocusReason);
    QTest::keyClick(remove, Qt::Key_Return);  // Enter on a focused button clicks it
    // The two mods of writeData drop to one.
    QCOMPARE(program.launcher().state.modList.count(), 1);
    QVERIFY(!remove->isEnabled());
    // Focus moves on to the next enabled control in the chain, Command6, and not to the window.
    QCOMPARE(w.focusWidget(), element(&w, "Command6"));
    QVERIFY(!element(&w, "Picture2")->isEnabled());
  }

  void enterOnAFocusedButtonClicksIt() {
    GameDir dir;
    Program program;
    MainWindow& w = startAndShow(program);
    element(&w, "Command2")->setFocus(Qt::TabFocusReason);
    // Return, not Space, is the key under test here.
    QTest::keyClick(element(&w, "Command2"), Qt::Key_Return);
    QVERIFY(program.host().dialog(Window::AddMap));
  }

  // A disabled button says what it is for, as an enabled one does.
  void aDisabledButtonShowsItsToolTip() {
    GameDir dir;
    Program program;
    MainWindow& w = startAndShow(program);
    QWidget* plus = element(&w, "plus");
    // The cycle list's buttons are off at the start, while the maps view is shown.
    QVERIFY(!plus->isEnabled());
    // The tool tip event is sent directly, so the test does not wait on hover timing.
    QHelpEvent help(QEvent::ToolTip, plus->rect().center(),
                    plus->mapToGlobal(plus->rect().center()));
    QApplication::sendEvent(plus, &help);
    QTRY_COMPARE(QToolTip::text(), QString("Add to cycle list"));
    // QToolTip is shared by the whole application, so the text is hidden before the next slot
    // runs.
    QToolTip::hideText();
  }

  void firstStartFocusesTheModList() {
    GameDir dir;
    Program program;
    MainWindow& w = startAndShow(program);
    // QTRY_COMPARE because the focus is set while the event loop processes the first show.
    QTRY_COMPARE(QApplication::focusWidget(), element(&w, "List2"));
    QVERIFY(program.launcher().state.modListHasFocus);
    // The data folder is made on the first start even when it is missing.
    QVERIFY(QFileInfo(dir.path("tvnFiles")).isDir());
    QVERIFY(!w.windowIcon().isNull());  // the emblem
    // With no data at all, the map and mod controls start off while the launch button is on.
    QVERIFY(!element(&w, "Command2")->isEnabled());
    QVERIFY(!element(&w, "Command3")->isEnabled());
    QVERIFY(!element(&w, "sfrag")->isEnabled());
    QVERIFY(!element(&w, "sclose")->isEnabled());
    QVERIFY(element(&w, "Picture2")->isEnabled());
    QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("0"));
    QCOMPARE(element<QLineEdit>(&w, "scfgfile")->text(), QString());
    QCOMPARE(element<QLineEdit>(&w, "Text1")->text(), QString());
    QVERIFY(element(&w, "List1")->isVisible());
    // The maps list is shown and the cycle view hidden, since no settings ask for C.
    QVERIFY(!element(&w, "cycle")->isVisible());
    QVERIFY(!element(&w, "sop1")->isVisible());
    QCOMPARE(w.windowTitle(), QString("Tavrin Fragstart Pro for Quake2 V3.20"));
    QVERIFY(w.testAttribute(Qt::WA_QuitOnClose));  // the program ends with its last window
  }

  void typingIntoFraglimitRewritesTheRecord() {
    GameDir dir;
    // No mod is loaded at the start; the click on row 0 loads ctf.
    writeData(dir, {"-1", "-1", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    clickRow(element<QListView>(&w, "List2"), 0);
    auto* fragLimit = element<QLineEdit>(&w, "sfrag");
    QCOMPARE(fragLimit->text(), QString("5"));
    QVERIFY(fragLimit->isEnabled());
    // Loading the mod leaves its record as writeData wrote it.
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "5")));
    QTest::mouseClick(fragLimit, Qt::LeftButton);
    // A click into the box takes the focus from the mod list in the program's state as well.
    QVERIFY(!program.launcher().state.modListHasFocus);
    // Ctrl+A selects the whole text, so the typed digits replace it.
    QTest::keyClick(fragLimit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fragLimit, "20");
    // The record is rewritten as the box changes, already holding 20 before the box loses the
    // focus.
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "20")));
    // maxLength is 3: after "20", the 4 fits and the 5 is refused, giving 204.
    QTest::keyClicks(fragLimit, "45");  // three characters at most
    QCOMPARE(fragLimit->text(), QString("204"));
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "204")));
  }

  void keyboardSelectionInTheFocusedModListLoadsWithoutSaving() {
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    auto* list = element<QListView>(&w, "List2");
    // At the start the mod list has the focus and ctf, from the settings' 0, is loaded.
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("5"));
    // Down moves from ctf at row 0 to dm at row 1.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(program.launcher().state.modList.currentText(), std::string("dm"));
    QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("7"));
    QCOMPARE(element<QLabel>(&w, "sFoldername")->text(), QString("dm"));
    // Both records still read as writeData wrote them: a keyboard change of mod loads the record
    // without saving.
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "5")));
    QCOMPARE(dir.read("tvnFiles/dm.tvn"), crlf(record("dm", "7")));
  }

  void labelClickTogglesItsBoxAndSaves() {
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    // Label6 is the caption of sclose; a click on the caption checks the box.
    QTest::mouseClick(element(&w, "Label6"), Qt::LeftButton);
    QCOMPARE(element<QCheckBox>(&w, "sclose")->checkState(), Qt::Checked);
    // The record gains the close flag as its next field, 1 for checked.
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "5", "1")));
  }

  void hoverImageAppearsAndHides() {
    GameDir dir;
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    // Picture2 and Picture3 share one place, so the hover image covers the launch button when
    // shown.
    QWidget* normal = element(&w, "Picture2");
    QWidget* hover = element(&w, "Picture3");
    QVERIFY(!hover->isVisible());
    const struct {
      const char* over;  // an element, or "background"
      QPoint at;         // in the window, when no element is named
      bool visibleAfter;
    } moves[] = {
        {"Picture2", {}, true},
        {"Text1", {}, true},          // an enabled box
        {"Frag", {}, true},           // a label
        {nullptr, {200, 200}, true},  // a decorative picture
        {"Picture1", {}, true},       // the banner
        {"List2", {}, false},         // a leave element
        {"Picture2", {}, true},
        {"sfrag", {}, false},  // a disabled settings box counts as background
        {"Picture2", {}, true},
        {nullptr, {5, 5}, false},  // the window's background
        {"Picture2", {}, true},
        {nullptr, {217, 414}, false},  // the teal strip beside the server name, a shape
        {"Picture2", {}, true},
        {"Command6", {}, false},  // a leave element
    };
    // Each move is checked at once: labels, enabled boxes and decorative images keep the hover
    // image, while the named leave elements, disabled boxes and the window's background hide it.
    for (const auto& move : moves) {
      if (move.over) {
        moveTo(element(&w, move.over));
      } else {
        moveTo(&w, move.at);
      }
      // The failure message names the element, or "point" for a place given by coordinates.
      QVERIFY2(hover->isVisible() == move.visibleAfter, move.over ? move.over : "point");
    }
    // A mod loaded (its record is missing: settings reset, controls on): an enabled box leaves
    // the hover image as it is.
    clickRow(element<QListView>(&w, "List2"), 0);
    QVERIFY(element(&w, "sfrag")->isEnabled());
    // The pointer goes onto the launch button first, so the hover image is shown before the move
    // onto sfrag.
    moveTo(normal);
    moveTo(element(&w, "sfrag"));
    QVERIFY(hover->isVisible());
    // The mod controls off: the launch button shows no hover image.
    moveTo(element(&w, "Command6"));
    // Add mod to list turns the mod controls off, the launch button among them.
    QTest::mouseClick(element(&w, "Command6"), Qt::LeftButton);
    QVERIFY(!normal->isEnabled());
    moveTo(normal);
    QVERIFY(!hover->isVisible());
  }

  void theUserCannotClearASelection() {
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    auto* list = element<QListView>(&w, "List2");
    // The middle of the first row, ctf, which the settings' 0 loaded at the start.
    const QPoint first = list->visualRect(list->model()->index(0, 0)).center();
    // Five pixels above the viewport's bottom: below the two rows, where no item lies.
    const QPoint belowTheItems(5, list->viewport()->height() - 5);
    const std::pair<const char*, std::function<void()>> attempts[] = {
        {"Ctrl+click on the selected item",
         [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, first); }},
        {"click below the last item",
         [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowTheItems); }},
        {"Ctrl+Space", [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); }},
    };
    // After each attempt, ctf is still the one selected row and its frag limit 5 is still shown:
    // no attempt cleared the selection or loaded another mod.
    for (const auto& [name, attempt] : attempts) {
      attempt();
      QVERIFY2(program.launcher().state.modList.currentText() == "ctf", name);
      QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
      QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("5"));
    }
  }

  void aDoubleClickIsOneClick() {
    GameDir dir;
    dir.installStandIn();
    // The ctf folder is made, as in startServerReachesTheGame.
    QDir(dir.path()).mkdir("ctf");
    writeData(dir, {"1", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    // A double click read as two clicks would toggle twice and leave the box unchecked; Checked
    // shows one toggle.
    doubleClick(element(&w, "Label6"));
    QCOMPARE(element<QCheckBox>(&w, "sclose")->checkState(), Qt::Checked);
    QTest::mouseClick(element(&w, "Label6"), Qt::LeftButton);  // off again, to stay open
    // The pointer on Picture2 brings up Picture3, the image that takes the click.
    moveTo(element(&w, "Picture2"));
    doubleClick(element(&w, "Picture3"));
    const QByteArray log = dir.waitForStandInLog();
    QTest::qWait(300);  // time for a second start, were there one
    // Each launch writes one "launch" line to the log, so a count of 1 shows one start.
    QCOMPARE(dir.read("standin-game.log").count("launch\n"), 1);
    QVERIFY(!log.isEmpty());
  }

  void startServerReachesTheGame() {
    GameDir dir;
    dir.installStandIn();
    QDir(dir.path()).mkdir("ctf");
    // The server name has a space on each side; the log shows it as Srv, without them.
    writeData(dir, {"1", "0", " Srv ", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    moveTo(element(&w, "Picture2"));
    QTest::mouseClick(element(&w, "Picture3"), Qt::LeftButton);
    const QByteArray log = dir.waitForStandInLog();
    // The map argument is q2dm2, the second entry of maps.tvn, chosen by the settings' first line,
    // 1.
    QVERIFY2(log.contains("arg:hostname\narg:Srv\narg:+map\narg:q2dm2\n"), log.constData());
    // The log ends with the mod written to maps.txt and the map, then the end line.
    QVERIFY(log.endsWith("maps.txt:ctf\nmap:q2dm2\nend\n"));
    // The window stays open after the launch, since ctf's record leaves close-on-launch off.
    QVERIFY(w.isVisible());
    // Ctrl+Return is START SERVER from the keyboard.
    QFile::remove(dir.path("standin-game.log"));
    QTest::keyClick(&w, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(dir.waitForStandInLog().endsWith("map:q2dm2\nend\n"));
  }

  void tabsSwitchTheViewAndTheSettingsRememberIt() {
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    {
      Program program;
      MainWindow& w = startAndShow(program);
      // The cycle view is made when it is first shown, with what it holds.
      QVERIFY(!w.madeWidget("cycle"));
      QVERIFY(!w.madeWidget("List3c"));
      // Picture4 switches to the cycle view.
      QTest::mouseClick(element(&w, "Picture4"), Qt::LeftButton);
      QVERIFY(w.madeWidget("cycle")->isVisible());
      QVERIFY(!element(&w, "List1")->isVisible());
      // The available maps list holds the two maps of maps.tvn.
      QCOMPARE(element<QListView>(&w, "List3c")->model()->rowCount(), 2);
      // Add map to list is off while the cycle view is shown.
      QVERIFY(!element(&w, "Command2")->isEnabled());
      // The block's end then destroys the first Program, before settings.tvn is read.
      w.close();
      QVERIFY(!w.isVisible());
    }
    // Only the fourth line changes, to C, for the cycle view left shown.
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf({"0", "0", "", "C"}));
    Program program;
    // A second start reads C and opens on the cycle view; Picture5 switches back to the maps list.
    program.start();
    QVERIFY(element(&program.mainWindow(), "cycle")->isVisible());
    QTest::mouseClick(element(&program.mainWindow(), "Picture5"), Qt::LeftButton);
    QVERIFY(element(&program.mainWindow(), "List1")->isVisible());
  }

  // Names from the data folder that Qt would read as markup.
  void textFromTheDataFolderIsShownAsTyped_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("map title with a tag") << "m"
                                          << "<b>dm";
    QTest::newRow("folder with a rule") << "sFoldername"
                                        << "x<hr>";
    QTest::newRow("option caption with an entity") << "mop1"
                                                   << "a&lt;b";
    QTest::newRow("option caption with a tag") << "mop2"
                                               << "<u>two";
  }
  void textFromTheDataFolderIsShownAsTyped() {
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // The check would prove nothing for a name that Qt would not read as markup anyway.
    QVERIFY2(Qt::mightBeRichText(shown), "the name must look like markup");
    GameDir dir;
    // The record's first field is the folder name, shown by sFoldername.
    QStringList tags = record("x<hr>");
    tags[1] = "a&lt;b";  // option 1's caption, on
    tags[3] = "1";
    tags[4] = "<u>two";  // option 2's caption, on
    tags[6] = "1";
    // The settings' first line, 0, selects the first map, whose title the label m shows.
    dir.writeLines("tvnFiles/maps.tvn", {"<b>dm/q2dm1/"});
    dir.writeLines("tvnFiles/mods.tvn", {"tags/"});
    dir.writeLines("tvnFiles/tags.tvn", tags);
    dir.writeLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    auto* shownBy = element<QLabel>(&w, qPrintable(label));
    QVERIFY(shownBy->isVisible());
    QCOMPARE(shownBy->textFormat(), Qt::PlainText);
    QCOMPARE(shownBy->text(), shown);
    // Every label of the window, not only the one named in the row, shows plain text.
    for (const QLabel* any : w.findChildren<QLabel*>()) {
      QVERIFY2(any->textFormat() == Qt::PlainText, qPrintable(any->objectName()));
    }
  }

  void aMessageShowsItsTextAsTyped() {
    GameDir dir;
    // Without a <i>m.tvn file, saving the mod's record fails and shows a message.
    dir.writeLines("tvnFiles/mods.tvn", {"<i>m/"});  // a mod without a record
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    // The answerer records each message box and answers it, so the test does not block on it.
    MessageBoxAnswerer answers;
    QTest::mouseClick(element(&w, "Label6"), Qt::LeftButton);  // saves: the missing-record path
    QCOMPARE(answers.seen().size(), 1);
    // The message names the folder by its canonical path, so the expected text is built the same
    // way.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    QCOMPARE(answers.seen()[0].text, "Tavrin Fragstart can't find the file " + folder +
                                         "/tvnFiles/<i>m.tvn. Please add the mod '<i>m' a second "
                                         "time.");
    // PlainText keeps the <i> in the mod's name from turning into italics.
    QCOMPARE(answers.seen()[0].format, Qt::PlainText);
  }

  // A paste into a box of the main window keeps the pasted text's first line, without control
  // characters; the state, the record and settings.tvn get only that, in one change.
  void aPasteKeepsItsFirstLine_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");  // typed over the box's text before the paste
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QStringList>("ctfRecord");
    QTest::addColumn<QStringList>("settings");
    // Adds one row: the box, the text typed first, the clipboard text, the text expected in the
    // box, the count of textEdited signals, and the expected ctf record and settings.
    const auto row = [](const char* name, const char* box, const char* typed, const char* pasted,
                        const char* shown, int changes, const QStringList& ctfRecord,
                        const QStringList& settings) {
      QTest::newRow(name) << QString(box) << QString(typed) << QString(pasted) << QString(shown)
                          << changes << ctfRecord << settings;
    };
    QStringList withConfig = record("ctf", "5");
    // Field 21 of the record holds the config file name, which a paste into scfgfile sets.
    withConfig[21] = "base1";
    row("server name", "Text1", "", "base1\r\nq2dm2", "base1", 1, record("ctf", "5"),
        {"-1", "0", "base1", "S"});
    row("config file", "scfgfile", "", "base1\r\nq2dm2", "base1", 1, withConfig,
        {"-1", "0", "", "S"});
    row("frag limit, LF only", "sfrag", "", "12\n3", "12", 1, record("ctf", "12"),
        {"-1", "0", "", "S"});
    // The tab and the DEL are dropped, and the rest goes after the typed text: My plus Srv gives
    // MySrv.
    row("control characters dropped", "Text1", "My", "\tSrv\x7f", "MySrv", 1, record("ctf", "5"),
        {"-1", "0", "MySrv", "S"});
    // The first line is empty, so nothing is pasted: the box keeps 20, with no textEdited signal
    // and no new save.
    row("nothing kept: no change", "sfrag", "20", "\r\n7", "20", 0, record("ctf", "20"),
        {"-1", "0", "", "S"});
  }
  void aPasteKeepsItsFirstLine() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    QFETCH(QStringList, ctfRecord);
    QFETCH(QStringList, settings);
    GameDir dir;
    // The settings' second line, 0, loads ctf at the start, so all three boxes are enabled.
    writeData(dir, {"-1", "0", "", "S"});
    {
      Program program;
      MainWindow& w = startAndShow(program);
      auto* edit = element<QLineEdit>(&w, qPrintable(box));
      QVERIFY(edit->isEnabled());
      QTest::mouseClick(edit, Qt::LeftButton);
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      if (!typed.isEmpty()) QTest::keyClicks(edit, typed);
      QGuiApplication::clipboard()->setText(pasted);
      // The spy starts after the typing, so it counts the paste's signals only.
      QSignalSpy edits(edit, &QLineEdit::textEdited);
      QTest::keySequence(edit, QKeySequence::Paste);
      QCOMPARE(edit->text(), shown);
      // The cursor ends after the kept text, e.g. at 5 for base1.
      QCOMPARE(edit->cursorPosition(), int(shown.size()));
      QCOMPARE(edits.size(), changes);
      if (changes) QCOMPARE(edits[0][0].toString(), shown);
      // Maps the box's element name to the state's text it writes.
      const TextId id = box == "Text1"   ? TextId::ServerName
                        : box == "sfrag" ? TextId::FragLimit
                                         : TextId::ConfigFile;
      QCOMPARE(QString::fromStdString(program.launcher().state.text(id).text), shown);
      QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(ctfRecord));
      w.close();
    }
    // settings.tvn is read after the block, once the window is closed and the Program destroyed.
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf(settings));
  }

  // A click on a mod while another window is active: the press reaches the list before the
  // list's focus, and still loads the mod that it selects.
  void aModClickedWhileAnotherWindowIsActiveIsLoaded_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("dialog");
    QTest::newRow("help") << "Command5" << int(Window::Help);
    QTest::newRow("add map") << "Command2" << int(Window::AddMap);
  }
  void aModClickedWhileAnotherWindowIsActiveIsLoaded() {
    QFETCH(QString, opener);
    QFETCH(int, dialog);
    GameDir dir;
    writeData(dir, {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("5"));
    // Help or Add map opens its own window, which becomes the active one.
    QTest::mouseClick(element(&w, qPrintable(opener)), Qt::LeftButton);
    QWidget* other = program.host().dialog(static_cast<Window>(dialog));
    QVERIFY(other);
    QVERIFY(QTest::qWaitForWindowActive(other));
    // With the other window active, the program's state marks the mod list as without focus.
    QVERIFY(!program.launcher().state.modListHasFocus);  // the list lost the focus
    clickRow(element<QListView>(&w, "List2"), 1);
    // The click alone left the main window inactive, so the load below follows the press and not a
    // focus change.
    QVERIFY(!w.isActiveWindow());  // the press came first
    QCOMPARE(program.launcher().state.modList.currentText(), std::string("dm"));
    QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("7"));
    QCOMPARE(element<QLabel>(&w, "sFoldername")->text(), QString("dm"));
    // The window system activates the window after the press; then the user types a limit.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* fragLimit = element<QLineEdit>(&w, "sfrag");
    QTest::mouseClick(fragLimit, Qt::LeftButton);
    QTest::keyClick(fragLimit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fragLimit, "20");
    // The typed limit goes to the record of dm, the mod that the click loaded, and ctf's record
    // keeps 5.
    QCOMPARE(dir.read("tvnFiles/dm.tvn"), crlf(record("dm", "20")));
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "5")));
  }

  void everyElementIsAtItsPlace() {
    GameDir dir;
    Program program;
    // The geometry is checked without showing the window.
    MainWindow& w = program.mainWindow();
    // At 15 twips a pixel: 8745 / 15 = 583 and 7125 / 15 = 475.
    QCOMPARE(w.size(), QSize(583, 475));  // 8745 x 7125 twips
    const struct {
      const char* name;
      int left, top, width, height;
      const char* text;
      const char* toolTip;
    } elements[] = {
        {"Picture1", 720, 0, 8775, 1695, nullptr, nullptr},
        {"sFoldername", -240, 1320, 2415, 375, nullptr, nullptr},
        {"m", 5160, 1320, 2415, 375, nullptr, nullptr},
        {"OLE1", -600, -240, 1215, 495, nullptr, nullptr},
        {"Command5", 8185, 0, 255, 255, "?", nullptr},
        {"Command4", 8435, 0, 255, 255, "\u00A9", nullptr},
        {"List2", 480, 1920, 2415, 4320, nullptr, nullptr},
        {"Command8", 480, 6480, 1215, 255, "Edit mod", "Click to edit selected mod"},
        {"Command7", 480, 6720, 1215, 255, "Remove mod", "Click to remove selected mod"},
        {"Command6", 1680, 6480, 1215, 495, "Add mod to list", "Click to add a mod"},
        {"Frag", 3240, 2040, 2295, 375, "Fraglimit (0 = off)", nullptr},
        {"sfrag", 4920, 2040, 495, 255, nullptr, nullptr},
        {"Label1", 3240, 2400, 2295, 375, "Timelimit (0 = off)", nullptr},
        {"stime", 4920, 2400, 495, 255, nullptr, nullptr},
        {"Label3", 3240, 2760, 2415, 255, "Max. Clients", nullptr},
        {"smaxcl", 4920, 2760, 495, 255, nullptr, nullptr},
        {"mop1", 3240, 3120, 1575, 255, "Option 1", nullptr},
        {"sop1", 4920, 3120, 495, 255, nullptr, nullptr},
        {"mop2", 3240, 3480, 1575, 255, "Option 2", nullptr},
        {"sop2", 4920, 3480, 495, 255, nullptr, nullptr},
        {"mop3", 3240, 3840, 1575, 255, "Option 3", nullptr},
        {"sop3", 4920, 3840, 495, 255, nullptr, nullptr},
        {"sweapons", 3240, 4320, 200, 200, nullptr, ""},
        {"Label2", 3510, 4320, 1815, 255, "Weapons stay on/off", ""},
        {"sded", 3240, 4665, 200, 200, nullptr, ""},
        {"Label4", 3510, 4665, 1935, 375, "run dedicated server on/off", ""},
        {"scfg", 3240, 5025, 200, 200, nullptr, "doesn't work if there's an autoexec.cfg"},
        {"Label5", 3510, 5025, 2055, 255,
         "Execute Config-File:", "doesn't work if there's an autoexec.cfg"},
        {"sclose", 3240, 5625, 200, 200, nullptr, ""},
        {"Label6", 3510, 5625, 1935, 375, "close when launching Q2", ""},
        {"scfgfile", 3510, 5280, 1900, 195, nullptr, nullptr},
        {"Text1", 3270, 6000, 2145, 195, nullptr, nullptr},
        {"Picture2", 3000, 6480, 2775, 615, nullptr, nullptr},
        {"Picture3", 3000, 6480, 2775, 615, nullptr, nullptr},
        {"List1", 5880, 2010, 2415, 4320, nullptr, nullptr},
        {"cycle", 5880, 2040, 2415, 4215, nullptr, nullptr},
        {"Label12", 0, 0, 2415, 375, "Available Maps", nullptr},
        {"List3c", 0, 240, 2415, 1785, nullptr, nullptr},
        {"plus", 120, 2160, 615, 375, "\\/", "Add to cycle list"},
        {"minus", 720, 2160, 615, 375, "/\\", "Remove from cycle list"},
        {"clear", 1440, 2280, 855, 255, "Clear", "Clear Cycle List"},
        {"List4c", 0, 2640, 2415, 1200, nullptr, nullptr},
        {"Label13", 0, 3960, 2415, 495, "Selected Maps", nullptr},
        {"Command3", 5880, 6480, 1215, 495, "Remove map", "Click to remove selected map"},
        {"Command2", 7080, 6480, 1215, 495, "Add map to list", "Click to add a map"},
        {"Picture5", 8375, 2200, 450, 1275, nullptr, nullptr},
        {"Picture4", 8375, 3400, 450, 1275, nullptr,
         "supported only by a few mods like King Of The Hill"},
        {"frameLeft", 225, 1680, 2955, 5040, nullptr, nullptr},
        {"frameRight", 5640, 1680, 2955, 5040, nullptr, nullptr},
        {"emblem", 2640, 2280, 3450, 3300, nullptr, nullptr},
    };
    for (const auto& e : elements) {
      QWidget* widget = element(&w, e.name);
      // geometry() is relative to the parent, so the elements of the cycle view, such as Label12
      // at 0, 0, are placed within that view; negative values put sFoldername and OLE1 partly left
      // of their parent's edge.
      QCOMPARE(widget->geometry(), pixelRect({e.left, e.top, e.width, e.height}));
      if (e.text) {
        // A label's text is read through QLabel, and any other element with a text through
        // QAbstractButton.
        const QString text = widget->inherits("QLabel")
                                 ? static_cast<QLabel*>(widget)->text()
                                 : static_cast<QAbstractButton*>(widget)->text();
        QCOMPARE(text, QString::fromUtf8(e.text));
      }
      // An empty string checks that the element has no tool tip; a null pointer skips the check.
      if (e.toolTip) QCOMPARE(widget->toolTip(), QString(e.toolTip));
    }
    // The twips of the three limit boxes.
    for (const char* box : {"sfrag", "stime", "smaxcl"}) {
      // Each limit box takes at most three characters, as the frag limit test shows with 204.
      QCOMPARE(element<QLineEdit>(&w, box)->maxLength(), 3);
    }
  }

  void tabOrderFollowsTheElements() {
    GameDir dir;
    Program program;
    MainWindow& w = program.mainWindow();
    const char* order[] = {"List2",    "Command8", "Command7", "Command6", "sfrag",    "stime",
                           "smaxcl",   "sop1",     "sop2",     "sop3",     "sweapons", "sded",
                           "scfg",     "scfgfile", "sclose",   "List1",    "Command3", "Command2",
                           "Command5", "Command4", "minus",    "plus",     "clear",    "List3c",
                           "List4c",   "Text1"};
    // The elements hidden at the start too, which the window makes when they are first shown
    // (asked for here, last first) and places in the chain then.
    for (auto name = std::rbegin(order); name != std::rend(order); ++name) element(&w, *name);
    // The walk starts at List2, the first element of the order.
    QWidget* widget = element(&w, order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
      do {
        // The focus chain also holds the window itself, scroll bars, and children of list views
        // such as their viewports; skipping those and every widget without focus leaves only the
        // elements to compare.
        widget = widget->nextInFocusChain();
      } while (widget->focusPolicy() == Qt::NoFocus || widget == &w ||
               widget->inherits("QScrollBar") ||
               widget->parentWidget()->inherits("QAbstractScrollArea"));
      QCOMPARE(widget->objectName(), QString(order[i]));
    }
  }
};

}  // namespace tfp::qt

// QTEST_MAIN makes the application and runs each private slot in turn, each data row of a _data
// slot as a separate run.
QTEST_MAIN(tfp::qt::MainWindowTest)
#include "test_main_window.moc"
