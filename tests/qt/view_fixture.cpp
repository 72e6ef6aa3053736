/*
 * Qt-side helpers for the window tests. GameDir makes a temporary directory the process's current
 * directory for its lifetime, puts the previous one back when destroyed, and writes and reads
 * files there through the shared byte helpers of support/files. Text crosses between QString and
 * std::string as Latin-1, one byte per character, so record() and the writers agree byte for byte.
 * The free functions start the program and wait for its window, open any window, list the window
 * rows for data-driven tests, answer message boxes on a timer, take a snapshot of a folder's files
 * and read back a shown tool tip as plain text.
 */
#include "view_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "qt/main_window.h"
#include "qt/program.h"
#include "support/files.h"

namespace tfp::qt::testing {
namespace {

// toStdString gives UTF-8 and u8path reads it as UTF-8, so non-ASCII names reach std::filesystem
// unchanged.
std::filesystem::path fsPath(const QString& path) {
  return std::filesystem::u8path(path.toStdString());
}

// One byte per character, the same mapping record() undoes with fromLatin1.
std::string bytes(const QString& text) {
  return text.toLatin1().toStdString();
}

std::vector<std::string> lines(const QStringList& list) {
  std::vector<std::string> lines;
  for (const QString& line : list) lines.push_back(bytes(line));
  return lines;
}

// The explicit size keeps embedded NUL bytes, which the const char* constructor alone would stop
// at.
QByteArray qbytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// previous_ is captured in the initializer, before the body changes directory, so the destructor
// can return to it; a missing temporary directory or a failed change aborts the whole run.
GameDir::GameDir() : previous_(QDir::currentPath()) {
  if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) qFatal("no temporary game directory");
}

GameDir::~GameDir() {
  QDir::setCurrent(previous_);
}

// An empty name gives the directory itself, as installStandIn and waitForStandInLog use it.
QString GameDir::path(const QString& relative) const {
  return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

void GameDir::write(const QString& relative, const QByteArray& bytes) const {
  // Parent folders are made first, e.g. "tvnFiles/mods.tvn" makes tvnFiles, because the ofstream
  // in writeFile makes no folders.
  QDir(dir_.path()).mkpath(QFileInfo(path(relative)).path());
  if (!tfp::testing::writeFile(fsPath(path(relative)), bytes.toStdString())) {
    qFatal("cannot write %s", qPrintable(relative));
  }
}

// A file that cannot be read gives empty bytes, as readFile returns them.
QByteArray GameDir::read(const QString& relative) const {
  return qbytes(tfp::testing::readFile(fsPath(path(relative))));
}

void GameDir::writeLines(const QString& relative, const QStringList& lines) const {
  write(relative, crlf(lines));
}

// Each writeLines call makes tvnFiles as needed; the mods list names the one folder "ctf/".
void GameDir::writeOneModSelected(const QStringList& ctfRecord) const {
  writeLines("tvnFiles/mods.tvn", {"ctf/"});
  writeLines("tvnFiles/ctf.tvn", ctfRecord);
  writeLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
}

// For example {"a", "b"} becomes "a\r\nb\r\n"; the last line ends with CR LF too.
QByteArray crlf(const QStringList& list) {
  return qbytes(tfp::testing::crlf(lines(list)));
}

void GameDir::installStandIn() const {
  std::string error;
  if (!tfp::testing::installStandIn(fsPath(path()), error)) {
    qFatal("cannot install the stand-in game: %s", error.c_str());
  }
}

// QTest::qWait as the pause keeps Qt's event loop running between looks at the log; one complete
// run is awaited.
QByteArray GameDir::waitForStandInLog() const {
  return qbytes(tfp::testing::waitForStandInLog(fsPath(path()), 1, [] { QTest::qWait(20); }));
}

// The main window needs no opening; a dialog is shown through the host and its pointer is cast to
// FormWindow unchecked.
FormWindow* openWindow(Program& program, Window which) {
  if (which == Window::Main) return &program.mainWindow();
  program.host().showWindow(which);
  return static_cast<FormWindow*>(program.host().dialog(which));
}

// The column holds an int, so a test casts it back to Window.
void addEveryWindowRow() {
  QTest::addColumn<int>("window");
  QTest::newRow("main window") << int(Window::Main);
  QTest::newRow("add map") << int(Window::AddMap);
  QTest::newRow("add mod") << int(Window::AddMod);
  QTest::newRow("edit mod") << int(Window::EditMod);
  QTest::newRow("help") << int(Window::Help);
  QTest::newRow("credits") << int(Window::Credits);
}

// qFatal ends the run here, since every later step needs the active window.
MainWindow& startAndShow(Program& program) {
  if (!program.start()) qFatal("the program did not start");
  MainWindow& window = program.mainWindow();
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window did not become active");
  return window;
}

// The timer fires every 10 ms while any event loop runs, including the message box's own; only a
// visible QMessageBox is recorded and answered with OK.
MessageBoxAnswerer::MessageBoxAnswerer() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    seen_.append({box->text(), box->textFormat()});
    box->button(QMessageBox::Ok)->click();
  });
  timer_.start();
}

// Hidden files are included, folders are not; a file that cannot be opened maps to "unreadable" so
// a comparison still lists it.
QMap<QString, QByteArray> filesIn(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile f(file.filePath());
    files[file.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
  }
  return files;
}

// The eleven settings are the frag limit, eight "0", an empty line and the close flag; after the
// twelve descriptor lines that makes 23.
QStringList record(const QString& folder, const QString& fraglimit, const QString& close) {
  ModFields fields;
  fields.folderName = bytes(folder);
  QStringList record;
  for (const std::string& line : tfp::testing::recordLines(
           fields, {bytes(fraglimit), "0", "0", "0", "0", "0", "0", "0", "0", "", bytes(close)})) {
    record.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
  }
  return record;
}

// A ToolTip help event is sent at the element's centre, then the visible QTipLabel top-level
// widget is awaited; its text is read, the tip hidden, and rich text flattened through
// QTextDocument.
QString toolTipShown(QWidget* element) {
  const auto shownLabel = []() -> QLabel* {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->inherits("QTipLabel") && top->isVisible()) return static_cast<QLabel*>(top);
    }
    return nullptr;
  };
  // Any earlier tip is hidden first so the label found belongs to this element.
  QToolTip::hideText();
  const QPoint at = element->rect().center();
  QHelpEvent help(QEvent::ToolTip, at, element->mapToGlobal(at));
  QApplication::sendEvent(element, &help);
  if (!QTest::qWaitFor([&] { return shownLabel() != nullptr; })) return QString();
  const QString text = shownLabel()->text();
  QToolTip::hideText();
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

}  // namespace tfp::qt::testing
