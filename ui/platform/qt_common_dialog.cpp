#include "ui/platform/qt_common_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>

#include "ui/common/text_conversion.h"
#include "ui/platform/file_dialog_filter.h"

namespace torvane::ui {
namespace {

// The option bit that asks the font dialog for underline, strike-through and colour.
constexpr std::int32_t kEffectsFlag = 0x100;

// Qt's font dialog has no option for this; its effects are the group of check boxes.
// The sample beside them takes its height from the rows the effects fill: with
// the effects gone it would shrink to nothing, and show no sample. So they keep
// their room, empty.
void HideEffects(QFontDialog& dialog) {
  for (auto* group : dialog.findChildren<QGroupBox*>()) {
    if (group->findChild<QCheckBox*>() == nullptr) continue;
    QSizePolicy keepsItsRoom = group->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    group->setSizePolicy(keepsItsRoom);
    group->hide();
  }
}

// Qt adds the default extension to any name typed without one, even when a file
// of exactly that name exists, so such a file ("README") could not be opened. Here
// a name that names an existing file opens that file; any other still gets the
// extension.
class OpenFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (acceptMode() == AcceptOpen && nameEdit != nullptr) {
      const QFileInfo typed(directory(), nameEdit->text());
      if (!nameEdit->text().isEmpty() && typed.isFile()) setDefaultSuffix(QString());
    }
    QFileDialog::accept();
  }
};

}  // namespace

QtCommonDialog::QtCommonDialog(QWidget* parent)
    : parent_(parent),
      folder_(QDir::currentPath()),
      startingFont_(parent != nullptr ? parent->font() : QFont()) {}

bool QtCommonDialog::ShowOpen() {
  return showFileDialog(QFileDialog::AcceptOpen);
}

bool QtCommonDialog::ShowSave() {
  return showFileDialog(QFileDialog::AcceptSave);
}

bool QtCommonDialog::showFileDialog(QFileDialog::AcceptMode mode) {
  OpenFileDialog dialog(parent_, ToQString(DialogTitle));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  // Opening offers only files that exist; saving asks before replacing one.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilters(NameFiltersFor(Filter));
  dialog.setDefaultSuffix(ToQString(DefaultExt));

  const QFileInfo proposed(ToQString(FileName));
  dialog.setDirectory(proposed.isAbsolute() ? proposed.absolutePath() : folder_);
  dialog.selectFile(proposed.fileName());

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().constFirst();
  FileName = ToU16(QDir::toNativeSeparators(chosen));
  folder_ = QFileInfo(chosen).absolutePath();
  return true;
}

bool QtCommonDialog::ShowFont() {
  QFont held = startingFont_;
  if (!FontName.empty()) {
    held.setFamily(ToQString(FontName));
    held.setBold(FontBold);
    held.setItalic(FontItalic);
    if (FontSize > 0) held.setPointSizeF(FontSize);
  }

  QFontDialog dialog(held, parent_);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if ((Flags & kEffectsFlag) == 0) HideEffects(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;

  const QFont chosen = dialog.selectedFont();
  FontName = ToU16(chosen.family());
  FontBold = chosen.bold();
  FontItalic = chosen.italic();
  FontSize = static_cast<float>(chosen.pointSizeF());
  return true;
}

}  // namespace torvane::ui
