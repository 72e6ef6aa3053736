// The program as a whole: one launcher per game directory, and the end of the desktop session.
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "qt/main_window.h"
#include "qt/program.h"
#include "settings.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::crlf;
using testing::element;
using testing::filesIn;
using testing::GameDir;
using testing::MessageBoxAnswerer;
using testing::record;
using testing::startAndShow;

namespace {

// A data folder with the mods ctf (frag limit 5) and dm (frag limit 7), two maps and a cycle.
void writeData(const GameDir& dir, const QStringList& settings) {
  dir.writeLines("tvnFiles/maps.tvn", {"q2dm1/q2dm2/"});
  dir.writeLines("tvnFiles/mapcycle.tvn", {"q2dm2/"});
  dir.writeLines("tvnFiles/mods.tvn", {"ctf/dm/"});
  dir.writeLines("tvnFiles/ctf.tvn", record("ctf", "5"));
  dir.writeLines("tvnFiles/dm.tvn", record("dm", "7"));
  dir.writeLines("tvnFiles/settings.tvn", settings);
}

// Whether a process catches a signal, from the system's view of it.
bool catches(qint64 pid, int signal) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) {
      bool ok = false;
      const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
      return ok && (mask >> (signal - 1) & 1);
    }
  }
  return false;
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondLauncherInTheSameFolderEndsAndWritesNothing() {
    GameDir dir;
    writeData(dir, {"0", "0", " Srv ", "S"});
    auto first = std::make_unique<Program>();
    MainWindow& w = startAndShow(*first);
    const auto before = filesIn(dir.path("tvnFiles"));
    QVERIFY(before.contains("launcher.lock"));
    for (int attempt = 0; attempt < 2; ++attempt) {  // the first refusal leaves the lock held
      MessageBoxAnswerer answers;
      Program second;
      QVERIFY(!second.start());
      QVERIFY(!second.mainWindow().isVisible());
      QCOMPARE(answers.seen().size(), 1);
      QCOMPARE(answers.seen()[0].text, QString(kAlreadyRunningMessage));
    }
    QCOMPARE(filesIn(dir.path("tvnFiles")), before);
    QCOMPARE(filesIn(dir.path()).keys(), QStringList{});  // nothing beside the data folder
    // The first launcher goes on as before.
    auto* list = element<QListView>(&w, "List2");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(element<QLineEdit>(&w, "sfrag")->text(), QString("7"));
    w.close();
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf({"0", "1", "Srv", "S"}));
    // Once it has gone, the folder is free.
    first.reset();
    MessageBoxAnswerer answers;
    Program third;
    QVERIFY(third.start());
    QVERIFY(QTest::qWaitForWindowExposed(&third.mainWindow()));
    QCOMPARE(answers.seen().size(), 0);
  }

  // What a killed launcher left in the data folder goes once the main window has been painted:
  // the first paint does not wait for the folder to be listed.
  void theLeftoversGoOnceTheWindowIsPainted() {
    GameDir dir;
    writeData(dir, {"0", "0", "Srv", "S"});
    dir.writeLines("tvnFiles/.tfp-Ab12Cd", {"half a record"});
    Program program;
    QVERIFY(program.start());
    QVERIFY(QFile::exists(dir.path("tvnFiles/.tfp-Ab12Cd")));
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));
    QTRY_VERIFY(!QFile::exists(dir.path("tvnFiles/.tfp-Ab12Cd")));
    QVERIFY(QFile::exists(dir.path("tvnFiles/ctf.tvn")));
  }

  // The session ends while a message box waits for its answer: the box is answered, the step
  // that asked for it finishes (here the missing-record path removes the mod), and then the
  // settings are saved as the close box saves them, after that step and not in its middle.
  void theEndOfTheSessionWaitsForTheStepOfAnOpenMessage() {
    GameDir dir;
    dir.writeLines("tvnFiles/mods.tvn", {"gone/"});  // a mod without a record
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "0", "Srv ", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    QStringList seen;
    QElapsedTimer sinceSeen;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (seen.isEmpty() || sinceSeen.elapsed() > 5000) {  // later: not answered, the test fails
        if (!seen.isEmpty()) box->button(QMessageBox::Ok)->click();
        seen.append(box->text());
        sinceSeen.start();
        ::raise(SIGTERM);
      }
    });
    watch.start();
    QTest::mouseClick(element(&w, "Label6"), Qt::LeftButton);  // saves: the missing-record path
    QCOMPARE(seen.size(), 1);
    QVERIFY(sinceSeen.elapsed() < 5000);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(dir.read("tvnFiles/mods.tvn"), QByteArray("\r\n"));
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf({"-1", "-1", "Srv", "S"}));
  }

  // The real program, ended by the system as a desktop session ends: it saves as its close box
  // does (the server name trimmed, the selections and the view kept) and ends normally.
  void theEndOfTheSessionSavesTheSettings_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QStringList{"1", "1", "  Srv  ", "S"}
                             << QStringList{"1", "1", "Srv", "S"};
    QTest::newRow("SIGHUP") << int(SIGHUP) << QStringList{"0", "0", " A B ", "C"}
                            << QStringList{"0", "0", "A B", "C"};
    QTest::newRow("SIGINT") << int(SIGINT) << QStringList{"-1", "1", "x ", "S"}
                            << QStringList{"-1", "1", "x", "S"};
  }
  void theEndOfTheSessionSavesTheSettings() {
    QFETCH(int, signal);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, saved);
    GameDir dir;
    writeData(dir, settings);
    const auto records = std::pair{dir.read("tvnFiles/ctf.tvn"), dir.read("tvnFiles/dm.tvn")};
    QDir(dir.path()).mkpath("baseq2");  // a game folder: the program asks for no other
    QProcess program;
    program.setProgram(PROGRAM_PATH);
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("TFP_STARTUP_PROBE");
    program.setProcessEnvironment(env);
    // Whatever this test runner ignores, the program starts as a desktop starts it.
    program.setChildProcessModifier([] {
      for (int s : {SIGTERM, SIGHUP, SIGINT}) ::signal(s, SIG_DFL);
    });
    program.start();
    QVERIFY(program.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    while (!(QFileInfo::exists(dir.path("tvnFiles/launcher.lock")) &&
             catches(program.processId(), signal)) &&
           program.state() == QProcess::Running && timer.elapsed() < 20000) {
      QTest::qWait(20);
    }
    QVERIFY2(catches(program.processId(), signal), "the program did not start");
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf(settings));  // nothing saved yet
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(dir.read("tvnFiles/settings.tvn"), crlf(saved));
    QCOMPARE(dir.read("tvnFiles/ctf.tvn"), records.first);
    QCOMPARE(dir.read("tvnFiles/dm.tvn"), records.second);
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::ProgramTest)
#include "test_program.moc"
