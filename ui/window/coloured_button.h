#pragma once

#include <QColor>
#include <QPushButton>

class QAction;

namespace torvane::ui {

// A push button drawn filled with its own colour, its caption wrapped onto a
// second line where it is wider than the button. A one-pixel bevel runs along the
// button's very edge; with the focus, a dotted ring lies inside the bevel, clear
// of the caption. Enter presses it as Space does.
class ColouredButton final : public QPushButton {
  Q_OBJECT

 public:
  ColouredButton(const QString& caption, QColor fill, QWidget* parent);

  // The command the button shows, as a tool button shows its default action: the
  // button takes the action's caption, tooltip and enabled state, now and as they
  // change, and a click triggers it.
  void setAction(QAction* action);
  QAction* action() const { return action_; }

  // In logical pixels from the button's edge: the ring right inside the bevel and
  // one clear pixel before the caption, whose room stays as wide as the layout's
  // captions need ("Create Cipher" on one line).
  static constexpr int kBevelWidth = 1;
  static constexpr int kRingInset = 1;
  static constexpr int kCaptionInset = 3;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QAction* action_ = nullptr;
};

}  // namespace torvane::ui
