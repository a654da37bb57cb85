#include "ui/common/letter_frequency_chart.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "core/alphabet_ranking.h"

namespace torvane::ui {
namespace {

constexpr int kLetters = 26;
constexpr int kShownLetters = 5;
const QColor kResultColour(40, 80, 200);
const QColor kEnglishColour(170, 170, 170);

QString PercentText(double share) {
  return QString::number(share * 100.0, 'f', 1) + u'%';
}

}  // namespace

QString MostFrequentLetters(const std::array<std::int64_t, 26>& counts) {
  const std::int64_t total = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
  if (total == 0) return QStringLiteral("no letters");
  std::array<int, kLetters> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&counts](int a, int b) {
    return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
  });
  QStringList parts;
  for (int place = 0; place < kShownLetters; ++place) {
    const int letter = order[static_cast<std::size_t>(place)];
    const std::int64_t count = counts[static_cast<std::size_t>(letter)];
    if (count == 0) break;
    parts << QString(QChar(u'A' + letter)) + u' ' +
                 PercentText(static_cast<double>(count) / static_cast<double>(total));
  }
  return parts.join(QStringLiteral(", "));
}

LetterFrequencyChart::LetterFrequencyChart(QWidget* parent) : QWidget(parent) {
  clear();
}

void LetterFrequencyChart::showResult(int cipherNumber,
                                      const std::array<std::int64_t, 26>& counts) {
  showCounts(QStringLiteral("Alphabet %1's result").arg(cipherNumber),
             QStringLiteral("alphabet %1's result").arg(cipherNumber), counts);
  setAccessibleDescription(letterTotal_ == 0
                               ? QStringLiteral("The result holds no letters.")
                               : QStringLiteral("Most frequent letters of the result: ") +
                                     MostFrequentLetters(counts));
}

void LetterFrequencyChart::showCipherText(const std::array<std::int64_t, 26>& counts) {
  showCounts(QStringLiteral("Cipher text"), QStringLiteral("the cipher text"), counts);
  setAccessibleDescription(letterTotal_ == 0
                               ? QStringLiteral("The cipher text holds no letters.")
                               : QStringLiteral("Most frequent letters of the cipher text: ") +
                                     MostFrequentLetters(counts));
}

void LetterFrequencyChart::showCounts(const QString& legend, const QString& subject,
                                      const std::array<std::int64_t, 26>& counts) {
  legend_ = legend;
  letterTotal_ = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
  for (std::size_t letter = 0; letter < counts.size(); ++letter) {
    shares_[letter] = letterTotal_ == 0
                          ? 0.0
                          : static_cast<double>(counts[letter]) / static_cast<double>(letterTotal_);
  }
  setAccessibleName(QStringLiteral("Letter frequencies of %1 beside English's").arg(subject));
  update();
}

void LetterFrequencyChart::clear() {
  shares_.fill(0.0);
  letterTotal_ = 0;
  legend_.clear();
  setAccessibleName(QStringLiteral("Letter frequencies of English"));
  setAccessibleDescription(QStringLiteral("No alphabet is selected."));
  update();
}

QSize LetterFrequencyChart::sizeHint() const {
  return {kLetters * 24 + 40, 170};
}

QSize LetterFrequencyChart::minimumSizeHint() const {
  return {kLetters * 12 + 40, 120};
}

void LetterFrequencyChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = metrics.height();
  const int margin = 6;

  // Legend along the top.
  int x = margin;
  const int legendY = margin;
  const QString resultName = legend_.isEmpty() ? QStringLiteral("No alphabet selected") : legend_;
  for (const auto& [colour, text] : {std::pair{kResultColour, resultName},
                                     std::pair{kEnglishColour, QStringLiteral("English")}}) {
    painter.fillRect(x, legendY + lineHeight / 4, lineHeight / 2, lineHeight / 2, colour);
    x += lineHeight / 2 + 4;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(x, legendY + metrics.ascent(), text);
    x += metrics.horizontalAdvance(text) + 16;
  }
  if (!legend_.isEmpty() && letterTotal_ == 0) {
    painter.drawText(x, legendY + metrics.ascent(), QStringLiteral("(no letters)"));
  }

  // Both bars of a letter share one scale, so a letter far off English stands out.
  const std::array<double, 26>& english = EnglishLetterFrequencies();
  const double highest = std::max(*std::max_element(shares_.begin(), shares_.end()),
                                  *std::max_element(english.begin(), english.end()));
  const int top = legendY + lineHeight + 4;
  const int baseline = height() - margin - lineHeight;
  const int plotHeight = std::max(1, baseline - top);
  const double slot = static_cast<double>(width() - 2 * margin) / kLetters;
  const int barWidth = std::max(1, static_cast<int>(slot * 0.38));

  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(margin, baseline, width() - margin, baseline);
  for (int letter = 0; letter < kLetters; ++letter) {
    const int left = margin + static_cast<int>(slot * letter + slot * 0.1);
    const auto barHeight = [&](double share) {
      return static_cast<int>(share / highest * plotHeight + 0.5);
    };
    const int resultHeight = barHeight(shares_[static_cast<std::size_t>(letter)]);
    const int englishHeight = barHeight(english[static_cast<std::size_t>(letter)]);
    painter.fillRect(left, baseline - resultHeight, barWidth, resultHeight, kResultColour);
    painter.fillRect(left + barWidth, baseline - englishHeight, barWidth, englishHeight,
                     kEnglishColour);
    painter.setPen(palette().color(QPalette::Text));
    const QRect labelBox(margin + static_cast<int>(slot * letter), baseline, static_cast<int>(slot),
                         lineHeight);
    painter.drawText(labelBox, Qt::AlignCenter, QString(QChar(u'A' + letter)));
  }
}

}  // namespace torvane::ui
