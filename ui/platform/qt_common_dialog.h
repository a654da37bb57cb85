#pragma once

#include <QFileDialog>
#include <QFont>
#include <QString>

#include "workspace/common_dialog.h"

class QWidget;

namespace torvane::ui {

// The common dialog on Qt's own (non-native) file and font dialogs. Its settings
// are the properties it carries between shows; besides them it remembers the
// folder the last file dialog ended in, where the next one opens.
class QtCommonDialog final : public CommonDialog {
 public:
  explicit QtCommonDialog(QWidget* parent);

  bool ShowOpen() override;
  bool ShowSave() override;
  // Opens on the font the properties last held, so it shows the previous choice;
  // before any choice, on the starting font.
  bool ShowFont() override;

  // What the font dialog shows before the user has chosen a font: the text box's
  // own, so that OK without a change keeps the box as it is.
  void setStartingFont(const QFont& font) { startingFont_ = font; }

 private:
  bool showFileDialog(QFileDialog::AcceptMode mode);

  QWidget* parent_;
  QString folder_;
  QFont startingFont_;
};

}  // namespace torvane::ui
