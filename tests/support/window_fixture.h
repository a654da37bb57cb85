#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/manual_clock.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/window/main_window.h"

namespace torvane::testing {

// The real main window, shown on the offscreen platform, driven by clicking its
// buttons. Its clock is a ManualClock the test can move.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    auto ownedClock = std::make_unique<ManualClock>();
    clock = ownedClock.get();
    window = std::make_unique<ui::MainWindow>(std::move(ownedClock));
    window->showMaximized();
  }

  // Never null: a control the window lacks (renamed, or of another type) throws,
  // and GoogleTest fails the test with the exception's message instead of the
  // test crashing on a null pointer.
  template <typename Control>
  Control* control(const char* name) const {
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
      throw std::logic_error(std::string("the window has no ") +
                             Control::staticMetaObject.className() + " named " + name);
    }
    return found;
  }

  void click(const char* button) {
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
  }
  QString label(const char* name) const { return control<QLabel>(name)->text(); }
  ui::LongTextEdit* textBox() const { return control<ui::LongTextEdit>("txtText"); }
  QString boxText() const { return textBox()->toPlainText(); }
  // Replaces the box's text as a user would: select everything, then type.
  void typeText(const QString& text) {
    textBox()->setFocus();
    textBox()->selectAll();
    QTest::keyClicks(textBox(), text);
  }

  ManualClock* clock = nullptr;
  std::unique_ptr<ui::MainWindow> window;
};

}  // namespace torvane::testing
