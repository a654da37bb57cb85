#pragma once

#include <QFileDialog>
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
  // Opens on the font the properties last held, so it shows the previous choice.
  bool ShowFont() override;

 private:
  bool showFileDialog(QFileDialog::AcceptMode mode);

  QWidget* parent_;
  QString folder_;
};

}  // namespace torvane::ui
