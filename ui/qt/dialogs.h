// The dialogs on screen: add map, add or edit mod, help and credits, each built from its form. Each
// mirrors its typed texts and hands them to the dialog logic; `changed` redraws the main window
// after a commit.
#pragma once

#include <functional>
#include <string>

#include "host.h"
#include "modrecord.h"
#include "qt/form_window.h"

class QAbstractItemView;

namespace tfp {
class Platform;
class Launcher;
}  // namespace tfp

namespace tfp::qt {

class SingleLineEdit;

// The add-map dialog; the maps installed for the game are offered as completion of the typed
// text.
class AddMapDialog : public FormWindow {
  Q_OBJECT
 public:
  AddMapDialog(Launcher& launcher, std::function<void()> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string typed() const;

  Launcher& launcher_;
  std::function<void()> changed_;
  SingleLineEdit* text_;
  // The completion's list of maps, while it is open.
  QAbstractItemView* completion_ = nullptr;
};

class ModDialog : public FormWindow {
  Q_OBJECT
 public:
  // The add-mod dialog with its initial values, or the edit-mod dialog with the
  // record's.
  ModDialog(Launcher& launcher, const ModFields& fields, Window which,
            std::function<void()> changed);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refresh();
  void quit();

  Launcher& launcher_;
  ModFields fields_;
  Window which_;
  std::function<void()> changed_;
};

// Help ("?") and Credits ("©"): a few lines, the link to the home page and QUIT.
class InfoDialog : public FormWindow {
  Q_OBJECT
 public:
  InfoDialog(Platform& platform, Host& host, Window which);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void pointerMoved(const QPoint& windowPos);
  void setLinkRed(bool red);

  Platform& platform_;
  Host& host_;
  Window which_;
  const forms::Element& linkRow_;
  QWidget* link_;
  bool linkRed_ = false;
};

}  // namespace tfp::qt
