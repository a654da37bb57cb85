#include "ui/ranking/ranking_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/alphabet_ranking.h"
#include "core/alphabet_search.h"
#include "core/character_set.h"
#include "ui/common/letter_frequency_chart.h"
#include "ui/common/screen_fit.h"
#include "ui/common/text_conversion.h"
#include "ui/ranking/ranking_table_model.h"

namespace torvane::ui {
namespace {

constexpr std::size_t kBeginningLength = 60;

std::vector<RankingRow> RowsFor(std::u16string_view source) {
  std::vector<RankingRow> rows;
  for (const AlphabetRank& rank : RankAlphabets(source)) {
    rows.push_back({rank, ToQString(ResultBeginning(source, rank.cipherNumber, kBeginningLength))});
  }
  return rows;
}

QString SummaryLine(std::u16string_view source, RankedText origin, bool rankable) {
  const QString what = origin == RankedText::Captured
                           ? QStringLiteral(
                                 "the captured text (what the cipher commands work "
                                 "on, which may differ from the box)")
                           : QStringLiteral("the box's text");
  if (!rankable) {
    return QStringLiteral("Nothing to rank: %1 %2.")
        .arg(what,
             source.empty() ? QStringLiteral("is empty") : QStringLiteral("holds no letters"));
  }
  const auto resultLength = std::count_if(source.begin(), source.end(), InCharacterSet);
  const auto needs = static_cast<qlonglong>(NeedsCount(resultLength));
  const auto ranked = static_cast<qlonglong>(source.size());
  return QStringLiteral("Ranked %1 %2 of %3. \"Automatic Decipher\" needs more than %4 word %5.")
      .arg(ranked)
      .arg(ranked == 1 ? QStringLiteral("character") : QStringLiteral("characters"))
      .arg(what)
      .arg(needs)
      .arg(needs == 1 ? QStringLiteral("hit") : QStringLiteral("hits"));
}

}  // namespace

RankingDialog::RankingDialog(std::u16string_view source, RankedText origin, QWidget* parent)
    : QDialog(parent), source_(source) {
  setWindowTitle(QStringLiteral("Alphabet Ranking"));
  const bool ranked = RankedLetterCount(source_) > 0;

  auto* summary = new QLabel(SummaryLine(source_, origin, ranked), this);
  summary->setObjectName(QStringLiteral("rankingSummary"));
  summary->setTextFormat(Qt::PlainText);
  summary->setWordWrap(true);

  model_ = new RankingTableModel(RowsFor(source_), ranked, this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(RankingTableModel::kSortRole);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("rankingTable"));
  table_->setAccessibleName(QStringLiteral("Alphabets, best first"));
  table_->setAccessibleDescription(summary->text());
  table_->setModel(sorted_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSortIndicator(RankingTableModel::Rank, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);

  chart_ = new LetterFrequencyChart(this);
  chart_->setObjectName(QStringLiteral("letterChart"));

  auto* buttons = new QDialogButtonBox(this);
  showButton_ = buttons->addButton(QStringLiteral("Show"), QDialogButtonBox::AcceptRole);
  showButton_->setObjectName(QStringLiteral("showButton"));
  showButton_->setDefault(true);
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("closeButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter reaches the default button "Show" by itself; a double click needs this.
  connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) accept();
  });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &RankingDialog::selectionChanged);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary);
  layout->addWidget(table_, 1);
  layout->addWidget(chart_);
  layout->addWidget(buttons);

  // The best alphabet is where "Show" starts; with nothing ranked there is no best.
  selectionChanged();
  if (ranked) table_->selectRow(0);
  table_->setFocus();
  // Smaller on a small or high-scaled screen: the columns then scroll, and the
  // chart stays below the table.
  resize(SizeWithinScreen(this, QSize(900, 640)));
}

int RankingDialog::chosenAlphabet() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return 0;
  return model_->cipherNumberAt(sorted_->mapToSource(rows.front()).row());
}

void RankingDialog::selectionChanged() {
  const int number = chosenAlphabet();
  showButton_->setEnabled(number != 0);
  if (number == 0) {
    chart_->clear();
  } else {
    chart_->showResult(number, ResultLetterCounts(source_, number));
  }
}

}  // namespace torvane::ui
