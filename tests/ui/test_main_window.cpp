#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "tests/support/window_fixture.h"
#include "ui/window/window_layout.h"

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

TEST_F(MainWindowLook, EveryControlButTheBoxStaysWhereTheLayoutPutsItWhateverTheWindowSize) {
  for (const QSize size : {QSize(300, 200), QSize(1600, 1000)}) {
    window->showNormal();
    window->resize(size);
    for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
      if (entry.id.kind == ui::ControlKind::TextBox) continue;
      const QWidget* widget = control<QWidget>(entry.name);
      const QRect expected(entry.left / 15, entry.top / 15, entry.width / 15, entry.height / 15);
      EXPECT_EQ(widget->geometry(), expected) << entry.name;
      EXPECT_EQ(widget->isVisible(), true) << entry.name;
    }
  }
}

// The box's right and bottom edges keep the layout's margin (16 px) from the
// window's, and the box is never smaller than the table makes it; its top left
// corner and every other control stay where the table puts them.
TEST_F(MainWindowLook, TheTextBoxGrowsWithTheWindow) {
  const ui::LayoutExtent extent = ui::MainWindowExtent();
  const QSize layoutSize(ui::ToPixels(extent.width), ui::ToPixels(extent.height));
  ASSERT_EQ(layoutSize, QSize(745, 545));
  const struct {
    const char* name;
    QSize window;  // empty: maximised on the screen
    QRect box;
  } cases[] = {
      {"the layout's size: the table's place", layoutSize, QRect(112, 72, 529, 457)},
      {"smaller: the table's place, and the window scrolls", QSize(400, 300),
       QRect(112, 72, 529, 457)},
      {"1280 x 1024: the table's gaps kept right and below", QSize(1280, 1024),
       QRect(112, 72, 1280 - 104 - 112, 1024 - 16 - 72)},
      {"maximised", QSize(), QRect()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.window.isEmpty()) {
      window->showMaximized();
    } else {
      window->showNormal();
      window->resize(c.window);
    }
    QTest::qWait(20);
    // The controls' pane fills the window, or has the layout's size and scrolls.
    const QSize pane = window->size().expandedTo(layoutSize);
    const QRect expectedBox = c.box.isValid()
                                  ? c.box
                                  : QRect(112, 72, std::max(529, pane.width() - 104 - 112),
                                          std::max(457, pane.height() - 16 - 72));
    if (c.window.isEmpty()) {
      // Within a pixel: the screen's size need not divide by the scale.
      const QRect screen = window->screen()->availableGeometry();
      EXPECT_LE(std::abs(window->frameGeometry().width() - screen.width()), 1);
      EXPECT_LE(std::abs(window->frameGeometry().height() - screen.height()), 1);
    }
    EXPECT_EQ(textBox()->geometry(), expectedBox);
    EXPECT_GE(textBox()->width(), 7935 / 15);
    EXPECT_GE(textBox()->height(), 6855 / 15);
    for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
      if (entry.id.kind == ui::ControlKind::TextBox) continue;
      const QRect expected(entry.left / 15, entry.top / 15, entry.width / 15, entry.height / 15);
      EXPECT_EQ(control<QWidget>(entry.name)->geometry(), expected) << entry.name;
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
