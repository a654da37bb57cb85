#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/support/window_fixture.h"
#include "ui/window_layout.h"

namespace torvane::testing {
namespace {

using MainWindowLook = WindowTest;

TEST_F(MainWindowLook, FreshWindow) {
  EXPECT_EQ(window->windowTitle(), "Torvane");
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
    for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
      const QWidget* widget = control<QWidget>(entry.name);
      const QRect expected(entry.left / 15, entry.top / 15, entry.width / 15, entry.height / 15);
      EXPECT_EQ(widget->geometry(), expected) << entry.name;
      EXPECT_EQ(widget->isVisible(), true) << entry.name;
    }
  }
}

// A window smaller than the layout scrolls to every control; at full size
// nothing scrolls.
TEST_F(MainWindowLook, ASmallWindowScrollsAndAFullSizedOneDoesNot) {
  auto* area = control<QScrollArea>("controlsArea");
  const auto scrollBarsShown = [area] {
    return std::pair(area->horizontalScrollBar()->isVisible(),
                     area->verticalScrollBar()->isVisible());
  };
  // The scroll area settles its bars over a few posted layout events.
  EXPECT_TRUE(QTest::qWaitFor([&] { return scrollBarsShown() == std::pair(false, false); }))
      << "maximised, no scroll bar";

  window->showNormal();
  window->resize(300, 200);
  EXPECT_TRUE(QTest::qWaitFor([&] { return scrollBarsShown() == std::pair(true, true); }))
      << "300 x 200, both scroll bars";
  // Every control can be scrolled into view whole, the farthest ones too.
  const QRect shown = area->viewport()->rect();
  const auto onScreen = [area](const QWidget* widget) {
    return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
  };
  for (const char* name : {"lblTops", "lblRunSec", "cmdPrint"}) {
    QWidget* widget = control<QWidget>(name);
    area->ensureWidgetVisible(widget, 0, 0);
    EXPECT_TRUE(shown.contains(onScreen(widget))) << name;
  }
  // The text box is larger than this window: its bottom right corner is reached.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  EXPECT_TRUE(shown.contains(onScreen(textBox()).bottomRight()));
}

TEST_F(MainWindowLook, ButtonsCarryTheirCaptionsAndColours) {
  for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
    if (entry.id.kind != ui::ControlKind::Button) continue;
    auto* button = control<QPushButton>(entry.name);
    EXPECT_EQ(button->text(), entry.caption);
    const QImage image = button->grab().toImage();
    const QColor middle = image.pixelColor(2, image.height() / 2);
    EXPECT_EQ(middle, QColor(entry.background.red, entry.background.green, entry.background.blue))
        << entry.name;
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

// Each caption says what its figure means in one plain sentence, shown as its
// tooltip; the value labels keep their own names and descriptions (above).
TEST_F(MainWindowLook, EveryCaptionExplainsItsFigureInOneSentence) {
  int captions = 0;
  for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
    const QString toolTip = control<QWidget>(entry.name)->toolTip();
    if (entry.id.kind != ui::ControlKind::CaptionLabel) {
      EXPECT_TRUE(entry.id.kind == ui::ControlKind::Button || toolTip.isEmpty()) << entry.name;
      continue;
    }
    ++captions;
    EXPECT_FALSE(toolTip.isEmpty()) << entry.name;
    EXPECT_TRUE(toolTip.endsWith(u'.')) << entry.name;
    EXPECT_FALSE(toolTip.chopped(1).contains(QStringLiteral(". "))) << entry.name;
  }
  EXPECT_EQ(captions, 7);
  EXPECT_TRUE(control<QWidget>("lblneeds")->toolTip().contains("Automatic Decipher"));
}

}  // namespace
}  // namespace torvane::testing
