#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "core/alphabet_ranking.h"

namespace torvane::ui {

// One row of the ranking: an alphabet, its place, and how its result begins.
struct RankingRow {
  AlphabetRank rank;
  QString resultBeginning;
};

// The 70 alphabets as a table, best first. Each cell's Qt::UserRole is the value
// a header click sorts by: numbers for the figures, so 10 comes after 9.
class RankingTableModel final : public QAbstractTableModel {
 public:
  enum Column { Rank, Alphabet, Score, Words, Passes, ResultBegins, ColumnCount };
  static constexpr int kSortRole = Qt::UserRole;

  // `ranked` false: the text held nothing to rank, so no row has a place or a score.
  RankingTableModel(std::vector<RankingRow> rows, bool ranked, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The alphabet number of a row of this model.
  int cipherNumberAt(int row) const;

 private:
  QVariant displayText(const RankingRow& row, int place, int column) const;
  QVariant sortValue(const RankingRow& row, int place, int column) const;

  std::vector<RankingRow> rows_;
  bool ranked_;
};

}  // namespace torvane::ui
