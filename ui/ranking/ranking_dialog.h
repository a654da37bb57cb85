#pragma once

#include <QDialog>
#include <string_view>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace torvane::ui {

class LetterFrequencyChart;
class RankingTableModel;

// Where the ranked text came from: what the cipher commands captured, or the box.
enum class RankedText { Captured, Box };

// "Alphabet Ranking": the 70 alphabets on a text, best first, with the letter
// frequencies of the selected one's result. Accepted by "Show", Enter or a double
// click on a row; chosenAlphabet() then names the row's alphabet.
class RankingDialog final : public QDialog {
  Q_OBJECT

 public:
  // `source` must outlive the dialog.
  RankingDialog(std::u16string_view source, RankedText origin, QWidget* parent = nullptr);

  // The selected row's alphabet, 0 when no row is selected.
  int chosenAlphabet() const;

 private:
  void selectionChanged();

  std::u16string_view source_;
  RankingTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  LetterFrequencyChart* chart_;
  QPushButton* showButton_;
};

}  // namespace torvane::ui
