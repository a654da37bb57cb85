#include "ui/textbox/text_box_keys.h"

#include <QKeyEvent>
#include <array>

namespace torvane::ui {
namespace {

using K = QKeySequence;
using M = CaretMove;
constexpr std::array kKeyBindings{
    KeyBinding{K::MoveToNextChar, KeyAction::Move, M::NextChar, false},
    KeyBinding{K::MoveToPreviousChar, KeyAction::Move, M::PreviousChar, false},
    KeyBinding{K::MoveToNextWord, KeyAction::Move, M::NextWord, false},
    KeyBinding{K::MoveToPreviousWord, KeyAction::Move, M::PreviousWord, false},
    KeyBinding{K::MoveToNextLine, KeyAction::Move, M::NextLine, false},
    KeyBinding{K::MoveToPreviousLine, KeyAction::Move, M::PreviousLine, false},
    KeyBinding{K::MoveToNextPage, KeyAction::Move, M::NextPage, false},
    KeyBinding{K::MoveToPreviousPage, KeyAction::Move, M::PreviousPage, false},
    KeyBinding{K::MoveToStartOfLine, KeyAction::Move, M::StartOfLine, false},
    KeyBinding{K::MoveToEndOfLine, KeyAction::Move, M::EndOfLine, false},
    KeyBinding{K::MoveToStartOfDocument, KeyAction::Move, M::StartOfDocument, false},
    KeyBinding{K::MoveToEndOfDocument, KeyAction::Move, M::EndOfDocument, false},
    KeyBinding{K::SelectNextChar, KeyAction::Move, M::NextChar, true},
    KeyBinding{K::SelectPreviousChar, KeyAction::Move, M::PreviousChar, true},
    KeyBinding{K::SelectNextWord, KeyAction::Move, M::NextWord, true},
    KeyBinding{K::SelectPreviousWord, KeyAction::Move, M::PreviousWord, true},
    KeyBinding{K::SelectNextLine, KeyAction::Move, M::NextLine, true},
    KeyBinding{K::SelectPreviousLine, KeyAction::Move, M::PreviousLine, true},
    KeyBinding{K::SelectNextPage, KeyAction::Move, M::NextPage, true},
    KeyBinding{K::SelectPreviousPage, KeyAction::Move, M::PreviousPage, true},
    KeyBinding{K::SelectStartOfLine, KeyAction::Move, M::StartOfLine, true},
    KeyBinding{K::SelectEndOfLine, KeyAction::Move, M::EndOfLine, true},
    KeyBinding{K::SelectStartOfDocument, KeyAction::Move, M::StartOfDocument, true},
    KeyBinding{K::SelectEndOfDocument, KeyAction::Move, M::EndOfDocument, true},
    KeyBinding{K::SelectAll, KeyAction::SelectAll, M::NextChar, false},
    KeyBinding{K::Deselect, KeyAction::Deselect, M::NextChar, false},
    KeyBinding{K::Copy, KeyAction::Copy, M::NextChar, false},
    KeyBinding{K::Cut, KeyAction::Cut, M::NextChar, false},
    KeyBinding{K::Paste, KeyAction::Paste, M::NextChar, false},
    KeyBinding{K::Undo, KeyAction::Undo, M::NextChar, false},
    KeyBinding{K::Redo, KeyAction::Redo, M::NextChar, false},
    KeyBinding{K::Delete, KeyAction::DeleteNext, M::NextChar, false},
    KeyBinding{K::DeleteStartOfWord, KeyAction::DeletePreviousWord, M::NextChar, false},
    KeyBinding{K::DeleteEndOfWord, KeyAction::DeleteNextWord, M::NextChar, false},
    KeyBinding{K::DeleteEndOfLine, KeyAction::DeleteEndOfLine, M::EndOfLine, false},
    KeyBinding{K::DeleteCompleteLine, KeyAction::DeleteLine, M::EndOfLine, false},
    KeyBinding{K::InsertParagraphSeparator, KeyAction::LineBreak, M::NextChar, false},
    KeyBinding{K::InsertLineSeparator, KeyAction::LineBreak, M::NextChar, false},
};

}  // namespace

const KeyBinding* FindBinding(QKeyEvent* event) {
  for (const KeyBinding& binding : kKeyBindings) {
    if (event->matches(binding.key)) return &binding;
  }
  return nullptr;
}

bool IsTypedText(const QKeyEvent* event) {
  // As Qt's own text boxes decide (QInputControl::isAcceptableInput).
  const QString text = event->text();
  if (text.isEmpty()) return false;
  const QChar c = text.at(0);
  // ZWNJ, ZWJ, the direction marks, the soft hyphen: some keyboards type them with Ctrl+Shift.
  if (c.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
    return false;
  }
  if (c.isPrint() || c.category() == QChar::Other_PrivateUse || c == u'\t') return true;
  // A character beyond the first 65,536 (an emoji, U+1D400): a pair of units.
  return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

}  // namespace torvane::ui
