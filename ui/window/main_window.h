#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

#include "ui/platform/qt_common_dialog.h"
#include "ui/platform/qt_file_access.h"
#include "ui/platform/qt_printer.h"
#include "workspace/clock.h"
#include "workspace/workspace_state.h"

namespace torvane::ui {

class QtWorkspaceView;
class WindowControls;

// The one window: lays out its controls from the layout table and makes one
// action for each command (window_commands.h).
class MainWindow final : public QWidget {
 public:
  // The clock is the search's stopwatch; tests pass one of their own.
  explicit MainWindow(std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>());
  ~MainWindow() override;

  const WorkspaceState& state() const { return state_; }

  // Files named on the command line or dropped on the window: the first loads as
  // "Load File" loads the file its dialog names.
  void openFiles(const QStringList& paths);

 protected:
  // A file dropped anywhere on the window, the text box included, is opened once
  // the drop has ended; text dropped into the box goes in as usual.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Text no file keeps is not lost by closing: the user is asked to save it first.
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowControls createControls();
  bool textMayBeClosed();

  WorkspaceState state_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<QtWorkspaceView> view_;
  std::unique_ptr<WindowControls> controls_;
  QtCommonDialog cdbDialog2_{this};
  QtFileAccess files_;
  QtPrinter printer_{this};
};

}  // namespace torvane::ui
