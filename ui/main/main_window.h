// The main window on screen: every element at its place, mirroring the main window's state and
// handing the user's input to its handlers.
#pragma once

#include <QWidget>
#include <map>

#include "q2m.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tfp::ui {

class HoverButton;
class ListBoxView;
class SingleLineEdit;
class SvgPicture;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(Q2M& q2m);

  // Runs the load sequence, shows the window and gives the mod list the focus.
  void start();
  // Shows the state: texts, checks, lists, enabled and visible flags. Raises no handler.
  void refresh();
  // Closes the window for the program, after the unload sequence has run.
  void closeForProgram();

  HoverButton* launchButton() const { return launch_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a handler, then shows what it changed.
  template <typename Handler>
  void handle(Handler handler);

  void buildTop();
  void buildMods();
  void buildSettings();
  void buildMaps();
  void makeStrip(const char* name, const QRect& geometry);
  SingleLineEdit* makeValueBox(TextId id, const char* name, const QRect& geometry, bool centred);
  QCheckBox* makeCheckBox(CheckId id, const char* name, const QRect& geometry);
  // A button whose click runs `click`; `enabled`, when given, is the state it mirrors.
  QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry, const QString& toolTip, void (*click)(Q2M&),
                          const Button* enabled = nullptr);
  QLabel* makeCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                      bool bold = false);

  Q2M& q2m_;
  Q2MState& s_;
  bool closedForProgram_ = false;

  std::map<TextId, SingleLineEdit*> textBoxes_;
  std::map<CheckId, QCheckBox*> checkBoxes_;
  std::map<ListId, ListBoxView*> lists_;
  QWidget* cycle_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* mapLabel_ = nullptr;
  QLabel* optionCaptions_[3] = {};
  SvgPicture* singleTab_ = nullptr;
  SvgPicture* cycleTab_ = nullptr;
  HoverButton* launch_ = nullptr;
  std::map<QPushButton*, const Button*> buttons_;
};

}  // namespace tfp::ui
