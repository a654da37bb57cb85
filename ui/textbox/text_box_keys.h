#pragma once

#include <QKeySequence>

class QKeyEvent;

namespace torvane::ui {

// Where a key moves the caret.
enum class CaretMove {
  NextChar,
  PreviousChar,
  NextWord,
  PreviousWord,
  NextLine,
  PreviousLine,
  NextPage,
  PreviousPage,
  StartOfLine,
  EndOfLine,
  StartOfDocument,
  EndOfDocument,
};

// What a key does in the text box besides typing.
enum class KeyAction {
  Move,
  SelectAll,
  Deselect,
  Copy,
  Cut,
  Paste,
  Undo,
  Redo,
  DeleteNext,
  DeletePreviousWord,
  DeleteNextWord,
  DeleteEndOfLine,
  DeleteLine,
  LineBreak,
};

// One of the platform's standard keys and what it does: Qt's own bindings, so
// the box answers the keys every other text box on the desktop answers.
struct KeyBinding {
  QKeySequence::StandardKey key;
  KeyAction action;
  CaretMove move;  // for KeyAction::Move
  bool select;     // the move extends the selection
};

// The binding a key press matches, or nullptr.
const KeyBinding* FindBinding(QKeyEvent* event);

// Whether a key press types its text: anything but a control character (a tab
// does), without Ctrl unless it is a formatting character.
bool IsTypedText(const QKeyEvent* event);

}  // namespace torvane::ui
