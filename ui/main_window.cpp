#include "ui/main_window.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <vector>

#include "document/open_files.h"
#include "document/save_load.h"
#include "print/print_command.h"
#include "ui/app_icon.h"
#include "ui/coloured_button.h"
#include "ui/file_drop.h"
#include "ui/keyboard.h"
#include "ui/long_text_edit.h"
#include "ui/qt_workspace_view.h"
#include "ui/ranking_action.h"
#include "ui/text_box_menu.h"
#include "ui/text_conversion.h"
#include "ui/window_layout.h"
#include "workspace/auto_decipher.h"
#include "workspace/font_command.h"
#include "workspace/resets.h"
#include "workspace/stepping.h"

namespace torvane::ui {
namespace {

// The layout names the classic Windows faces; use their closest relatives here.
void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

QColor ToColor(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

void ApplyFont(QWidget* control, const std::optional<FontSpec>& font) {
  if (!font) return;
  QFont qtFont(QString::fromLatin1(font->face));
  qtFont.setPointSizeF(font->points);
  qtFont.setBold(font->bold);
  qtFont.setItalic(font->italic);
  control->setFont(qtFont);
}

void PaintBackground(QWidget* control, QPalette::ColorRole role, Rgb rgb) {
  QPalette palette = control->palette();
  palette.setColor(role, ToColor(rgb));
  control->setPalette(palette);
  control->setAutoFillBackground(true);
}

QWidget* CreateControl(const ControlSpec& entry, QWidget* parent) {
  const QString caption = QString::fromLatin1(entry.caption);
  QWidget* control = nullptr;
  switch (entry.kind) {
    case ControlKind::Button: {
      control = new ColouredButton(caption, ToColor(entry.background), parent);
      break;
    }
    case ControlKind::TextBox: {
      // Wraps at its width, vertical scroll bar always shown, at any text length.
      auto* box = new LongTextEdit(parent);
      // Tab moves on to the buttons; a tab pasted or loaded stays in the text.
      box->setTabChangesFocus(true);
      PaintBackground(box, QPalette::Base, entry.background);
      control = box;
      break;
    }
    case ControlKind::CaptionLabel:
    case ControlKind::ValueLabel: {
      auto* label = new QLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      PaintBackground(label, QPalette::Window, entry.background);
      control = label;
      break;
    }
  }
  control->setObjectName(QString::fromLatin1(entry.name));
  if (entry.toolTip != nullptr) control->setToolTip(QString::fromLatin1(entry.toolTip));
  control->setGeometry(ToPixels(entry.left), ToPixels(entry.top), ToPixels(entry.width),
                       ToPixels(entry.height));
  ApplyFont(control, entry.font);
  return control;
}

// A screen reader reads a value label's text as its name and its caption, without
// the "=", as its description: "2, Matched".
void DescribeValueLabels(QWidget* window) {
  for (const ControlSpec& entry : MainWindowControls()) {
    if (entry.kind != ControlKind::ValueLabel) continue;
    auto* caption = window->findChild<QLabel*>(QString::fromLatin1(entry.captionLabel));
    auto* value = window->findChild<QLabel*>(QString::fromLatin1(entry.name));
    QString description = caption->text();
    if (description.endsWith(u'=')) description.chop(1);
    value->setAccessibleDescription(description);
  }
}

struct ValueLabelName {
  ValueLabel label;
  const char* name;
};

constexpr std::array kValueLabelNames{
    ValueLabelName{ValueLabel::lblCNUM, "lblCNUM"},
    ValueLabelName{ValueLabel::lblMatch, "lblMatch"},
    ValueLabelName{ValueLabel::lblguess, "lblguess"},
    ValueLabelName{ValueLabel::lblLength, "lblLength"},
    ValueLabelName{ValueLabel::lblTcalc, "lblTcalc"},
    ValueLabelName{ValueLabel::lblTops, "lblTops"},
    ValueLabelName{ValueLabel::lblRunSec, "lblRunSec"},
};

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  InstallFontSubstitutes();
  ApplyFont(this, kWindowFont);
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  setWindowIcon(AppIcon());
  PaintBackground(this, QPalette::Window, kWindowBackground);
  resize(ToPixels(kRestoredClientWidth), ToPixels(kRestoredClientHeight));
  createControls();
  connectCommands();
  OnWindowLoad(state_);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
  // The controls keep their places on an area that scrolls when the window is
  // smaller than the layout, so that no control is cut off; at full size the
  // area fills the window and shows no scroll bar.
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("controlsArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // Tab goes round the box and the buttons only, never to the area itself.
  area->setFocusPolicy(Qt::NoFocus);
  auto* controls = new QWidget(area);
  const LayoutExtent extent = MainWindowExtent();
  controls->setMinimumSize(ToPixels(extent.width), ToPixels(extent.height));
  area->setWidget(controls);
  auto* windowLayout = new QVBoxLayout(this);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  windowLayout->addWidget(area);

  for (const ControlSpec& entry : MainWindowControls()) CreateControl(entry, controls);
  DescribeValueLabels(this);

  std::map<ValueLabel, QLabel*> labels;
  for (const auto& [label, name] : kValueLabelNames) {
    labels[label] = findChild<QLabel*>(QString::fromLatin1(name));
  }
  auto* textBox = findChild<LongTextEdit*>(QStringLiteral("txtText"));
  textBox->setFocus();
  ShowOwnActionsInContextMenu(textBox);
  AddShortcuts(this, textBox);
  setAcceptDrops(true);
  textBox->viewport()->installEventFilter(this);
  view_ = std::make_unique<QtWorkspaceView>(this, textBox, std::move(labels));
  AddRankingAction(textBox, state_, *view_);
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

void MainWindow::connectCommands() {
  connectButton("cmdcreate", [this] { CreateCipher(state_, *view_); });
  connectButton("cmdNextCipher", [this] { Decipher(state_, *view_); });
  connectButton("cmdAuto", [this] { AutoDecipher(state_, *view_, *clock_); });
  connectButton("cmdOriginal", [this] { ReloadOriginal(state_, *view_); });
  connectButton("cmdLoad", [this] { LoadFile(state_, *view_, cdbDialog2_, files_); });
  connectButton("cmdSave", [this] { SaveFile(state_, *view_, cdbDialog2_, files_); });
  connectButton("cmdErase", [this] { EraseText(state_, *view_); });
  connectButton("cmdfont", [this] { ChooseFont(cdbDialog2_, *view_); });
  connectButton("cmdPrint", [this] { PrintText(state_, *view_, printer_); });

  auto* textBox = findChild<LongTextEdit*>(QStringLiteral("txtText"));
  auto* savePlainText = new QAction(QStringLiteral("Save as Plain Text\u2026"), textBox);
  savePlainText->setObjectName(QStringLiteral("actSavePlainText"));
  QObject::connect(savePlainText, &QAction::triggered, this,
                   [this] { SaveAsPlainText(*view_, cdbDialog2_, files_); });
  textBox->addAction(savePlainText);
}

void MainWindow::connectButton(const char* name, std::function<void()> command) {
  auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
  QObject::connect(button, &QPushButton::clicked, this, std::move(command));
}

}  // namespace torvane::ui
