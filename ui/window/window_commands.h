#pragma once

#include <QKeySequence>
#include <optional>
#include <span>

#include "ui/window/window_layout.h"

class QWidget;

namespace torvane {
class Clock;
class CommonDialog;
class FileAccess;
class PrinterAccess;
struct WorkspaceState;
class WorkspaceView;
}  // namespace torvane

namespace torvane::ui {

class LongTextEdit;
class WindowControls;

// A command's keyboard shortcut: Qt's standard key where Qt has one for the
// command, otherwise (or where the platform binds none to it) keys as QKeySequence
// reads them in its portable text ("Ctrl+Shift+E"). None of them is a key the
// text box uses itself, on X11 included.
struct ShortcutSpec {
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
  const char* keys = nullptr;
};

// What the window's commands work on: the window's state and its Qt adapters.
struct CommandTargets {
  QWidget* window;
  LongTextEdit* textBox;
  WorkspaceState& state;
  WorkspaceView& view;
  const Clock& clock;
  CommonDialog& dialog;
  FileAccess& files;
  PrinterAccess& printer;
};

// One command of the window, made into one QAction that carries its caption,
// keys and tooltip and runs it. Every command runs on its keys wherever the focus
// is in the window; it shows on a button, in the text box's context menu, or on
// its keys alone.
struct CommandSpec {
  const char* name;              // the action's objectName
  std::optional<Button> button;  // the button that shows it, and whose caption it takes
  const char* caption;           // a command without a button: its caption, UTF-8
  bool inTextBoxMenu;
  ShortcutSpec shortcut;
  void (*run)(const CommandTargets& targets);
};

// Every command, in the order of the buttons and then of the box's menu. The build
// checks that each button has exactly one command, that no two commands share a
// name or keys, and that none takes a key the text box uses on X11.
std::span<const CommandSpec> WindowCommands();

// Makes each command's action on the window: a button shows its action's caption
// and tooltip ("Create Cipher (Ctrl+Shift+E)", which a screen reader announces as
// the button's description) and a click on it triggers the action; the box's
// context menu lists its commands after Qt's own entries.
void AddCommandActions(const WindowControls& controls, const CommandTargets& targets);

}  // namespace torvane::ui
