#include "qt/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>
#include <iterator>

#include "forms/element_keys.h"
#include "launch.h"
#include "logic/launch_menu.h"
#include "logic/main_events.h"
#include "platform/platform.h"
#include "qt/hover_button.h"
#include "qt/style.h"
#include "qt/widgets.h"
#include "settings.h"

namespace tfp::qt {
namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// The launch button: its image and the hover image over it (the command line as tool tip, the
// launch menu).
constexpr std::string_view kLaunchImages[] = {keys::kImageButton, keys::kImageButtonHover};

}  // namespace

MainWindow::MainWindow(Launcher& launcher)
    : FormWindow(forms::mainWindowForm()), launcher_(launcher) {
  for (const Part& part : parts()) {
    if (part.widget) wire(*part.row, part.widget);
  }
  new HoverButton(this);

  // START SERVER from the keyboard, for whoever cannot point at it.
  auto* launchKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
  connect(launchKey, &QShortcut::activated, this, [this] {
    handle([this] { logic::keyPressed(launcher_, focusedElement(), logic::Key::ControlEnter); });
  });
  wireLaunchMenu();
}

void MainWindow::wireLaunchMenu() {
  launchMenu_ = new QMenu(this);
  // The menu key, and Shift+F10, open it at the middle of the launch button.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [this] {
      QWidget* image = widget(kLaunchImages[0]);
      showLaunchMenu(image->mapToGlobal(image->rect().center()));
    });
    menuKeys_.push_back(shortcut);
  }
}

void MainWindow::showLaunchMenu(const QPoint& globalPos) {
  if (!logic::launchMenuOffered(launcher_)) return;
  // Made anew each time: the engine checked is the choice in force now.
  launchMenu_->clear();
  const std::vector<logic::LaunchMenuItem> items =
      logic::launchMenuItems(launcher_, changeGameFolder_ != nullptr);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].separatorBefore) launchMenu_->addSeparator();
    QAction* action = launchMenu_->addAction(qs(items[i].caption));
    action->setCheckable(items[i].checkable);
    action->setChecked(items[i].checked);
    connect(action, &QAction::triggered, this, [this, i] {
      if (i == logic::kCopyCommandLineItem) {
        handle([this] { logic::copyCommandLine(launcher_); });
      } else if (i == logic::kSaveStartScriptItem) {
        saveStartScriptAs();
      } else if (logic::isGameFolderItem(i)) {
        if (changeGameFolder_) changeGameFolder_();
      } else {
        handle([this, i] { logic::engineItemChosen(launcher_, i); });
      }
    });
  }
  launchMenu_->popup(globalPos);
}

std::string MainWindow::chooseStartScript() {
  if (chooseScript_) return chooseScript_();
  const QString suffix = QString::fromLatin1(logic::startScriptSuffix(launcher_));
  const QString suggested = QDir(qs(launcher_.platform.currentDirectory()))
                                .filePath(qs(logic::startScriptName(launcher_)));
  QString title = qs(logic::kSaveStartScript);
  title.remove("...");
  return QFileDialog::getSaveFileName(this, title, suggested, "*" + suffix).toStdString();
}

void MainWindow::saveStartScriptAs() {
  const std::string path = chooseStartScript();
  if (path.empty()) return;  // cancelled
  handle([this, &path] { logic::saveStartScript(launcher_, path); });
}

void MainWindow::wire(const forms::Element& row, QWidget* widget) {
  const std::string_view name = row.name;
  // The launch images open the launch menu.
  if (std::find(std::begin(kLaunchImages), std::end(kLaunchImages), name) !=
      std::end(kLaunchImages)) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& pos) { showLaunchMenu(widget->mapToGlobal(pos)); });
  }
  const auto click = [this, name] {
    handle([this, name] { logic::elementClicked(launcher_, name); });
  };
  if (auto* box = qobject_cast<SingleLineEdit*>(widget)) {
    connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) {
      handle([this, name, text] { logic::textEdited(launcher_, name, text.toStdString()); });
    });
  } else if (auto* list = qobject_cast<ListBoxView*>(widget)) {
    connect(list, &ListBoxView::rowSelected, this, [this, name](int row) {
      handle([this, name, row] { logic::rowClicked(launcher_, name, row); });
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {  // check boxes too
    connect(button, &QAbstractButton::clicked, this, click);
  } else if (auto* label = qobject_cast<ClickableLabel*>(widget)) {
    connect(label, &ClickableLabel::clicked, this, click);
  } else if (auto* picture = qobject_cast<Picture*>(widget)) {
    connect(picture, &Picture::clicked, this, click);
  }
}

QString MainWindow::toolTipOf(const QWidget* element) const {
  for (const std::string_view name : kLaunchImages) {
    if (element == madeWidget(name)) return qs(logic::launchToolTip(launcher_));
  }
  return FormWindow::toolTipOf(element);
}

void MainWindow::elementMade(const Part& part) {
  wire(*part.row, part.widget);
  // Made outside a refresh (the hover image, as the pointer first reaches the launch button), it
  // shows at once what the state gives it; in one, the refresh shows it.
  if (refreshing_ > 0) return;
  for (const logic::Shown& shown : logic::mainWindowShown(launcher_)) {
    if (shown.element != part.row->name) continue;
    showElement(shown, Pass::Appearing);
    showElement(shown, Pass::Going);
  }
}

std::string_view MainWindow::focusedElement() const {
  for (const Part& part : parts()) {
    if (part.widget && part.widget == focusWidget()) return part.row->name;
  }
  return {};
}

void MainWindow::showElement(const logic::Shown& shown, Pass pass) {
  // An element not made yet is hidden: it gets all it shows when it is made.
  QWidget* widget = madeWidget(shown.element);
  if (!widget) return;
  const QSignalBlocker block(widget);
  if (pass == Pass::Appearing) {
    if (shown.text) {
      if (auto* box = qobject_cast<SingleLineEdit*>(widget)) {
        if (box->text() != qs(*shown.text)) box->showText(qs(*shown.text));
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(qs(*shown.text));
      }
    }
    if (shown.check) static_cast<QCheckBox*>(widget)->setCheckState(checkState(*shown.check));
    if (shown.list) {
      auto* list = static_cast<ListBoxView*>(widget);
      list->setList(*shown.list);
      list->refresh();
    }
    if (shown.image) static_cast<Picture*>(widget)->setImage(*shown.image);
  }
  // What appears first, what goes last: the focus can move on to an element that appears in the
  // same refresh before the one it leaves goes.
  const bool appearing = pass == Pass::Appearing;
  if (shown.visible && *shown.visible == appearing) widget->setVisible(*shown.visible);
  if (shown.enabled && *shown.enabled == appearing) widget->setEnabled(*shown.enabled);
}

template <typename Handler>
void MainWindow::handle(Handler handler) {
  handler();
  refresh();
}

void MainWindow::refresh() {
  const std::vector<logic::Shown> shown = logic::mainWindowShown(launcher_);
  const std::string_view focused = focusedElement();
  const std::string_view focus = logic::focusAfter(shown, focused);
  ++refreshing_;
  // What appears for the first time is made first, with all it holds.
  for (const logic::Shown& element : shown) {
    if (element.visible && *element.visible) widget(element.element);
  }
  for (const logic::Shown& element : shown) showElement(element, Pass::Appearing);
  if (focus != focused && !focus.empty()) widget(focus)->setFocus(Qt::TabFocusReason);
  for (const logic::Shown& element : shown) showElement(element, Pass::Going);
  nameElements();  // the options' captions name their boxes
  --refreshing_;
  // The menu key opens the launch menu only while the launch button is enabled; otherwise it
  // does what it does in the focused element.
  for (QShortcut* key : menuKeys_) key->setEnabled(logic::launchMenuOffered(launcher_));
  // The focus moved by the refresh reaches the handlers now, outside it.
  if (refreshing_ == 0) {
    const std::vector<std::pair<std::string_view, bool>> moves = std::exchange(focusMoves_, {});
    for (const auto& [element, gained] : moves) {
      handle([this, element = element, gained = gained] {
        logic::focusChanged(launcher_, element, gained);
      });
    }
  }
}

void MainWindow::start() {
  loadSequence(launcher_);
  refresh();
  centre(this);
  show();
  activateWindow();
  widget(form().focus)->setFocus(Qt::TabFocusReason);
}

void MainWindow::closeForProgram() {
  closedForProgram_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box: the unload sequence saves the settings and closes every window, this one last.
  if (!closedForProgram_) {
    closedForProgram_ = true;
    unloadSequence(launcher_);
  }
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ToolTip) {
    for (const std::string_view name : kLaunchImages) {
      QWidget* image = madeWidget(name);
      if (!image || watched != image) continue;
      // The command line as it stands: a server name that looks like markup is not markup.
      const auto* help = static_cast<QHelpEvent*>(event);
      QToolTip::showText(
          help->globalPos(),
          "<p style=\"white-space:pre-wrap\">" + toolTipOf(image).toHtmlEscaped() + "</p>", image);
      return true;
    }
  }
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    for (const Part& part : parts()) {
      if (part.widget != watched || !part.row) continue;
      const std::string_view element = part.row->name;
      const bool gained = type == QEvent::FocusIn;
      if (refreshing_ > 0) {
        focusMoves_.emplace_back(element, gained);
      } else {
        handle([this, element, gained] { logic::focusChanged(launcher_, element, gained); });
      }
    }
  }
  // Enter on a focused button clicks it, as it does in every window of the desktop.
  if (type == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && !(key->modifiers() & Qt::ControlModifier)) {
      for (const Part& part : parts()) {
        if (part.widget != watched || !part.row) continue;
        bool taken = false;
        handle([&] { taken = logic::keyPressed(launcher_, part.row->name, logic::Key::Enter); });
        if (taken) return true;
      }
    }
  }
  return FormWindow::eventFilter(watched, event);
}

}  // namespace tfp::qt
