#include <QAccessible>
#include <QApplication>

#include "tests/support/window_fixture.h"
#include "ui/window_layout.h"

namespace torvane::testing {
namespace {

using MainWindowLook = WindowTest;

TEST_F(MainWindowLook, FreshWindow) {
  EXPECT_EQ(window->windowTitle(), "Torvane");
  EXPECT_TRUE(window->isMaximized());
  EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull());
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(128, 128, 255));
  EXPECT_EQ(label("lblCNUM"), "0");
  for (const char* name :
       {"lblMatch", "lblguess", "lblLength", "lblTcalc", "lblTops", "lblRunSec"}) {
    EXPECT_EQ(label(name), "") << name;
  }
  EXPECT_EQ(boxText(), "");
  EXPECT_EQ(window->focusWidget(), textBox());
}

TEST_F(MainWindowLook, EveryControlStaysWhereTheLayoutPutsItWhateverTheWindowSize) {
  for (const QSize size : {QSize(300, 200), QSize(1600, 1000)}) {
    window->showNormal();
    window->resize(size);
    for (const ui::ControlSpec& spec : ui::MainWindowControls()) {
      const QWidget* widget = control<QWidget>(spec.name);
      const QRect expected(spec.left / 15, spec.top / 15, spec.width / 15, spec.height / 15);
      EXPECT_EQ(widget->geometry(), expected) << spec.name;
      EXPECT_EQ(widget->isVisible(), true) << spec.name;
    }
  }
}

TEST_F(MainWindowLook, ButtonsCarryTheirCaptionsAndColours) {
  for (const ui::ControlSpec& spec : ui::MainWindowControls()) {
    if (spec.kind != ui::ControlKind::Button) continue;
    auto* button = control<QPushButton>(spec.name);
    EXPECT_EQ(button->text(), spec.caption);
    const QImage image = button->grab().toImage();
    const QColor middle = image.pixelColor(2, image.height() / 2);
    EXPECT_EQ(middle, QColor(spec.background.red, spec.background.green, spec.background.blue))
        << spec.name;
  }
}

// A screen reader reads a value label as "2, Matched".
TEST_F(MainWindowLook, ValueLabelsAreAnnouncedWithTheirCaption) {
  struct Case {
    const char* value;
    const char* description;
  };
  for (const Case& c :
       {Case{"lblCNUM", "Cipher Alphabet Number"}, Case{"lblMatch", "Matched"},
        Case{"lblguess", "Needs"}, Case{"lblTops", "OPS"}, Case{"lblLength", "# of Characters"},
        Case{"lblTcalc", "Number of Operations"}, Case{"lblRunSec", "Runtime in Seconds"}}) {
    QLabel* value = control<QLabel>(c.value);
    value->setText("2");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(value);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "2") << c.value;
    EXPECT_EQ(accessible->text(QAccessible::Description), c.description) << c.value;
  }
}

}  // namespace
}  // namespace torvane::testing
