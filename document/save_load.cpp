#include "document/save_load.h"

#include <string>
#include <string_view>
#include <variant>

#include "document/record_format.h"
#include "document/whole_points.h"
#include "workspace/decimal_text.h"

namespace torvane {
namespace {

constexpr std::u16string_view kSaveTitle = u"Save File";
constexpr std::u16string_view kLoadTitle = u"Load File";

// What each file command gives the shared dialog before every show.
struct FileDialogSettings {
  std::u16string_view title;
  std::u16string_view filter;
  std::u16string_view fileName;
  std::u16string_view defaultExt;
};

constexpr FileDialogSettings kSaveDialog{u"File Save", u"*.*", u"Caesar", u"txt"};
constexpr FileDialogSettings kOpenDialog{
    u"File Open", u"Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*", u"*.txt", u"txt"};

void GiveSettings(CommonDialog& dialog, const FileDialogSettings& settings) {
  dialog.DialogTitle = settings.title;
  dialog.Filter = settings.filter;
  dialog.FileName = settings.fileName;
  dialog.DefaultExt = settings.defaultExt;
}

void ShowFailure(WorkspaceView& view, std::u16string_view title, std::u16string_view doing,
                 std::u16string_view path, const Failure& failure) {
  std::u16string message(doing);
  message += u" \u201C";
  message += path;
  message += u"\u201D: ";
  message += failure.reason;
  message += u'.';
  view.showError(title, message);
}

DocumentRecord RecordOfTextBox(const WorkspaceView& view) {
  const TextBoxFont font = view.font();
  return {view.text(), font.faceName, WholePoints(font.pointSize)};
}

// A face or size the box cannot take keeps the box's own, so that a file never
// leaves the text unreadable; bold and italic are not part of a document.
TextBoxFont FontForRecord(const DocumentRecord& record, TextBoxFont font) {
  if (!record.faceName.empty()) font.faceName = record.faceName;
  if (record.pointSize > 0) font.pointSize = record.pointSize;
  return font;
}

}  // namespace

void SaveFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files) {
  // The record is taken before the dialog, so a cancelled save still leaves it for
  // "Reload Original" and "Print".
  state.currentDocument = RecordOfTextBox(view);

  GiveSettings(dialog, kSaveDialog);
  if (!dialog.ShowSave()) return;
  const std::u16string path = dialog.FileName;

  const OrFailure<std::string> bytes = EncodeRecord(state.currentDocument);
  if (const auto* refused = std::get_if<Failure>(&bytes)) {
    ShowFailure(view, kSaveTitle, u"Nothing was saved to", path, *refused);
    return;
  }
  if (const auto failure = files.replaceFile(path, std::get<std::string>(bytes))) {
    ShowFailure(view, kSaveTitle, u"Could not save", path, *failure);
  }
}

void LoadFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files) {
  GiveSettings(dialog, kOpenDialog);
  if (!dialog.ShowOpen()) return;
  const std::u16string path = dialog.FileName;
  LoadFileAt(state, view, files, path);
}

void LoadFileAt(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
                std::u16string_view path) {
  const OrFailure<std::string> bytes = files.readFileStart(path, kLongestReadableRecord);
  if (const auto* failure = std::get_if<Failure>(&bytes)) {
    ShowFailure(view, kLoadTitle, u"Could not load", path, *failure);
    return;
  }
  OrFailure<DocumentRecord> record = DecodeRecord(std::get<std::string>(bytes));
  if (const auto* failure = std::get_if<Failure>(&record)) {
    ShowFailure(view, kLoadTitle, u"Could not load", path, *failure);
    return;
  }

  state.currentDocument = std::move(std::get<DocumentRecord>(record));
  view.setText(state.currentDocument.bodyText);
  view.setFont(FontForRecord(state.currentDocument, view.font()));
  state.textCaptured = false;
  view.setValueLabel(ValueLabel::lblLength,
                     DecimalText(static_cast<std::int64_t>(view.text().size())));
}

}  // namespace torvane
