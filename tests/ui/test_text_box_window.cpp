#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <string>

#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"
#include "ui/common/text_conversion.h"

namespace torvane::testing {
namespace {

std::u16string Words(std::size_t characters) {
  static constexpr std::u16string_view kWords = u"attack at dawn and hold the bridge until noon ";
  std::u16string text;
  while (text.size() < characters) text.append(kWords.substr(0, characters - text.size()));
  return text;
}

std::u16string WithCrLf(const std::u16string& text) {
  std::u16string out;
  for (const char16_t c : text) out += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
  return out;
}

struct Length {
  const char* name;
  std::size_t characters;
};

// The box in the real window, with short texts and long ones.
class TextBoxInWindow : public WindowTest, public ::testing::WithParamInterface<Length> {
 protected:
  std::u16string load(std::size_t characters) {
    std::u16string text = Words(characters);
    textBox()->setCommandText(text);
    return text;
  }
  bool shows(const std::u16string& text) const { return textBox()->commandText() == text; }
  void undo() { QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier); }
  void redo() { QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

INSTANTIATE_TEST_SUITE_P(Lengths, TextBoxInWindow,
                         ::testing::Values(Length{"short", 40}, Length{"long", 2'000'000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TextBoxInWindow, ACommandsResultShowsFromItsStartWithNothingSelected) {
  load(GetParam().characters);
  textBox()->selectAll();
  click("cmdcreate");
  EXPECT_EQ(textBox()->textCursor().position(), 0);
  EXPECT_FALSE(textBox()->textCursor().hasSelection());
  EXPECT_EQ(textBox()->positionAt(QPoint(0, 2)), 0u) << "the first row is on show";
  EXPECT_EQ(textBox()->verticalScrollBar()->value(), 0);
}

TEST_P(TextBoxInWindow, UndoAndRedoStepThroughCommandsAndTyping) {
  const std::u16string plain = load(GetParam().characters);
  click("cmdcreate");
  const std::u16string cipher = textBox()->commandText();
  ASSERT_NE(cipher, plain);
  QTest::keyClicks(textBox(), QStringLiteral("xy"));
  click("cmdAuto");
  const std::u16string deciphered = textBox()->commandText();

  undo();
  EXPECT_TRUE(shows(u"xy" + cipher)) << "the search's result was one edit";
  undo();
  EXPECT_TRUE(shows(cipher)) << "the typing was one edit";
  undo();
  EXPECT_TRUE(shows(plain));
  redo();
  redo();
  EXPECT_TRUE(shows(u"xy" + cipher));
  redo();
  EXPECT_TRUE(shows(deciphered));
}

// A save takes the text as edited; undo and redo afterwards move between the
// texts exactly, and loading the file gives the saved one back.
TEST_F(WindowTest, EditSaveUndoRedoAndLoadKeepEveryCharacter) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("long.txt"));
  const auto choose = [file](QFileDialog* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
    static_cast<QDialog*>(dialog)->accept();
  };
  std::u16string text = Words(60'000);  // near the largest a document holds
  for (std::size_t line = 1'000; line < text.size(); line += 1'000) text[line] = u'\n';
  textBox()->setCommandText(text);
  const std::size_t middle = text.size() / 2;
  textBox()->setSelection(middle, middle + 3);
  QTest::keyClicks(textBox(), QStringLiteral("EDIT"));
  QTest::keyClick(textBox(), Qt::Key_Return);
  std::u16string edited = text;
  edited.replace(middle, 3, u"EDIT\n");
  const std::u16string expected = WithCrLf(edited);
  ASSERT_TRUE(textBox()->commandText() == expected);

  WhenModalOpens<QFileDialog>(choose);
  click("cmdSave");
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(textBox()->commandText() == WithCrLf(text))
      << "the typing and the replaced letters undone";
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(textBox()->commandText() == expected);

  click("cmdErase");
  WhenModalOpens<QFileDialog>(choose);
  click("cmdLoad");
  EXPECT_TRUE(textBox()->commandText() == expected);
  EXPECT_EQ(label("lblLength"), QString::number(expected.size()));
}

}  // namespace
}  // namespace torvane::testing
