#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

namespace torvane::ui {

// Bars of one result's letter frequencies, A to Z, each beside English's. Its
// accessible description lists the result's five most frequent letters, so a
// screen reader gets the facts the picture shows.
class LetterFrequencyChart final : public QWidget {
 public:
  explicit LetterFrequencyChart(QWidget* parent = nullptr);

  // The letter counts, A to Z, of alphabet `cipherNumber`'s result.
  void showResult(int cipherNumber, const std::array<std::int64_t, 26>& counts);

  // No result: no bars of its own, English's alone.
  void clear();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<double, 26> shares_{};  // fractions of the result's letters
  std::int64_t letterTotal_ = 0;
  int cipherNumber_ = 0;  // 0: no result shown
};

// "E 12.5%, T 9.1%, ...": the five most frequent letters, ties in alphabet order.
QString MostFrequentLetters(const std::array<std::int64_t, 26>& counts);

}  // namespace torvane::ui
