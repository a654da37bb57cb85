#include "ui/window/main_window.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "document/open_files.h"
#include "document/save_load.h"
#include "document/unsaved_text.h"
#include "ui/common/text_conversion.h"
#include "ui/platform/qt_workspace_view.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/textbox/text_box_menu.h"
#include "ui/window/app_icon.h"
#include "ui/window/file_drop.h"
#include "ui/window/window_commands.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_layout.h"
#include "workspace/resets.h"

namespace torvane::ui {
namespace {

// The layout names the classic Windows faces; use their closest relatives here.
void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  InstallFontSubstitutes();
  ApplyFont(this, kWindowFont);
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  setWindowIcon(AppIcon());
  PaintBackground(this, QPalette::Window, kWindowBackground);
  resize(ToPixels(kRestoredClientWidth), ToPixels(kRestoredClientHeight));
  controls_ = std::make_unique<WindowControls>(createControls());
  OnWindowLoad(state_);
}

MainWindow::~MainWindow() = default;

WindowControls MainWindow::createControls() {
  // The controls keep their places on an area that scrolls when the window is
  // smaller than the layout, so that no control is cut off; at full size the
  // area fills the window and shows no scroll bar.
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("controlsArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // Tab goes round the box and the buttons only, never to the area itself.
  area->setFocusPolicy(Qt::NoFocus);
  auto* controlsPane = new QWidget(area);
  const LayoutExtent extent = MainWindowExtent();
  controlsPane->setMinimumSize(ToPixels(extent.width), ToPixels(extent.height));
  area->setWidget(controlsPane);
  // The pane fills the window when the window is larger than the layout; the text
  // box then grows with it.
  controlsPane->installEventFilter(this);
  auto* windowLayout = new QVBoxLayout(this);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  windowLayout->addWidget(area);

  WindowControls controls(controlsPane);
  LongTextEdit* textBox = controls.textBox();
  textBox->setFocus();
  // The font dialog lists installed faces only: it starts on the one the box shows.
  QFont startingFont = textBox->font();
  startingFont.setFamily(QFontInfo(startingFont).family());
  cdbDialog2_.setStartingFont(startingFont);
  ShowOwnActionsInContextMenu(textBox);
  setAcceptDrops(true);
  textBox->viewport()->installEventFilter(this);
  view_ = std::make_unique<QtWorkspaceView>(this, textBox, controls.valueLabels());
  AddCommandActions(controls,
                    {this, textBox, state_, *view_, *clock_, cdbDialog2_, files_, printer_});
  return controls;
}

void MainWindow::openFiles(const QStringList& paths) {
  std::vector<std::u16string> commandPaths;
  for (const QString& path : paths) commandPaths.push_back(ToU16(path));
  OpenFiles(state_, *view_, files_, commandPaths);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QStringList paths = DroppedFiles(event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has ended: a message about the file must not hold up the
  // program the file was dragged from.
  QTimer::singleShot(0, this, [this, paths] { openFiles(paths); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && controls_ != nullptr &&
      watched == controls_->textBox()->parentWidget()) {
    controls_->fitTextBox();
    return false;
  }
  // The box's viewport takes drops itself; files go to the window instead.
  const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                    event->type() == QEvent::Drop;
  if (!drag) return QWidget::eventFilter(watched, event);
  auto* drop = static_cast<QDropEvent*>(event);
  if (DroppedFiles(drop->mimeData()).isEmpty()) return false;
  if (event->type() == QEvent::Drop) {
    dropEvent(drop);
  } else {
    drop->acceptProposedAction();
  }
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (textMayBeClosed()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// As editors ask: Save runs "Save File", and the window closes only once it saved.
bool MainWindow::textMayBeClosed() {
  if (!TextWouldBeLost(state_, *view_)) return true;
  const QMessageBox::StandardButton answer = QMessageBox::warning(
      this, QString::fromLatin1(kWindowCaption),
      QStringLiteral("The text in the box has not been saved to a file. Save it before closing?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  switch (answer) {
    case QMessageBox::Save:
      return SaveFile(state_, *view_, cdbDialog2_, files_);
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

}  // namespace torvane::ui
