#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "core/substitution_solver.h"
#include "ui/solver/solve_summary.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace torvane::ui {

class KeyRowModel;
class KeyRowView;
class LetterFrequencyChart;
class SolverWorker;

// What the user closed the solver with.
enum class SolverChoice { Close, Show, Encipher };

// "Substitution Solver": a key for any simple substitution of the letters, on the
// box's text as shown. The user fixes letters, solves the rest on a worker
// thread, or fills the key from a keyword, an alphabet or the clipboard; "Show"
// and "Encipher with Key" close it with the key for the window to apply.
class SolverDialog final : public QDialog {
  Q_OBJECT

 public:
  // The text as the box shows it, line breaks as CR LF.
  explicit SolverDialog(std::u16string cipherText, QWidget* parent = nullptr);
  ~SolverDialog() override;

  SolverChoice choice() const { return choice_; }
  const SubstitutionKey& key() const;
  bool isSolving() const;

  void done(int result) override;

  // The preview shows at most this many characters of the text's beginning, so a
  // key change costs the same on any length of text.
  static constexpr std::size_t kPreviewLength = 4000;

 private:
  QWidget* createButtons();
  void keyChanged();
  void refreshPreview();
  void refreshSummary();
  void refreshButtons();
  void solve();
  void stopSolving();
  void solveProgressed(const SolveProgress& progress);
  void solveFinished(const SolveResult& result);
  void takeSolverKey(const SubstitutionKey& key, double score);
  void chooseKeyword();
  void chooseAlphabet();
  void chooseCrib();
  void copyKey();
  void pasteKey();
  void clearKey();
  void close(SolverChoice choice);
  void markCrib(std::u16string_view shown);
  QString cribLine() const;

  std::shared_ptr<const std::u16string> text_;
  TextLetters letters_;
  std::u16string crib_;
  std::optional<CribPlacement> placedCrib_;
  bool cribTried_ = false;
  std::uint64_t solveCount_ = 0;
  // The solver's own score of the key it last gave, so the window need not score
  // the whole text again; none once the user changes the key.
  std::optional<double> solverScore_;
  bool takingSolverKey_ = false;
  SolverChoice choice_ = SolverChoice::Close;

  KeyRowModel* model_;
  KeyRowView* keyView_;
  LetterFrequencyChart* chart_;
  QLabel* summary_;
  QLabel* keyFacts_;
  QLabel* previewCaption_;
  QPlainTextEdit* preview_;
  QProgressBar* progress_;
  QLabel* status_;
  QPushButton* solveButton_;
  QPushButton* stopButton_;
  QPushButton* showButton_;
  QPushButton* encipherButton_;
  QList<QPushButton*> keyButtons_;  // those that change the key: idle while solving
  QTimer* previewTimer_;
  SolverWorker* worker_;
};

}  // namespace torvane::ui
