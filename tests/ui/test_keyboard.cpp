#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>

#include "tests/support/window_fixture.h"
#include "ui/window/coloured_button.h"
#include "ui/window/window_layout.h"

namespace torvane::testing {
namespace {

std::vector<const ui::ControlSpec*> Buttons() {
  std::vector<const ui::ControlSpec*> buttons;
  for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
    if (entry.id.kind == ui::ControlKind::Button) buttons.push_back(&entry);
  }
  return buttons;
}

// The keyboard in the active window. Also run on xcb under Xvfb, where Qt's text
// widgets bind more Ctrl keys than on the offscreen platform.
class Keyboard : public WindowTest {
 protected:
  Keyboard() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    textBox()->setFocus();
  }
  // Closes any dialog a command opens, so that a command that asks runs to its end.
  void dismissDialogs() {
    auto* dismisser = new QTimer(window.get());
    QObject::connect(dismisser, &QTimer::timeout, dismisser, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    dismisser->start(10);
  }
  QWidget* focused() const { return QApplication::focusWidget(); }
  // The action a button shows: its command, with the command's keys.
  QAction* actionOf(const ui::ControlSpec* entry) const {
    return control<ui::ColouredButton>(entry->name)->action();
  }
  QList<QKeySequence> keysOf(const ui::ControlSpec* entry) const {
    return actionOf(entry)->shortcuts();
  }
};

TEST_F(Keyboard, EveryButtonsShortcutRunsItWithTheFocusInTheTextBox) {
  dismissDialogs();
  for (const ui::ControlSpec* entry : Buttons()) {
    const QList<QKeySequence> keys = keysOf(entry);
    ASSERT_FALSE(keys.isEmpty()) << entry->name;
    window->activateWindow();  // back from the dialog the last command opened
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeText("Attack at dawn");
    ASSERT_EQ(focused(), textBox());
    QSignalSpy runs(actionOf(entry), &QAction::triggered);
    QTest::keySequence(textBox(), keys.first());
    EXPECT_EQ(runs.count(), 1) << entry->name << " " << keys.first().toString().toStdString()
                               << " was taken by the text box";
  }
}

// Each command is one action: its button shows the action's caption and tooltip,
// and a click runs it exactly once, as its keys do.
TEST_F(Keyboard, AButtonShowsItsCommandsActionAndAClickRunsItOnce) {
  dismissDialogs();
  for (const ui::ControlSpec* entry : Buttons()) {
    auto* button = control<ui::ColouredButton>(entry->name);
    QAction* action = actionOf(entry);
    ASSERT_NE(action, nullptr) << entry->name;
    EXPECT_EQ(action->text(), entry->caption);
    EXPECT_EQ(button->text(), action->text());
    EXPECT_EQ(button->toolTip(), action->toolTip());
    EXPECT_TRUE(window->actions().contains(action)) << entry->name << " runs on its keys";
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeText("Attack at dawn");
    QSignalSpy runs(action, &QAction::triggered);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs.count(), 1) << entry->name;
  }
}

TEST_F(Keyboard, ShortcutsRunTheCommandsNotJustTheButtons) {
  typeText("abc");
  QTest::keySequence(textBox(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
  EXPECT_EQ(label("lblCNUM"), "1");
  EXPECT_EQ(boxText(), "zab");
  QTest::keySequence(textBox(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(boxText(), "");
  EXPECT_EQ(label("lblCNUM"), "0");
}

TEST_F(Keyboard, ShortcutsAreDistinctAndLeaveTheAlphabetRankingItsKey) {
  QList<QKeySequence> seen{QKeySequence(QStringLiteral("Ctrl+Shift+R")),
                           QKeySequence(QKeySequence::Quit), QKeySequence(QKeySequence::Undo),
                           QKeySequence(QKeySequence::Redo)};
  for (const ui::ControlSpec* entry : Buttons()) {
    for (const QKeySequence& key : keysOf(entry)) {
      EXPECT_FALSE(seen.contains(key)) << entry->name << " " << key.toString().toStdString();
      seen << key;
    }
  }
}

// The keys a text box acts on itself; which keys those are depends on the platform
// (on X11 Ctrl+E goes to the end of the line, Ctrl+K deletes to it, ...).
constexpr QKeySequence::StandardKey kTextBoxKeys[] = {QKeySequence::Undo,
                                                      QKeySequence::Redo,
                                                      QKeySequence::Cut,
                                                      QKeySequence::Copy,
                                                      QKeySequence::Paste,
                                                      QKeySequence::SelectAll,
                                                      QKeySequence::Deselect,
                                                      QKeySequence::Delete,
                                                      QKeySequence::Backspace,
                                                      QKeySequence::DeleteStartOfWord,
                                                      QKeySequence::DeleteEndOfWord,
                                                      QKeySequence::DeleteEndOfLine,
                                                      QKeySequence::DeleteCompleteLine,
                                                      QKeySequence::InsertParagraphSeparator,
                                                      QKeySequence::InsertLineSeparator,
                                                      QKeySequence::MoveToNextChar,
                                                      QKeySequence::MoveToPreviousChar,
                                                      QKeySequence::MoveToNextWord,
                                                      QKeySequence::MoveToPreviousWord,
                                                      QKeySequence::MoveToNextLine,
                                                      QKeySequence::MoveToPreviousLine,
                                                      QKeySequence::MoveToNextPage,
                                                      QKeySequence::MoveToPreviousPage,
                                                      QKeySequence::MoveToStartOfLine,
                                                      QKeySequence::MoveToEndOfLine,
                                                      QKeySequence::MoveToStartOfBlock,
                                                      QKeySequence::MoveToEndOfBlock,
                                                      QKeySequence::MoveToStartOfDocument,
                                                      QKeySequence::MoveToEndOfDocument,
                                                      QKeySequence::SelectNextChar,
                                                      QKeySequence::SelectPreviousChar,
                                                      QKeySequence::SelectNextWord,
                                                      QKeySequence::SelectPreviousWord,
                                                      QKeySequence::SelectNextLine,
                                                      QKeySequence::SelectPreviousLine,
                                                      QKeySequence::SelectNextPage,
                                                      QKeySequence::SelectPreviousPage,
                                                      QKeySequence::SelectStartOfLine,
                                                      QKeySequence::SelectEndOfLine,
                                                      QKeySequence::SelectStartOfBlock,
                                                      QKeySequence::SelectEndOfBlock,
                                                      QKeySequence::SelectStartOfDocument,
                                                      QKeySequence::SelectEndOfDocument};

// A window shortcut on such a key would take it from the box, or the box from it.
TEST_F(Keyboard, NoShortcutIsAKeyTheTextBoxUses) {
  QList<QKeySequence> boxKeys;
  for (const QKeySequence::StandardKey key : kTextBoxKeys) {
    boxKeys << QKeySequence::keyBindings(key);
  }
  QList<QKeySequence> ours = QKeySequence::keyBindings(QKeySequence::Quit);
  for (const ui::ControlSpec* entry : Buttons()) ours << keysOf(entry);
  for (const QKeySequence& key : ours) {
    EXPECT_FALSE(boxKeys.contains(key)) << key.toString().toStdString();
  }
}

TEST_F(Keyboard, QuitClosesTheWindow) {
  window->setAttribute(Qt::WA_QuitOnClose, false);  // the tests' application goes on
  QTest::keySequence(textBox(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Keyboard, UndoAndRedoActOnTheTextBoxWhereverTheFocusIs) {
  typeText("abc");
  control<QPushButton>("cmdErase")->setFocus();
  QTest::keyClick(control<QPushButton>("cmdErase"), Qt::Key_Space);
  ASSERT_EQ(boxText(), "");
  QWidget* button = control<QPushButton>("cmdfont");
  button->setFocus();
  ASSERT_EQ(focused(), button);
  QTest::keySequence(button, QKeySequence::Undo);
  EXPECT_EQ(boxText(), "abc");
  QTest::keySequence(button, QKeySequence::Redo);
  EXPECT_EQ(boxText(), "");
  EXPECT_EQ(focused(), button);
}

TEST_F(Keyboard, TabGoesFromTheTextBoxThroughTheButtonsTopToBottom) {
  typeText("a");
  for (const ui::ControlSpec* entry : Buttons()) {
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), control<QPushButton>(entry->name)) << entry->name;
  }
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(focused(), textBox());
  EXPECT_EQ(boxText(), "a") << "a typed tab moves the focus and types nothing";

  QGuiApplication::clipboard()->setText(QStringLiteral("b\tc"));
  textBox()->paste();
  EXPECT_EQ(boxText(), "ab\tc") << "a pasted tab is kept";
}

TEST_F(Keyboard, EnterAndReturnPressTheFocusedButtonAsSpaceDoes) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    typeText("abc");
    auto* erase = control<QPushButton>("cmdErase");
    erase->setFocus();
    QTest::keyClick(erase, key);
    EXPECT_EQ(boxText(), "") << key;
  }
}

TEST_F(Keyboard, TooltipsShowTheShortcutAndScreenReadersAnnounceIt) {
  for (const ui::ControlSpec* entry : Buttons()) {
    auto* button = control<QPushButton>(entry->name);
    const QString expected = QStringLiteral("%1 (%2)").arg(
        entry->caption, keysOf(entry).first().toString(QKeySequence::NativeText));
    EXPECT_EQ(button->toolTip(), expected);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
              expected);
  }
  EXPECT_EQ(control<QPushButton>("cmdcreate")->toolTip(), "Create Cipher (Ctrl+Shift+E)");
  EXPECT_EQ(control<QPushButton>("cmdLoad")->toolTip(), "Load File (Ctrl+O)");
  EXPECT_EQ(control<QPushButton>("cmdSave")->toolTip(), "Save File (Ctrl+S)");
  EXPECT_EQ(control<QPushButton>("cmdPrint")->toolTip(), "Print (Ctrl+P)");
}

}  // namespace
}  // namespace torvane::testing
