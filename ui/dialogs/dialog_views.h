// The dialogs on screen: add map, add or edit mod, help and credits. Each mirrors its typed texts
// and hands them to the dialog logic; `changed` redraws the main window after a commit.
#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <functional>

#include "host.h"
#include "modrecord.h"

class QCheckBox;
class QLabel;

namespace tfp {
class Platform;
class Q2M;
}  // namespace tfp

namespace tfp::ui {

class HoverButton;
class SingleLineEdit;

// A small window on the dark teal scene, with a black bar behind its QUIT button.
class PictureDialog : public QWidget {
  Q_OBJECT
 public:
  PictureDialog(const char* name, const QString& caption, int widthTwips, int heightTwips);
  HoverButton* quitButton() const { return quit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void makeQuitButton(std::function<void()> action);

 private:
  QSvgRenderer background_;
  HoverButton* quit_ = nullptr;
};

class AddMapDialog : public PictureDialog {
  Q_OBJECT
 public:
  AddMapDialog(Q2M& q2m, std::function<void()> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Q2M& q2m_;
  std::function<void()> changed_;
  SingleLineEdit* text_;
};

class ModDialog : public QWidget {
  Q_OBJECT
 public:
  // The add-mod dialog with its initial values, or the edit-mod dialog with the record's.
  ModDialog(Q2M& q2m, const ModFields& fields, bool edit, std::function<void()> changed);
  const ModFields& fields() const { return fields_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  SingleLineEdit* makeField(const char* name, const QRect& geometry, std::string ModFields::*field);
  QCheckBox* makeCheck(const char* name, const QRect& geometry, int ModFields::*field);

  Q2M& q2m_;
  ModFields fields_;
  std::function<void()> changed_;
  std::vector<std::pair<SingleLineEdit*, std::string ModFields::*>> texts_;
  std::vector<std::pair<QCheckBox*, int ModFields::*>> checks_;
  // Which check box enables which fields.
  std::vector<std::pair<int ModFields::*, SingleLineEdit*>> enabledBy_;
};

// Help ("?") and Credits ("©"): a few lines, the link to the home page and QUIT.
class InfoDialog : public PictureDialog {
  Q_OBJECT
 public:
  InfoDialog(Platform& platform, Host& host, Window which);
  bool linkRed() const { return linkRed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setLinkRed(bool red);

  Platform& platform_;
  Host& host_;
  Window which_;
  QLabel* message_;
  QLabel* link_;
  bool linkRed_ = false;
};

// The home page that the help and credits windows link to.
inline constexpr const char* kHomePage = "fragstart.example.org";

}  // namespace tfp::ui
