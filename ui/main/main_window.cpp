/*
 * Builds the main window's widgets at fixed places and keeps them in step with the state that s_
 * is bound to. Each widget is stored in textBoxes_, checkBoxes_, lists_ or buttons_ as it is made,
 * and its signal goes through handle(), which runs the handler and then refresh(). refresh() walks
 * those maps and copies texts, check values, list contents and enabled and visible flags back to
 * the widgets, with signals blocked on the text and check boxes. start() must follow construction,
 * so that the load sequence fills the state before the first refresh and show. The unload sequence
 * runs at most once, guarded by closedForProgram_.
 */
#include "main/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "common/hover_button.h"
#include "common/style.h"
#include "common/widgets.h"
#include "launch.h"
#include "main/main_events.h"
#include "settings.h"

namespace tfp::ui {
namespace {

// Maps a tab's image state to its resource path; None gives an empty QString.
QString tabImage(TabImage image) {
  switch (image) {
    case TabImage::Picture3a:
      return ":/images/tab_single_active.svg";
    case TabImage::Picture7:
      return ":/images/tab_single_inactive.svg";
    case TabImage::Picture6:
      return ":/images/tab_cycle_inactive.svg";
    case TabImage::Picture4a:
      return ":/images/tab_cycle_active.svg";
    case TabImage::None:
      break;
  }
  return {};
}

// fromStdString reads the bytes as UTF-8.
QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// s_ is bound to q2m.state, so handlers that change q2m_ and the refresh that follows them work on
// the same object.
MainWindow::MainWindow(Q2M& q2m) : q2m_(q2m), s_(q2m.state) {
  setObjectName("Q2M");
  makeToolWindow(this, kProgramTitle, 8745, 7125);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);

  // Made in tab order, so that the focus chain follows it.
  buildTop();
  buildMods();
  buildSettings();
  buildMaps();
  // The decorative pictures lie behind everything, the captions over them.
  SvgPicture* decorations[] = {
      new SvgPicture(this, "emblem", twips(2640, 2280, 3450, 3300), ":/images/emblem.svg"),
      new SvgPicture(this, "frameRight", twips(5640, 1680, 2955, 5040), ":/images/frame.svg"),
      new SvgPicture(this, "frameLeft", twips(225, 1680, 2955, 5040), ":/images/frame.svg")};
  // A widget made later lies above its earlier siblings, so these pictures, made after all the
  // controls, would cover them unless they are lowered.
  for (SvgPicture* picture : decorations) picture->lower();
  // Its click runs Command1 through handle(), so the window refreshes after the launch.
  launch_ = new HoverButton(this, "Picture2", "Picture3", twips(3000, 6480, 2775, 615),
                            ":/images/start_server_dark.svg", ":/images/start_server_lit.svg",
                            [this] { handle([this] { Command1(q2m_); }); });
  for (ListId id : {ListId::List1, ListId::List2}) launch_->addLeaveElement(lists_[id]);
  for (const char* name : {"Command3", "Command6"}) {
    // findChild looks the buttons up by object name and yields nullptr if none has it, so
    // buildMods and buildMaps must already have made them.
    launch_->addLeaveElement(findChild<QWidget*>(name));
  }

  // Only the widgets that exist at this point get mouse tracking; a widget made later does not.
  for (QWidget* w : findChildren<QWidget*>()) w->setMouseTracking(true);
  setMouseTracking(true);
  // Lets eventFilter see List2's focus changes.
  lists_[ListId::List2]->installEventFilter(this);

  // START SERVER from the keyboard, for whoever cannot point at it.
  auto* launchKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
  // The shortcut does not follow the button's enabled state, so it checks the same flag that
  // refresh uses for the button.
  connect(launchKey, &QShortcut::activated, this, [this] {
    if (s_.Picture2.enabled) handle([this] { Command1(q2m_); });
  });
}

void MainWindow::buildTop() {
  auto* banner = new SvgPicture(this, "Picture1", twips(720, 0, 8775, 1695), ":/images/banner.svg",
                                SvgPicture::Fit::NaturalSize);
  // Both captions start empty, and refresh fills them from s_.sFoldername and s_.m; their geometry
  // is relative to the banner.
  folderLabel_ = makeCaption(banner, "sFoldername", {}, twips(-240, 1320, 2415, 375), true);
  mapLabel_ = makeCaption(banner, "m", {}, twips(5160, 1320, 2415, 375), true);
  for (QLabel* label : {folderLabel_, mapLabel_})
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The carried page's place: it only holds the page, and shows nothing.
  auto* ole = new QWidget(banner);
  ole->setObjectName("OLE1");
  ole->setGeometry(twips(-600, -240, 1215, 495));
}

void MainWindow::buildMods() {
  // A row picked in List2 goes to q2m_, not straight to s_ as the map lists do.
  lists_[ListId::List2] =
      new ListBoxView(this, "List2", s_.List2, twips(480, 1920, 2415, 4320), Qt::black, Qt::white);
  connect(lists_[ListId::List2], &ListBoxView::rowSelected, this,
          [this](int row) { handle([this, row] { q2m_.List2SelectedByUser(row); }); });
  // Passing &s_.Command8 records the button in buttons_, so refresh copies that entry's enabled
  // flag onto it.
  makeButton(this, "Command8", "Edit mod", twips(480, 6480, 1215, 255),
             "Click to edit selected mod", Command8Click, &s_.Command8);
  makeButton(this, "Command7", "Remove mod", twips(480, 6720, 1215, 255),
             "Click to remove selected mod", Command7Click, &s_.Command7);
  makeButton(this, "Command6", "Add mod to list", twips(1680, 6480, 1215, 495),
             "Click to add a mod", Command6Click, &s_.Command6);
}

// Builds the settings from two tables. The value rows give each caption, its box and the box's
// TextId at one shared top. The check rows give each box's CheckId, its clickable label and its
// tooltip.
void MainWindow::buildSettings() {
  struct Row {
    const char* caption;
    const char* captionText;
    int captionWidth, captionHeight;
    TextId id;
    const char* box;
    int top;
  };
  const Row rows[] = {
      {"Frag", "Fraglimit (0 = off)", 2295, 375, TextId::sfrag, "sfrag", 2040},
      {"Label1", "Timelimit (0 = off)", 2295, 375, TextId::stime, "stime", 2400},
      {"Label3", "Max. Clients", 2415, 255, TextId::smaxcl, "smaxcl", 2760},
      {"mop1", "Option 1", 1575, 255, TextId::sop1, "sop1", 3120},
      {"mop2", "Option 2", 1575, 255, TextId::sop2, "sop2", 3480},
      {"mop3", "Option 3", 1575, 255, TextId::sop3, "sop3", 3840},
  };
  // Only the captions whose name starts with 'm' go into optionCaptions_, in table order: "mop1"
  // is the fourth row but fills index 0. The array holds three, so at most three rows may start
  // with 'm'.
  int option = 0;
  for (const Row& row : rows) {
    QLabel* caption = makeCaption(this, row.caption, row.captionText,
                                  twips(3240, row.top, row.captionWidth, row.captionHeight));
    if (row.caption[0] == 'm') optionCaptions_[option++] = caption;
    makeValueBox(row.id, row.box, twips(4920, row.top, 495, 255), true);
  }

  struct Check {
    CheckId id;
    const char* box;
    const char* label;
    const char* text;
    int top, labelWidth, labelHeight;
    const char* toolTip;
  };
  const Check checks[] = {
      {CheckId::sweapons, "sweapons", "Label2", "Weapons stay on/off", 4320, 1815, 255, ""},
      {CheckId::sded, "sded", "Label4", "run dedicated server on/off", 4665, 1935, 375, ""},
      {CheckId::scfg, "scfg", "Label5", "Execute Config-File:", 5025, 2055, 255,
       "doesn't work if there's an autoexec.cfg"},
      {CheckId::sclose, "sclose", "Label6", "close when launching Q2", 5625, 1935, 375, ""},
  };
  for (const Check& c : checks) {
    // Each box's click toggles s_ through makeCheckBox, while a click on its label goes to
    // q2m_.labelClicked(id) instead.
    QCheckBox* box = makeCheckBox(c.id, c.box, twips(3240, c.top, 200, 200));
    auto* label =
        new ClickableLabel(this, c.label, c.text, twips(3510, c.top, c.labelWidth, c.labelHeight));
    // Tab skips the label, so the focus chain holds only the box.
    label->setFocusPolicy(Qt::NoFocus);
    box->setToolTip(c.toolTip);
    label->setToolTip(c.toolTip);
    // The lambda keeps its own copy of the id, because c refers to a local array that is gone by
    // the time a click arrives.
    const CheckId id = c.id;
    connect(label, &ClickableLabel::clicked, this,
            [this, id] { handle([this, id] { q2m_.labelClicked(id); }); });
    // The label goes beneath the widgets made so far; the decorations, lowered at the end of the
    // constructor, still end up beneath it.
    label->lower();
    if (c.id == CheckId::scfg) {
      // The strip is made before its box so that the box, made later, lies above it.
      makeStrip("scfgfileStrip", twips(3480, 5280, 1950, 255));
      makeValueBox(TextId::scfgfile, "scfgfile", twips(3510, 5280, 1900, 195), false);
    }
  }
}

void MainWindow::buildMaps() {
  lists_[ListId::List1] =
      new ListBoxView(this, "List1", s_.List1, twips(5880, 2010, 2415, 4320), Qt::black, Qt::white);
  // Unlike List2, a row picked in List1 goes straight to s_.select.
  connect(lists_[ListId::List1], &ListBoxView::rowSelected, this,
          [this](int row) { handle([this, row] { s_.select(ListId::List1, row); }); });
  makeButton(this, "Command3", "Remove map", twips(5880, 6480, 1215, 495),
             "Click to remove selected map", Command3Click, &s_.Command3);
  makeButton(this, "Command2", "Add map to list", twips(7080, 6480, 1215, 495),
             "Click to add a map", Command2Click, &s_.Command2);
  // Captureless lambdas convert to the plain function pointer that makeButton takes. With no
  // Button state given, neither button is entered in buttons_, so refresh never changes its
  // enabled state.
  makeButton(this, "Command5", "?", twips(8185, 0, 255, 255), {},
             [](Q2M& q2m) { q2m.host.showWindow(Window::Help); });
  makeButton(this, "Command4", QString::fromUtf8("\u00A9"), twips(8435, 0, 255, 255), {},
             [](Q2M& q2m) { q2m.host.showWindow(Window::copyright); });

  // The cycle panel shares List1's area; refresh sets its visibility from s_.cycle and List1's
  // from s_.List1. The buttons and lists below are its children and are placed relative to it.
  cycle_ = new QWidget(this);
  cycle_->setObjectName("cycle");
  cycle_->setGeometry(twips(5880, 2040, 2415, 4215));
  cycle_->setAutoFillBackground(true);
  makeButton(cycle_, "minus", "/\\", twips(720, 2160, 615, 375), "Remove from cycle list",
             minusClick, &s_.minus);
  makeButton(cycle_, "plus", "\\/", twips(120, 2160, 615, 375), "Add to cycle list", plusClick,
             &s_.plus);
  makeButton(cycle_, "clear", "Clear", twips(1440, 2280, 855, 255), "Clear Cycle List", clearClick);
  // C++17 cannot capture structured bindings, so the connect lambda below copies id with the
  // init-capture "id = id".
  for (const auto& [id, name, geometry] :
       {std::tuple{ListId::List3c, "List3c", twips(0, 240, 2415, 1785)},
        std::tuple{ListId::List4c, "List4c", twips(0, 2640, 2415, 1200)}}) {
    lists_[id] = new ListBoxView(cycle_, name, s_.list(id), geometry, kLightTeal, Qt::black);
    connect(lists_[id], &ListBoxView::rowSelected, this,
            [this, id = id](int row) { handle([this, id, row] { s_.select(id, row); }); });
  }
  makeCaption(cycle_, "Label12", "Available Maps", twips(0, 0, 2415, 375), true)
      ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  makeCaption(cycle_, "Label13", "Selected Maps", twips(0, 3960, 2415, 495), true)
      ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Labels lie under the lists.
  for (const char* name : {"Label12", "Label13"}) cycle_->findChild<QLabel*>(name)->lower();

  // Both tabs start without an image; refresh sets one from s_.Picture5 and s_.Picture4 through
  // tabImage.
  singleTab_ = new SvgPicture(this, "Picture5", twips(8375, 2200, 450, 1275), {},
                              SvgPicture::Fit::KeepAspectCentred);
  cycleTab_ = new SvgPicture(this, "Picture4", twips(8375, 3400, 450, 1275), {},
                             SvgPicture::Fit::KeepAspectCentred);
  cycleTab_->setToolTip("supported only by a few mods like King Of The Hill");
  connect(singleTab_, &SvgPicture::clicked, this,
          [this] { handle([this] { Picture5Click(q2m_); }); });
  connect(cycleTab_, &SvgPicture::clicked, this,
          [this] { handle([this] { Picture4Click(q2m_); }); });

  makeStrip("Text1Strip", twips(3240, 6000, 2200, 255));
  makeValueBox(TextId::Text1, "Text1", twips(3270, 6000, 2145, 195), false);
}

void MainWindow::makeStrip(const char* name, const QRect& geometry) {
  // A teal strip under a text box: a shape, above the decorative pictures.
  auto* strip = new QWidget(this);
  strip->setObjectName(name);
  strip->setGeometry(geometry);
  QPalette p = strip->palette();
  p.setColor(QPalette::Window, kTeal);
  strip->setPalette(p);
  strip->setAutoFillBackground(true);
  markAsShape(strip);
}

SingleLineEdit* MainWindow::makeValueBox(TextId id, const char* name, const QRect& geometry,
                                         bool centred) {
  auto* box = new SingleLineEdit(this);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setStyleSheet(kTealFieldStyle);
  box->setFrame(false);
  box->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  // A maxLength of zero skips the call, so the box keeps Qt's default limit.
  if (const std::size_t limit = s_.text(id).maxLength) box->setMaxLength(static_cast<int>(limit));
  // textEdited fires only on the user's edits, not when refresh writes the text, so a refresh
  // never feeds back into s_.
  connect(box, &QLineEdit::textEdited, this, [this, id](const QString& text) {
    handle([this, id, text] { s_.setText(id, text.toStdString()); });
  });
  textBoxes_[id] = box;
  return box;
}

QCheckBox* MainWindow::makeCheckBox(CheckId id, const char* name, const QRect& geometry) {
  auto* box = new QCheckBox(this);
  box->setObjectName(name);
  box->setGeometry(geometry);
  // Qt's checked argument is ignored and the value in s_ is toggled instead: 1 becomes 0, while 0
  // or 2 becomes 1. The refresh that follows then sets the box from s_.
  connect(box, &QCheckBox::clicked, this,
          [this, id] { handle([this, id] { s_.setCheck(id, s_.check(id).value != 1 ? 1 : 0); }); });
  checkBoxes_[id] = box;
  return box;
}

QPushButton* MainWindow::makeButton(QWidget* parent, const char* name, const QString& text,
                                    const QRect& geometry, const QString& toolTip,
                                    void (*click)(Q2M&), const Button* enabled) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setToolTip(toolTip);
  connect(button, &QPushButton::clicked, this,
          [this, click] { handle([this, click] { click(q2m_); }); });
  // Only buttons given a Button state are mirrored; the others stay as they were made.
  if (enabled) buttons_[button] = enabled;
  return button;
}

QLabel* MainWindow::makeCaption(QWidget* parent, const char* name, const QString& text,
                                const QRect& geometry, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setTextFormat(Qt::PlainText);  // names from the data folder are shown as they stand
  label->setFont(windowFont(bold));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A caption goes beneath its siblings as it is made, so the widgets made after it lie on top.
  label->lower();
  return label;
}

template <typename Handler>
void MainWindow::handle(Handler handler) {
  // Every input path goes through here, so the window always shows the state as the handler left
  // it.
  handler();
  refresh();
}

void MainWindow::refresh() {
  for (auto& [id, box] : textBoxes_) {
    // Blocks the widget's signals while refresh writes to it, so the copy raises no handler.
    const QSignalBlocker block(box);
    const TextBox& value = s_.text(id);
    // Only a text that differs is shown again, so a box that already matches keeps its state as
    // the user left it.
    if (box->text() != qs(value.text)) box->showText(qs(value.text));
    box->setEnabled(value.enabled);
    box->setVisible(value.visible);
  }
  for (auto& [id, box] : checkBoxes_) {
    const QSignalBlocker block(box);
    const CheckBox& value = s_.check(id);
    // 2 gives partial, 1 gives checked, and any other value gives unchecked: a value of 3 shows
    // unchecked.
    box->setCheckState(value.value == 2   ? Qt::PartiallyChecked
                       : value.value == 1 ? Qt::Checked
                                          : Qt::Unchecked);
    box->setEnabled(value.enabled);
  }
  for (auto& [id, view] : lists_) view->refresh();
  lists_[ListId::List1]->setVisible(s_.List1.visible);
  cycle_->setVisible(s_.cycle.visible);
  for (auto& [button, value] : buttons_) button->setEnabled(value->enabled);
  // The widget returned by normal() follows s_.Picture2.enabled, the same flag that gates the
  // Ctrl+Return shortcut.
  launch_->normal()->setEnabled(s_.Picture2.enabled);
  const Caption* captions[] = {&s_.mop1, &s_.mop2, &s_.mop3};
  for (int i = 0; i < 3; ++i) {
    optionCaptions_[i]->setText(qs(captions[i]->text));
    optionCaptions_[i]->setVisible(captions[i]->visible);
  }
  folderLabel_->setText(qs(s_.sFoldername));
  mapLabel_->setText(qs(s_.m));
  singleTab_->setImage(tabImage(s_.Picture5));
  cycleTab_->setImage(tabImage(s_.Picture4));
}

void MainWindow::start() {
  // The load sequence fills the state first, so the first refresh and show present loaded values.
  loadSequence(q2m_);
  refresh();
  centre(this);
  show();
  activateWindow();
  // Gives List2 the focus with TabFocusReason, after the window has been shown and activated.
  lists_[ListId::List2]->setFocus(Qt::TabFocusReason);
}

void MainWindow::closeForProgram() {
  // The flag is set first, so the closeEvent that close() raises does not run the unload sequence
  // again.
  closedForProgram_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box: the unload sequence saves the settings and closes every window, this one last.
  if (!closedForProgram_) {
    // The flag is set before unloadSequence, because that sequence also closes this window, and
    // the re-entered closeEvent must skip it.
    closedForProgram_ = true;
    unloadSequence(q2m_);
  }
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lists_[ListId::List2]) {
    // Each focus change of List2 reaches q2m_ through handle(), so the window refreshes after it.
    if (event->type() == QEvent::FocusIn) handle([this] { q2m_.List2GotFocus(); });
    if (event->type() == QEvent::FocusOut) handle([this] { q2m_.List2LostFocus(); });
  }
  // The event is never consumed here; List2 still gets its focus events.
  return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The teal ellipse across the bottom, cut by the window's edge, with a black bar over it.
  painter.setBrush(kTeal);
  painter.drawEllipse(twips(0, 6720, 8775, 735));
  // Antialiasing is on only for the ellipse, so the bar's straight edges are drawn without
  // blending.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::black);
  painter.drawRect(twips(1680, 6720, 5415, 735));
}

}  // namespace tfp::ui
