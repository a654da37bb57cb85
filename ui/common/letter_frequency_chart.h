#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

namespace torvane::ui {

// Bars of one text's letter frequencies, A to Z, each beside English's. Its
// accessible description lists the text's five most frequent letters, so a
// screen reader gets the facts the picture shows.
class LetterFrequencyChart final : public QWidget {
 public:
  explicit LetterFrequencyChart(QWidget* parent = nullptr);

  // The letter counts, A to Z, of alphabet `cipherNumber`'s result.
  void showResult(int cipherNumber, const std::array<std::int64_t, 26>& counts);

  // The letter counts, A to Z, of a cipher text itself.
  void showCipherText(const std::array<std::int64_t, 26>& counts);

  // No result: no bars of its own, English's alone.
  void clear();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // `legend` names the text on the chart, `subject` in its description.
  void showCounts(const QString& legend, const QString& subject,
                  const std::array<std::int64_t, 26>& counts);

  std::array<double, 26> shares_{};  // fractions of the text's letters
  std::int64_t letterTotal_ = 0;
  QString legend_;  // empty: no text shown
};

// "E 12.5%, T 9.1%, ...": the five most frequent letters, ties in alphabet order.
QString MostFrequentLetters(const std::array<std::int64_t, 26>& counts);

}  // namespace torvane::ui
