/*
 * Test helpers for the Qt view. GameDir makes a temporary folder the process's current directory
 * for its lifetime, puts and fetches files inside it, installs the executable at STANDIN_GAME_PATH
 * there as Quake2.exe, and polls the log that program writes. startAndShow starts a Program and
 * waits until its main window is active. MessageBoxAnswerer notes and dismisses every message box
 * that opens. filesIn takes a snapshot of a folder's files, and record builds the 23 lines of a
 * mod record.
 */
#include "view_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "main/main_window.h"
#include "program.h"

namespace tfp::ui::testing {

// previous_ is read in the initializer list, before the body changes directory, so the destructor
// can go back to it. If the folder or the directory change fails, every relative path would point
// elsewhere, so the run stops.
GameDir::GameDir() : previous_(QDir::currentPath()) {
  if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) qFatal("no temporary game directory");
}

GameDir::~GameDir() {
  QDir::setCurrent(previous_);
}

// An empty relative path gives the folder itself, so path() returns the root and
// path("tvnFiles/x.tvn") a file under it.
QString GameDir::path(const QString& relative) const {
  return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

void GameDir::write(const QString& relative, const QByteArray& bytes) const {
  // Parent folders are made first, so write("tvnFiles/settings.tvn", …) also works in a fresh
  // folder.
  QDir(dir_.path()).mkpath(QFileInfo(path(relative)).path());
  QFile file(path(relative));
  // A short write counts as a failure as well as a failed open.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(relative));
  }
}

QByteArray GameDir::read(const QString& relative) const {
  QFile file(path(relative));
  // A missing file reads as empty, which waitForStandInLog treats as not finished yet.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GameDir::writeLines(const QString& relative, const QStringList& lines) const {
  write(relative, crlf(lines));
}

QByteArray crlf(const QStringList& lines) {
  QByteArray bytes;
  // Each line becomes Latin-1 followed by CRLF, so {"0", "", "S"} gives "0\r\n\r\nS\r\n" and an
  // empty list gives no bytes.
  for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
  return bytes;
}

void GameDir::installStandIn() const {
  // QFile::copy does not overwrite, so any earlier Quake2.exe is removed first.
  QFile::remove(path("Quake2.exe"));
  if (!QFile::copy(STANDIN_GAME_PATH, path("Quake2.exe")) ||
      !QFile::setPermissions(path("Quake2.exe"),
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    qFatal("cannot install the stand-in game");
  }
}

QByteArray GameDir::waitForStandInLog() const {
  QElapsedTimer timer;
  timer.start();
  QByteArray log;
  // The log is read again every 20 ms until it ends with "end\n" or 10 s pass. On a timeout the
  // last partial read is returned, so the caller sees how far the program got.
  while (!(log = read("standin-game.log")).endsWith("end\n") && timer.elapsed() < 10000) {
    QTest::qWait(20);
  }
  return log;
}

MainWindow& startAndShow(Program& program) {
  if (!program.start()) qFatal("the program did not start");
  MainWindow& window = program.mainWindow();
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window did not become active");
  return window;
}

MessageBoxAnswerer::MessageBoxAnswerer() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // On each 10 ms tick only a visible modal QMessageBox is handled. Other modal widgets and
    // ticks with nothing open return at once.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // The text and format are stored before the click, while the box still holds them.
    seen_.append({box->text(), box->textFormat()});
    box->button(QMessageBox::Ok)->click();
  });
  timer_.start();
}

QMap<QString, QByteArray> filesIn(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile f(file.filePath());
    // Hidden files are included and folders are not. A file that cannot be opened maps to the text
    // "unreadable", so it still shows up in comparisons.
    files[file.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
  }
  return files;
}

QStringList record(const QString& folder, const QString& fraglimit, const QString& close) {
  return {folder,    "opcpt1", "+", "0", "opcpt2", "+", "0", "opcpt3", "+", "0", "0",  "+",
          fraglimit, "0",      "0", "0", "0",      "0", "0", "0",      "0", "",  close};
}

}  // namespace tfp::ui::testing
