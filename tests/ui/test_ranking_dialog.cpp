#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "core/cipher_alphabet.h"
#include "core/passes.h"
#include "tests/support/dialog_window_fixture.h"
#include "tests/support/modal_driver.h"
#include "ui/common/letter_frequency_chart.h"
#include "ui/common/text_conversion.h"
#include "ui/ranking/ranking_dialog.h"

namespace torvane::testing {
namespace {

using ui::RankingDialog;

// Technical prose, long enough for any sound score to find its alphabet.
constexpr std::u16string_view kPlain =
    u"The committee reviewed the proposal in detail and agreed that the new system "
    u"should be tested on a small scale before it is used across the whole company. "
    u"Each department will report its results at the end of the month, and the board "
    u"will then decide whether the changes are worth the cost of a wider rollout.";
constexpr int kEnciphering = 37;

std::u16string Encipher(std::u16string_view plain, int number) {
  return BackwardPass(plain, AlphabetByNumber(number));
}

std::u16string Decipher(std::u16string_view cipher, int number) {
  return ForwardPass(cipher, AlphabetByNumber(number)).text;
}

const std::array<QString, 6> kHeaders{"Rank",  "Alphabet", "Score",
                                      "Words", "Passes",   "Result begins"};
enum Column { kRank, kAlphabet, kScore, kWords, kPasses, kResultBegins };

class RankingWindow : public DialogWindowTest {
 protected:
  void openByShortcut(QWidget* focus, std::function<void(RankingDialog*)> act) {
    openByKey<RankingDialog>(focus, Qt::Key_R, std::move(act));
  }
  void openByShortcut(std::function<void(RankingDialog*)> act) {
    openByShortcut(textBox(), std::move(act));
  }

  WorkspaceState stateCopy() const { return window->state(); }
};

QTableView* Table(RankingDialog* dialog) {
  return dialog->findChild<QTableView*>("rankingTable");
}
QString Cell(RankingDialog* dialog, int row, int column) {
  const QAbstractItemModel* model = Table(dialog)->model();
  return model->data(model->index(row, column)).toString();
}
QString Summary(RankingDialog* dialog) {
  return dialog->findChild<QLabel*>("rankingSummary")->text();
}
void ClickButton(RankingDialog* dialog, const char* name) {
  QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
}
QPoint RowCentre(RankingDialog* dialog, int row) {
  QTableView* table = Table(dialog);
  return table->visualRect(table->model()->index(row, kAlphabet)).center();
}
void ClickRow(RankingDialog* dialog, int row) {
  Table(dialog)->scrollTo(Table(dialog)->model()->index(row, 0));
  QTest::mouseClick(Table(dialog)->viewport(), Qt::LeftButton, {}, RowCentre(dialog, row));
}
// What a double click delivers: press, release, double click, release.
void DoubleClickRow(RankingDialog* dialog, int row) {
  ClickRow(dialog, row);
  QTest::mouseDClick(Table(dialog)->viewport(), Qt::LeftButton, {}, RowCentre(dialog, row));
  if (dialog->isVisible()) {
    QTest::mouseRelease(Table(dialog)->viewport(), Qt::LeftButton, {}, RowCentre(dialog, row));
  }
}
void ClickHeader(RankingDialog* dialog, int column) {
  QHeaderView* header = Table(dialog)->horizontalHeader();
  const QPoint where(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                     header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, where);
}
std::vector<long long> ColumnNumbers(RankingDialog* dialog, int column) {
  std::vector<long long> numbers;
  for (int row = 0; row < Table(dialog)->model()->rowCount(); ++row) {
    numbers.push_back(Cell(dialog, row, column).toLongLong());
  }
  return numbers;
}

TEST_F(RankingWindow, ContextMenuListsTheEntryWithItsShortcutAndOpensTheDialog) {
  paste(u"abc");
  QMenu* menu = openContextMenu();
  ASSERT_NE(menu, nullptr);
  QAction* entry = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Rank Alphabets\u2026")) entry = action;
  }
  ASSERT_NE(entry, nullptr) << "no \"Rank Alphabets\u2026\" in the box's menu";
  EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
  EXPECT_TRUE(entry->isShortcutVisibleInContextMenu());
  EXPECT_TRUE(menu->actions().size() > 1) << "Qt's own entries stay";

  bool opened = false;
  WhenModalOpens<RankingDialog>([&opened](RankingDialog* dialog) {
    opened = true;
    EXPECT_EQ(dialog->windowTitle(), "Alphabet Ranking");
    ClickButton(dialog, "closeButton");
  });
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  EXPECT_TRUE(opened);
  EXPECT_EQ(boxText(), "abc");
  EXPECT_FALSE(window->state().textCaptured) << "opening the ranking captures nothing";
}

TEST_F(RankingWindow, ShortcutWorksWithTheFocusInTheBoxOrOnAButton) {
  paste(u"abc");
  for (QWidget* focus :
       {static_cast<QWidget*>(textBox()), static_cast<QWidget*>(control<QPushButton>("cmdAuto"))}) {
    openByShortcut(focus, [](RankingDialog* dialog) { dialog->reject(); });
  }
  EXPECT_EQ(boxText(), "abc");
}

TEST_F(RankingWindow, RowsBestFirstUnderTheirHeaders) {
  const std::u16string cipher = Encipher(kPlain, kEnciphering);
  paste(cipher);
  openByShortcut([&cipher](RankingDialog* dialog) {
    const QAbstractItemModel* model = Table(dialog)->model();
    ASSERT_EQ(model->rowCount(), 70);
    ASSERT_EQ(model->columnCount(), 6);
    for (int column = 0; column < 6; ++column) {
      EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), kHeaders[column]);
    }
    EXPECT_EQ(Cell(dialog, 0, kRank), "1 (best)");
    EXPECT_EQ(Cell(dialog, 0, kAlphabet), QString::number(kEnciphering));
    EXPECT_EQ(Cell(dialog, 0, kPasses), "yes");
    EXPECT_EQ(Cell(dialog, 0, kResultBegins), ui::ToQString(kPlain.substr(0, 60)));
    std::set<long long> alphabets;
    for (int row = 0; row < 70; ++row) {
      alphabets.insert(Cell(dialog, row, kAlphabet).toLongLong());
      if (row > 0) {
        EXPECT_EQ(Cell(dialog, row, kRank), QString::number(row + 1));
      }
      const int number = Cell(dialog, row, kAlphabet).toInt();
      EXPECT_EQ(Cell(dialog, row, kResultBegins),
                ui::ToQString(Decipher(cipher, number).substr(0, 60)))
          << "alphabet " << number;
    }
    EXPECT_EQ(alphabets.size(), 70u);
    EXPECT_EQ(dialog->chosenAlphabet(), kEnciphering) << "the best row starts selected";

    const QString summary = Summary(dialog);
    EXPECT_TRUE(summary.contains(QString::number(cipher.size()) + " characters"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("box's text")) << summary.toStdString();
    const long long needs = (static_cast<long long>(cipher.size()) + 11) / 23;
    EXPECT_TRUE(summary.contains("more than " + QString::number(needs) + " word hits"))
        << summary.toStdString();
    ClickButton(dialog, "closeButton");
  });
}

TEST_F(RankingWindow, HeaderClicksSortNumerically) {
  paste(Encipher(kPlain, kEnciphering));
  openByShortcut([](RankingDialog* dialog) {
    ClickHeader(dialog, kAlphabet);
    std::vector<long long> alphabets = ColumnNumbers(dialog, kAlphabet);
    if (alphabets.front() != 1) {  // the first click may sort either way
      ClickHeader(dialog, kAlphabet);
      alphabets = ColumnNumbers(dialog, kAlphabet);
    }
    for (int row = 0; row < 70; ++row) EXPECT_EQ(alphabets[row], row + 1);

    ClickHeader(dialog, kWords);
    std::vector<long long> words = ColumnNumbers(dialog, kWords);
    if (words.front() > words.back()) std::reverse(words.begin(), words.end());
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_GE(words.back(), 10) << "a two-digit count must sort after the one-digit ones";

    ClickHeader(dialog, kRank);
    if (Cell(dialog, 0, kRank) != "1 (best)") ClickHeader(dialog, kRank);
    EXPECT_EQ(Cell(dialog, 0, kRank), "1 (best)");
    EXPECT_EQ(Cell(dialog, 9, kRank), "10");

    // "Show" takes the alphabet of the row as sorted on screen.
    ClickHeader(dialog, kAlphabet);
    if (Cell(dialog, 0, kAlphabet) != "1") ClickHeader(dialog, kAlphabet);
    ClickRow(dialog, 9);
    ClickButton(dialog, "showButton");
  });
  EXPECT_EQ(label("lblCNUM"), "10");
}

// A screen reader reads the table as a table: six named columns, 70 rows, cells
// that speak their text.
TEST_F(RankingWindow, TheTableIsATableToAScreenReader) {
  paste(Encipher(kPlain, kEnciphering));
  openByShortcut([](RankingDialog* dialog) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table(dialog));
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 70);
    ASSERT_EQ(cells->columnCount(), 6);
    QStringList headers;
    for (int child = 0; child < table->childCount() && headers.size() < 6; ++child) {
      QAccessibleInterface* cell = table->child(child);
      if (cell->role() == QAccessible::ColumnHeader) headers << cell->text(QAccessible::Name);
    }
    EXPECT_EQ(headers, QStringList(kHeaders.begin(), kHeaders.end()));
    EXPECT_EQ(cells->cellAt(0, kAlphabet)->text(QAccessible::Name), QString::number(kEnciphering));
    EXPECT_EQ(cells->cellAt(0, kRank)->text(QAccessible::Name), "1 (best)");
    EXPECT_TRUE(table->text(QAccessible::Description).contains("box's text"));
    ClickButton(dialog, "closeButton");
  });
}

// "Show" on the best row leaves the window as "Decipher" leaves it on reaching
// that alphabet; the next "Decipher" goes on from there.
TEST_F(RankingWindow, ShowDoesWhatDecipherDoesAndIsUndoneByOneCtrlZ) {
  const std::u16string cipher = Encipher(kPlain, kEnciphering);
  paste(cipher);
  openByShortcut([](RankingDialog* dialog) { ClickButton(dialog, "showButton"); });

  EXPECT_EQ(boxText(), ui::ToQString(kPlain));
  EXPECT_EQ(label("lblCNUM"), QString::number(kEnciphering));
  EXPECT_TRUE(window->state().textCaptured);
  EXPECT_EQ(window->state().cipherNumber, kEnciphering);
  EXPECT_EQ(ui::ToQString(window->state().sourceText), ui::ToQString(cipher));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog closed";

  textBox()->setFocus();
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxText(), ui::ToQString(cipher));

  click("cmdNextCipher");
  EXPECT_EQ(label("lblCNUM"), QString::number(kEnciphering + 1));
  EXPECT_EQ(boxText(), ui::ToQString(Decipher(cipher, kEnciphering + 1)));
}

TEST_F(RankingWindow, EnterAndDoubleClickShowTheirRow) {
  const std::u16string cipher = Encipher(kPlain, kEnciphering);
  struct Case {
    int row;
    bool doubleClick;
  };
  for (const Case c : {Case{2, false}, Case{5, true}}) {
    click("cmdErase");
    paste(cipher);
    int chosen = 0;
    openByShortcut([&chosen, c](RankingDialog* dialog) {
      chosen = Cell(dialog, c.row, kAlphabet).toInt();
      if (c.doubleClick) {
        DoubleClickRow(dialog, c.row);
      } else {
        ClickRow(dialog, c.row);
        QTest::keyClick(Table(dialog), Qt::Key_Return);
      }
    });
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(label("lblCNUM"), QString::number(chosen)) << c.row;
    EXPECT_EQ(boxText(), ui::ToQString(Decipher(cipher, chosen))) << c.row;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// With a captured text the ranking and "Show" work on it, not on what the box shows.
TEST_F(RankingWindow, ACapturedTextIsWhatIsRankedAndShown) {
  const std::u16string cipher = Encipher(kPlain, kEnciphering);
  paste(cipher);
  click("cmdcreate");
  paste(u"typed over the cipher text");
  openByShortcut([&cipher](RankingDialog* dialog) {
    EXPECT_TRUE(Summary(dialog).contains("captured text")) << Summary(dialog).toStdString();
    EXPECT_TRUE(Summary(dialog).contains(QString::number(cipher.size()) + " characters"));
    EXPECT_EQ(Cell(dialog, 0, kAlphabet), QString::number(kEnciphering));
    ClickButton(dialog, "showButton");
  });
  EXPECT_EQ(boxText(), ui::ToQString(kPlain));
  EXPECT_EQ(ui::ToQString(window->state().sourceText), ui::ToQString(cipher));
}

TEST_F(RankingWindow, CloseAndEscapeChangeNothing) {
  for (const bool captured : {false, true}) {
    for (const bool escape : {false, true}) {
      click("cmdErase");
      paste(u"Khoor zruog");
      if (captured) {
        click("cmdNextCipher");
        paste(u"typed");
      }
      const WorkspaceState before = stateCopy();
      const QString boxBefore = boxText();
      const QString numberBefore = label("lblCNUM");
      openByShortcut([escape](RankingDialog* dialog) {
        ClickRow(dialog, 3);
        if (escape) {
          QTest::keyClick(Table(dialog), Qt::Key_Escape);
        } else {
          ClickButton(dialog, "closeButton");
        }
      });
      EXPECT_EQ(boxText(), boxBefore);
      EXPECT_EQ(label("lblCNUM"), numberBefore);
      EXPECT_EQ(window->state().textCaptured, before.textCaptured);
      EXPECT_EQ(window->state().cipherNumber, before.cipherNumber);
      EXPECT_EQ(window->state().sourceText, before.sourceText);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
  }
}

TEST_F(RankingWindow, NothingToRankStillListsEveryAlphabetWithNoneBest) {
  struct Case {
    std::u16string_view text;
    const char* says;
  };
  for (const Case c : {Case{u"", "is empty"}, Case{u"123 + 456 = 579?", "holds no letters"},
                       Case{u"\t\"\u00e9\u00fc\u00df\"\n\n", "holds no letters"}}) {
    click("cmdErase");
    paste(c.text);
    openByShortcut([&c](RankingDialog* dialog) {
      const QString summary = Summary(dialog);
      EXPECT_TRUE(summary.startsWith("Nothing to rank")) << summary.toStdString();
      EXPECT_TRUE(summary.contains(c.says)) << summary.toStdString();
      ASSERT_EQ(Table(dialog)->model()->rowCount(), 70);
      for (int row = 0; row < 70; ++row) {
        EXPECT_EQ(Cell(dialog, row, kAlphabet), QString::number(row + 1));
        EXPECT_EQ(Cell(dialog, row, kRank), "") << "no row has a place";
      }
      EXPECT_EQ(dialog->chosenAlphabet(), 0) << "no row starts selected";
      EXPECT_FALSE(dialog->findChild<QPushButton*>("showButton")->isEnabled());
      QTest::keyClick(Table(dialog), Qt::Key_Escape);
    });
    EXPECT_EQ(label("lblCNUM"), "0");
  }
}

TEST_F(RankingWindow, TheChartDescribesTheSelectedResult) {
  // 5 e, 3 t, 2 a, 2 s, 1 h, 1 r: a known top five.
  const std::u16string plain = u"the rates seat tee";
  paste(Encipher(plain, 12));
  openByShortcut([](RankingDialog* dialog) {
    auto* chart = dialog->findChild<ui::LetterFrequencyChart*>("letterChart");
    ASSERT_NE(chart, nullptr);
    int row = 0;
    while (Cell(dialog, row, kAlphabet) != "12") ++row;
    ClickRow(dialog, row);
    EXPECT_EQ(chart->accessibleName(),
              "Letter frequencies of alphabet 12's result beside English's");
    EXPECT_EQ(chart->accessibleDescription(),
              "Most frequent letters of the result: E 33.3%, T 26.7%, A 13.3%, S 13.3%, H 6.7%");
    EXPECT_FALSE(chart->grab().isNull());
    ClickButton(dialog, "closeButton");
  });
}

// "1 word hit", "1 character": the singular for one.
TEST(RankingSummary, SaysOneInTheSingular) {
  const struct {
    std::u16string_view text;
    const char* says;
  } cases[] = {
      {u"Khoor wkhuh!",
       "Ranked 12 characters of the box's text. \"Automatic Decipher\" needs "
       "more than 1 word hit."},
      {u"Khoor wkhuh, pb iulhqg!", "needs more than 1 word hit."},
      {u"A",
       "Ranked 1 character of the box's text. \"Automatic Decipher\" needs more than 0 "
       "word hits."},
      {u"Khoor wkhuh, pb iulhqg, krz duh brx?", "needs more than 2 word hits."},
  };
  for (const auto& c : cases) {
    RankingDialog dialog(c.text, ui::RankedText::Box);
    EXPECT_TRUE(Summary(&dialog).endsWith(c.says)) << Summary(&dialog).toStdString();
  }
}

TEST(MostFrequentLetters, ListsAtMostFiveInOrderWithTiesAlphabetical) {
  std::array<std::int64_t, 26> counts{};
  EXPECT_EQ(ui::MostFrequentLetters(counts), "no letters");
  counts[1] = 1;  // B
  counts[0] = 2;  // A
  EXPECT_EQ(ui::MostFrequentLetters(counts), "A 66.7%, B 33.3%");
  counts.fill(1);
  EXPECT_EQ(ui::MostFrequentLetters(counts), "A 3.8%, B 3.8%, C 3.8%, D 3.8%, E 3.8%");
}

}  // namespace
}  // namespace torvane::testing
