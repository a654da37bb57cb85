#include "document/save_load.h"

#include <string>
#include <string_view>
#include <variant>

#include "core/decimal_text.h"
#include "document/plain_text.h"
#include "document/record_format.h"
#include "document/whole_points.h"
#include "document/written_by_torvane.h"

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

// A file that holds no document: the message names it and says why.
void ShowNotADocument(WorkspaceView& view, std::u16string_view path, const Failure& failure) {
  std::u16string message(u"\u201C");
  message += path;
  message += u"\u201D is not a Torvane document: ";
  message += failure.reason;
  message += u'.';
  view.showError(kLoadTitle, message);
}

// Whether the text alone, without the face name, is more than a document holds.
bool TextIsRefused(const DocumentRecord& record) {
  return std::holds_alternative<Failure>(EncodeRecord({record.bodyText, u"", 0}));
}

}  // namespace

bool SaveFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files) {
  // The record is taken before the dialog, so a cancelled save still leaves it for
  // "Reload Original" and "Print".
  state.currentDocument = RecordOfTextBox(view);

  GiveSettings(dialog, kSaveDialog);
  if (!dialog.ShowSave()) return false;
  const std::u16string path = dialog.FileName;

  const OrFailure<std::string> bytes = EncodeRecord(state.currentDocument);
  if (const auto* refused = std::get_if<Failure>(&bytes)) {
    Failure shown = *refused;
    // Plain text holds any text, of any length.
    if (TextIsRefused(state.currentDocument)) {
      shown.reason +=
          u". To keep this text, save it with \u201CSave as Plain Text\u2026\u201D from the text "
          u"box\u2019s context menu";
    }
    ShowFailure(view, kSaveTitle, u"Nothing was saved to", path, shown);
    return false;
  }
  if (const auto failure = files.replaceFile(path, std::get<std::string>(bytes))) {
    ShowFailure(view, kSaveTitle, u"Could not save", path, *failure);
    return false;
  }
  state.fileText = FingerprintOf(state.currentDocument.bodyText);
  return true;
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
  // A record Torvane writes never reads as text, since the high bytes of its face
  // name's count and of its size are zero; so text is asked about first. An empty
  // file is neither a document nor a text worth opening.
  if (content.size() > kLongestPlainText) {
    if (StartsAsPlainText(std::string_view(content).substr(0, kLongestReadableRecord))) {
      ShowFailure(view, kLoadTitle, u"Could not load", path,
                  {u"it is a plain text file longer than the 64 MiB Torvane opens"});
      return;
    }
  } else if (!content.empty()) {
    if (std::optional<PlainText> plain = ReadPlainText(content)) {
      // "No" leaves everything as it was.
      if (!view.askYesNo(kLoadTitle, PlainTextQuestion(path))) return;
      LoadText(state, view, plain->text);
      // The document's text is the box's, line breaks and all, as a save takes it.
      state.currentDocument.bodyText = view.text();
      state.fileText = FingerprintOf(state.currentDocument.bodyText);
      state.plainTextForm = plain->form;
      return;
    }
  }
  OrFailure<DocumentRecord> record = DecodeRecord(content);
  if (const auto* failure = std::get_if<Failure>(&record)) {
    ShowNotADocument(view, path, *failure);
    return;
  }
  if (const std::optional<Failure> foreign =
          NotWrittenByTorvane(std::get<DocumentRecord>(record))) {
    ShowNotADocument(view, path, *foreign);
    return;
  }
  state.currentDocument = std::move(std::get<DocumentRecord>(record));
  LoadText(state, view, state.currentDocument.bodyText);
  view.setFont(FontForRecord(state.currentDocument, view.font()));
  state.fileText = FingerprintOf(state.currentDocument.bodyText);
  state.plainTextForm = {};
}

void SaveAsPlainText(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog,
                     FileAccess& files) {
  GiveSettings(dialog, kPlainTextDialog);
  if (!dialog.ShowSave()) return;
  const std::u16string path = dialog.FileName;
  const std::u16string text = view.text();
  if (const auto failure = files.replaceFile(path, WritePlainText(text, state.plainTextForm))) {
    ShowFailure(view, kPlainTextTitle, u"Could not save", path, *failure);
    return;
  }
  state.fileText = FingerprintOf(text);
}

}  // namespace torvane
