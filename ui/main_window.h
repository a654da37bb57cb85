#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "ui/qt_common_dialog.h"
#include "ui/qt_file_access.h"
#include "ui/qt_printer.h"
#include "workspace/clock.h"
#include "workspace/workspace_state.h"

namespace torvane::ui {

class QtWorkspaceView;

// The one window: lays out its controls from the layout table and hands each
// button's click to its command.
class MainWindow final : public QWidget {
 public:
  // The clock is the search's stopwatch; tests pass one of their own.
  explicit MainWindow(std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>());
  ~MainWindow() override;

  const WorkspaceState& state() const { return state_; }

 private:
  void createControls();
  void connectCommands();
  void connectButton(const char* name, std::function<void()> command);

  WorkspaceState state_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<QtWorkspaceView> view_;
  QtCommonDialog cdbDialog2_{this};
  QtFileAccess files_;
  QtPrinter printer_{this};
};

}  // namespace torvane::ui
