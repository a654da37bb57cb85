#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string_view>

#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"
#include "ui/common/text_conversion.h"

namespace torvane::testing {

// The window, for the dialogs that open from the text box's menu and from a
// window shortcut (the ranking, the solver).
class DialogWindowTest : public WindowTest {
 protected:
  // Puts text into the box as a paste would: one undoable edit, not captured.
  void paste(std::u16string_view text) {
    textBox()->selectAll();
    textBox()->insertPlainText(ui::ToQString(text));
  }

  // Presses Ctrl+Shift+`key` on `focus` and runs `act` on the dialog it opens;
  // `act` closes it.
  template <typename Dialog>
  void openByKey(QWidget* focus, Qt::Key key, std::function<void(Dialog*)> act) {
    bool opened = false;
    WhenModalOpens<Dialog>([&opened, &act](Dialog* dialog) {
      opened = true;
      act(dialog);
      if (dialog->isVisible()) {
        ADD_FAILURE() << Dialog::staticMetaObject.className() << " stayed open";
        dialog->reject();
      }
    });
    // A window manager gives the window back its activation when a dialog closes;
    // the offscreen platform has none.
    QApplication::setActiveWindow(window.get());
    focus->setFocus();
    QTest::keyClick(focus, key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(opened) << "the key opened no " << Dialog::staticMetaObject.className();
  }

  // The text box's context menu, as a right click opens it.
  QMenu* openContextMenu() {
    const QPoint where(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, where,
                            textBox()->viewport()->mapToGlobal(where));
    QApplication::sendEvent(textBox()->viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
};

}  // namespace torvane::testing
