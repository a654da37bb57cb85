#include "ui/solver/key_row_view.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "core/character_class.h"
#include "ui/solver/key_row_model.h"

namespace torvane::ui {
namespace {

constexpr int kLetters = 26;

bool IsLetterKey(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return false;
  }
  const QString text = event->text();
  if (text.size() != 1) return false;
  return IsLetter(text.at(0).unicode());
}

}  // namespace

KeyRowView::KeyRowView(KeyRowModel* model, QWidget* parent) : QTableView(parent), model_(model) {
  setModel(model);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance(u'W') + 6);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(true);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rowHeight());
  verticalHeader()->setSectionsClickable(false);
  setCurrentIndex(model->index(0, 0));
}

void KeyRowView::setLocked(bool locked) {
  locked_ = locked;
  if (locked) closePersistentEditor(currentIndex());
}

int KeyRowView::rowHeight() const {
  return fontMetrics().height() + 8;
}

QSize KeyRowView::sizeHint() const {
  const int frame = 2 * frameWidth();
  const int column = fontMetrics().horizontalAdvance(u'W') + 14;
  return {verticalHeader()->sizeHint().width() + kLetters * column + frame,
          horizontalHeader()->sizeHint().height() + rowHeight() + frame};
}

QSize KeyRowView::minimumSizeHint() const {
  const int frame = 2 * frameWidth();
  return {verticalHeader()->sizeHint().width() +
              kLetters * horizontalHeader()->minimumSectionSize() + frame,
          horizontalHeader()->sizeHint().height() + rowHeight() + frame};
}

bool KeyRowView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (locked_) return false;
  return QTableView::edit(index, trigger, event);
}

void KeyRowView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    emit copyRequested();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    if (!locked_) emit pasteRequested();
    return;
  }
  const QModelIndex current = currentIndex();
  const bool letter = IsLetterKey(event);
  const bool clears = event->modifiers() == Qt::NoModifier &&
                      (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace ||
                       event->key() == Qt::Key_Space);
  if (current.isValid() && (letter || clears)) {
    if (locked_) return;
    model_->setData(current, clears ? QString() : event->text().toUpper());
    if (!clears && current.column() + 1 < kLetters) {
      setCurrentIndex(model_->index(0, current.column() + 1));
    }
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace torvane::ui
