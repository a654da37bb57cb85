#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string_view>

#include "ui/common/text_conversion.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/window/main_window.h"

namespace torvane::bench {

// The real window, shown, with `text` in its box and the focus there.
struct WindowWithText {
  explicit WindowWithText(std::u16string_view text) {
    window->show();
    QApplication::setActiveWindow(window.get());
    box = window->findChild<ui::LongTextEdit*>(QStringLiteral("txtText"));
    box->setPlainText(ui::ToQString(text));
    box->setFocus();
    QCoreApplication::processEvents();
  }
  std::unique_ptr<ui::MainWindow> window = std::make_unique<ui::MainWindow>();
  ui::LongTextEdit* box = nullptr;
};

// Seconds from Ctrl+Shift+`key` in the box to the modal dialog it opens running
// its event loop's first timer, as the user sees it; the dialog is then closed.
inline double SecondsUntilDialogShows(WindowWithText& fixture, Qt::Key key) {
  QElapsedTimer clock;
  double seconds = 0;
  QTimer::singleShot(0, [&clock, &seconds] {
    QWidget* dialog = QApplication::activeModalWidget();
    QCoreApplication::sendPostedEvents();
    seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (dialog != nullptr) dialog->close();
  });
  QApplication::setActiveWindow(fixture.window.get());
  clock.start();
  QTest::keyClick(fixture.box, key, Qt::ControlModifier | Qt::ShiftModifier);
  return seconds;
}

}  // namespace torvane::bench
