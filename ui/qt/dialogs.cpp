/*
 * Builds the Qt dialogs from their forms and ties their elements to the dialog logic. Each dialog
 * gets a HoverButton and wires its QUIT picture through onClick. keyAction turns Return, Enter and
 * unmodified Escape into a logic::DialogKeyAction, using the name of the focused element. Each
 * dialog's keyPressEvent acts on that action or passes the key on. A commit, such as adding a map
 * or adding or editing a mod, calls a logic function with the launcher and then changed_, so the
 * caller can redraw.
 */
#include "qt/dialogs.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QKeyEvent>
#include <optional>

#include "forms/element_keys.h"
#include "launcher.h"
#include "logic/dialog_logic.h"
#include "logic/mod_fields.h"
#include "qt/hover_button.h"
#include "qt/style.h"
#include "qt/widgets.h"

namespace tfp::qt {
namespace {

// The hover image of a dialog's QUIT button, whose click is QUIT.
constexpr std::string_view kQuit = keys::kImageButtonHover;

// The window is the connection's context, so the connection is dropped when the window is
// destroyed.
void onClick(FormWindow* window, std::string_view element, std::function<void()> action) {
  QObject::connect(window->widget<Picture>(element), &Picture::clicked, window,
                   std::move(action));
}

// What a key that reached the dialog does there (the focused element passed it on).
logic::DialogKeyAction keyAction(const FormWindow* window, Window which, const QKeyEvent* event) {
  const int key = event->key();
  std::optional<logic::DialogKey> dialogKey;
  // Return and Enter count whatever modifiers are held; Escape counts only with none, so
  // Shift+Escape gives None.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) dialogKey = logic::DialogKey::Enter;
  if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    dialogKey = logic::DialogKey::Escape;
  }
  if (!dialogKey) return logic::DialogKeyAction::None;
  std::string_view focused;
  for (const FormWindow::Part& part : window->parts()) {
    // focused stays empty when the focus is on a widget that has no form row, and the last
    // matching part wins.
    if (part.row && part.widget == window->focusWidget()) focused = part.row->name;
  }
  return logic::dialogKeyAction(which, focused, *dialogKey);
}

}  // namespace

AddMapDialog::AddMapDialog(Launcher& launcher, std::function<void()> changed)
    : FormWindow(forms::addMapForm()),
      launcher_(launcher),
      changed_(std::move(changed)),
      text_(widget<SingleLineEdit>(keys::addMap::kTypedMap)) {
  new HoverButton(this);
  onClick(this, kQuit, [this] {
    logic::addMapQuit(launcher_, typed());
    changed_();
  });
  // The maps installed for the game, offered as the typed text's completion.
  QStringList maps;
  // The completion list is built once here, so maps installed later are not offered until the
  // dialog is rebuilt.
  for (const std::string& map : logic::mapCompletions(launcher_))
    maps.append(QString::fromStdString(map));
  auto* completer = new QCompleter(maps, this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  text_->setCompleter(completer);
  // The popup takes the keys while it is open, so its view is filtered to catch Enter there as
  // well.
  completion_ = completer->popup();
  completion_->installEventFilter(this);
}

void AddMapDialog::keyPressEvent(QKeyEvent* event) {
  // Enter is the text box's (eventFilter); Escape the close box's.
  if (keyAction(this, Window::AddMap, event) == logic::DialogKeyAction::Close) {
    close();
    return;
  }
  FormWindow::keyPressEvent(event);
}

std::string AddMapDialog::typed() const {
  return text_->text().toStdString();
}

bool AddMapDialog::eventFilter(QObject* watched, QEvent* event) {
  // While the completion is open its list has the keys. Enter there is Enter in the box, as
  // everywhere: the completion the user picked, if any, becomes the text, and the map is added.
  const bool fromCompletion = watched == completion_;
  if ((watched == text_ || fromCompletion) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {  // whatever modifiers are held
      if (fromCompletion) {
        const QModelIndex picked = completion_->currentIndex();
        // With no valid current row, the typed text stays as it is and is the text added.
        if (picked.isValid()) text_->setText(picked.data().toString());
        completion_->hide();
      }
      logic::addMapEnter(launcher_, typed());
      changed_();
      // Returning true keeps Enter from reaching both the line edit and the completer.
      return true;
    }
  }
  return FormWindow::eventFilter(watched, event);
}

ModDialog::ModDialog(Launcher& launcher, const ModFields& fields, Window which,
                     std::function<void()> changed)
    : FormWindow(forms::formOf(which)),
      launcher_(launcher),
      fields_(fields),
      which_(which),
      changed_(std::move(changed)) {
  for (const logic::ModTextField& field : logic::kModTextFields) {
    // A typed text only updates fields_, through the pointer-to-member; no refresh follows, since
    // the box already shows the text.
    connect(
        widget<SingleLineEdit>(field.element), &QLineEdit::textEdited, this,
        [this, value = field.value](const QString& text) { fields_.*value = text.toStdString(); });
  }
  for (const logic::ModCheckField& field : logic::kModCheckFields) {
    connect(widget<QCheckBox>(field.element), &QCheckBox::clicked, this,
            [this, value = field.value] {
              // The refresh after the toggle lets the text boxes that depend on a check take their
              // new enabled state.
              fields_.*value = toggledCheck(fields_.*value);
              refresh();
            });
  }
  new HoverButton(this);
  onClick(this, kQuit, [this] { quit(); });
  // The first refresh shows the initial fields that the constructor was given.
  refresh();
}

void ModDialog::quit() {
  // Any window other than EditMod commits as an added mod.
  if (which_ == Window::EditMod) {
    logic::editModQuit(launcher_, fields_);
  } else {
    logic::addModQuit(launcher_, fields_);
  }
  changed_();
}

void ModDialog::keyPressEvent(QKeyEvent* event) {
  switch (keyAction(this, which_, event)) {
    case logic::DialogKeyAction::Quit:
      quit();
      return;
    case logic::DialogKeyAction::Close:
      close();
      return;
    default:
      FormWindow::keyPressEvent(event);
  }
}

void ModDialog::refresh() {
  for (const logic::ModTextField& field : logic::kModTextFields) {
    auto* box = widget<SingleLineEdit>(field.element);
    const QString text = QString::fromStdString(fields_.*field.value);
    if (box->text() != text) box->showText(text);
    // A field without enabledBy keeps whatever enabled state it has.
    if (field.enabledBy) box->setEnabled(logic::optionFieldsEnabled(fields_.*field.enabledBy));
  }
  for (const logic::ModCheckField& field : logic::kModCheckFields) {
    auto* box = widget<QCheckBox>(field.element);
    // Blocks signals so that setting the state raises no clicked handler.
    const QSignalBlocker block(box);
    box->setCheckState(checkState(fields_.*field.value));
  }
}

InfoDialog::InfoDialog(Platform& platform, Host& host, Window which)
    : FormWindow(forms::formOf(which)),
      platform_(platform),
      host_(host),
      which_(which),
      linkRow_(*forms::findElement(form(), keys::infoWindow::kLink)),
      link_(widget(linkRow_.name)) {
  // The link must have been made as a ClickableLabel, and forms::findElement must find it, since
  // both results are used without a check.
  connect(static_cast<ClickableLabel*>(link_), &ClickableLabel::clicked, this,
          [this] { logic::infoLinkClicked(platform_, host_, which_); });
  connect(this, &FormWindow::pointerMoved, this, &InfoDialog::pointerMoved);
  new HoverButton(this);
  onClick(this, kQuit, [this] { host_.closeWindow(which_); });
}

void InfoDialog::keyPressEvent(QKeyEvent* event) {
  switch (keyAction(this, which_, event)) {
    case logic::DialogKeyAction::OpenLink:
      logic::infoLinkClicked(platform_, host_, which_);
      return;
    case logic::DialogKeyAction::Close:
      close();
      return;
    default:
      FormWindow::keyPressEvent(event);
  }
}

void InfoDialog::setLinkRed(bool red) {
  linkRed_ = red;
  QPalette p = link_->palette();
  p.setColor(QPalette::WindowText, qColor(red ? linkRow_.litForeground : linkRow_.foreground));
  link_->setPalette(p);
}

void InfoDialog::pointerMoved(const QPoint& windowPos) {
  const Part under = elementAt(windowPos);
  // A widget under the pointer that is not one of the form's elements counts as Other; otherwise
  // the element's row, or null when there is none, decides.
  const logic::InfoPointer over =
      under.widget && !under.row ? logic::InfoPointer::Other : logic::infoPointerOver(under.row);
  const bool red = logic::linkRedAfterMove(linkRed_, over);
  // The palette is only rewritten when the colour flips.
  if (red != linkRed_) setLinkRed(red);
}

}  // namespace tfp::qt
