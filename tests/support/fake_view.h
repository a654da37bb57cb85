#pragma once

#include <map>
#include <string>
#include <vector>

#include "workspace/workspace_view.h"

namespace torvane::testing {

// A window without a window: remembers what the commands show and records the
// order of what they do.
class FakeView : public WorkspaceView {
 public:
  std::u16string boxText;
  TextBoxFont boxFont{u"MS Sans Serif", 9.75, false, false};
  std::map<ValueLabel, std::u16string> labels{{ValueLabel::lblCNUM, u"0"}};
  bool busy = false;
  int busyCalls = 0;
  std::vector<std::u16string> setTextCalls;  // every text the commands put in the box
  std::vector<std::pair<std::u16string, std::u16string>> errors;
  bool answerYes = false;
  std::vector<std::pair<std::u16string, std::u16string>> questions;  // title and question

  std::u16string text() const override { return boxText; }
  void setText(std::u16string_view text) override {
    boxText = text;
    setTextCalls.emplace_back(text);
  }
  TextBoxFont font() const override { return boxFont; }
  void setFont(const TextBoxFont& font) override { boxFont = font; }
  void setValueLabel(ValueLabel label, std::u16string_view caption) override {
    labels[label] = caption;
  }
  void setBusy(bool isBusy) override {
    busy = isBusy;
    ++busyCalls;
  }
  void showError(std::u16string_view title, std::u16string_view message) override {
    errors.emplace_back(title, message);
  }
  bool askYesNo(std::u16string_view title, std::u16string_view question) override {
    questions.emplace_back(title, question);
    return answerYes;
  }

  std::u16string label(ValueLabel which) const {
    const auto found = labels.find(which);
    return found == labels.end() ? std::u16string() : found->second;
  }
};

}  // namespace torvane::testing
