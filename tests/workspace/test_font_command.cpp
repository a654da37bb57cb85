#include <gtest/gtest.h>

#include "tests/support/fake_common_dialog.h"
#include "tests/support/fake_view.h"
#include "workspace/font_command.h"

namespace torvane::testing {
namespace {

class FontCommand : public ::testing::Test {
 protected:
  FakeView view;
  FakeCommonDialog dialog;
};

// The dialog opens on its own last choice. (That it offers no effects shows in
// the real dialog: DocumentWindow.TheFontDialogShowsItsSample.)
TEST_F(FontCommand, DoesNotPresetTheDialogFromTheBox) {
  dialog.FontName = u"What the dialog held";
  dialog.FontSize = 20;
  view.boxFont = {u"MS Sans Serif", 9.75, false, false};
  dialog.answerFont(std::nullopt);
  ChooseFont(dialog, view);
  ASSERT_EQ(dialog.shows.size(), 1u);
  EXPECT_EQ(dialog.shows[0].FontName, u"What the dialog held");
  EXPECT_EQ(dialog.shows[0].FontSize, 20);
}

TEST_F(FontCommand, GivesTheBoxTheChosenFaceStyleAndUnroundedSize) {
  const FakeCommonDialog::FontChoice choices[] = {
      {u"Arial", true, false, 12},
      {u"Courier New", false, true, 10.5},
      {u"DejaVu Sans", true, true, 9.75},
  };
  for (const auto& choice : choices) {
    dialog.answerFont(choice);
    ChooseFont(dialog, view);
    EXPECT_EQ(view.boxFont, (TextBoxFont{choice.name, choice.size, choice.bold, choice.italic}));
  }
}

TEST_F(FontCommand, ACancelChangesNothing) {
  view.boxFont = {u"MS Sans Serif", 9.75, true, false};
  dialog.FontName = u"Arial";
  dialog.FontItalic = true;
  dialog.FontSize = 30;
  dialog.answerFont(std::nullopt);
  ChooseFont(dialog, view);
  EXPECT_EQ(view.boxFont, (TextBoxFont{u"MS Sans Serif", 9.75, true, false}));
}

}  // namespace
}  // namespace torvane::testing
