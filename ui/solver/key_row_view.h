#pragma once

#include <QTableView>

namespace torvane::ui {

class KeyRowModel;

// The key's row of cells, filled in as a crossword is: a typed letter fixes the
// selected cell and moves on to the next; Delete, Backspace or Space frees it.
// While locked (during a solve) it shows the key and takes no edits.
class KeyRowView final : public QTableView {
  Q_OBJECT

 public:
  explicit KeyRowView(KeyRowModel* model, QWidget* parent = nullptr);

  void setLocked(bool locked);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void copyRequested();
  void pasteRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  int rowHeight() const;

  KeyRowModel* model_;
  bool locked_ = false;
};

}  // namespace torvane::ui
