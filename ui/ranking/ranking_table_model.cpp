#include "ui/ranking/ranking_table_model.h"

#include <QFont>
#include <array>
#include <cmath>

namespace torvane::ui {
namespace {

constexpr std::array<const char*, RankingTableModel::ColumnCount> kHeaders{
    "Rank", "Alphabet", "Score", "Words", "Passes", "Result begins"};

// About four significant figures whatever the score's scale, without an exponent.
QString ScoreText(double score) {
  const double size = std::abs(score);
  const int decimals = size >= 1000 ? 0 : size >= 100 ? 1 : size >= 10 ? 2 : 3;
  return QString::number(score, 'f', decimals);
}

}  // namespace

RankingTableModel::RankingTableModel(std::vector<RankingRow> rows, bool ranked, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), ranked_(ranked) {}

int RankingTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RankingTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

int RankingTableModel::cipherNumberAt(int row) const {
  return rows_.at(static_cast<std::size_t>(row)).rank.cipherNumber;
}

QVariant RankingTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int place = index.row() + 1;
  const RankingRow& row = rows_.at(static_cast<std::size_t>(index.row()));
  const bool best = ranked_ && place == 1;
  switch (role) {
    case Qt::DisplayRole:
      return displayText(row, place, index.column());
    case kSortRole:
      return sortValue(row, place, index.column());
    case Qt::TextAlignmentRole:
      return index.column() == ResultBegins
                 ? QVariant()
                 : QVariant(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole: {
      if (!best) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default:
      return {};
  }
}

QVariant RankingTableModel::displayText(const RankingRow& row, int place, int column) const {
  switch (column) {
    case Rank:
      if (!ranked_) return QString();
      return place == 1 ? QStringLiteral("1 (best)") : QString::number(place);
    case Alphabet:
      return QString::number(row.rank.cipherNumber);
    case Score:
      return ranked_ ? ScoreText(row.rank.score) : QString();
    case Words:
      return QString::number(row.rank.hits);
    case Passes:
      return row.rank.passes ? QStringLiteral("yes") : QStringLiteral("no");
    case ResultBegins:
      return row.resultBeginning;
    default:
      return {};
  }
}

QVariant RankingTableModel::sortValue(const RankingRow& row, int place, int column) const {
  switch (column) {
    case Rank:
      return place;
    case Alphabet:
      return row.rank.cipherNumber;
    case Score:
      return row.rank.score;
    case Words:
      return static_cast<qlonglong>(row.rank.hits);
    case Passes:
      return row.rank.passes ? 1 : 0;
    case ResultBegins:
      return row.resultBeginning;
    default:
      return {};
  }
}

QVariant RankingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return {};
  if (section < 0 || section >= ColumnCount) return {};
  return QString::fromLatin1(kHeaders[static_cast<std::size_t>(section)]);
}

}  // namespace torvane::ui
