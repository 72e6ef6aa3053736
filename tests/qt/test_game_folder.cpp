// The Linux program's game folder: asked for once when it is started outside one (the chooser is
// answered by the test), remembered in the user's configuration folder, --game-dir first, a
// cancelled chooser leaving nothing behind, and "Game folder..." moving the program elsewhere.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "logic/launch_menu.h"
#include "platform/platform.h"
#include "qt/game_folder_choice.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::element;
using testing::filesIn;
using testing::GameDir;
using testing::MessageBoxAnswerer;
using testing::startAndShow;

namespace {

// A chooser played by the test: it answers in turn from a list ("" cancels) and notes what it was
// asked; what the user is told is noted too.
struct ScriptedUser {
  QStringList answers;
  QStringList questions;
  QStringList openedAt;
  QStringList told;
  GameFolderQuestions questionsAsked() {
    return {[this](const std::string& question, const std::string& startIn) {
              questions.append(QString::fromStdString(question));
              openedAt.append(QString::fromStdString(startIn));
              return answers.isEmpty() ? std::string() : answers.takeFirst().toStdString();
            },
            [this](const std::string& text) { told.append(QString::fromStdString(text)); }};
  }
};

// A game folder (baseq2 in it) outside the current directory.
struct OtherGameFolder {
  OtherGameFolder() { QDir(dir.path()).mkpath("baseq2"); }
  QString path() const { return QDir(dir.path()).canonicalPath(); }
  QTemporaryDir dir;
};

GameFolderStart enter(ScriptedUser& user, const Options& options = {}, QString* err = nullptr) {
  const auto platform = makeSystemPlatform();
  return enterGameFolder(options, *platform, user.questionsAsked(), [err](const std::string& text) {
    if (err) *err += QString::fromStdString(text);
  });
}

QString current() {
  return QDir::currentPath();
}

}  // namespace

class GameFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  void init() {
    // Each test starts as a first run: nothing remembered.
    QDir(config_.path()).removeRecursively();
    QDir().mkpath(config_.path());
  }

  void theFirstStartOutsideAGameFolderAsksOnceAndRemembers() {
    QCOMPARE(userSettingsFile(), config_.path() + "/tavrin-fragstart/tavrin-fragstart.conf");
    OtherGameFolder game;
    {
      GameDir home;  // started from the menu: in a folder without the game
      ScriptedUser user;
      user.answers = {game.path()};
      QCOMPARE(enter(user), GameFolderStart::Entered);
      QCOMPARE(user.questions, QStringList{kChooseGameFolderQuestion});
      QCOMPARE(user.openedAt, QStringList{QDir::homePath()});
      QCOMPARE(current(), game.path());
      QCOMPARE(QString::fromStdString(rememberedGameFolder()), game.path());
      QFile file(userSettingsFile());
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(file.readAll().contains(game.path().toUtf8()));
      // The window loads there.
      Program program;
      startAndShow(program);
      QVERIFY(QFileInfo::exists(game.path() + "/tvnFiles/launcher.lock"));
      QVERIFY(filesIn(home.path()).isEmpty());
    }
    {
      GameDir home;  // the next start from the menu goes there without asking
      ScriptedUser user;
      QCOMPARE(enter(user), GameFolderStart::Entered);
      QCOMPARE(user.questions, QStringList{});
      QCOMPARE(current(), game.path());
    }
    {
      GameDir started;  // started in a game folder from a terminal: it works there
      QDir().mkpath("baseq2");
      ScriptedUser user;
      QCOMPARE(enter(user), GameFolderStart::Entered);
      QCOMPARE(user.questions, QStringList{});
      QCOMPARE(current(), QDir(started.path()).canonicalPath());
      QCOMPARE(QString::fromStdString(rememberedGameFolder()), game.path());
    }
  }

  void aChoiceWithoutTheGameIsToldAndAskedAgain() {
    OtherGameFolder game;
    GameDir home;
    QDir().mkpath("Documents");
    const QString documents = QDir(home.path()).canonicalPath() + "/Documents";
    ScriptedUser user;
    // The folder with no game, then baseq2 itself, which stands for its game folder.
    user.answers = {documents, game.path() + "/baseq2"};
    QCOMPARE(enter(user), GameFolderStart::Entered);
    QCOMPARE(user.told,
             QStringList{QString::fromStdString(notAGameFolderMessage(documents.toStdString()))});
    QCOMPARE(user.questions.size(), 2);
    QCOMPARE(user.openedAt.last(), documents);
    QCOMPARE(current(), game.path());
    QCOMPARE(QString::fromStdString(rememberedGameFolder()), game.path());
  }

  void theGameDirOptionWinsOverTheRememberedFolder() {
    OtherGameFolder remembered;
    OtherGameFolder named;
    QVERIFY(rememberGameFolder(remembered.path().toStdString()));
    GameDir home;
    ScriptedUser user;
    Options options;
    options.gameDirectory = named.path().toStdString();
    QCOMPARE(enter(user, options), GameFolderStart::Entered);
    QCOMPARE(current(), named.path());
    QCOMPARE(user.questions, QStringList{});
    // Named for this run only: the folder chosen before stays remembered.
    QCOMPARE(QString::fromStdString(rememberedGameFolder()), remembered.path());
    // One that cannot be entered ends the program with the reason, asking nothing.
    options.gameDirectory = (named.path() + "/missing").toStdString();
    QString err;
    QCOMPARE(enter(user, options, &err), GameFolderStart::Failed);
    QCOMPARE(err, "Tavrin Fragstart can't use the game directory " + named.path() + "/missing.\n");
    QCOMPARE(user.questions, QStringList{});
  }

  void aCancelledChooserEndsTheProgramWithNothingMade() {
    GameDir home;
    QDir().mkpath("Documents");
    const QString before = current();
    for (const QStringList& answers : {QStringList{""}, QStringList{before + "/Documents", ""}}) {
      ScriptedUser user;
      user.answers = answers;
      QCOMPARE(enter(user), GameFolderStart::Cancelled);
      QCOMPARE(user.questions.size(), answers.size());
      QCOMPARE(current(), before);
      QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
               QStringList{"Documents"});
      QVERIFY(QDir(home.path() + "/Documents").isEmpty());
      QVERIFY(QDir(config_.path()).isEmpty());  // nothing remembered
    }
    // The folder chosen before is gone: asked, saying so, and a cancel forgets nothing.
    QVERIFY(rememberGameFolder((before + "/gone").toStdString()));
    const QByteArray settings = [] {
      QFile file(userSettingsFile());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ScriptedUser user;
    QCOMPARE(enter(user), GameFolderStart::Cancelled);
    QCOMPARE(user.questions, QStringList{QString::fromStdString(
                                 gameFolderGoneQuestion((before + "/gone").toStdString()))});
    QFile file(userSettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), settings);
  }

  void gameFolderInTheLaunchMenuMovesTheProgram() {
    OtherGameFolder next;
    QDir(next.path()).mkpath("tvnFiles");
    {
      QFile maps(next.path() + "/tvnFiles/maps.tvn");
      QVERIFY(maps.open(QIODevice::WriteOnly));
      maps.write(testing::crlf({"base1/base2/"}));
    }
    GameDir first;
    QDir().mkpath("baseq2");
    first.writeLines("tvnFiles/maps.tvn", {"q2dm1/"});
    first.writeLines("tvnFiles/settings.tvn", {"0", "-1", "Old", "S"});
    ScriptedUser user;
    Program program;
    program.offerGameFolderChange(user.questionsAsked());
    QPointer<MainWindow> w = &startAndShow(program);
    auto* name = element<QLineEdit>(w, "Text1");
    name->setFocus();
    QTest::keyClicks(name, "er");

    // A right click on START SERVER: "Game folder..." comes last; the chooser is cancelled first.
    const auto chooseGameFolder = [&] {
      QWidget* image = element(w, "Picture3");
      const QPoint at = image->rect().center();
      QContextMenuEvent request(QContextMenuEvent::Mouse, at, image->mapToGlobal(at));
      QApplication::sendEvent(image, &request);
      QMenu* menu = w->launchMenu();
      QTRY_VERIFY(menu->isVisible());
      QAction* last = menu->actions().last();
      QCOMPARE(last->text(), QString(logic::kGameFolderCaption));
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(last).center());
    };
    chooseGameFolder();
    QTRY_COMPARE(user.questions.size(), 1);
    QCOMPARE(user.openedAt, QStringList{QDir(first.path()).canonicalPath()});
    QTest::qWait(50);
    QCOMPARE(&program.mainWindow(), w.data());
    QVERIFY(w->isVisible());
    QCOMPARE(rememberedGameFolder(), std::string());

    user.answers = {next.path()};
    chooseGameFolder();
    QTRY_VERIFY(w.isNull());  // the old window is gone
    w = &program.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(current(), next.path());
    QCOMPARE(QString::fromStdString(rememberedGameFolder()), next.path());
    // The old folder: its settings saved as the close box saves them, its lock let go of.
    QCOMPARE(first.read("tvnFiles/settings.tvn"), testing::crlf({"0", "-1", "Older", "S"}));
    Program again;
    QDir::setCurrent(first.path());
    {
      MessageBoxAnswerer answers;
      QVERIFY(again.start());
      QCOMPARE(answers.seen().size(), 0);
    }
    QDir::setCurrent(next.path());
    // The new folder's data in the window, and the program still running.
    QCOMPARE(program.launcher().state.mapList.items(),
             (std::vector<std::string>{"base1", "base2"}));
    QVERIFY(QFileInfo::exists(next.path() + "/tvnFiles/launcher.lock"));
    QVERIFY(!QCoreApplication::closingDown());
  }

 private:
  QTemporaryDir config_;
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::GameFolderTest)
#include "test_game_folder.moc"
