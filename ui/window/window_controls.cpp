#include "ui/window/window_controls.h"

#include <QLabel>

#include "ui/textbox/long_text_edit.h"
#include "ui/window/coloured_button.h"

namespace torvane::ui {
namespace {

QColor ToColor(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

ColouredButton* CreateButton(const ControlSpec& entry, QWidget* parent) {
  return new ColouredButton(QString::fromLatin1(entry.caption), ToColor(entry.background), parent);
}

LongTextEdit* CreateTextBox(const ControlSpec& entry, QWidget* parent) {
  // Wraps at its width, vertical scroll bar always shown, at any text length.
  auto* box = new LongTextEdit(parent);
  // Tab moves on to the buttons; a tab pasted or loaded stays in the text.
  box->setTabChangesFocus(true);
  PaintBackground(box, QPalette::Base, entry.background);
  return box;
}

QLabel* CreateLabel(const ControlSpec& entry, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(entry.caption), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PaintBackground(label, QPalette::Window, entry.background);
  return label;
}

// A screen reader reads a value label's text as its name and its caption, without
// the "=", as its description: "2, Matched".
void DescribeValueLabel(QLabel* value, const ControlSpec& entry) {
  QString description = QString::fromLatin1(CaptionLabelOf(entry).caption);
  if (description.endsWith(u'=')) description.chop(1);
  value->setAccessibleDescription(description);
}

void PlaceControl(QWidget* control, const ControlSpec& entry) {
  control->setObjectName(QString::fromLatin1(entry.name));
  if (entry.toolTip != nullptr) control->setToolTip(QString::fromLatin1(entry.toolTip));
  control->setGeometry(ToPixels(entry.left), ToPixels(entry.top), ToPixels(entry.width),
                       ToPixels(entry.height));
  ApplyFont(control, entry.font);
}

}  // namespace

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

WindowControls::WindowControls(QWidget* parent) {
  for (const ControlSpec& entry : MainWindowControls()) {
    QWidget* control = nullptr;
    switch (entry.id.kind) {
      case ControlKind::Button:
        control = buttons_[entry.id.index] = CreateButton(entry, parent);
        break;
      case ControlKind::TextBox:
        control = textBox_ = CreateTextBox(entry, parent);
        break;
      case ControlKind::CaptionLabel:
        control = CreateLabel(entry, parent);
        break;
      case ControlKind::ValueLabel: {
        QLabel* label = valueLabels_[entry.id.index] = CreateLabel(entry, parent);
        DescribeValueLabel(label, entry);
        control = label;
        break;
      }
    }
    PlaceControl(control, entry);
  }
}

void WindowControls::fitTextBox() const {
  const QWidget* pane = textBox_->parentWidget();
  const PixelRect place = TextBoxPlace(pane->width(), pane->height());
  textBox_->setGeometry(place.left, place.top, place.width, place.height);
}

std::map<ValueLabel, QLabel*> WindowControls::valueLabels() const {
  std::map<ValueLabel, QLabel*> labels;
  for (std::size_t index = 0; index < kValueLabelCount; ++index) {
    labels[static_cast<ValueLabel>(index)] = valueLabels_[index];
  }
  return labels;
}

}  // namespace torvane::ui
