// What a screen reader finds in every window: the accessibility tree walked from the window down,
// each interactive element with its role and name, the labels linked to what they name, and no
// decoration in it.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "forms/accessibility.h"
#include "qt/form_window.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/window_host.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::addEveryWindowRow;
using testing::GameDir;
using testing::openWindow;
using testing::record;
using testing::startAndShow;

namespace {

QAccessible::Role qtRole(forms::AccessibleRole role) {
  switch (role) {
    case forms::AccessibleRole::Button:
      return QAccessible::Button;
    case forms::AccessibleRole::CheckBox:
      return QAccessible::CheckBox;
    case forms::AccessibleRole::TextBox:
      return QAccessible::EditableText;
    case forms::AccessibleRole::List:
      return QAccessible::List;
    case forms::AccessibleRole::Link:
      return QAccessible::Link;
    case forms::AccessibleRole::Label:
      return QAccessible::StaticText;
    case forms::AccessibleRole::Panel:
      return QAccessible::Pane;
    case forms::AccessibleRole::Decoration:
      break;
  }
  return QAccessible::NoRole;
}

// Every interface under `node` whose object is a widget, by object name (the element's name).
void walk(QAccessibleInterface* node, QMap<QString, QAccessibleInterface*>& found) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) continue;
    QCOMPARE(node->indexOfChild(child), i);
    if (child->object()) found.insert(child->object()->objectName(), child);
    walk(child, found);
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void theTreeHoldsEveryElementWithItsRoleAndName_data() { addEveryWindowRow(); }
  void theTreeHoldsEveryElementWithItsRoleAndName() {
    QFETCH(int, window);
    GameDir dir;
    QStringList options = record("ctf");
    options[1] = "Rounds";  // option 1's caption, on
    options[3] = "1";
    dir.writeOneModSelected(options);
    Program program;
    startAndShow(program);
    FormWindow* shown = openWindow(program, static_cast<Window>(window));
    QVERIFY(shown);
    const forms::Form& form = shown->form();

    // Every element, those that the window makes only when they are first shown too.
    for (const forms::Element& row : form.elements) QVERIFY(shown->widget(row.name));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(root);
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), QString::fromUtf8(form.caption.data()));
    QMap<QString, QAccessibleInterface*> tree;
    walk(root, tree);

    // The names as the window's labels show them now.
    const auto textOf = [shown](std::string_view name) {
      const QWidget* element = shown->widget(name);
      if (const auto* label = qobject_cast<const QLabel*>(element)) {
        return label->text().toStdString();
      }
      if (const auto* button = qobject_cast<const QAbstractButton*>(element)) {
        return button->text().toStdString();
      }
      return std::string();
    };
    int interactive = 0;
    for (const forms::Element& row : form.elements) {
      const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
      QAccessibleInterface* node = tree.value(name);
      const forms::Accessible a = forms::accessibleOf(form, row);
      if (a.role == forms::AccessibleRole::Decoration) {
        QVERIFY2(!node, qPrintable(name + " is a decoration in the tree"));
        continue;
      }
      QVERIFY2(node, qPrintable(name + " is missing from the tree"));
      QCOMPARE(node->role(), qtRole(a.role));
      const QString spoken = node->text(QAccessible::Name);
      if (row.kind != forms::Kind::Label || a.role == forms::AccessibleRole::Link) {
        QCOMPARE(spoken, QString::fromStdString(forms::accessibleName(form, row, textOf)));
      }
      if (forms::isInteractive(a.role)) {
        ++interactive;
        QVERIFY2(!spoken.trimmed().isEmpty(), qPrintable(name + " has no name"));
        QVERIFY2(!forms::isBareGlyph(spoken.toStdString()), qPrintable(name + ": " + spoken));
      }
      // A fixed label is linked to the first element it names.
      if (!a.labels.empty() && !a.labelChanges &&
          forms::elementsNamedBy(form, a.labels.front()).front() == &row) {
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(shown->widget(a.labels.front()));
        const auto labelled = label->relations(QAccessible::Labelled);
        QVERIFY2(labelled.size() == 1, qPrintable(name + " has no label"));
        QCOMPARE(labelled.front().first->object(), node->object());
      }
    }
    QVERIFY(interactive > 0);
    // The option's caption from the mod's record names its box.
    if (window == int(Window::Main)) {
      QCOMPARE(tree.value("sop1")->text(QAccessible::Name), QString("Rounds"));
    }
  }

  // A caption with an ampersand is shown and read as typed: no shortcut is made of it.
  void aCaptionWithAnAmpersandNamesItsBoxAsTyped() {
    GameDir dir;
    QStringList options = record("ctf");
    options[1] = "Rock&Roll";
    options[3] = "1";
    dir.writeOneModSelected(options);
    Program program;
    MainWindow& w = startAndShow(program);
    auto* caption = testing::element<QLabel>(&w, "mop1");
    QCOMPARE(caption->text(), QString("Rock&Roll"));
    QVERIFY(!caption->buddy());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.widget("sop1"));
    QCOMPARE(box->text(QAccessible::Name), QString("Rock&Roll"));
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::AccessibilityTest)
#include "test_accessibility.moc"
