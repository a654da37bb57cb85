#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "core/substitution_key.h"
#include "tests/support/dialog_window_fixture.h"
#include "tests/support/modal_driver.h"
#include "ui/common/letter_frequency_chart.h"
#include "ui/common/text_conversion.h"
#include "ui/solver/key_row_model.h"
#include "ui/solver/key_row_view.h"
#include "ui/solver/solve_summary.h"
#include "ui/solver/solver_dialog.h"

namespace torvane::testing {
namespace {

using ui::SolverDialog;

// Plain prose of our own, with its line breaks, long enough to decide a key.
constexpr std::u16string_view kPlain =
    u"When the river rose in the spring of that year, the village moved its market\r\n"
    u"to the hill above the old mill. Nobody complained about the longer walk, because\r\n"
    u"the view from the top was worth every step, and the baker sold twice as much\r\n"
    u"bread to the people who climbed there quickly before the morning crowds.\r\n";

// Cipher A reads Q, B reads W, ... : a key none of the 70 alphabets has.
SubstitutionKey QwertyKey() {
  return *SubstitutionKey::FromPlainLetters(u"QWERTYUIOPASDFGHJKLZXCVBNM");
}

std::u16string Cipher(std::u16string_view plain) {
  return EncipherWithKey(plain, QwertyKey());
}

// About 1 MiB of UTF-16 text.
std::u16string Mebibyte(std::u16string_view piece) {
  std::u16string text;
  while (text.size() + piece.size() <= (std::size_t{1} << 20)) text += piece;
  return text;
}

template <typename Widget>
Widget* Child(QWidget* dialog, const char* name) {
  auto* found = dialog->findChild<Widget*>(QString::fromLatin1(name));
  if (found == nullptr) throw std::logic_error(std::string("the solver has no ") + name);
  return found;
}

void Click(SolverDialog* dialog, const char* button) {
  QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
}
bool Enabled(SolverDialog* dialog, const char* button) {
  return Child<QPushButton>(dialog, button)->isEnabled();
}
ui::KeyRowView* KeyRow(SolverDialog* dialog) {
  return Child<ui::KeyRowView>(dialog, "keyRow");
}
ui::KeyRowModel* KeyModel(SolverDialog* dialog) {
  return static_cast<ui::KeyRowModel*>(KeyRow(dialog)->model());
}
QString Text(SolverDialog* dialog, const char* label) {
  return Child<QLabel>(dialog, label)->text();
}
QString Preview(SolverDialog* dialog) {
  return Child<QPlainTextEdit>(dialog, "preview")->toPlainText();
}
// What a screen reader says for the cell under `cipher`.
QString Speech(SolverDialog* dialog, char16_t cipher) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(KeyRow(dialog));
  return table->tableInterface()->cellAt(0, cipher - u'A')->text(QAccessible::Name);
}
// Clicks the cell under `cipher` and presses `key` there.
void TypeUnder(SolverDialog* dialog, char16_t cipher, Qt::Key key) {
  ui::KeyRowView* row = KeyRow(dialog);
  const QPoint centre = row->visualRect(row->model()->index(0, cipher - u'A')).center();
  QTest::mouseClick(row->viewport(), Qt::LeftButton, {}, centre);
  QTest::keyClick(row, key);
}
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 60000) {
  return QTest::qWaitFor(condition, milliseconds);
}
// Answers the next input dialog with `answer`.
void AnswerInput(const QString& answer) {
  WhenModalOpens<QInputDialog>([answer](QInputDialog* input) {
    if (input->inputMode() == QInputDialog::IntInput) {
      input->setIntValue(answer.toInt());
    } else {
      input->setTextValue(answer);
    }
    input->accept();
  });
}
QString Displayed(std::u16string_view text) {
  return ui::CommandTextToBoxText(text);
}

class SolverWindow : public DialogWindowTest {
 protected:
  void openByShortcut(QWidget* focus, std::function<void(SolverDialog*)> act) {
    openByKey<SolverDialog>(focus, Qt::Key_K, std::move(act));
  }
  void openByShortcut(std::function<void(SolverDialog*)> act) {
    openByShortcut(textBox(), std::move(act));
  }
};

TEST_F(SolverWindow, TheContextMenuAndTheShortcutOpenTheSolverOnTheBoxsText) {
  paste(u"Zbc abc");
  click("cmdcreate");  // captured; the box now shows alphabet 1's cipher
  const QString shown = boxText();
  QMenu* menu = openContextMenu();
  ASSERT_NE(menu, nullptr);
  QAction* entry = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Solve Substitution\u2026")) entry = action;
  }
  ASSERT_NE(entry, nullptr) << "no \"Solve Substitution\u2026\" in the box's menu";
  EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
  EXPECT_TRUE(entry->isShortcutVisibleInContextMenu());

  bool opened = false;
  WhenModalOpens<SolverDialog>([&opened, &shown](SolverDialog* dialog) {
    opened = true;
    EXPECT_EQ(dialog->windowTitle(), "Substitution Solver");
    EXPECT_EQ(Preview(dialog), shown) << "the box's text as shown, not the captured one";
    Click(dialog, "closeButton");
  });
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  EXPECT_TRUE(opened);

  for (QWidget* focus :
       {static_cast<QWidget*>(textBox()), static_cast<QWidget*>(control<QPushButton>("cmdAuto"))}) {
    openByShortcut(focus, [&shown](SolverDialog* dialog) {
      EXPECT_EQ(Preview(dialog), shown);
      dialog->reject();
    });
  }
  EXPECT_EQ(boxText(), shown);
  EXPECT_TRUE(window->state().textCaptured) << "opening the solver leaves the capture alone";
}

// The worker solves while the window's own timer keeps firing; the best key so
// far shows as it improves, and the result deciphers the text.
TEST_F(SolverWindow, SolveRunsOnAWorkerWhileTheWindowKeepsAnswering) {
  const std::u16string plain = Mebibyte(kPlain);
  paste(Cipher(plain));
  int ticks = 0;
  QTimer timer(window.get());
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(5);
  openByShortcut([&](SolverDialog* dialog) {
    int keysWhileSolving = 0;
    QObject::connect(KeyModel(dialog), &ui::KeyRowModel::keyChanged, dialog,
                     [&] { keysWhileSolving += dialog->isSolving() ? 1 : 0; });
    Click(dialog, "solveButton");
    ASSERT_TRUE(dialog->isSolving());
    EXPECT_FALSE(Enabled(dialog, "solveButton"));
    EXPECT_TRUE(Enabled(dialog, "stopButton"));
    EXPECT_FALSE(Enabled(dialog, "keywordButton")) << "the key is the solver's while it runs";
    const int ticksBefore = ticks;
    ASSERT_TRUE(WaitUntil([dialog] { return !dialog->isSolving(); }, 300000));
    EXPECT_GT(ticks, ticksBefore) << "the window's timer fired during the solve";
    EXPECT_GT(keysWhileSolving, 0) << "the best key so far showed while solving";

    const QString solved = Preview(dialog);
    EXPECT_TRUE(solved == Displayed(plain.substr(0, SolverDialog::kPreviewLength)))
        << "the preview begins: " << solved.left(160).toStdString();
    EXPECT_TRUE(Text(dialog, "solverStatus").startsWith("Solved"))
        << Text(dialog, "solverStatus").toStdString();
    EXPECT_EQ(Child<QProgressBar>(dialog, "solveProgress")->value(),
              Child<QProgressBar>(dialog, "solveProgress")->maximum());
    EXPECT_TRUE(Enabled(dialog, "solveButton"));
    EXPECT_FALSE(Enabled(dialog, "stopButton"));
    Click(dialog, "closeButton");
  });
}

// Stop ends the solve at once on any length of text; the letters the user fixed
// stay, even one the solver would not have chosen.
TEST_F(SolverWindow, StopEndsTheSolveAndKeepsTheFixedLetters) {
  paste(Cipher(Mebibyte(kPlain)));
  openByShortcut([](SolverDialog* dialog) {
    TypeUnder(dialog, u'Q', Qt::Key_Z);  // Q reads A; fixed as Z
    Click(dialog, "solveButton");
    ASSERT_TRUE(dialog->isSolving());
    Click(dialog, "stopButton");
    ASSERT_TRUE(WaitUntil([dialog] { return !dialog->isSolving(); }, 10000))
        << "the solve went on after Stop";
    EXPECT_TRUE(Text(dialog, "solverStatus").startsWith("Stopped"));
    EXPECT_EQ(dialog->key().plainFor(u'Q'), u'Z');
    EXPECT_TRUE(KeyModel(dialog)->isFixed(u'Q' - u'A'));
    EXPECT_TRUE(Enabled(dialog, "solveButton"));
    Click(dialog, "closeButton");
  });
}

TEST_F(SolverWindow, TypedLettersAreFixedMovedAndFreed) {
  paste(Cipher(kPlain));
  openByShortcut([](SolverDialog* dialog) {
    // Cipher C stands for plain E, cipher T for plain Z.
    EXPECT_EQ(Speech(dialog, u'C'), "cipher C, plain unknown");
    TypeUnder(dialog, u'C', Qt::Key_E);
    EXPECT_EQ(dialog->key().plainFor(u'C'), u'E');
    EXPECT_EQ(Speech(dialog, u'C'), "cipher C, plain E, fixed");
    EXPECT_EQ(KeyModel(dialog)->fixedKey().toPlainLetters(), u"??E???????????????????????");
    EXPECT_TRUE(Text(dialog, "solverSummary").contains("1 fixed"))
        << Text(dialog, "solverSummary").toStdString();
    // The preview follows: every cipher C (either case) now reads E.
    QString expected = Displayed(Cipher(kPlain));
    expected.replace(u'C', u'E').replace(u'c', u'e');
    EXPECT_EQ(Preview(dialog), expected);

    // E under another letter moves there; C is left unknown and free.
    TypeUnder(dialog, u'T', Qt::Key_E);
    EXPECT_EQ(dialog->key().plainFor(u'T'), u'E');
    EXPECT_EQ(dialog->key().plainFor(u'C'), std::nullopt);
    EXPECT_FALSE(KeyModel(dialog)->isFixed(u'C' - u'A'));
    EXPECT_EQ(Speech(dialog, u'T'), "cipher T, plain E, fixed");

    // Delete frees it again, for the solver to choose.
    TypeUnder(dialog, u'T', Qt::Key_Delete);
    EXPECT_EQ(dialog->key().plainFor(u'T'), std::nullopt);
    EXPECT_EQ(KeyModel(dialog)->fixedKey(), SubstitutionKey());
    EXPECT_EQ(Speech(dialog, u'T'), "cipher T, plain unknown");
    EXPECT_EQ(Preview(dialog), Displayed(Cipher(kPlain)));
    Click(dialog, "closeButton");
  });
}

// A keyword or an alphabet fills the whole key, fixed; with every letter fixed
// there is nothing left to solve, and a key that is one of the 70 says so.
TEST_F(SolverWindow, KeywordAndAlphabetFillTheKey) {
  paste(Cipher(kPlain));
  openByShortcut([](SolverDialog* dialog) {
    AnswerInput("Zebras");
    Click(dialog, "keywordButton");
    EXPECT_EQ(dialog->key(), KeyFromKeyword(u"zebras"));
    EXPECT_EQ(KeyModel(dialog)->fixedKey(), dialog->key());
    EXPECT_FALSE(Enabled(dialog, "solveButton"));
    EXPECT_TRUE(Text(dialog, "solverSummary").contains("nothing left to solve"))
        << Text(dialog, "solverSummary").toStdString();
    EXPECT_EQ(Preview(dialog), Displayed(ApplyKey(Cipher(kPlain), KeyFromKeyword(u"zebras"))));

    AnswerInput(" 42! ");  // no letter: no keyword, and the key stays
    Click(dialog, "keywordButton");
    EXPECT_EQ(dialog->key(), KeyFromKeyword(u"zebras"));
    EXPECT_TRUE(Text(dialog, "solverStatus").contains("needs at least one letter"));

    AnswerInput("37");
    Click(dialog, "alphabetButton");
    EXPECT_EQ(dialog->key(), AlphabetKey(37));
    EXPECT_TRUE(Text(dialog, "keyFacts").contains("alphabet 37's"))
        << Text(dialog, "keyFacts").toStdString();

    Click(dialog, "clearKeyButton");
    EXPECT_EQ(dialog->key(), SubstitutionKey());
    EXPECT_FALSE(Text(dialog, "keyFacts").contains("alphabet"));
    EXPECT_TRUE(Enabled(dialog, "solveButton"));
    Click(dialog, "closeButton");
  });
}

TEST_F(SolverWindow, TheKeyIsCopiedAndPastedAs26Letters) {
  paste(Cipher(kPlain));
  QGuiApplication::clipboard()->clear();
  openByShortcut([](SolverDialog* dialog) {
    AnswerInput("Zebras");
    Click(dialog, "keywordButton");
    Click(dialog, "copyKeyButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              ui::ToQString(KeyFromKeyword(u"zebras").toPlainLetters()));
    Click(dialog, "clearKeyButton");

    QGuiApplication::clipboard()->setText(QStringLiteral("not a key"));
    Click(dialog, "pasteKeyButton");
    EXPECT_EQ(dialog->key(), SubstitutionKey());
    EXPECT_TRUE(Text(dialog, "solverStatus").contains("no key"));

    QGuiApplication::clipboard()->setText(QStringLiteral(" qwertyuiopasdfghjklzxcvb?? \n"));
    KeyRow(dialog)->setFocus();
    QTest::keySequence(KeyRow(dialog), QKeySequence::Paste);
    EXPECT_EQ(dialog->key().toPlainLetters(), u"QWERTYUIOPASDFGHJKLZXCVB??");
    EXPECT_EQ(KeyModel(dialog)->fixedKey(), dialog->key());
    Click(dialog, "closeButton");
  });
}

// "Show" and "Encipher with Key" each change the box in one undoable edit, keep
// its layout, clear the capture as "Load File" does and leave the counter.
TEST_F(SolverWindow, ShowAndEncipherAreEachUndoneByOneCtrlZAndClearTheCapture) {
  struct Case {
    const char* button;
    std::function<std::u16string(std::u16string_view, const SubstitutionKey&)> expected;
  };
  const Case cases[] = {{"showButton", ApplyKey}, {"encipherButton", EncipherWithKey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click("cmdErase");
    paste(kPlain);
    click("cmdcreate");
    click("cmdcreate");
    paste(Cipher(kPlain));
    const std::u16string before = textBox()->commandText();
    const std::u16string captured = window->state().sourceText;
    openByShortcut([&c](SolverDialog* dialog) {
      AnswerInput("Zebras");
      Click(dialog, "keywordButton");
      Click(dialog, c.button);
    });
    EXPECT_EQ(boxText(), Displayed(c.expected(before, KeyFromKeyword(u"zebras"))));
    EXPECT_FALSE(window->state().textCaptured);
    EXPECT_EQ(window->state().cipherNumber, 2);
    EXPECT_EQ(label("lblCNUM"), "2");
    EXPECT_EQ(window->state().sourceText, captured);

    textBox()->setFocus();
    QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boxText(), Displayed(before)) << "one Ctrl+Z brings the text back";
    QTest::keySequence(textBox(), QKeySequence::Redo);

    // The cipher commands now capture the text the key made.
    const QString made = boxText();
    click("cmdNextCipher");
    EXPECT_EQ(Displayed(window->state().sourceText), made);
    EXPECT_EQ(label("lblCNUM"), "3");
  }
}

TEST_F(SolverWindow, CloseAndEscapeChangeNothingEvenDuringASolve) {
  for (const bool escape : {false, true}) {
    for (const bool solving : {false, true}) {
      click("cmdErase");
      paste(kPlain);
      click("cmdNextCipher");
      paste(Cipher(Mebibyte(kPlain)));
      const WorkspaceState before = window->state();
      const QString boxBefore = boxText();
      openByShortcut([escape, solving](SolverDialog* dialog) {
        TypeUnder(dialog, u'Q', Qt::Key_A);
        if (solving) Click(dialog, "solveButton");
        if (escape) {
          QTest::keyClick(KeyRow(dialog), Qt::Key_Escape);
        } else {
          Click(dialog, "closeButton");
        }
      });
      EXPECT_EQ(boxText(), boxBefore);
      EXPECT_EQ(window->state().textCaptured, before.textCaptured);
      EXPECT_EQ(window->state().cipherNumber, before.cipherNumber);
      EXPECT_EQ(window->state().sourceText, before.sourceText);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
  }
}

// Empty text, no letters, one letter, every letter fixed: the solver says what
// there is to solve and offers no solve that could not find anything.
TEST_F(SolverWindow, SaysWhatThereIsToSolve) {
  struct Case {
    std::u16string_view text;
    const char* keyword;  // fixes every letter first when set
    const char* says;
    bool solvable;
  };
  const Case cases[] = {
      {u"", nullptr, "The box is empty", false},
      {u"123 + 456 = 579?\r\n\u00e9\u00fc", nullptr, "no letters A to Z", false},
      {u"a", nullptr, "one letter, A (1 time)", false},
      {u"Qq. q!", nullptr, "one letter, Q (3 times)", false},
      {u"Hi there", nullptr, "7 letters, 5 of them different. Fewer than about 28", true},
      {u"Hi there", "zebras", "Every one is fixed", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    click("cmdErase");
    paste(c.text);
    openByShortcut([&c](SolverDialog* dialog) {
      if (c.keyword != nullptr) {
        AnswerInput(QString::fromLatin1(c.keyword));
        Click(dialog, "keywordButton");
      }
      EXPECT_TRUE(Text(dialog, "solverSummary").contains(QString::fromLatin1(c.says)))
          << Text(dialog, "solverSummary").toStdString();
      EXPECT_EQ(Enabled(dialog, "solveButton"), c.solvable);
      if (c.solvable) {
        Click(dialog, "solveButton");
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->isSolving(); }, 10000));
      }
      EXPECT_EQ(Enabled(dialog, "showButton"), !c.text.empty());
      Click(dialog, "closeButton");
    });
  }
}

// On a long text the preview holds its beginning only, and says so.
TEST_F(SolverWindow, ThePreviewOfALongTextIsItsBeginning) {
  const std::u16string cipher = Cipher(Mebibyte(kPlain));
  paste(cipher);
  openByShortcut([&cipher](SolverDialog* dialog) {
    EXPECT_EQ(Preview(dialog), Displayed(cipher.substr(0, SolverDialog::kPreviewLength)));
    const QString caption = Child<QLabel>(dialog, "previewCaption")->text();
    EXPECT_TRUE(caption.contains(QStringLiteral("first %1 of %2 characters")
                                     .arg(SolverDialog::kPreviewLength)
                                     .arg(cipher.size())))
        << caption.toStdString();
    TypeUnder(dialog, u'C', Qt::Key_E);  // cipher C stands for plain E
    SubstitutionKey key;
    key.set(u'C', u'E');
    EXPECT_EQ(Preview(dialog),
              Displayed(ApplyKey(cipher.substr(0, SolverDialog::kPreviewLength), key)));
    Click(dialog, "closeButton");
  });
}

// A screen reader reads each cell as "cipher Q, plain E", the preview as text,
// the chart's facts and the solve's progress.
TEST_F(SolverWindow, ScreenReadersGetTheCellsThePreviewAndTheProgress) {
  paste(Cipher(kPlain));
  openByShortcut([](SolverDialog* dialog) {
    AnswerInput("37");
    Click(dialog, "alphabetButton");
    const SubstitutionKey key = AlphabetKey(37);
    for (char16_t cipher = u'A'; cipher <= u'Z'; ++cipher) {
      EXPECT_EQ(Speech(dialog, cipher), QStringLiteral("cipher %1, plain %2, fixed")
                                            .arg(QChar(cipher), QChar(*key.plainFor(cipher))));
    }
    QAccessibleInterface* preview =
        QAccessible::queryAccessibleInterface(Child<QPlainTextEdit>(dialog, "preview"));
    ASSERT_NE(preview->textInterface(), nullptr);
    EXPECT_EQ(preview->text(QAccessible::Name), "Preview of the deciphered text");
    EXPECT_EQ(preview->textInterface()->text(0, 10), Preview(dialog).left(10));
    QWidget* chart = Child<QWidget>(dialog, "letterChart");
    EXPECT_EQ(chart->accessibleName(), "Letter frequencies of the cipher text beside English's");
    EXPECT_EQ(chart->accessibleDescription(),
              "Most frequent letters of the cipher text: " +
                  ui::MostFrequentLetters(ui::CountLetters(Cipher(kPlain)).counts));

    Click(dialog, "clearKeyButton");
    Click(dialog, "solveButton");
    ASSERT_TRUE(WaitUntil([dialog] { return !dialog->isSolving(); }));
    auto* progress = Child<QProgressBar>(dialog, "solveProgress");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(progress);
    EXPECT_EQ(bar->text(QAccessible::Name), "Solving progress");
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), progress->maximum());
    EXPECT_TRUE(bar->text(QAccessible::Description).startsWith("Solved"));
    Click(dialog, "closeButton");
  });
}

TEST_F(SolverWindow, ACribIsPlacedAndShown) {
  const std::u16string cipher = Cipher(kPlain);
  paste(cipher);
  openByShortcut([&cipher](SolverDialog* dialog) {
    AnswerInput("nobody");
    Click(dialog, "cribButton");
    EXPECT_TRUE(Text(dialog, "keyFacts").contains("Crib \"nobody\": tried on the next solve"));
    Click(dialog, "solveButton");
    ASSERT_TRUE(WaitUntil([dialog] { return !dialog->isSolving(); }));
    const std::size_t at = std::u16string_view(kPlain).find(u"Nobody");
    EXPECT_TRUE(Text(dialog, "keyFacts")
                    .contains(QStringLiteral("Crib \"nobody\" placed at character %1, on \"%2\"")
                                  .arg(at + 1)
                                  .arg(ui::ToQString(cipher.substr(at, 6)))))
        << Text(dialog, "keyFacts").toStdString();
    // Marked in the preview, where the line breaks are one character each.
    const QList<QTextEdit::ExtraSelection> marks =
        Child<QPlainTextEdit>(dialog, "preview")->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.front().cursor.selectedText(), "Nobody");
    Click(dialog, "closeButton");
  });
}

// Ctrl+Shift+K is no key the text box or any other command takes. Named for the
// keyboard tests, so that it also runs on xcb under Xvfb, where Qt's text widgets
// bind more Ctrl keys (Ctrl+K deletes to the end of the line there).
class KeyboardSolverShortcut : public SolverWindow {
 protected:
  KeyboardSolverShortcut() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
};

TEST_F(KeyboardSolverShortcut, CtrlShiftKOpensTheSolverFromTheBoxAndIsTakenByNothingElse) {
  const QKeySequence ours(QStringLiteral("Ctrl+Shift+K"));
  for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
    EXPECT_FALSE(
        QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key)).contains(ours))
        << "standard key " << key;
  }
  int actions = 0;
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->shortcuts().contains(ours)) ++actions;
  }
  EXPECT_EQ(actions, 1);

  typeText("Attack at dawn");
  // With the caret at the start, a Ctrl+K that reached the box would delete the line.
  QTest::keyClick(textBox(), Qt::Key_Home);
  openByShortcut([](SolverDialog* dialog) {
    EXPECT_EQ(Preview(dialog), "Attack at dawn");
    Click(dialog, "closeButton");
  });
  EXPECT_EQ(boxText(), "Attack at dawn") << "the box kept its text";
}

// The solver on the screen it opens on: the whole frame inside the screen's
// free area, at no less than the size its contents need.
TEST(SolverDialogFits, TheScreenItOpensOn) {
  ui::MainWindow window;
  window.showMaximized();
  const std::u16string cipher = Cipher(kPlain);
  SolverDialog dialog(cipher, &window);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QRect free = dialog.screen()->availableGeometry();
  // Set by the run at each scale below.
  const QString expected = qEnvironmentVariable("TORVANE_EXPECTED_SCREEN");
  if (!expected.isEmpty()) {
    EXPECT_EQ(QStringLiteral("%1x%2").arg(free.width()).arg(free.height()), expected);
  }
  EXPECT_TRUE(free.contains(dialog.frameGeometry()))
      << "frame " << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height()
      << " on " << free.width() << "x" << free.height();
  EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
  EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
  for (const char* button : {"solveButton", "stopButton", "cribButton", "keywordButton",
                             "alphabetButton", "copyKeyButton", "pasteKeyButton", "clearKeyButton",
                             "showButton", "encipherButton", "closeButton"}) {
    QWidget* widget = Child<QPushButton>(&dialog, button);
    EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << button;
    EXPECT_TRUE(dialog.rect().contains(QRect(widget->mapTo(&dialog, QPoint()), widget->size())))
        << button;
  }
}

// The same on a 1280x1024 screen at 100, 150 and 200 %: each scale a run of its
// own, since Qt takes the scale factor once, at start.
TEST(SolverDialogFits, A1280x1024ScreenAtEachScale) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString config = folder.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "dpr": 1}]})");
  file.close();
  struct Scale {
    const char* factor;
    const char* screen;  // in the scaled pixels the layout works in
  };
  for (const auto [scale, screen] :
       {Scale{"1", "1280x1024"}, Scale{"1.5", "853x683"}, Scale{"2", "640x512"}}) {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    environment.insert(QStringLiteral("TORVANE_EXPECTED_SCREEN"), QString::fromLatin1(screen));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=SolverDialogFits.TheScreenItOpensOn")});
    ASSERT_TRUE(run.waitForFinished(120000)) << scale;
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << "at " << scale << ":\n" << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  }
}

}  // namespace
}  // namespace torvane::testing
