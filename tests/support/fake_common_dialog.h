#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "workspace/common_dialog.h"

namespace torvane::testing {

// A common dialog whose user is a script: each show takes the next answer, a
// path to choose or a cancel, and records the settings it was shown with.
class FakeCommonDialog : public CommonDialog {
 public:
  struct Settings {
    std::u16string kind;  // "open", "save" or "font"
    std::u16string DialogTitle, Filter, FileName, DefaultExt;
    std::int32_t Flags = 0;
    std::u16string FontName;
    float FontSize = 0;
  };
  struct FontChoice {
    std::u16string name;
    bool bold = false;
    bool italic = false;
    float size = 0;
  };

  // The next file dialog chooses this path; std::nullopt cancels it.
  void answerFile(std::optional<std::u16string> path) { fileAnswers_.push_back(std::move(path)); }
  // The next font dialog chooses this font; std::nullopt cancels it.
  void answerFont(std::optional<FontChoice> font) { fontAnswers_.push_back(std::move(font)); }

  bool ShowOpen() override { return showFile(u"open"); }
  bool ShowSave() override { return showFile(u"save"); }
  bool ShowFont() override {
    record(u"font");
    const std::optional<FontChoice> answer = next(fontAnswers_);
    if (!answer) return false;
    FontName = answer->name;
    FontBold = answer->bold;
    FontItalic = answer->italic;
    FontSize = answer->size;
    return true;
  }

  std::vector<Settings> shows;

 private:
  bool showFile(std::u16string kind) {
    record(std::move(kind));
    const std::optional<std::u16string> answer = next(fileAnswers_);
    if (!answer) return false;
    FileName = *answer;
    return true;
  }

  void record(std::u16string kind) {
    shows.push_back(
        {std::move(kind), DialogTitle, Filter, FileName, DefaultExt, Flags, FontName, FontSize});
  }

  // An unscripted show is a cancel, so a test never chooses by accident.
  template <typename T>
  static std::optional<T> next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }

  std::deque<std::optional<std::u16string>> fileAnswers_;
  std::deque<std::optional<FontChoice>> fontAnswers_;
};

}  // namespace torvane::testing
