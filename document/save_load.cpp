#include "document/save_load.h"

#include <string>
#include <string_view>
#include <variant>

#include "core/decimal_text.h"
#include "document/plain_text.h"
#include "document/record_format.h"
#include "document/whole_points.h"

namespace torvane {
namespace {

constexpr std::u16string_view kSaveTitle = u"Save File";
constexpr std::u16string_view kLoadTitle = u"Load File";
constexpr std::u16string_view kPlainTextTitle = u"Save as Plain Text";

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
constexpr FileDialogSettings kPlainTextDialog{
    u"Save as Plain Text", u"Text Files(*.txt)|*.txt|All Files(*.*)|*.*", u"", u"txt"};

static_assert(kLongestPlainText >= kLongestReadableRecord,
              "one read must hold the longest record as well as the longest plain text");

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

// The last part of the path, as the user knows the file.
std::u16string_view FileNameOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

std::u16string PlainTextQuestion(std::u16string_view path) {
  std::u16string question = u"\u201C";
  question += FileNameOf(path);
  question += u"\u201D is not a Torvane document. Open it as plain text?";
  return question;
}

// A text as the box shows it, taken in the way a document's text is taken; the
// face and size stay as they are.
void LoadText(WorkspaceState& state, WorkspaceView& view, std::u16string_view text) {
  view.setText(text);
  state.textCaptured = false;
  view.setValueLabel(ValueLabel::lblLength,
                     DecimalText(static_cast<std::int64_t>(view.text().size())));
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
  LoadFileAt(state, view, files, dialog.FileName);
}

void LoadFileAt(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
                std::u16string_view path) {
  // One past the longest plain text, so that a longer file is known as such.
  const OrFailure<std::string> bytes = files.readFileStart(path, kLongestPlainText + 1);
  if (const auto* failure = std::get_if<Failure>(&bytes)) {
    ShowFailure(view, kLoadTitle, u"Could not load", path, *failure);
    return;
  }
  const std::string& content = std::get<std::string>(bytes);
  // A long text file also parses as a record, its first characters taken for the
  // counts; a record Torvane writes never reads as text, since the high bytes of
  // its face name's count and of its size are zero. So text is asked about first.
  if (content.size() > kLongestPlainText) {
    if (StartsAsPlainText(std::string_view(content).substr(0, kLongestReadableRecord))) {
      ShowFailure(view, kLoadTitle, u"Could not load", path,
                  {u"it is a plain text file longer than the 64 MiB Torvane opens"});
      return;
    }
  } else if (const std::optional<std::u16string> text = DecodePlainText(content);
             text && view.askYesNo(kLoadTitle, PlainTextQuestion(path))) {
    LoadText(state, view, *text);
    // The document's text is the box's, line breaks and all, as a save takes it.
    state.currentDocument.bodyText = view.text();
    return;
  }
  OrFailure<DocumentRecord> record = DecodeRecord(content);
  if (const auto* failure = std::get_if<Failure>(&record)) {
    ShowFailure(view, kLoadTitle, u"Could not load", path, *failure);
    return;
  }
  state.currentDocument = std::move(std::get<DocumentRecord>(record));
  LoadText(state, view, state.currentDocument.bodyText);
  view.setFont(FontForRecord(state.currentDocument, view.font()));
}

void SaveAsPlainText(WorkspaceView& view, CommonDialog& dialog, FileAccess& files) {
  GiveSettings(dialog, kPlainTextDialog);
  if (!dialog.ShowSave()) return;
  const std::u16string path = dialog.FileName;
  if (const auto failure = files.replaceFile(path, EncodeUtf8(view.text()))) {
    ShowFailure(view, kPlainTextTitle, u"Could not save", path, *failure);
  }
}

}  // namespace torvane
