#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace torvane::testing {

// A modal dialog blocks the click that opened it, so a test acts on it from a
// timer: as soon as a modal of the given type is open, `act` runs on it. A modal
// of another type is a failure and is rejected, so that no test hangs on it; so is
// waiting longer than a few seconds.
template <typename Dialog>
void WhenModalOpens(std::function<void(Dialog*)> act) {
  auto* poll = new QTimer(qApp);
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      if (waited->elapsed() > 10000) {
        ADD_FAILURE() << "no modal " << Dialog::staticMetaObject.className() << " opened";
        poll->deleteLater();
        poll->stop();
      }
      return;
    }
    poll->stop();
    poll->deleteLater();
    if (auto* dialog = qobject_cast<Dialog*>(modal)) {
      act(dialog);
      return;
    }
    ADD_FAILURE() << "expected a " << Dialog::staticMetaObject.className() << ", but a "
                  << modal->metaObject()->className() << " opened";
    if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
  });
  poll->start(10);
}

}  // namespace torvane::testing
