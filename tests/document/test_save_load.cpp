#include <gtest/gtest.h>

#include "document/save_load.h"
#include "document/unsaved_text.h"
#include "tests/document/bytes.h"
#include "tests/support/fake_common_dialog.h"
#include "tests/support/fake_file_access.h"
#include "tests/support/fake_view.h"
#include "tests/support/narrow.h"
#include "workspace/stepping.h"

namespace torvane::testing {
namespace {

const std::u16string kPath = u"/documents/letter.txt";

// What a file command may change, taken whole so that "nothing changed" is one check.
struct Snapshot {
  DocumentRecord document;
  bool textCaptured;
  std::int32_t cipherNumber;
  std::u16string sourceText;
  std::int64_t matchCount;
  std::u16string boxText;
  TextBoxFont boxFont;
  std::map<ValueLabel, std::u16string> labels;
  std::size_t boxEdits;
  TextFingerprint fileText;
  PlainTextForm plainTextForm;

  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class FileCommands : public ::testing::Test {
 protected:
  void save() { SaveFile(state, view, dialog, files); }
  void load() { LoadFile(state, view, dialog, files); }

  void saveAs(const std::u16string& path) {
    dialog.answerFile(path);
    save();
  }
  void loadFrom(const std::u16string& path) {
    dialog.answerFile(path);
    load();
  }

  // A workspace in the middle of its work: a captured text, a counter, figures.
  void workInProgress() {
    state.currentDocument = {u"earlier", u"Courier", 12};
    state.sourceText = u"captured";
    state.textCaptured = true;
    state.cipherNumber = 5;
    state.matchCount = 3;
    view.boxText = u"shown";
    view.labels = {
        {ValueLabel::lblCNUM, u"5"}, {ValueLabel::lblMatch, u"3"}, {ValueLabel::lblLength, u"7"}};
  }

  Snapshot snapshot() const {
    return {state.currentDocument,    state.textCaptured, state.cipherNumber, state.sourceText,
            state.matchCount,         view.boxText,       view.boxFont,       view.labels,
            view.setTextCalls.size(), state.fileText,     state.plainTextForm};
  }

  // The one error shown, which must name the file.
  std::u16string onlyErrorMessage(const std::u16string& path = kPath) const {
    EXPECT_EQ(view.errors.size(), 1u);
    if (view.errors.empty()) return {};
    const std::u16string& message = view.errors.front().second;
    EXPECT_NE(message.find(path), std::u16string::npos) << "the message names the file";
    return message;
  }

  WorkspaceState state;
  FakeView view;
  FakeCommonDialog dialog;
  FakeFileAccess files;
};

TEST_F(FileCommands, EachDialogIsGivenItsSettingsAndTheFlagsAreLeftAlone) {
  dialog.Flags = 2;
  dialog.FileName = u"/somewhere/else.txt";
  save();
  load();
  ASSERT_EQ(dialog.shows.size(), 2u);
  const FakeCommonDialog::Settings& saving = dialog.shows[0];
  EXPECT_EQ(saving.kind, u"save");
  EXPECT_EQ(saving.DialogTitle, u"File Save");
  EXPECT_EQ(saving.Filter, u"*.*");
  EXPECT_EQ(saving.FileName, u"Caesar");
  EXPECT_EQ(saving.DefaultExt, u"txt");
  const FakeCommonDialog::Settings& opening = dialog.shows[1];
  EXPECT_EQ(opening.kind, u"open");
  EXPECT_EQ(opening.DialogTitle, u"File Open");
  EXPECT_EQ(opening.Filter, u"Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*");
  EXPECT_EQ(opening.FileName, u"*.txt");
  EXPECT_EQ(opening.DefaultExt, u"txt");
  EXPECT_EQ(dialog.Flags, 2);
}

TEST_F(FileCommands, SaveWritesExactlyTheRecordOfTheBox) {
  view.boxText = u"abc";
  view.boxFont = {u"MS Sans Serif", 9.75, false, false};
  saveAs(kPath);
  EXPECT_EQ(files.files[kPath],
            Bytes({0x03, 0x00, 0x61, 0x62, 0x63, 0x0D, 0x00, 0x4D, 0x53, 0x20, 0x53,
                   0x61, 0x6E, 0x73, 0x20, 0x53, 0x65, 0x72, 0x69, 0x66, 0x0A, 0x00}));
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(FileCommands, SaveStoresTheSizeRoundedHalfToEven) {
  const struct {
    double boxSize;
    std::int16_t stored;
  } cases[] = {{9.75, 10}, {8.25, 8}, {10.5, 10}, {11.5, 12}, {12.5, 12}, {0.5, 0}, {72, 72}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxSize);
    view.boxFont.pointSize = c.boxSize;
    saveAs(kPath);
    EXPECT_EQ(state.currentDocument.pointSize, c.stored);
    const std::string& file = files.files[kPath];
    EXPECT_EQ(file.substr(file.size() - 2), Bytes({c.stored, 0}));
  }
}

TEST_F(FileCommands, ACancelledSaveKeepsItsCopyOfTheBoxAndWritesNothing) {
  view.boxText = u"kept\r\nfor later";
  view.boxFont = {u"Arial", 10.5, true, false};
  dialog.answerFile(std::nullopt);
  save();
  EXPECT_EQ(state.currentDocument, (DocumentRecord{u"kept\r\nfor later", u"Arial", 10}));
  EXPECT_EQ(files.replaceCalls, 0);
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(FileCommands, ACancelledLoadChangesNothing) {
  files.files[kPath] = Bytes({1, 0, 'x', 0, 0, 0, 0});
  workInProgress();
  const Snapshot before = snapshot();
  dialog.answerFile(std::nullopt);
  load();
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(FileCommands, SaveThenLoadGivesBackTheTextTheFaceAndTheWholeSize) {
  const std::u16string text = u"First line\r\n\u201CZweite\u201D Zeile: 5 \u20AC, caf\u00E9\r\n";
  view.boxText = text;
  view.boxFont = {u"Courier New", 9.75, false, false};
  saveAs(kPath);
  view.boxText = u"something else";
  view.boxFont = {u"Arial", 14, false, false};
  loadFrom(kPath);
  EXPECT_EQ(view.boxText, text);
  EXPECT_EQ(view.boxFont, (TextBoxFont{u"Courier New", 10, false, false}));
  EXPECT_EQ(state.currentDocument, (DocumentRecord{text, u"Courier New", 10}));
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(FileCommands, LoadKeepsBoldAndItalic) {
  files.files[kPath] = Bytes({1, 0, 'x', 5, 0, 'A', 'r', 'i', 'a', 'l', 12, 0});
  view.boxFont = {u"Courier New", 9.75, true, true};
  loadFrom(kPath);
  EXPECT_EQ(view.boxFont, (TextBoxFont{u"Arial", 12, true, true}));
}

TEST_F(FileCommands, LoadShowsTheTextAndItsLengthAndLeavesCounterAndFigures) {
  workInProgress();
  files.files[kPath] =
      Bytes({10, 0, 'a', 'b', 'c', '\r', '\n', 'd', 'e', 'f', 'g', 'h', 0, 0, 0, 0});
  loadFrom(kPath);
  EXPECT_EQ(view.boxText, u"abc\r\ndefgh");
  EXPECT_FALSE(state.textCaptured);
  EXPECT_EQ(view.label(ValueLabel::lblLength), u"10") << "a line break counts as two";
  EXPECT_EQ(state.cipherNumber, 5);
  EXPECT_EQ(state.sourceText, u"captured");
  EXPECT_EQ(state.matchCount, 3);
  EXPECT_EQ(view.label(ValueLabel::lblCNUM), u"5");
  EXPECT_EQ(view.label(ValueLabel::lblMatch), u"3");
}

TEST_F(FileCommands, DecipherAfterALoadGoesOnFromTheCounterWithTheLoadedText) {
  workInProgress();
  files.files[kPath] =
      Bytes({11, 0, 'H', 'e', 'l', 'l', 'o', ' ', 'W', 'o', 'r', 'l', 'd', 0, 0, 0, 0});
  loadFrom(kPath);
  Decipher(state, view);

  // The same click on a fresh workspace that shows the loaded text at counter 5.
  WorkspaceState fresh;
  fresh.cipherNumber = 5;
  FakeView freshView;
  freshView.boxText = u"Hello World";
  Decipher(fresh, freshView);

  EXPECT_EQ(view.label(ValueLabel::lblCNUM), u"6");
  EXPECT_EQ(view.boxText, freshView.boxText);
  EXPECT_NE(view.boxText, u"Hello World");
}

TEST_F(FileCommands, AFaceOrSizeTheBoxCannotTakeKeepsTheBoxsOwnAndTheTextStillLoads) {
  const struct {
    const char* name;
    std::string file;
    TextBoxFont expected;
  } cases[] = {
      {"size 0", Bytes({1, 0, 'x', 5, 0, 'A', 'r', 'i', 'a', 'l', 0, 0}), {u"Arial", 9.75}},
      {"size -1", Bytes({1, 0, 'x', 5, 0, 'A', 'r', 'i', 'a', 'l', 0xFF, 0xFF}), {u"Arial", 9.75}},
      {"no face name", Bytes({1, 0, 'x', 0, 0, 12, 0}), {u"MS Sans Serif", 12}},
      {"neither", Bytes({1, 0, 'x', 0, 0, 0, 0x80}), {u"MS Sans Serif", 9.75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view.boxFont = {u"MS Sans Serif", 9.75, false, false};
    view.boxText.clear();
    files.files[kPath] = c.file;
    loadFrom(kPath);
    EXPECT_EQ(view.boxText, u"x");
    EXPECT_EQ(view.boxFont, c.expected);
    EXPECT_TRUE(view.errors.empty());
  }
}

TEST_F(FileCommands, ALoadThatFailsSaysWhyAndChangesNothing) {
  const struct {
    const char* name;
    std::optional<std::string> file;  // std::nullopt: reading fails
    std::u16string reason;
  } cases[] = {
      {"unreadable", std::nullopt, u"Permission denied"},
      {"empty", "", u"the file is empty"},
      {"ends inside the text", Bytes({3, 0, 'a'}), u"inside the text"},
      {"ends inside the face name", Bytes({1, 0, 'a', 4, 0, 'A'}), u"inside the face name"},
      {"ends inside the size", Bytes({1, 0, 'a', 0, 0, 10}), u"inside the point size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workInProgress();
    view.errors.clear();
    files.readFailure.reset();
    if (c.file) {
      files.files[kPath] = *c.file;
    } else {
      files.readFailure = c.reason;
    }
    const Snapshot before = snapshot();
    loadFrom(kPath);
    EXPECT_NE(onlyErrorMessage().find(c.reason), std::u16string::npos);
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(FileCommands, LoadingAMissingFileIsAFailureAndCreatesNothing) {
  loadFrom(kPath);
  EXPECT_NE(onlyErrorMessage().find(u"No such file"), std::u16string::npos);
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(files.replaceCalls, 0);
}

TEST_F(FileCommands, ASaveThatFailsSaysWhyAndLeavesTheOldFile) {
  const std::string old = Bytes({3, 0, 'o', 'l', 'd', 0, 0, 9, 0});
  files.files[kPath] = old;
  files.replaceFailure = u"No space left on device";
  view.boxText = u"new";
  const TextBoxFont font = view.boxFont;
  saveAs(kPath);
  EXPECT_NE(onlyErrorMessage().find(u"No space left on device"), std::u16string::npos);
  EXPECT_EQ(files.files[kPath], old);
  EXPECT_EQ(state.currentDocument.bodyText, u"new");
  EXPECT_EQ(view.boxText, u"new");
  EXPECT_EQ(view.boxFont, font);
}

TEST_F(FileCommands, ASaveOfWhatTheFileCannotHoldIsRefusedAndNothingIsWritten) {
  const struct {
    const char* name;
    std::u16string text;
    std::u16string face;
    std::u16string reason;
  } cases[] = {
      {"a character in the text", u"Stra\u00DFe \u0141\u00F3d\u017A", u"Arial",
       u"the text holds the character \u201C\u0141\u201D (U+0141) at position 8"},
      {"a character in the face name", u"abc", u"\u30E1\u30A4\u30EA\u30AA",
       u"the face name holds the character \u201C\u30E1\u201D (U+30E1) at position 1"},
      {"a text too long", std::u16string(70000, u'a'), u"Arial", u"the text takes 70000 bytes"},
  };
  // A text the format cannot hold can still be kept as plain text; a face name cannot.
  const std::u16string pointer = u"\u201CSave as Plain Text\u2026\u201D";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view.errors.clear();
    view.boxText = c.text;
    view.boxFont.faceName = c.face;
    saveAs(kPath);
    const std::u16string message = onlyErrorMessage();
    EXPECT_NE(message.find(c.reason), std::u16string::npos);
    EXPECT_EQ(message.find(pointer) != std::u16string::npos, c.face == u"Arial") << Narrow(message);
    EXPECT_EQ(files.replaceCalls, 0);
    EXPECT_EQ(state.currentDocument.bodyText, c.text);
  }
}

// Plain text files: asked about, and opened as text only on a yes.
TEST_F(FileCommands, APlainTextFileIsOpenedAsTextOnlyWhenTheUserSaysYes) {
  const std::u16string question =
      u"\u201Cletter.txt\u201D is not a Torvane document. Open it as plain text?";
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    workInProgress();
    view.errors.clear();
    view.questions.clear();
    view.answerYes = yes;
    files.files[kPath] = "Caf\xC3\xA9\nau lait\tnoir";
    const Snapshot before = snapshot();
    loadFrom(kPath);

    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0].first, u"Load File");
    EXPECT_EQ(view.questions[0].second, question);
    if (!yes) {
      EXPECT_TRUE(view.errors.empty()) << "the user has answered; nothing more is said";
      EXPECT_EQ(snapshot(), before);
      continue;
    }
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(view.setTextCalls, std::vector<std::u16string>{u"Caf\u00E9\nau lait\tnoir"});
    EXPECT_EQ(state.currentDocument.bodyText, view.boxText);
    EXPECT_EQ(state.currentDocument.faceName, u"Courier") << "the face is left as it was";
    EXPECT_EQ(state.currentDocument.pointSize, 12) << "the size is left as it was";
    EXPECT_EQ(view.boxFont, before.boxFont);
    EXPECT_FALSE(state.textCaptured);
    EXPECT_EQ(view.label(ValueLabel::lblLength), u"17");
    EXPECT_EQ(state.cipherNumber, 5) << "the counter goes on, as after a document";
  }
}

// A text file of about 30 KB or more also parses as a record; "No" must not load
// it as one.
TEST_F(FileCommands, ALongTextFileAnsweredNoChangesNothing) {
  std::string text;
  while (text.size() < 40000) text += "The quick brown fox jumps over the lazy dog.\r\n";
  files.files[kPath] = text;
  workInProgress();
  const Snapshot before = snapshot();
  loadFrom(kPath);
  EXPECT_EQ(view.questions.size(), 1u);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(snapshot(), before);
}

// The record has no signature: what Torvane itself can write decides.
TEST_F(FileCommands, ARecordTorvaneCouldNotHaveWrittenIsNoDocument) {
  const struct {
    const char* name;
    std::string file;
    std::u16string reason;
  } cases[] = {
      {"a control character in the face name",
       Bytes({1, 0, 'x', 5, 0, 'A', 'r', 0x01, 'a', 'l', 10, 0}),
       u"its face name holds the byte 0x01 at position 3, which is not text"},
      {"a line feed in the face name", Bytes({1, 0, 'x', 2, 0, 'A', '\n', 10, 0}),
       u"the byte 0x0A at position 2"},
      {"a byte Windows-1252 leaves unassigned in the face name",
       Bytes({1, 0, 'x', 2, 0, 'A', 0x81, 10, 0}), u"the byte 0x81 at position 2"},
      {"size 20000", Bytes({1, 0, 'x', 5, 0, 'A', 'r', 'i', 'a', 'l', 0x20, 0x4E}),
       u"its point size 20000 is above the 1638 points a document can have"},
      {"size 1639", Bytes({1, 0, 'x', 0, 0, 0x67, 0x06}), u"its point size 1639"},
      {"a line feed alone in the text", Bytes({3, 0, 'a', '\n', 'b', 0, 0, 10, 0}),
       u"its text holds a line feed without a carriage return at position 2"},
      {"a carriage return alone in the text", Bytes({3, 0, 'a', '\r', 'b', 0, 0, 10, 0}),
       u"a carriage return without a line feed at position 2"},
      {"a carriage return ending the text", Bytes({2, 0, 'a', '\r', 0, 0, 10, 0}),
       u"a carriage return without a line feed at position 2"},
      {"a record cut short", Bytes({3, 0, 'a'}), u"the file ends inside the text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workInProgress();
    view.errors.clear();
    files.files[kPath] = c.file;
    const Snapshot before = snapshot();
    loadFrom(kPath);
    const std::u16string message = onlyErrorMessage();
    EXPECT_EQ(message.find(u"\u201C" + kPath + u"\u201D is not a Torvane document: "), 0u)
        << Narrow(message);
    EXPECT_NE(message.find(c.reason), std::u16string::npos) << Narrow(message);
    EXPECT_TRUE(view.questions.empty());
    EXPECT_EQ(snapshot(), before);
  }
}

// Everything Torvane writes, and the format's own examples, load as before.
TEST_F(FileCommands, EveryRecordTorvaneCanWriteStillLoads) {
  const struct {
    const char* name;
    std::string file;
    DocumentRecord record;
  } cases[] = {
      {"the 22-byte example",
       Bytes({0x03, 0x00, 0x61, 0x62, 0x63, 0x0D, 0x00, 0x4D, 0x53, 0x20, 0x53,
              0x61, 0x6E, 0x73, 0x20, 0x53, 0x65, 0x72, 0x69, 0x66, 0x0A, 0x00}),
       {u"abc", u"MS Sans Serif", 10}},
      {"six zero bytes", Bytes({0, 0, 0, 0, 0, 0}), {u"", u"", 0}},
      {"a line break as 0D 0A",
       Bytes({4, 0, 'a', '\r', '\n', 'b', 0, 0, 10, 0}),
       {u"a\r\nb", u"", 10}},
      {"size FF FF", Bytes({1, 0, 'x', 0, 0, 0xFF, 0xFF}), {u"x", u"", -1}},
      {"size 1638", Bytes({1, 0, 'x', 0, 0, 0x66, 0x06}), {u"x", u"", 1638}},
      {"a record before bytes that mean nothing",
       Bytes({1, 0, 'x', 0, 0, 9, 0, 0x01, '\n', 0xFF}),
       {u"x", u"", 9}},
      {"a tab, Windows-1252 and a control character in the text",
       Bytes({5, 0, '\t', 0x80, 0xE9, 0x01, 0x81, 0, 0, 9, 0}),
       {u"\t\u20AC\u00E9\u0001\u0081", u"", 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view.errors.clear();
    files.files[kPath] = c.file;
    loadFrom(kPath);
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(state.currentDocument, c.record);
    EXPECT_EQ(view.boxText, c.record.bodyText);
  }
}

TEST_F(FileCommands, ALongTextFileIsNotTakenForADocument) {
  // Its first characters would parse as a record's counts: "Th" as 26,708 bytes.
  std::string text;
  while (text.size() < 60000) text += "The quick brown fox jumps over the lazy dog.\r\n";
  files.files[kPath] = text;
  view.answerYes = true;
  loadFrom(kPath);
  EXPECT_EQ(view.questions.size(), 1u);
  EXPECT_EQ(Narrow(view.boxText), text);
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(FileCommands, ADocumentOrAFileThatIsNeitherAsksNothing) {
  view.answerYes = true;
  // 8,257 bytes: a text count of two printable bytes, 'A' and ' '.
  const std::u16string text(0x2041, u'x');
  view.boxText = text;
  saveAs(kPath);
  loadFrom(kPath);
  EXPECT_TRUE(view.questions.empty());
  EXPECT_EQ(view.boxText, text);

  files.files[kPath] = Bytes({'M', 'Z', 0x90, 0, 3, 0, 0, 0});
  workInProgress();
  const Snapshot before = snapshot();
  loadFrom(kPath);
  EXPECT_TRUE(view.questions.empty());
  EXPECT_FALSE(onlyErrorMessage().empty());
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, APlainTextFileTooLongToOpenIsRefusedWithoutAQuestion) {
  // Its start would parse as a record's counts: "aa" as 24,929 bytes.
  files.files[kPath] = std::string(kLongestPlainText + 1, 'a');
  view.answerYes = true;
  workInProgress();
  const Snapshot before = snapshot();
  loadFrom(kPath);
  EXPECT_TRUE(view.questions.empty());
  EXPECT_NE(onlyErrorMessage().find(u"longer than the 64 MiB"), std::u16string::npos);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, LoadingAtAPathLoadsAsLoadFileDoesWithoutADialog) {
  files.files[kPath] = "plain";
  view.answerYes = true;
  LoadFileAt(state, view, files, kPath);
  EXPECT_TRUE(dialog.shows.empty());
  EXPECT_EQ(view.boxText, u"plain");
  EXPECT_EQ(view.label(ValueLabel::lblLength), u"5");
}

// An unchanged text goes back byte for byte: its line breaks and byte-order mark
// as the file had them.
TEST_F(FileCommands, SaveAsPlainTextWritesAPlainTextFileBackAsItWasRead) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"LF", "one\ntwo \xE2\x82\xAC\n\nthree"},
      {"CR LF", "one\r\ntwo \xE2\x82\xAC\r\n\r\nthree\r\n"},
      {"CR", "one\rtwo\r"},
      {"a byte-order mark and LF", "\xEF\xBB\xBFone\ntwo\n"},
      {"a byte-order mark and CR LF", "\xEF\xBB\xBFone\r\ntwo"},
      {"no line break", "one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files.files[kPath] = c.file;
    view.answerYes = true;
    loadFrom(kPath);
    // The window's box gives every line break as CR LF.
    std::u16string shown;
    for (std::size_t at = 0; at < view.boxText.size(); ++at) {
      const char16_t character = view.boxText[at];
      if (character != u'\r' && character != u'\n') {
        shown += character;
        continue;
      }
      shown += u"\r\n";
      if (character == u'\r' && at + 1 < view.boxText.size() && view.boxText[at + 1] == u'\n') ++at;
    }
    view.boxText = shown;
    const std::u16string out = u"/documents/out.txt";
    dialog.answerFile(out);
    SaveAsPlainText(state, view, dialog, files);
    EXPECT_EQ(files.files[out], c.file);
  }

  // Typed text, or a document's, is written with LF and no mark.
  view.errors.clear();
  files.files[kPath] = Bytes({4, 0, 'a', '\r', '\n', 'b', 0, 0, 10, 0});
  loadFrom(kPath);
  dialog.answerFile(kPath);
  SaveAsPlainText(state, view, dialog, files);
  EXPECT_EQ(files.files[kPath], "a\nb");
}

TEST_F(FileCommands, SaveAsPlainTextWritesTheBoxAsUtf8AndNothingElse) {
  workInProgress();
  state.plainTextForm = {LineBreak::CrLf, false};
  view.boxText = u"line one\r\nline \u20AC two\n";
  const Snapshot before = snapshot();
  dialog.answerFile(kPath);
  SaveAsPlainText(state, view, dialog, files);
  ASSERT_EQ(dialog.shows.size(), 1u);
  EXPECT_EQ(dialog.shows[0].kind, u"save");
  EXPECT_EQ(dialog.shows[0].DialogTitle, u"Save as Plain Text");
  EXPECT_EQ(files.files[kPath], "line one\r\nline \xE2\x82\xAC two\r\n");
  EXPECT_TRUE(view.errors.empty());
  Snapshot expected = before;
  expected.fileText = FingerprintOf(view.boxText);  // the text is now on file
  EXPECT_EQ(snapshot(), expected) << "the workspace and its document are left alone";

  // Cancelled: nothing written.
  files.files.clear();
  SaveAsPlainText(state, view, dialog, files);
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(files.replaceCalls, 1);

  files.replaceFailure = u"No space left on device";
  dialog.answerFile(kPath);
  SaveAsPlainText(state, view, dialog, files);
  EXPECT_NE(onlyErrorMessage().find(u"No space left"), std::u16string::npos);
  EXPECT_EQ(view.errors[0].first, u"Save as Plain Text");
}

// Closing asks only when the box holds a text that no file keeps.
TEST_F(FileCommands, TextIsLostByClosingOnlyWhenItIsNotWhatAFileHolds) {
  EXPECT_FALSE(TextWouldBeLost(state, view)) << "an empty box";
  view.boxText = u"typed";
  EXPECT_TRUE(TextWouldBeLost(state, view)) << "typed, never saved";

  saveAs(kPath);
  EXPECT_FALSE(TextWouldBeLost(state, view)) << "just saved";
  view.boxText = u"typed!";
  EXPECT_TRUE(TextWouldBeLost(state, view)) << "changed after the save";
  view.boxText.clear();
  EXPECT_FALSE(TextWouldBeLost(state, view)) << "erased";

  view.boxText = u"changed";
  dialog.answerFile(std::nullopt);
  save();
  EXPECT_TRUE(TextWouldBeLost(state, view)) << "a cancelled save keeps nothing";
  files.replaceFailure = u"No space left on device";
  saveAs(kPath);
  EXPECT_TRUE(TextWouldBeLost(state, view)) << "a failed save keeps nothing";
  files.replaceFailure.reset();

  loadFrom(kPath);
  EXPECT_EQ(view.boxText, u"typed");
  EXPECT_FALSE(TextWouldBeLost(state, view)) << "just loaded";

  files.files[u"/notes.txt"] = "plain";
  view.answerYes = true;
  loadFrom(u"/notes.txt");
  EXPECT_FALSE(TextWouldBeLost(state, view)) << "a plain text just opened";
  view.boxText = u"plain, edited";
  EXPECT_TRUE(TextWouldBeLost(state, view));
  dialog.answerFile(u"/notes.txt");
  SaveAsPlainText(state, view, dialog, files);
  EXPECT_FALSE(TextWouldBeLost(state, view)) << "saved as plain text";
}

}  // namespace
}  // namespace torvane::testing
