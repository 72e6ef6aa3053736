/*
 * Builds the add-map, add/edit-mod, help and credits windows from white labels, teal line edits,
 * check boxes and hover buttons placed in twips, and wires their input to the dialog logic
 * functions. The add-map and info dialogs share PictureDialog's painted scene and QUIT button. The
 * mod dialog keeps its own ModFields copy: user typing and clicks write into it, and refresh
 * writes it back into the widgets. The info dialog filters every application event to turn its
 * link red or white depending on what lies under the pointer.
 */
#include "dialogs/dialog_views.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "common/hover_button.h"
#include "common/style.h"
#include "common/widgets.h"
#include "dialogs/dialog_logic.h"
#include "q2m.h"

namespace tfp::ui {
namespace {

// Labels start plain-text, wrapped and top-left aligned; callers change alignment or font
// afterwards where a window needs it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setTextFormat(Qt::PlainText);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(p);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

SingleLineEdit* makeLineEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = new SingleLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(geometry);
  edit->setStyleSheet(kTealFieldStyle);
  // Frameless with the shared teal style, so only the text shows on the teal ground.
  edit->setFrame(false);
  return edit;
}

// The element of `window` that holds a point: the child placed directly on the window.
QWidget* elementAt(QWidget* window, const QPoint& pos) {
  // childAt gives the deepest child; climbing to the window's direct child yields the placed
  // element, and nullptr means the pointer is over the window itself.
  QWidget* w = window->childAt(pos);
  while (w && w->parentWidget() != window) w = w->parentWidget();
  return w;
}

// The pointing hand over the links: 32 x 32 with its hot spot at the fingertip.
QCursor handCursor() {
  QSvgRenderer renderer(QString(":/images/hand_cursor.svg"));
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  // The hot spot (6, 0) is the click point: six pixels from the left on the top row of the 32 by
  // 32 pixmap.
  return QCursor(pixmap, 6, 0);
}

}  // namespace

PictureDialog::PictureDialog(const char* name, const QString& caption, int widthTwips,
                             int heightTwips)
    : background_(QString(":/images/dialog_background.svg")) {
  setObjectName(name);
  makeToolWindow(this, caption, widthTwips, heightTwips);
  setAttribute(Qt::WA_DeleteOnClose);
  // Tracking makes the dialog receive moves with no button held; the children get it in
  // makeQuitButton.
  setMouseTracking(true);
}

void PictureDialog::makeQuitButton(std::function<void()> action) {
  quit_ = new HoverButton(this, "Picture2", "Picture3", twips(1200, 1800, 1815, 615),
                          ":/images/quit_dark.svg", ":/images/quit_lit.svg", std::move(action));
  // Tracking is set only on children existing now, so this must be called after the dialog's other
  // elements are made.
  for (QWidget* w : findChildren<QWidget*>()) w->setMouseTracking(true);
}

void PictureDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The scene at its own size from the top left, cut at the window's edges.
  background_.render(&painter, QRectF(QPointF(0, 0), background_.defaultSize()));
  // The black bar spans 1680 to 2535 twips down; the QUIT button made in makeQuitButton sits
  // inside it at 1800 twips.
  painter.fillRect(twips(0, 1680, 4455, 855), Qt::black);
}

AddMapDialog::AddMapDialog(Q2M& q2m, std::function<void()> changed)
    : PictureDialog("q2map", "Add map", 4440, 2490), q2m_(q2m), changed_(std::move(changed)) {
  makeLabel(this, "Label2",
            " Please fill in the name of the .bsp file (f.ex. q2dm1):", twips(120, 600, 4335, 375));
  auto* strip = new QWidget(this);
  strip->setObjectName("Text1Strip");
  // The strip reaches 120 twips left of the edit and 195 below its top edge, so the edit seems
  // inset; markAsShape makes it count as background for the hover button.
  strip->setGeometry(twips(120, 1080, 4215, 495));
  strip->setStyleSheet("background: #35A886;");
  markAsShape(strip);
  text_ = makeLineEdit(this, "Text1", twips(240, 1200, 3975, 350));
  // The filter sees Enter in the edit before the edit handles it.
  text_->installEventFilter(this);
  makeQuitButton([this] {
    q2mapQuit(q2m_, text_->text().toStdString());
    changed_();
  });
  // Focusing the dialog puts the focus in the edit.
  setFocusProxy(text_);
}

bool AddMapDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter are consumed, so the edit never sees them; other keys and objects fall
    // through to the base filter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {  // whatever modifiers are held
      q2mapEnter(q2m_, text_->text().toStdString());
      changed_();
      return true;
    }
  }
  return PictureDialog::eventFilter(watched, event);
}

ModDialog::ModDialog(Q2M& q2m, const ModFields& fields, bool edit, std::function<void()> changed)
    : q2m_(q2m), fields_(fields), changed_(std::move(changed)) {
  setObjectName(edit ? "q2edit" : "q2mod");
  makeToolWindow(this, edit ? "Edit mod" : "Add mod", 6150, 3870);
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  // Unlike the picture dialogs, this one fills a plain black background from its palette.
  setAutoFillBackground(true);

  makeLabel(this, "Label1", "Mod name", twips(120, 240, 1000, 255));
  SingleLineEdit* mname = makeField("mname", twips(1200, 240, 1695, 285), &ModFields::mname);
  // The mod name is only editable when adding; editing keeps the record's name fixed.
  mname->setEnabled(!edit);
  makeLabel(this, "Label2", "Folder name", twips(3120, 240, 1000, 255));
  SingleLineEdit* fname = makeField("fname", twips(4200, 240, 1695, 285), &ModFields::fname);

  const struct {
    const char* text;
    const char* name;
    int left, width;
  } headings[] = {{"Option Nr.", "Label9", 120, 1000},
                  {"Caption", "Label10", 1200, 1455},
                  {"Commandline (e.g. +set capturelimit)", "Label11", 2760, 3135}};
  for (const auto& h : headings) {
    QLabel* label = makeLabel(this, h.name, h.text, twips(h.left, 840, h.width, 255));
    QFont bold = windowFont(true);
    bold.setUnderline(true);
    label->setFont(bold);
  }

  // Option rows sit 360 twips apart (1200, 1560, 1920). Both fields of a row are listed in
  // enabledBy_ under the row's check field, so refresh enables them from that value.
  const struct {
    const char *check, *label, *labelText, *caption, *commandLine;
    int top;
    int ModFields::*checked;
    std::string ModFields::*captionField;
    std::string ModFields::*commandLineField;
  } options[] = {
      {"opck1", "Label3", "Option 1", "opcpt1", "opcl1", 1200, &ModFields::opck1,
       &ModFields::opcpt1, &ModFields::opcl1},
      {"opck2", "Label6", "Option 2", "opcpt2", "opcl2", 1560, &ModFields::opck2,
       &ModFields::opcpt2, &ModFields::opcl2},
      {"opck3", "Label4", "Option 3", "opcpt3", "opcl3", 1920, &ModFields::opck3,
       &ModFields::opcpt3, &ModFields::opcl3},
  };
  // Ends as the option 3 box, the focus target when adding.
  QCheckBox* lastOption = nullptr;
  for (const auto& o : options) {
    lastOption = makeCheck(o.check, twips(120, o.top, 200, 200), o.checked);
    makeLabel(this, o.label, o.labelText, twips(360, o.top, 800, 255));
    enabledBy_.push_back(
        {o.checked, makeField(o.caption, twips(1200, o.top, 1455, 285), o.captionField)});
    enabledBy_.push_back(
        {o.checked, makeField(o.commandLine, twips(2760, o.top, 3135, 285), o.commandLineField)});
  }
  makeCheck("cfgck", twips(120, 2565, 200, 200), &ModFields::cfgck);
  makeLabel(this, "Label5", "add. commandline (e.g. +exec hook.cfg)", twips(360, 2520, 2900, 255));
  enabledBy_.push_back(
      {&ModFields::cfgck, makeField("cfgfile", twips(3360, 2520, 2535, 285), &ModFields::cfgfile)});

  auto* name = new SvgPicture(this, "namePicture", twips(120, 2760, 3735, 1095),
                              ":/images/name_picture.svg");
  // Lowered beneath its siblings so it does not cover elements made before it.
  name->lower();
  // The button top is 3195 twips when editing and 3200 when adding. A click commits fields_ with
  // q2editQuit or q2modQuit, then calls changed_.
  new HoverButton(this, "Picture2", "Picture3", twips(4080, edit ? 3195 : 3200, 1815, 615),
                  ":/images/quit_dark.svg", ":/images/quit_lit.svg", [this, edit] {
                    if (edit) {
                      q2editQuit(q2m_, fields_);
                    } else {
                      q2modQuit(q2m_, fields_);
                    }
                    changed_();
                  });
  for (QWidget* w : findChildren<QWidget*>()) w->setMouseTracking(true);
  setMouseTracking(true);
  // Fills every widget from the initial fields and sets the enabled states before the dialog is
  // shown.
  refresh();
  setFocusProxy(edit ? static_cast<QWidget*>(fname) : lastOption);
}

SingleLineEdit* ModDialog::makeField(const char* name, const QRect& geometry,
                                     std::string ModFields::*field) {
  SingleLineEdit* edit = makeLineEdit(this, name, geometry);
  // Only textEdited writes into fields_; Qt emits it for user edits, not for setText.
  connect(edit, &QLineEdit::textEdited, this,
          [this, field](const QString& text) { fields_.*field = text.toStdString(); });
  texts_.push_back({edit, field});
  return edit;
}

QCheckBox* ModDialog::makeCheck(const char* name, const QRect& geometry, int ModFields::*field) {
  auto* box = new QCheckBox(this);
  box->setObjectName(name);
  box->setGeometry(geometry);
  connect(box, &QCheckBox::clicked, this, [this, field] {
    // The stored value toggles regardless of the box's own state: 1 becomes 0, and 0 or 2 becomes
    // 1. For example, a partially checked option (2) becomes checked after one click.
    fields_.*field = fields_.*field != 1 ? 1 : 0;
    refresh();
  });
  checks_.push_back({box, field});
  return box;
}

void ModDialog::refresh() {
  // Text is replaced only where it differs, so edits already matching fields_ are left untouched.
  for (auto& [edit, field] : texts_) {
    const QString text = QString::fromStdString(fields_.*field);
    if (edit->text() != text) edit->showText(text);
  }
  for (auto& [box, field] : checks_) {
    // Blocks the box's signals while its state is set from the stored value: 2 partial, 1 checked,
    // anything else unchecked.
    const QSignalBlocker block(box);
    const int value = fields_.*field;
    box->setCheckState(value == 2   ? Qt::PartiallyChecked
                       : value == 1 ? Qt::Checked
                                    : Qt::Unchecked);
  }
  for (auto& [check, edit] : enabledBy_) edit->setEnabled(optionFieldsEnabled(fields_.*check));
}

void ModDialog::paintEvent(QPaintEvent*) {
  // Thin lines in the 3-D highlight colour between the rows.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Light));
  // Each top converts to pixels; for example, 675 twips is 45 px, and the line runs from 8 px (120
  // twips) to 400 px (6000 twips).
  for (int top : {675, 2355, 3000}) {
    const int y = twipsToPixels(top);
    painter.drawLine(twipsToPixels(120), y, twipsToPixels(6000), y);
  }
}

// Help and credits differ only in object name, caption, texts and positions.
InfoDialog::InfoDialog(Platform& platform, Host& host, Window which)
    : PictureDialog(which == Window::Help ? "Help" : "copyright",
                    which == Window::Help ? "Help" : "Credits", 4380, 2490),
      platform_(platform),
      host_(host),
      which_(which) {
  const QString trailer = " @" + QString(34, ' ');
  const bool help = which == Window::Help;
  message_ = makeLabel(
      this, "Label3",
      help ? "Download the latest versions from the home page" + trailer
           : QString::fromUtf8("\u00A9 2026 Tavrin Fragstart team. Visit us for updates") + trailer,
      help ? twips(960, 240, 2535, 855) : twips(840, 240, 2535, 855));
  message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* link = new ClickableLabel(this, "Label2", kHomePage,
                                  help ? twips(1200, 600, 1935, 255) : twips(1440, 600, 1935, 255));
  // The click is passed to infoLinkClicked with which_, so one handler serves both windows.
  connect(link, &ClickableLabel::clicked, this,
          [this] { infoLinkClicked(platform_, host_, which_); });
  link_ = link;
  // The link starts white; only eventFilter turns it red.
  setLinkRed(false);
  QFont underlined = windowFont();
  underlined.setUnderline(true);
  link_->setFont(underlined);
  link_->setCursor(handCursor());
  QLabel* info =
      help ? makeLabel(this, "Label1", "For further information please consult readme.txt",
                       twips(960, 960, 2175, 375))
           : makeLabel(this, "Label1", "Version: 2.0", twips(1680, 960, 975, 255));
  info->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  makeQuitButton([this] { host_.closeWindow(which_); });
  // Installed on the whole application because moves over a child go to that child, not to the
  // dialog.
  qApp->installEventFilter(this);
}

void InfoDialog::setLinkRed(bool red) {
  linkRed_ = red;
  QPalette p = link_->palette();
  p.setColor(QPalette::WindowText, red ? kLinkRed : QColor(Qt::white));
  link_->setPalette(p);
}

bool InfoDialog::eventFilter(QObject* watched, QEvent* event) {
  // Never consumes an event; it only reads moves aimed at this dialog or its descendants.
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget != this && !isAncestorOf(widget)) return false;
  if (event->type() == QEvent::MouseMove) {
    // The global position is mapped into dialog coordinates, so a move reported to any child finds
    // the right element.
    const QPoint pos = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    QWidget* element = elementAt(this, pos);
    // For example, a pointer over the link label yields element == link_ and Link; a point with no
    // child gives Background.
    const InfoPointer over = !element              ? InfoPointer::Background
                             : element == message_ ? InfoPointer::Label3
                             : element == link_    ? InfoPointer::Link
                                                   : InfoPointer::Other;
    const bool red = linkRedAfterMove(linkRed_, over);
    // The palette is rewritten only when linkRedAfterMove changes the colour.
    if (red != linkRed_) setLinkRed(red);
  }
  return false;
}

}  // namespace tfp::ui
