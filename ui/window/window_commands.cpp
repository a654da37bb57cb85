#include "ui/window/window_commands.h"

#include <QAction>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "document/save_load.h"
#include "print/print_command.h"
#include "ui/ranking/open_ranking.h"
#include "ui/solver/open_solver.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/window/coloured_button.h"
#include "ui/window/window_controls.h"
#include "workspace/auto_decipher.h"
#include "workspace/font_command.h"
#include "workspace/resets.h"
#include "workspace/stepping.h"

namespace torvane::ui {
namespace {

constexpr ShortcutSpec Keys(const char* keys) {
  return {QKeySequence::UnknownKey, keys};
}
constexpr ShortcutSpec Standard(QKeySequence::StandardKey key, const char* fallback = nullptr) {
  return {key, fallback};
}

using T = const CommandTargets&;
constexpr std::optional<Button> kNoButton{};
constexpr bool kMenu = true;

// clang-format off
constexpr std::array kCommands{
  //          name                 button                 caption                             menu    shortcut                                   run
  CommandSpec{"actCreateCipher",   Button::cmdcreate,     nullptr,                            false,  Keys("Ctrl+Shift+E"),                      [](T t) { CreateCipher(t.state, t.view); }},
  CommandSpec{"actDecipher",       Button::cmdNextCipher, nullptr,                            false,  Keys("Ctrl+Shift+D"),                      [](T t) { Decipher(t.state, t.view); }},
  CommandSpec{"actAutoDecipher",   Button::cmdAuto,       nullptr,                            false,  Keys("Ctrl+Shift+F"),                      [](T t) { AutoDecipher(t.state, t.view, t.clock); }},
  CommandSpec{"actReloadOriginal", Button::cmdOriginal,   nullptr,                            false,  Keys("Ctrl+R"),                            [](T t) { ReloadOriginal(t.state, t.view); }},
  CommandSpec{"actLoadFile",       Button::cmdLoad,       nullptr,                            false,  Standard(QKeySequence::Open),              [](T t) { LoadFile(t.state, t.view, t.dialog, t.files); }},
  CommandSpec{"actSaveFile",       Button::cmdSave,       nullptr,                            false,  Standard(QKeySequence::Save),              [](T t) { SaveFile(t.state, t.view, t.dialog, t.files); }},
  CommandSpec{"actEraseText",      Button::cmdErase,      nullptr,                            false,  Keys("Ctrl+N"),                            [](T t) { EraseText(t.state, t.view); }},
  CommandSpec{"actFont",           Button::cmdfont,       nullptr,                            false,  Keys("Ctrl+T"),                            [](T t) { ChooseFont(t.dialog, t.view); }},
  CommandSpec{"actPrint",          Button::cmdPrint,      nullptr,                            false,  Standard(QKeySequence::Print),             [](T t) { PrintText(t.state, t.view, t.printer); }},
  // The box's menu: the ranking and the solver, which leave the window's look as it is.
  CommandSpec{"rankAlphabets",     kNoButton,             "Rank Alphabets\u2026",             kMenu,  Keys("Ctrl+Shift+R"),                      [](T t) { OpenRanking(t.window, t.state, t.view); }},
  // Ctrl+K alone deletes to the end of the line in X11 text widgets; with Shift it is free.
  CommandSpec{"solveSubstitution", kNoButton,             "Solve Substitution\u2026",         kMenu,  Keys("Ctrl+Shift+K"),                      [](T t) { OpenSolver(t.window, t.state, t.view); }},
  CommandSpec{"actSavePlainText",  kNoButton,             "Save as Plain Text\u2026",         kMenu,  {},                                        [](T t) { SaveAsPlainText(t.state, t.view, t.dialog, t.files); }},
  // Keys alone. With the focus in the box, the box takes Undo and Redo itself;
  // elsewhere in the window they still act on it.
  CommandSpec{"actQuit",           kNoButton,             "Quit",                             false,  Standard(QKeySequence::Quit, "Ctrl+Q"),    [](T t) { t.window->close(); }},
  CommandSpec{"actUndo",           kNoButton,             "Undo",                             false,  Standard(QKeySequence::Undo),              [](T t) { t.textBox->undo(); }},
  CommandSpec{"actRedo",           kNoButton,             "Redo",                             false,  Standard(QKeySequence::Redo),              [](T t) { t.textBox->redo(); }},
};
// clang-format on

// The window has nine buttons and each runs one command.
constexpr bool EachButtonOnce() {
  for (std::size_t index = 0; index < kButtonCount; ++index) {
    const auto rows = std::count_if(kCommands.begin(), kCommands.end(), [&](const CommandSpec& c) {
      return c.button == static_cast<Button>(index);
    });
    if (rows != 1) return false;
  }
  return true;
}
static_assert(EachButtonOnce(), "every button needs exactly one command");

// A button's command is captioned by its button and shown there alone.
constexpr bool CaptionedOnce() {
  return std::all_of(kCommands.begin(), kCommands.end(), [](const CommandSpec& c) {
    return c.button ? c.caption == nullptr && !c.inTextBoxMenu : c.caption != nullptr;
  });
}
static_assert(CaptionedOnce(), "a command takes its button's caption or has its own, not both");

constexpr bool NamesAndKeysDistinct() {
  for (auto first = kCommands.begin(); first != kCommands.end(); ++first) {
    for (auto second = first + 1; second != kCommands.end(); ++second) {
      if (std::string_view(first->name) == second->name) return false;
      const ShortcutSpec& a = first->shortcut;
      const ShortcutSpec& b = second->shortcut;
      if (a.standard != QKeySequence::UnknownKey && a.standard == b.standard) return false;
      if (a.keys != nullptr && b.keys != nullptr && std::string_view(a.keys) == b.keys) {
        return false;
      }
    }
  }
  return true;
}
static_assert(NamesAndKeysDistinct(), "two commands share a name or keys");

// Qt's X11 text widgets bind these keys themselves (deleting a character, to the
// end of the line, the line; the end of the line; deselecting): a window shortcut
// on one would silently take it from the text box.
constexpr std::array<std::string_view, 5> kTextBoxKeysOnX11{"Ctrl+D", "Ctrl+K", "Ctrl+U", "Ctrl+E",
                                                            "Ctrl+Shift+A"};
constexpr bool LeavesTheTextBoxItsKeys() {
  return std::none_of(kCommands.begin(), kCommands.end(), [](const CommandSpec& c) {
    return c.shortcut.keys != nullptr &&
           std::find(kTextBoxKeysOnX11.begin(), kTextBoxKeysOnX11.end(), c.shortcut.keys) !=
               kTextBoxKeysOnX11.end();
  });
}
static_assert(LeavesTheTextBoxItsKeys(), "a command takes a key the text box uses on X11");

// The keys of a shortcut, the platform's first one first.
QList<QKeySequence> KeysOf(const ShortcutSpec& shortcut) {
  if (shortcut.standard != QKeySequence::UnknownKey) {
    QList<QKeySequence> standard = QKeySequence::keyBindings(shortcut.standard);
    // Some platforms bind no key to a standard command (offscreen has no Quit).
    if (!standard.isEmpty() || shortcut.keys == nullptr) return standard;
  }
  if (shortcut.keys == nullptr) return {};
  return {QKeySequence(QString::fromLatin1(shortcut.keys), QKeySequence::PortableText)};
}

const ControlSpec& ButtonRow(Button button) {
  const auto controls = MainWindowControls();
  return *std::find_if(controls.begin(), controls.end(), [button](const ControlSpec& entry) {
    return entry.id.kind == ControlKind::Button &&
           entry.id.index == static_cast<std::size_t>(button);
  });
}

QAction* MakeAction(const CommandSpec& command, const CommandTargets& targets, QWidget* owner) {
  const QString caption = command.button ? QString::fromLatin1(ButtonRow(*command.button).caption)
                                         : QString::fromUtf8(command.caption);
  auto* action = new QAction(caption, owner);
  action->setObjectName(QString::fromLatin1(command.name));
  const QList<QKeySequence> keys = KeysOf(command.shortcut);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // A button shows its tooltip; a menu shows the keys beside the caption instead.
  if (command.button && !keys.isEmpty()) {
    action->setToolTip(
        QStringLiteral("%1 (%2)").arg(caption, keys.first().toString(QKeySequence::NativeText)));
  }
  if (command.inTextBoxMenu && !keys.isEmpty()) action->setShortcutVisibleInContextMenu(true);
  QObject::connect(action, &QAction::triggered, owner,
                   [run = command.run, targets] { run(targets); });
  return action;
}

}  // namespace

std::span<const CommandSpec> WindowCommands() {
  return kCommands;
}

void AddCommandActions(const WindowControls& controls, const CommandTargets& targets) {
  for (const CommandSpec& command : kCommands) {
    // An entry of the box's menu belongs to the box, which lists the actions it holds.
    QWidget* owner =
        command.inTextBoxMenu ? static_cast<QWidget*>(targets.textBox) : targets.window;
    QAction* action = MakeAction(command, targets, owner);
    owner->addAction(action);
    if (command.button) controls.button(*command.button)->setAction(action);
  }
}

}  // namespace torvane::ui
