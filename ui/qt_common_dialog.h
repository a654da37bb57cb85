#pragma once

#include "workspace/common_dialog.h"

class QWidget;

namespace torvane::ui {

// The common dialog on Qt's file and font dialogs.
class QtCommonDialog final : public CommonDialog {
 public:
  explicit QtCommonDialog(QWidget* parent) : parent_(parent) {}

  bool ShowOpen() override { return false; }
  bool ShowSave() override { return false; }
  bool ShowFont() override { return false; }

 private:
  QWidget* parent_;
};

}  // namespace torvane::ui
