#include "ui/textbox/text_box_menu.h"

#include <QMenu>

#include "ui/textbox/long_text_edit.h"

namespace torvane::ui {

void ShowOwnActionsInContextMenu(LongTextEdit* box) {
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint& where) {
    QMenu* menu = box->createStandardContextMenu(where);
    if (!box->actions().isEmpty()) {
      menu->addSeparator();
      menu->addActions(box->actions());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(box->viewport()->mapToGlobal(where));
  });
}

}  // namespace torvane::ui
