#include "ui/solver/solve_summary.h"

#include "core/character_class.h"

namespace torvane::ui {
namespace {

// About this many letters of English decide a simple substitution; fewer often
// fit more than one key.
constexpr std::int64_t kUnicityLetters = 28;

int FreeLettersInText(const TextLetters& letters, const SubstitutionKey& fixed) {
  int free = 0;
  for (int index = 0; index < 26; ++index) {
    const auto cipher = static_cast<char16_t>(u'A' + index);
    if (letters.counts[static_cast<std::size_t>(index)] > 0 && !fixed.plainFor(cipher)) ++free;
  }
  return free;
}

QString Plural(std::int64_t count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

TextLetters CountLetters(std::u16string_view text) {
  TextLetters letters;
  for (const char16_t c : text) {
    const int index = LetterIndex(c);
    if (index != kNoLetterIndex) ++letters.counts[static_cast<std::size_t>(index)];
  }
  for (const std::int64_t count : letters.counts) {
    letters.total += count;
    if (count > 0) ++letters.distinct;
  }
  return letters;
}

bool HasSomethingToSolve(const TextLetters& letters, const SubstitutionKey& fixed) {
  return letters.distinct > 1 && FreeLettersInText(letters, fixed) > 0;
}

QString SolveSummary(std::size_t textLength, const TextLetters& letters,
                     const SubstitutionKey& fixed) {
  if (textLength == 0) {
    return QStringLiteral(
        "The box is empty: there is nothing to solve. Type or load a cipher "
        "text, then open the solver again.");
  }
  if (letters.total == 0) {
    return QStringLiteral("The box's %1 hold no letters A to Z: there is nothing to solve.")
        .arg(Plural(static_cast<std::int64_t>(textLength), "character", "characters"));
  }
  if (letters.distinct == 1) {
    int only = 0;
    while (letters.counts[static_cast<std::size_t>(only)] == 0) ++only;
    return QStringLiteral(
               "The box's text holds one letter, %1 (%2): any plain letter fits it, so there "
               "is nothing to solve. Type the one you want under it.")
        .arg(QChar(u'A' + only))
        .arg(Plural(letters.total, "time", "times"));
  }
  const int free = FreeLettersInText(letters, fixed);
  QString summary = QStringLiteral("The box's text: %1, %2 of them different")
                        .arg(Plural(letters.total, "letter", "letters"))
                        .arg(letters.distinct);
  if (free == 0) {
    return summary + QStringLiteral(
                         ". Every one is fixed: there is nothing left to solve. Clear a "
                         "letter of the key to let the solver choose it.");
  }
  const int fixedInText = letters.distinct - free;
  if (fixedInText > 0) {
    summary += QStringLiteral("; %1 fixed, %2 to solve").arg(fixedInText).arg(free);
  }
  summary += u'.';
  if (letters.total < kUnicityLetters) {
    summary += QStringLiteral(" Fewer than about %1 letters often fit more than one key.")
                   .arg(kUnicityLetters);
  }
  return summary;
}

}  // namespace torvane::ui
