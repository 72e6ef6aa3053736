#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <utility>

namespace tfp {
namespace {

constexpr char kVariable[] = "TFP_STARTUP_PROBE";

// Writes the report to the probe: a file descriptor when the text is a number, else a file path.
void writeReport(const QByteArray& probe) {
  static constexpr char kLine[] = "painted\n";
  bool isNumber = false;
  const int descriptor = probe.toInt(&isNumber);
  QFile out;
  const bool opened =
      isNumber ? out.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                          QFileDevice::DontCloseHandle)
               : (out.setFileName(QFile::decodeName(probe)),
                  out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
  if (opened) out.write(kLine, sizeof kLine - 1);
}

// A top-level window of the kind a program's main window is: a message box, a pop-up or a tool
// tip that comes first is not the window that the start-up waits for.
bool isMainKind(const QObject* object) {
  if (!object->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(object);
  return widget->isWindow() &&
         (widget->windowType() == Qt::Window || widget->windowType() == Qt::Tool);
}

// Sits on the application as an event filter until a main window gets its first paint
// event. That event only starts the window's paint: the window's children are painted after it
// and the backing store is flushed to the window system after them, all within the same pass of
// the event loop. So the report is queued, and runs once that pass is over.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QByteArray probe) : QObject(qApp), probe_(std::move(probe)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_ && isMainKind(watched)) {
      painted_ = true;
      qApp->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            writeReport(probe_);
            // Ends the event loop at once: QCoreApplication::quit() would first ask the windows
            // to close, and a window's close may save things.
            QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QByteArray probe_;
  bool painted_ = false;
};

}  // namespace

void installStartupProbe() {
  if (!qEnvironmentVariableIsSet(kVariable) || !qApp) return;
  qApp->installEventFilter(new FirstPaintProbe(qgetenv(kVariable)));
}

}  // namespace tfp
