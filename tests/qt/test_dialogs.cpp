// The dialogs' real widgets, driven as a person would, under the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "qt/main_window.h"
#include "qt/program.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::crlf;
using testing::element;
using testing::GameDir;
using testing::record;
using testing::startAndShow;

class DialogsTest : public QObject {
  Q_OBJECT

 private:
  // A pointer move sent to the widget's own window: the offscreen platform would hand a move by
  // screen position to the main window beneath the dialog.
  static void moveOver(QWidget* widget, QPoint pos = {-1, -1}) {
    if (pos == QPoint(-1, -1)) pos = widget->rect().center();
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, pos));
  }
  // Moves onto a QUIT button and clicks its hover image. Two moves, since the pointer may rest
  // at the same place already, from a dialog before, and a move to where it is is no move.
  static void clickQuit(QWidget* dialog) {
    moveOver(element(dialog, "Picture2"), QPoint(1, 1));
    moveOver(element(dialog, "Picture2"));
    QWidget* hover = element(dialog, "Picture3");
    QVERIFY(hover->isVisible());
    QTest::mouseClick(hover, Qt::LeftButton);
  }

 private slots:
  void typingAMapAndPressingEnterAddsIt() {
    GameDir dir;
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
    QTest::keyClicks(text, " q2dm1 ");
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    QCOMPARE(dir.read("tvnFiles/maps.tvn"), QByteArray("q2dm2/q2dm1/\r\n"));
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
    QVERIFY(!caption->isEnabled());
    QTest::mouseClick(element(dialog, "opck1"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(caption->isEnabled());
    QVERIFY(element(dialog, "opcl1")->isEnabled());
    QVERIFY(!element(dialog, "opcpt2")->isEnabled());
    auto* name = element<QLineEdit>(dialog, "mname");
    name->selectAll();
    QTest::keyClicks(name, "CTF");
    auto* folder = element<QLineEdit>(dialog, "fname");
    folder->selectAll();
    QTest::keyClicks(folder, "ctf");
    caption->selectAll();
    QTest::keyClicks(caption, "Capturelimit");
    auto* prefix = element<QLineEdit>(dialog, "opcl1");
    prefix->selectAll();
    QTest::keyClicks(prefix, " +set capturelimit ");
    clickQuit(dialog);
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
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
    QCOMPARE(dir.read("tvnFiles/mods.tvn"), QByteArray("CTF/\r\n"));
    QVERIFY2(!element(w, "sfrag")->isEnabled(), "the mod controls stay off");
  }

  void editingAMod() {
    GameDir dir;
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf", "5"));
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    QVERIFY(element(w, "Command8")->isEnabled());
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::EditMod);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Edit mod"));
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(!element(dialog, "mname")->isEnabled());
    QCOMPARE(element<QLineEdit>(dialog, "mname")->text(), QString("ctf"));
    auto* folder = element<QLineEdit>(dialog, "fname");
    QTRY_COMPARE(QApplication::focusWidget(), folder);
    folder->selectAll();
    QTest::keyClicks(folder, "ctf2");
    // Opening it again only brings it to the front, with what was typed.
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    QCOMPARE(program.host().dialog(Window::EditMod), dialog);
    QCOMPARE(folder->text(), QString("ctf2"));
    clickQuit(dialog);
    QTRY_VERIFY(!program.host().dialog(Window::EditMod));
    QStringList expected = record("ctf2", "5");
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), crlf(expected));
    QCOMPARE(program.launcher().state.modList.selectedIndex(), -1);
  }

  void everyDialogShowsItsLabelsAsTyped_data() {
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
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("<b>ctf"));
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
    Program program;
    startAndShow(program);
    program.host().showWindow(static_cast<Window>(dialog));
    QWidget* shown = program.host().dialog(static_cast<Window>(dialog));
    QVERIFY(shown);
    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels) {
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
    QGuiApplication::clipboard()->setText("base1\r\nq2dm2");
    QTest::keySequence(text, QKeySequence::Paste);
    QCOMPARE(text->text(), QString("base1"));
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    QCOMPARE(dir.read("tvnFiles/maps.tvn"), QByteArray("q2dm2/base1/\r\n"));
    QCOMPARE(program.launcher().state.mapList.items(),
             (std::vector<std::string>{"base1", "q2dm2"}));
  }

  void aPastedFolderKeepsItsFirstLine() {
    GameDir dir;
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf", "5"));
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command8"), Qt::LeftButton);
    QWidget* dialog = program.host().dialog(Window::EditMod);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* folder = element<QLineEdit>(dialog, "fname");
    folder->selectAll();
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
    dialog->close();
    QTRY_VERIFY(!program.host().dialog(Window::AddMod));
    QVERIFY(!QFileInfo::exists(dir.path("tvnFiles/mods.tvn")));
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
    QTest::mouseClick(element(w, "Picture4"), Qt::LeftButton);  // the main window goes on
    QVERIFY(element(w, "cycle")->isVisible());
    QTest::mouseClick(element(w, "Command5"), Qt::LeftButton);  // to the front, the same window
    QCOMPARE(program.host().dialog(Window::Help), help);
    QVERIFY(credits->isVisible());
  }

  void helpLinkOpensTheCarriedPage() {
    GameDir dir;
    Program program;
    QWidget* w = &startAndShow(program);
    std::vector<std::string> opened;
    program.host().setDocumentOpener([&opened](const std::string& path) {
      opened.push_back(path);
      return true;
    });
    QTest::mouseClick(element(w, "Command5"), Qt::LeftButton);
    QWidget* help = program.host().dialog(Window::Help);
    QVERIFY(help);
    auto* link = element<QLabel>(help, "Label2");
    moveOver(link);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(240, 15, 0));
    moveOver(element(help, "Picture2"));  // straight onto QUIT: still red
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(240, 15, 0));
    moveOver(help, QPoint(5, 5));  // the background
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!element(help, "Picture3")->isVisible());
    QCOMPARE(link->cursor().hotSpot(), QPoint(6, 0));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened.size(), std::size_t(1));
    QFile page(QString::fromStdString(opened[0]));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("http-equiv=\"refresh\" content=\"0;"));
    QTRY_VERIFY(!program.host().dialog(Window::Help));
  }

  void closingTheMainWindowClosesTheDialogs() {
    GameDir dir;
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    QWidget* w = &startAndShow(program);
    QTest::mouseClick(element(w, "Command4"), Qt::LeftButton);
    QTest::mouseClick(element(w, "Command2"), Qt::LeftButton);
    QVERIFY(program.host().dialog(Window::Credits));
    QCOMPARE(program.host().dialog(Window::Credits)->windowTitle(), QString("Credits"));
    w->close();
    QTRY_VERIFY(!program.host().dialog(Window::Credits));
    QTRY_VERIFY(!program.host().dialog(Window::AddMap));
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf({"-1", "-1", "", "S"}));
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::DialogsTest)
#include "test_dialogs.moc"
