#include "ui/solver/solver_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "ui/common/letter_frequency_chart.h"
#include "ui/common/text_conversion.h"
#include "ui/solver/key_row_model.h"
#include "ui/solver/key_row_view.h"
#include "ui/solver/solver_worker.h"

namespace torvane::ui {
namespace {

constexpr int kProgressSteps = 1000;

// The beginning of the text, never ending inside a surrogate pair.
std::u16string_view Beginning(std::u16string_view text, std::size_t length) {
  if (text.size() <= length) return text;
  std::size_t end = length;
  if (end > 0 && text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF) --end;
  return text.substr(0, end);
}

QString ScoreText(double score) {
  return QString::number(score, 'f', 2);
}

QLabel* WrappedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SolverDialog::SolverDialog(std::u16string cipherText, QWidget* parent)
    : QDialog(parent),
      text_(std::make_shared<const std::u16string>(std::move(cipherText))),
      letters_(CountLetters(*text_)) {
  setWindowTitle(QStringLiteral("Substitution Solver"));

  summary_ = WrappedLabel("solverSummary", this);

  model_ = new KeyRowModel(this);
  keyView_ = new KeyRowView(model_, this);
  keyView_->setObjectName(QStringLiteral("keyRow"));
  keyView_->setAccessibleName(QStringLiteral("Key: the plain letter under each cipher letter"));
  keyView_->setAccessibleDescription(QStringLiteral("Type a letter to fix it, Delete to free it."));
  auto* keyCaption = new QLabel(
      QStringLiteral("&Key: the plain letter under each cipher letter. A letter you type is "
                     "fixed (shown bold); Delete frees it."),
      this);
  keyCaption->setWordWrap(true);
  keyCaption->setBuddy(keyView_);

  chart_ = new LetterFrequencyChart(this);
  chart_->setObjectName(QStringLiteral("letterChart"));
  chart_->setMinimumHeight(chart_->minimumSizeHint().height() * 3 / 4);
  chart_->showCipherText(letters_.counts);

  keyFacts_ = WrappedLabel("keyFacts", this);

  previewCaption_ = new QLabel(this);
  previewCaption_->setObjectName(QStringLiteral("previewCaption"));
  previewCaption_->setWordWrap(true);
  preview_ = new QPlainTextEdit(this);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setReadOnly(true);
  preview_->setAccessibleName(QStringLiteral("Preview of the deciphered text"));
  preview_->setMinimumHeight(preview_->fontMetrics().lineSpacing() * 3 + 8);
  previewCaption_->setBuddy(preview_);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("solveProgress"));
  progress_->setAccessibleName(QStringLiteral("Solving progress"));
  progress_->setRange(0, kProgressSteps);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  status_ = WrappedLabel("solverStatus", this);

  previewTimer_ = new QTimer(this);
  previewTimer_->setSingleShot(true);
  previewTimer_->setInterval(40);
  connect(previewTimer_, &QTimer::timeout, this, &SolverDialog::refreshPreview);

  worker_ = new SolverWorker(this);
  connect(worker_, &SolverWorker::progressed, this, &SolverDialog::solveProgressed);
  connect(worker_, &SolverWorker::finished, this, &SolverDialog::solveFinished);
  connect(model_, &KeyRowModel::keyChanged, this, &SolverDialog::keyChanged);
  connect(keyView_, &KeyRowView::copyRequested, this, &SolverDialog::copyKey);
  connect(keyView_, &KeyRowView::pasteRequested, this, &SolverDialog::pasteKey);

  auto* middle = new QHBoxLayout;
  auto* previewColumn = new QVBoxLayout;
  previewColumn->addWidget(previewCaption_);
  previewColumn->addWidget(preview_, 1);
  middle->addLayout(previewColumn, 1);
  middle->addWidget(createButtons(), 0, Qt::AlignTop);

  auto* progressRow = new QHBoxLayout;
  progressRow->addWidget(progress_, 1);
  progressRow->addWidget(status_, 2);

  auto* closing = new QDialogButtonBox(this);
  showButton_ = Button(QStringLiteral("Show"), "showButton", this);
  showButton_->setToolTip(
      QStringLiteral("Put the deciphered text into the box (Ctrl+Z undoes it)"));
  encipherButton_ = Button(QStringLiteral("Encipher with Key"), "encipherButton", this);
  encipherButton_->setToolTip(
      QStringLiteral("Encipher the box's text with the key (Ctrl+Z undoes it)"));
  closing->addButton(showButton_, QDialogButtonBox::ActionRole);
  closing->addButton(encipherButton_, QDialogButtonBox::ActionRole);
  QPushButton* closeButton = closing->addButton(QDialogButtonBox::Close);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  closeButton->setAutoDefault(false);
  connect(closing, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(showButton_, &QPushButton::clicked, this, [this] { close(SolverChoice::Show); });
  connect(encipherButton_, &QPushButton::clicked, this, [this] { close(SolverChoice::Encipher); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(keyCaption);
  layout->addWidget(keyView_);
  layout->addWidget(chart_, 1);
  layout->addWidget(keyFacts_);
  layout->addLayout(middle, 3);
  layout->addLayout(progressRow);
  layout->addWidget(closing);

  keyChanged();
  status_->setText(QStringLiteral("Fix the letters you know, then Solve."));
  keyView_->setFocus();

  // As large as it reads best, but never beyond the screen it opens on.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize room =
      screen != nullptr ? screen->availableGeometry().size() * 9 / 10 : QSize(900, 700);
  resize(QSize(900, 700).boundedTo(room).expandedTo(minimumSizeHint()));
}

SolverDialog::~SolverDialog() = default;

QWidget* SolverDialog::createButtons() {
  struct PaneButton {
    const char* caption;  // UTF-8
    const char* name;
    const char* tip;
    void (SolverDialog::*run)();
    bool setsKey;  // idle while a solve runs
  };
  // In columns of four: the solve, then what fills or carries the key.
  static constexpr std::array<PaneButton, 8> kButtons{{
      {"Solve", "solveButton", "Find the free letters; the fixed ones stay", &SolverDialog::solve,
       false},
      {"Stop", "stopButton", "End the solve, keeping the best key so far",
       &SolverDialog::stopSolving, false},
      {"Crib\u2026", "cribButton", "A word the plain text holds, for the next solve",
       &SolverDialog::chooseCrib, true},
      {"Keyword\u2026", "keywordButton", "Fill the key from a keyword alphabet",
       &SolverDialog::chooseKeyword, true},
      {"Alphabet\u2026", "alphabetButton", "Fill the key with one of the 70 alphabets",
       &SolverDialog::chooseAlphabet, true},
      {"Copy Key", "copyKeyButton", "Copy the key as 26 letters, ? for unknown",
       &SolverDialog::copyKey, false},
      {"Paste Key", "pasteKeyButton", "Take a key of 26 letters from the clipboard",
       &SolverDialog::pasteKey, true},
      {"Clear Key", "clearKeyButton", "Make every letter unknown and free", &SolverDialog::clearKey,
       true},
  }};

  auto* pane = new QWidget(this);
  auto* grid = new QGridLayout(pane);
  grid->setContentsMargins(0, 0, 0, 0);
  QList<QPushButton*> buttons;
  for (const PaneButton& entry : kButtons) {
    auto* button = Button(QString::fromUtf8(entry.caption), entry.name, pane);
    button->setToolTip(QString::fromUtf8(entry.tip));
    const auto place = static_cast<int>(buttons.size());
    grid->addWidget(button, place % 4, place / 4);
    connect(button, &QPushButton::clicked, this, entry.run);
    if (entry.setsKey) keyButtons_.append(button);
    buttons.append(button);
  }
  solveButton_ = buttons[0];
  stopButton_ = buttons[1];
  solveButton_->setDefault(true);
  return pane;
}

void SolverDialog::clearKey() {
  model_->setChosenKey(SubstitutionKey());
}

const SubstitutionKey& SolverDialog::key() const {
  return model_->key();
}

bool SolverDialog::isSolving() const {
  return worker_->isRunning();
}

void SolverDialog::keyChanged() {
  if (!takingSolverKey_) solverScore_.reset();
  // While solving, the best key may change many times a second; the preview
  // follows at a steady pace instead.
  if (isSolving()) {
    if (!previewTimer_->isActive()) previewTimer_->start();
  } else {
    refreshPreview();
  }
  refreshSummary();
  refreshButtons();
}

void SolverDialog::refreshPreview() {
  const SubstitutionKey& key = model_->key();
  const std::u16string_view shown = Beginning(*text_, kPreviewLength);
  preview_->setPlainText(CommandTextToBoxText(ApplyKey(shown, key)));
  markCrib(shown);
  const bool cut = shown.size() < text_->size();
  const QString caption = cut ? QStringLiteral("&Preview of the first %1 of %2 characters:")
                                    .arg(shown.size())
                                    .arg(text_->size())
                              : QStringLiteral("&Preview:");
  previewCaption_->setText(caption);
  preview_->setAccessibleDescription(cut ? caption : QString());

  QStringList facts;
  if (letters_.total > 0) {
    facts << QStringLiteral("Score %1 bits a letter (higher reads more like English).")
                 .arg(ScoreText(solverScore_ ? *solverScore_ : ScoreDecipherment(*text_, key)));
  }
  if (const std::optional<int> number = MatchingAlphabet(key)) {
    facts << QStringLiteral("The key is alphabet %1's: \"Decipher\" at %1 maps the letters so.")
                 .arg(*number);
  }
  const QString crib = cribLine();
  if (!crib.isEmpty()) facts << crib;
  keyFacts_->setText(facts.join(u' '));
}

void SolverDialog::refreshSummary() {
  summary_->setText(SolveSummary(text_->size(), letters_, model_->fixedKey()));
}

void SolverDialog::refreshButtons() {
  const bool solving = isSolving();
  solveButton_->setEnabled(!solving && HasSomethingToSolve(letters_, model_->fixedKey()));
  stopButton_->setEnabled(solving);
  for (QPushButton* button : keyButtons_) button->setEnabled(!solving);
  showButton_->setEnabled(!solving && !text_->empty());
  encipherButton_->setEnabled(!solving && !text_->empty());
  keyView_->setLocked(solving);
}

void SolverDialog::solve() {
  if (isSolving() || !HasSomethingToSolve(letters_, model_->fixedKey())) return;
  SolveOptions options;
  options.fixed = model_->fixedKey();
  options.crib = crib_;
  options.seed = ++solveCount_;
  worker_->start(text_, std::move(options));
  progress_->setValue(0);
  status_->setText(QStringLiteral("Solving\u2026"));
  refreshButtons();
  stopButton_->setFocus();
}

void SolverDialog::stopSolving() {
  if (!isSolving()) return;
  worker_->stop();
  status_->setText(QStringLiteral("Stopping\u2026"));
}

void SolverDialog::solveProgressed(const SolveProgress& progress) {
  progress_->setValue(static_cast<int>(progress.fraction * kProgressSteps));
  const QString text = QStringLiteral("Solving: %1%, best score so far %2.")
                           .arg(static_cast<int>(progress.fraction * 100))
                           .arg(ScoreText(progress.bestScore));
  status_->setText(text);
  progress_->setAccessibleDescription(text);
  takeSolverKey(progress.bestKey, progress.bestScore);
}

void SolverDialog::takeSolverKey(const SubstitutionKey& key, double score) {
  solverScore_ = score;
  takingSolverKey_ = true;
  model_->setSolvedKey(key);
  takingSolverKey_ = false;
}

void SolverDialog::solveFinished(const SolveResult& result) {
  takeSolverKey(result.key, result.score);
  placedCrib_ = result.crib;
  cribTried_ = !crib_.empty();
  previewTimer_->stop();
  refreshPreview();
  refreshButtons();
  progress_->setValue(result.stopped ? progress_->value() : kProgressSteps);
  QString text = result.stopped ? QStringLiteral("Stopped: the best key so far stands.")
                                : QStringLiteral("Solved.");
  if (!result.wordsDivided) {
    text += QStringLiteral(" The spaces do not divide words, so the letters were read alone.");
  }
  status_->setText(text);
  progress_->setAccessibleDescription(text);
  solveButton_->setFocus();
}

// The placed crib marked in the preview, when it lies in the part shown.
void SolverDialog::markCrib(std::u16string_view shown) {
  QList<QTextEdit::ExtraSelection> marks;
  if (placedCrib_ && placedCrib_->offset + placedCrib_->length <= shown.size()) {
    // The preview keeps a line break as one character where the text has CR LF.
    const std::u16string_view before = shown.substr(0, placedCrib_->offset);
    std::size_t breaks = 0;
    for (std::size_t at = before.find(u"\r\n"); at != std::u16string_view::npos;
         at = before.find(u"\r\n", at + 2)) {
      ++breaks;
    }
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(preview_->document());
    mark.cursor.setPosition(static_cast<int>(placedCrib_->offset - breaks));
    mark.cursor.setPosition(static_cast<int>(placedCrib_->offset - breaks + placedCrib_->length),
                            QTextCursor::KeepAnchor);
    mark.format.setBackground(QColor(255, 236, 160));
    marks << mark;
  }
  preview_->setExtraSelections(marks);
}

QString SolverDialog::cribLine() const {
  if (crib_.empty()) return {};
  const QString word = ToQString(crib_);
  if (!cribTried_) return QStringLiteral("Crib \"%1\": tried on the next solve.").arg(word);
  if (!placedCrib_) return QStringLiteral("Crib \"%1\" fits nowhere in the text.").arg(word);
  const std::u16string_view placed =
      std::u16string_view(*text_).substr(placedCrib_->offset, placedCrib_->length);
  return QStringLiteral("Crib \"%1\" placed at character %2, on \"%3\".")
      .arg(word)
      .arg(placedCrib_->offset + 1)
      .arg(ToQString(placed));
}

void SolverDialog::chooseKeyword() {
  bool ok = false;
  const QString keyword = QInputDialog::getText(
      this, QStringLiteral("Keyword"),
      QStringLiteral("Keyword (its letters, then the rest of the alphabet, under A to Z):"),
      QLineEdit::Normal, QString(), &ok);
  if (!ok) return;
  if (CountLetters(ToU16View(keyword)).total == 0) {
    status_->setText(QStringLiteral("A keyword needs at least one letter A to Z; the key stays."));
    return;
  }
  model_->setChosenKey(KeyFromKeyword(ToU16View(keyword)));
  status_->setText(
      QStringLiteral("The key of the keyword \"%1\", every letter fixed.").arg(keyword.trimmed()));
}

void SolverDialog::chooseAlphabet() {
  bool ok = false;
  const int number =
      QInputDialog::getInt(this, QStringLiteral("Alphabet"), QStringLiteral("Alphabet (1 to 70):"),
                           MatchingAlphabet(model_->key()).value_or(1), 1, 70, 1, &ok);
  if (!ok) return;
  model_->setChosenKey(AlphabetKey(number));
  status_->setText(QStringLiteral("Alphabet %1's key, every letter fixed.").arg(number));
}

void SolverDialog::chooseCrib() {
  bool ok = false;
  const QString word = QInputDialog::getText(
      this, QStringLiteral("Crib"), QStringLiteral("A word the plain text holds (empty for none):"),
      QLineEdit::Normal, ToQString(crib_), &ok);
  if (!ok) return;
  crib_ = ToU16(word.trimmed());
  placedCrib_.reset();
  cribTried_ = false;
  refreshPreview();
}

void SolverDialog::copyKey() {
  QGuiApplication::clipboard()->setText(ToQString(model_->key().toPlainLetters()));
  status_->setText(QStringLiteral("Key copied as 26 letters."));
}

void SolverDialog::pasteKey() {
  if (isSolving()) return;
  const QString pasted = QGuiApplication::clipboard()->text().trimmed();
  const std::optional<SubstitutionKey> key = SubstitutionKey::FromPlainLetters(ToU16View(pasted));
  if (!key) {
    status_->setText(QStringLiteral(
        "The clipboard holds no key: a key is 26 letters in cipher order A to Z, ? for an "
        "unknown one, no letter twice."));
    return;
  }
  model_->setChosenKey(*key);
  status_->setText(QStringLiteral("Key pasted, its letters fixed."));
}

void SolverDialog::close(SolverChoice choice) {
  choice_ = choice;
  accept();
}

void SolverDialog::done(int result) {
  // Closing ends a solve still running; its key no longer matters.
  worker_->stop();
  QDialog::done(result);
}

}  // namespace torvane::ui
