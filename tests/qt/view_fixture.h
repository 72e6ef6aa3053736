// Helpers for the window tests: a temporary game directory as the current directory, files
// written byte for byte, widgets found by their element names, twips.
#pragma once

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "host.h"
#include "qt/form_window.h"

namespace tfp::qt {
class FormWindow;
class MainWindow;
class Program;
}  // namespace tfp::qt

namespace tfp::qt::testing {

// Starts the program and waits until its main window is shown and active.
MainWindow& startAndShow(Program& program);

// The window on screen: the main window, or the dialog, opened as its button opens it.
FormWindow* openWindow(Program& program, Window which);
// The rows of a data-driven test over every window of the program: a column "window" (an int).
void addEveryWindowRow();

class GameDir {
 public:
  GameDir();
  ~GameDir();
  QString path(const QString& relative = {}) const;
  void write(const QString& relative, const QByteArray& bytes) const;
  QByteArray read(const QString& relative) const;
  // The lines, each ended by CR LF.
  void writeLines(const QString& relative, const QStringList& lines) const;
  // A data folder of one mod, ctf, with this record, selected in the single-map view (so that
  // Edit mod opens on it).
  void writeOneModSelected(const QStringList& ctfRecord) const;
  // Copies the stand-in game in as Quake2.exe.
  void installStandIn() const;
  // The stand-in's log once a run has ended (waits a few seconds at most).
  QByteArray waitForStandInLog() const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// The lines, each ended by CR LF, as the data files hold them.
QByteArray crlf(const QStringList& lines);

// A record of 23 lines with the given folder, frag limit and close flag.
QStringList record(const QString& folder, const QString& fraglimit = "0",
                   const QString& close = "0");

// Answers the message boxes shown while it lives, as a person would: each box is modal and runs
// its own event loop, so a timer looks for it, notes its text and how it is shown, and presses OK.
class MessageBoxAnswerer {
 public:
  struct Seen {
    QString text;
    Qt::TextFormat format;
  };
  MessageBoxAnswerer();
  const QList<Seen>& seen() const { return seen_; }

 private:
  QTimer timer_;
  QList<Seen> seen_;
};

// The files of a folder, name and bytes.
QMap<QString, QByteArray> filesIn(const QString& folder);

// The tool tip an element shows when the pointer rests on it, as plain text; empty when it shows
// none.
QString toolTipShown(QWidget* element);

// A window's element by its name. A form window makes an element that it hid at the start when
// it is first shown: asked for here, it is made now.
template <typename T = QWidget>
T* element(const QWidget* window, const char* name) {
  T* found = nullptr;
  if (auto* form = qobject_cast<FormWindow*>(const_cast<QWidget*>(window))) {
    found = qobject_cast<T*>(form->widget(name));
  }
  if (!found) found = window->findChild<T*>(name);
  if (!found) qFatal("no element %s", name);
  return found;
}

}  // namespace tfp::qt::testing
