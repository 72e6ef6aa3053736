// The dialogs' real widgets, driven as a person would, under the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "forms/forms.h"
#include "logic/focus_order.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::crlf;
using testing::element;
using testing::GameDir;
using testing::record;
using testing::startAndShow;

// Drives the real dialogs with synthesized mouse and key events; each test builds its own GameDir
// and Program, but the pointer's position carries over from one test to the next.
class DialogsTest : public QObject {
  Q_OBJECT

 private:
  // A pointer move sent to the widget's own window: the offscreen platform would hand a move by
  // screen position to the main window beneath the dialog.
  static void moveOver(QWidget* widget, QPoint pos = {-1, -1}) {
    // The default (-1, -1) means the widget's centre, so that point itself can never be asked for.
    if (pos == QPoint(-1, -1)) pos = widget->rect().center();
    QWidget* window = widget->window();
    // The event goes to the window's handle, so the position is mapped from widget to window
    // coordinates.
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, pos));
  }
  // Moves onto a QUIT button and clicks its hover image. Two moves, since the pointer may rest
  // at the same place already, from a dialog before, and a move to where it is is no move.
  static void clickQuit(QWidget* dialog) {
    moveOver(element(dialog, "Picture2"), QPoint(1, 1));
    moveOver(element(dialog, "Picture2"));
    // Picture3 is the hover image that shows once the pointer is over Picture2; the click goes to
    // it, not to Picture2.
    QWidget* hover = element(dialog, "Picture3");
    QVERIFY(hover->isVisible());
    QTest::mouseClick(hover, Qt::LeftButton);
  }

 private slots:
  // Tab goes round every field of a dialog that is on, in the window table's order, and Shift+Tab
  // goes back the same way; the mod dialogs open on their table's focus element.
  void tabGoesRoundEveryFieldThatIsOn() {
    GameDir dir;
    Program program;
    QWidget* w = &startAndShow(program);
    // Command6 opens Add mod, which should open with focus on opck3.
    QTest::mouseClick(element(w, "Command6"), Qt::LeftButton);
    QWidget* addMod = program.host().dialog(Window::AddMod);
    QVERIFY(addMod);
    QVERIFY(QTest::qWaitForWindowActive(addMod));
    // Polled, since focus arrives only after the activation events have been processed.
    QTRY_COMPARE(QApplication::focusWidget(), element(addMod, "opck3"));
    // The second option on: its two fields join the ring.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    // Two steps back from opck3 land on opck1.
    QCOMPARE(QApplication::focusWidget(), element(addMod, "opck1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab one field forward from opck1 and Space ticks it; the second option's caption turning on
    // shows that a box was ticked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(element(addMod, "opcpt2")->isEnabled());
    // Asks logic::tabRing for the form's order, keeping elements whose widgets are enabled and
    // visible within the dialog, the same test a Tab stop has to pass.
    const auto ringOf = [](QWidget* dialog) {
      const auto* form = &static_cast<FormWindow*>(dialog)->form();
      return logic::tabRing(*form, [dialog](const forms::Element& e) {
        const QWidget* widget = element(dialog, std::string(e.name).c_str());
        return widget->isEnabled() && widget->isVisibleTo(dialog);
      });
    };
    // Ring of 8: after 16 Tabs from ring[0], step 16 % 8 expects ring[0] again. Back steps then
    // expect ring[7], ring[6] … and at step 8, ring[0].
    const auto goesRound = [](QWidget* dialog, const std::vector<std::string_view>& ring) {
      QVERIFY(!ring.empty());
      element(dialog, std::string(ring.front()).c_str())->setFocus(Qt::TabFocusReason);
      for (std::size_t step = 1; step <= 2 * ring.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(),
                 std::string(ring[step % ring.size()]));
      }
      for (std::size_t step = 1; step <= ring.size(); ++step) {
        // Shift+Tab reaches a widget as Key_Backtab with Shift held, so that is what is sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(),
                 std::string(ring[(ring.size() - step) % ring.size()]));
      }
    };
    const std::vector<std::string_view> addRing = ringOf(addMod);
    QCOMPARE(addRing.size(), std::size_t(8));  // the names, four boxes, the second option's fields
    goesRound(addMod, addRing);
  }

  void typingAMapAndPressingEnterAddsIt() {
    GameDir dir;
    // maps.tvn holds the maps joined by '/', on one line.
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm2/"});
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});  // "Add map" is on
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command2"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::AddMap);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Add map"));
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* text = element<QLineEdit>(dialog, "Text1");
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // The surrounding spaces are typed to check that the saved name is trimmed to "q2dm1".
    QTest::keyClicks(text, " q2dm1 ");
    // Enter with Shift held still adds the map and closes the dialog.
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    QCOMPARE(dir.read("tvnFiles/maps.tvn"), QByteArray("q2dm2/q2dm1/\r\n"));
    // The file keeps the order of adding (q2dm2 then q2dm1), while the list shows q2dm1 first.
    QCOMPARE(element<QListView>(w, "List1")->model()->rowCount(), 2);
    QCOMPARE(element<QListView>(w, "List1")->model()->index(0, 0).data().toString(),
             QString("q2dm1"));
  }

  void quitWithNothingTypedAddsNothing() {
    GameDir dir;
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command2"), Qt::LeftButton);
    QVERIFY(program.host().dialog(Window::AddMap));
    clickQuit(program.host().dialog(Window::AddMap));
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    // Quitting with an empty box creates no maps file at all, not even an empty one.
    QVERIFY(!QFileInfo::exists(dir.path("tvnFiles/maps.tvn")));
    QVERIFY(program.launcher().state.mapList.items().empty());
  }

  void addingAModWithOptionOne() {
    GameDir dir;
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command6"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::AddMod);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_COMPARE(QApplication::focusWidget(), element(dialog, "opck3"));
    auto* caption = element<QLineEdit>(dialog, "opcpt1");
    // An option's fields stay off until its box is ticked.
    QVERIFY(!caption->isEnabled());
    // Ticking opck1 turns on its caption and its prefix, and leaves the second option off.
    QTest::mouseClick(element(dialog, "opck1"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(caption->isEnabled());
    QVERIFY(element(dialog, "opcl1")->isEnabled());
    QVERIFY(!element(dialog, "opcpt2")->isEnabled());
    auto* name = element<QLineEdit>(dialog, "mname");
    // Select-all before typing replaces the field's starting text instead of appending to it.
    name->selectAll();
    QTest::keyClicks(name, "CTF");
    auto* folder = element<QLineEdit>(dialog, "fname");
    folder->selectAll();
    QTest::keyClicks(folder, "ctf");
    caption->selectAll();
    QTest::keyClicks(caption, "Capturelimit");
    auto* prefix = element<QLineEdit>(dialog, "opcl1");
    prefix->selectAll();
    // Typed with spaces around it; the saved prefix is trimmed to "+set capturelimit".
    QTest::keyClicks(prefix, " +set capturelimit ");
    clickQuit(dialog);
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
    // The record file is named after the mod's name (CTF), not its folder. It starts with the
    // folder, then option one's caption, trimmed prefix and 1 for on. Options two and three keep
    // their untouched field texts with 0.
    QCOMPARE(dir.read("tvnFiles/CTF.tvn"), crlf({"ctf",
                                                 "Capturelimit",
                                                 "+set capturelimit",
                                                 "1",
                                                 "opcpt2",
                                                 "+",
                                                 "0",
                                                 "opcpt3",
                                                 "+",
                                                 "0",
                                                 "0",
                                                 "+",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "",
                                                 "0"}));
    // The mod list gets the name, ended by '/'.
    QCOMPARE(dir.read("tvnFiles/mods.tvn"), QByteArray("CTF/\r\n"));
    QVERIFY2(!element(w, "sfrag")->isEnabled(), "the mod controls stay off");
  }

  void editingAMod() {
    GameDir dir;
    dir.writeOneModSelected(record("ctf", "5"));
    Program program;
    QWidget* w = &startAndShow(program);
    // Edit mod is only on while a mod is selected.
    QVERIFY(element(w, "Command8")->isEnabled());
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::EditMod);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Edit mod"));
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The name cannot be edited; the file written back is still ctf.tvn.
    QVERIFY(!element(dialog, "mname")->isEnabled());
    QCOMPARE(element<QLineEdit>(dialog, "mname")->text(), QString("ctf"));
    auto* folder = element<QLineEdit>(dialog, "fname");
    QTRY_COMPARE(QApplication::focusWidget(), folder);
    folder->selectAll();
    QTest::keyClicks(folder, "ctf2");
    // Opening it again only brings it to the front, with what was typed.
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    // The host hands back the very same dialog, not a new one.
    QCOMPARE(program.host().dialog(Window::EditMod), dialog);
    QCOMPARE(folder->text(), QString("ctf2"));
    clickQuit(dialog);
    QTRY_VERIFY(!program.host().dialog(Window::EditMod));
    QStringList expected = record("ctf2", "5");
    // Only the folder differs from the record written at the start.
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(expected));
    // After the edit is saved, the main window's mod list has nothing selected.
    QCOMPARE(program.launcher().state.modList.selectedIndex(), -1);
  }

  void everyDialogShowsItsLabelsAsTyped_data() {
    // The window is stored as an int, since that is the column type the row data is read back as.
    QTest::addColumn<int>("dialog");
    QTest::newRow("add map") << int(Window::AddMap);
    QTest::newRow("add mod") << int(Window::AddMod);
    QTest::newRow("edit mod") << int(Window::EditMod);
    QTest::newRow("help") << int(Window::Help);
    QTest::newRow("credits") << int(Window::Credits);
  }
  void everyDialogShowsItsLabelsAsTyped() {
    QFETCH(int, dialog);
    GameDir dir;
    // A mod name holding markup, which must show as typed.
    dir.writeOneModSelected(record("<b>ctf"));
    Program program;
    startAndShow(program);
    program.host().showWindow(static_cast<Window>(dialog));
    QWidget* shown = program.host().dialog(static_cast<Window>(dialog));
    QVERIFY(shown);
    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels) {
      // Plain text on every label keeps markup from being rendered.
      QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    if (dialog == int(Window::EditMod)) {
      QCOMPARE(element<QLineEdit>(shown, "fname")->text(), QString("<b>ctf"));  // as it stands
    }
  }

  void aPastedMapKeepsItsFirstLine() {
    GameDir dir;
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm2/"});
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command2"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::AddMap);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* text = element<QLineEdit>(dialog, "Text1");
    // A CRLF break: only the text before the first line break is pasted.
    QGuiApplication::clipboard()->setText("base1\r\nq2dm2");
    QTest::keySequence(text, QKeySequence::Paste);
    QCOMPARE(text->text(), QString("base1"));
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    // base1 is appended to the file after q2dm2, while the list's items put base1 first.
    QCOMPARE(dir.read("tvnFiles/maps.tvn"), QByteArray("q2dm2/base1/\r\n"));
    QCOMPARE(program.launcher().state.mapList.items(),
             (std::vector<std::string>{"base1", "q2dm2"}));
  }

  void aPastedFolderKeepsItsFirstLine() {
    GameDir dir;
    dir.writeOneModSelected(record("ctf", "5"));
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::EditMod);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* folder = element<QLineEdit>(dialog, "fname");
    folder->selectAll();
    // The same cut applies to a bare LF, and to text that ends in a break.
    QGuiApplication::clipboard()->setText("ctf2\nrest\r\n");
    QTest::keySequence(folder, QKeySequence::Paste);
    QCOMPARE(folder->text(), QString("ctf2"));
    clickQuit(dialog);
    QTRY_VERIFY(!program.host().dialog(Window::EditMod));
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf2", "5")));
  }

  void closeBoxDiscardsTheInput() {
    GameDir dir;
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command6"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::AddMod);
    QTest::keyClicks(element(dialog, "mname"), "X");
    // close() acts like the close box: the dialog goes away without saving.
    dialog->close();
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
    QVERIFY(!QFileInfo::exists(dir.path("tvnFiles/mods.tvn")));
    // Reopened, the name is back to its starting "Deathmatch", so the typed "X" went with the
    // closed dialog.
    program.host().showWindow(Window::AddMod);
    QCOMPARE(element<QLineEdit>(program.host().dialog(Window::AddMod), "mname")->text(),
             QString("Deathmatch"));
  }

  void closeBoxOfTheEditDialogDiscardsTheInput() {
    GameDir dir;
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf", "5"));
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::EditMod);
    QVERIFY(dialog);
    QTest::keyClicks(element(dialog, "fname"), "changed");
    dialog->close();
    QTRY_VERIFY(!program.host().dialog(Window::EditMod));
    // The record is untouched, and the main window still shows ctf.
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(record("ctf", "5")));
    QCOMPARE(program.launcher().state.modList.currentText(), std::string("ctf"));
  }

  void helpAndCreditsStayOpenTogetherWhileTheMainWindowIsUsed() {
    GameDir dir;
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm1/q2dm2/"});
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command5"), Qt::LeftButton);
    QTest::mouseClick(element(w, "Command4"), Qt::LeftButton);
    QWidget* help = program.host().dialog(Window::Help);
    QWidget* credits = program.host().dialog(Window::Credits);
    QVERIFY(help && credits && help->isVisible() && credits->isVisible());
    // The dialogs do not block the main window: clicking Picture4 shows the cycle element.
    QTest::mouseClick(element(w, "Picture4"), Qt::LeftButton);  // the main window goes on
    QVERIFY(element(w, "cycle")->isVisible());
    // Asking for Help again brings the same window forward and leaves Credits open.
    QTest::mouseClick(element(w, "Command5"), Qt::LeftButton);  // to the front, the same window
    QCOMPARE(program.host().dialog(Window::Help), help);
    QVERIFY(credits->isVisible());
  }

  void helpLinkOpensTheCarriedPage() {
    GameDir dir;
    Program program;
    QWidget* w = &startAndShow(program);
    std::vector<std::string> opened;
    // Records the path instead of opening a browser, and reports success.
    program.host().setDocumentOpener([&opened](const std::string& path) {
      opened.push_back(path);
      return true;
    });
    QTest::mouseClick(element(w, "Command5"), Qt::LeftButton);
    QWidget* help = program.host().dialog(Window::Help);
    QVERIFY(help);
    auto* link = element<QLabel>(help, "Label2");
    moveOver(link);
    // The link turns red while hovered.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(240, 15, 0));
    // Moving straight from the link onto QUIT keeps it red.
    moveOver(element(help, "Picture2"));  // straight onto QUIT: still red
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(240, 15, 0));
    moveOver(help, QPoint(5, 5));  // the background
    // Only leaving onto the background turns it white again and hides the QUIT hover image.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!element(help, "Picture3")->isVisible());
    // The link's cursor has its hot spot at (6, 0).
    QCOMPARE(link->cursor().hotSpot(), QPoint(6, 0));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened.size(), std::size_t(1));
    QFile page(QString::fromStdString(opened[0]));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The opened file is a local page whose meta refresh with delay 0 sends the browser on to the
    // real page.
    QVERIFY(page.readAll().contains("http-equiv=\"refresh\" content=\"0;"));
    // Following the link also closes Help.
    QTRY_VERIFY(!program.host().dialog(Window::Help));
  }

  // Each dialog can be finished from the keyboard: Enter in a mod dialog's text box is QUIT,
  // Escape is the close box everywhere, Enter in Help and Credits opens the link.
  void enterAndEscapeFinishEveryDialog() {
    GameDir dir;
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    std::vector<std::string> opened;
    program.host().setDocumentOpener([&opened](const std::string& path) {
      opened.push_back(path);
      return true;
    });
    const auto open = [&](const char* button, Window window) {
      QTest::mouseClick(element(w, button), Qt::LeftButton);
      // The dialog, once it is the active window (none when it did not open or get active).
      QWidget* dialog = program.host().dialog(window);
      // Waiting for activation makes sure later key clicks reach the dialog; nullptr lets QVERIFY
      // catch a dialog that never came up.
      return dialog && QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
    };

    // Escape in add mod, on a text box: nothing is added, and the next one starts afresh.
    QWidget* addMod = open("Command6", Window::AddMod);
    QVERIFY(addMod);
    QTest::keyClicks(element(addMod, "mname"), "X");
    // Escape leaves no mods file behind.
    QTest::keyClick(element(addMod, "mname"), Qt::Key_Escape);
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
    QVERIFY(!QFileInfo::exists(dir.path("tvnFiles/mods.tvn")));

    // Enter on the focused check box is the box's; in a text box it is QUIT.
    addMod = open("Command6", Window::AddMod);
    QVERIFY(addMod);
    // Focus is still on opck3, so Return stays with the box and the dialog remains open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(program.host().dialog(Window::AddMod));
    auto* name = element<QLineEdit>(addMod, "mname");
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClicks(name, "CTF");
    // Return in a text box acts as QUIT and saves the mod.
    QTest::keyClick(element(addMod, "fname"), Qt::Key_Return);
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
    QCOMPARE(dir.read("tvnFiles/mods.tvn"), QByteArray("CTF/\r\n"));

    // Escape in add map adds nothing.
    QWidget* addMap = open("Command2", Window::AddMap);
    QVERIFY(addMap);
    QTest::keyClicks(element(addMap, "Text1"), "q2dm1");
    QTest::keyClick(element(addMap, "Text1"), Qt::Key_Escape);
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    QVERIFY(!QFileInfo::exists(dir.path("tvnFiles/maps.tvn")));

    // Help closes with Escape; Credits opens its link with Enter, and closes after it.
    QWidget* help = open("Command5", Window::Help);
    QVERIFY(help);
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!program.host().dialog(Window::Help));
    // Escape in Help opened nothing.
    QVERIFY(opened.empty());
    QWidget* credits = open("Command4", Window::Credits);
    QVERIFY(credits);
    // Return in Credits opens its link exactly once, and the dialog then closes.
    QTest::keyClick(credits, Qt::Key_Return);
    QCOMPARE(opened.size(), std::size_t(1));
    QTRY_VERIFY(!program.host().dialog(Window::Credits));
  }

  void closingTheMainWindowClosesTheDialogs() {
    GameDir dir;
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command4"), Qt::LeftButton);
    // Opens Add map as well, which these settings switch on, so two dialogs are open.
    QTest::mouseClick(element(w, "Command2"), Qt::LeftButton);
    QVERIFY(program.host().dialog(Window::Credits));
    QCOMPARE(program.host().dialog(Window::Credits)->windowTitle(), QString("Credits"));
    w->close();
    QTRY_VERIFY(!program.host().dialog(Window::Credits));
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    // Closing writes the settings file back with the same four lines.
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf({"-1", "-1", "", "S"}));
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::DialogsTest)
#include "test_dialogs.moc"
