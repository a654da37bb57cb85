#include "ui/keyboard.h"

#include <QAction>
#include <functional>

#include "ui/coloured_button.h"
#include "ui/long_text_edit.h"
#include "ui/window_controls.h"
#include "ui/window_layout.h"

namespace torvane::ui {
namespace {

void AddWindowAction(QWidget* window, const QList<QKeySequence>& keys,
                     std::function<void()> command) {
  auto* action = new QAction(window);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, window, std::move(command));
  window->addAction(action);
}

}  // namespace

QList<QKeySequence> KeysOf(const ShortcutSpec& shortcut) {
  if (shortcut.standard != QKeySequence::UnknownKey) {
    QList<QKeySequence> standard = QKeySequence::keyBindings(shortcut.standard);
    // Some platforms bind no key to a standard command (offscreen has no Quit).
    if (!standard.isEmpty() || shortcut.keys == nullptr) return standard;
  }
  return {QKeySequence(QString::fromLatin1(shortcut.keys), QKeySequence::PortableText)};
}

void AddShortcuts(QWidget* window, const WindowControls& controls) {
  for (const ControlSpec& entry : MainWindowControls()) {
    if (entry.id.kind != ControlKind::Button) continue;
    ColouredButton* button = controls.button(static_cast<Button>(entry.id.index));
    const QList<QKeySequence> keys = KeysOf(entry.shortcut);
    AddWindowAction(window, keys, [button] { button->click(); });
    // A screen reader announces the tooltip as the button's description.
    const QString caption = QString::fromLatin1(entry.caption);
    button->setToolTip(keys.isEmpty()
                           ? caption
                           : QStringLiteral("%1 (%2)").arg(
                                 caption, keys.first().toString(QKeySequence::NativeText)));
  }
  AddWindowAction(window, KeysOf({QKeySequence::Quit, "Ctrl+Q"}), [window] { window->close(); });
  // With the focus in the box, the box takes these keys itself; elsewhere in the
  // window they still act on it.
  LongTextEdit* textBox = controls.textBox();
  AddWindowAction(window, QKeySequence::keyBindings(QKeySequence::Undo),
                  [textBox] { textBox->undo(); });
  AddWindowAction(window, QKeySequence::keyBindings(QKeySequence::Redo),
                  [textBox] { textBox->redo(); });
}

}  // namespace torvane::ui
