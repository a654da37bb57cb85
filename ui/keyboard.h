#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace torvane::ui {

class WindowControls;

struct ShortcutSpec;

// The keys of a shortcut from the layout table, the platform's first one first.
QList<QKeySequence> KeysOf(const ShortcutSpec& shortcut);

// A shortcut for every command, working wherever the focus is in the window: each
// button's from the layout table (shown in its tooltip, "Create Cipher (Ctrl+Shift+E)"),
// Quit to close the window, and Undo and Redo, which act on the text box.
void AddShortcuts(QWidget* window, const WindowControls& controls);

}  // namespace torvane::ui
