#pragma once

namespace torvane::ui {

class LongTextEdit;

// The text box's context menu: Qt's own entries (undo, copy, paste, ...), then
// every action added to the box with QWidget::addAction, so a feature puts its
// entry there by adding one action.
void ShowOwnActionsInContextMenu(LongTextEdit* box);

}  // namespace torvane::ui
