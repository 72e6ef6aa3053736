#include "qt/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>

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

// The launch button: its image and the hover image over it.
constexpr std::string_view kLaunchImages[] = {keys::kImageButton, keys::kImageButtonHover};

}  // namespace

MainWindow::MainWindow(Launcher& launcher)
    : FormWindow(forms::mainWindowForm()), launcher_(launcher), s_(launcher.state) {
  for (const Part& part : parts()) wire(*part.row, part.widget);
  new HoverButton(this);

  // START SERVER from the keyboard, for whoever cannot point at it.
  auto* launchKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
  connect(launchKey, &QShortcut::activated, this,
          [this] { handle([this] { logic::launchKeyPressed(launcher_); }); });
  wireLaunchMenu();
}

void MainWindow::wireLaunchMenu() {
  launchMenu_ = new QMenu(this);
  for (const std::string_view name : kLaunchImages) {
    QWidget* image = widget(name);
    launchImages_.push_back(image);
    image->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image, &QWidget::customContextMenuRequested, this,
            [this, image](const QPoint& pos) { showLaunchMenu(image->mapToGlobal(pos)); });
  }
  // The menu key, and Shift+F10, open it at the middle of the launch button.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [this] {
      QWidget* image = launchImages_.front();
      showLaunchMenu(image->mapToGlobal(image->rect().center()));
    });
    menuKeys_.push_back(shortcut);
  }
}

void MainWindow::showLaunchMenu(const QPoint& globalPos) {
  if (!logic::launchMenuOffered(launcher_)) return;
  // Made anew each time: the engine checked is the choice in force now.
  launchMenu_->clear();
  const std::vector<logic::LaunchMenuItem> items = logic::launchMenuItems(launcher_);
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
  if (const auto id = logic::textBoxOf(row.name))
    wireTextBox(*id, static_cast<SingleLineEdit*>(widget));
  if (const auto id = logic::checkBoxOf(row.name))
    wireCheckBox(*id, static_cast<QCheckBox*>(widget));
  if (const auto id = logic::listOf(row.name)) wireList(*id, static_cast<ListBoxView*>(widget));
  if (const auto id = logic::checkBoxOf(row.forCheckBox)) {
    connect(static_cast<ClickableLabel*>(widget), &ClickableLabel::clicked, this,
            [this, id = *id] { handle([this, id] { launcher_.labelClicked(id); }); });
  }
  if (const logic::ClickHandler click = logic::clickHandlerOf(row.name)) {
    const auto run = [this, click] { handle([this, click] { click(launcher_); }); };
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      connect(button, &QPushButton::clicked, this, run);
    } else if (auto* picture = qobject_cast<SvgPicture*>(widget)) {
      connect(picture, &SvgPicture::clicked, this, run);
    }
  }
  const logic::Mirror mirror = logic::mirrorOf(s_, row.name);
  if (mirror.enabled || mirror.visible || mirror.text || mirror.tab) {
    mirrors_.emplace_back(widget, mirror);
  }
}

void MainWindow::wireTextBox(TextId id, SingleLineEdit* box) {
  connect(box, &QLineEdit::textEdited, this, [this, id](const QString& text) {
    handle([this, id, text] { logic::textEdited(launcher_, id, text.toStdString()); });
  });
  textBoxes_[id] = box;
}

void MainWindow::wireCheckBox(CheckId id, QCheckBox* box) {
  connect(box, &QCheckBox::clicked, this,
          [this, id] { handle([this, id] { logic::checkBoxClicked(launcher_, id); }); });
  checkBoxes_[id] = box;
}

void MainWindow::wireList(ListId id, ListBoxView* list) {
  list->setList(s_.list(id));
  connect(list, &ListBoxView::rowSelected, this, [this, id](int row) {
    handle([this, id, row] { logic::listRowSelected(launcher_, id, row); });
  });
  lists_[id] = list;
}

template <typename Handler>
void MainWindow::handle(Handler handler) {
  handler();
  refresh();
}

void MainWindow::refresh() {
  for (auto& [id, box] : textBoxes_) {
    const QSignalBlocker block(box);
    const TextBox& value = s_.text(id);
    if (box->text() != qs(value.text)) box->showText(qs(value.text));
    box->setEnabled(value.enabled);
    box->setVisible(value.visible);
  }
  for (auto& [id, box] : checkBoxes_) {
    const QSignalBlocker block(box);
    const CheckBox& value = s_.check(id);
    box->setCheckState(checkState(value.value));
    box->setEnabled(value.enabled);
  }
  for (auto& [id, view] : lists_) view->refresh();
  // What is shown first, then what is enabled: the focus leaves a hidden element for the next one
  // that is enabled now.
  for (const auto& [widget, mirror] : mirrors_) {
    if (mirror.visible) widget->setVisible(*mirror.visible);
  }
  for (const auto& [widget, mirror] : mirrors_) {
    if (mirror.enabled) widget->setEnabled(*mirror.enabled);
    if (mirror.text) static_cast<QLabel*>(widget)->setText(qs(*mirror.text));
    if (mirror.tab) static_cast<SvgPicture*>(widget)->setImage(forms::tabImage(*mirror.tab));
  }
  // START SERVER's tool tip: the engine, and the command line a click would run now.
  const QString command = qs(logic::launchToolTip(launcher_));
  for (QWidget* image : launchImages_) image->setToolTip(command);
  // The menu key opens the launch menu only while the launch button is enabled; otherwise it
  // does what it does in the focused element.
  for (QShortcut* key : menuKeys_) key->setEnabled(logic::launchMenuOffered(launcher_));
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
    for (QWidget* image : launchImages_) {
      if (watched != image) continue;
      // The command line as it stands: a server name that looks like markup is not markup.
      const auto* help = static_cast<QHelpEvent*>(event);
      QToolTip::showText(
          help->globalPos(),
          "<p style=\"white-space:pre-wrap\">" + image->toolTip().toHtmlEscaped() + "</p>", image);
      return true;
    }
  }
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    for (const auto& [id, list] : lists_) {
      if (watched != list) continue;
      const bool gained = type == QEvent::FocusIn;
      handle([this, id = id, gained] { logic::listFocusChanged(launcher_, id, gained); });
    }
  }
  return FormWindow::eventFilter(watched, event);
}

}  // namespace tfp::qt
