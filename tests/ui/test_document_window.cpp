#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"

namespace torvane::testing {
namespace {

// The 22 bytes of "abc" in the box's start-up font, MS Sans Serif at 9.75 points.
const QByteArray kAbcDocument = QByteArray::fromHex("03006162630D004D532053616E732053657269660A00");

// The window with its real Qt dialogs, driven as a user would, on files in a
// temporary folder.
class DocumentWindow : public WindowTest {
 protected:
  QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  static QByteArray contents(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Types the name into the open file dialog and accepts it.
  static void choose(QFileDialog* dialog, const QString& name) {
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(name);
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's Open or Save button does
  }
  void clickAndChoose(const char* button, const QString& name) {
    WhenModalOpens<QFileDialog>([name](QFileDialog* dialog) { choose(dialog, name); });
    click(button);
  }
  void clickAndCancel(const char* button) {
    WhenModalOpens<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    click(button);
  }
  // Acts on the message box that the next click shows, after noting its text.
  void expectMessage(QString* text) {
    WhenModalOpens<QMessageBox>([text](QMessageBox* box) {
      *text = box->text();
      box->accept();
    });
  }

  QTemporaryDir folder;
};

TEST_F(DocumentWindow, TheSaveDialogProposesCaesarAndAddsTxt) {
  typeText("abc");
  QString proposed;
  QString title;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    title = dialog->windowTitle();
    choose(dialog, folder.filePath(proposed));
  });
  click("cmdSave");
  EXPECT_EQ(title, "File Save");
  EXPECT_EQ(proposed, "Caesar");
  EXPECT_EQ(contents(path("Caesar.txt")), kAbcDocument);
}

TEST_F(DocumentWindow, TheOpenDialogListsCipherFilesAndAllFiles) {
  QStringList shownFilters;
  QString startName;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    for (int index = 0; index < types->count(); ++index) shownFilters << types->itemText(index);
    startName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    dialog->reject();
  });
  click("cmdLoad");
  EXPECT_EQ(shownFilters, (QStringList{"Cipher Files(*.txt)", "All Files(*.*)"}));
  EXPECT_EQ(startName, "*.txt");
}

TEST_F(DocumentWindow, SaveThenLoadThroughTheDialogsGivesTheTextBack) {
  typeText("abc");
  clickAndChoose("cmdSave", path("letter.txt"));
  ASSERT_EQ(contents(path("letter.txt")), kAbcDocument);

  typeText("something else");
  clickAndChoose("cmdLoad", path("letter.txt"));
  EXPECT_EQ(boxText(), "abc");
  EXPECT_EQ(textBox()->font().family(), "MS Sans Serif");
  EXPECT_EQ(textBox()->font().pointSizeF(), 10);
  EXPECT_EQ(label("lblLength"), "3");
}

TEST_F(DocumentWindow, CancelledDialogsWriteAndCreateNothing) {
  typeText("abc");
  clickAndCancel("cmdSave");
  clickAndCancel("cmdLoad");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_EQ(boxText(), "abc");
  EXPECT_EQ(label("lblLength"), "");
}

TEST_F(DocumentWindow, SavingOverAFileAsksFirstAndThenLeavesExactlyTheRecord) {
  const QByteArray longer = QByteArray(200, 'x');
  write(path("old.txt"), longer);
  typeText("abc");

  // "No" keeps the file and returns to the dialog, which the user then cancels.
  WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>([](QMessageBox* question) {
      question->button(QMessageBox::No)->click();
      WhenModalOpens<QFileDialog>([](QFileDialog* again) { again->reject(); });
    });
    choose(dialog, path("old.txt"));
  });
  click("cmdSave");
  EXPECT_EQ(contents(path("old.txt")), longer);

  WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>(
        [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
    choose(dialog, path("old.txt"));
  });
  click("cmdSave");
  EXPECT_EQ(contents(path("old.txt")), kAbcDocument);
}

TEST_F(DocumentWindow, AFileThatIsNoDocumentIsReportedAndChangesNothing) {
  write(path("broken.txt"), QByteArray::fromHex("0500616263"));
  typeText("kept");
  const QFont font = textBox()->font();
  QString message;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    expectMessage(&message);
    choose(dialog, path("broken.txt"));
  });
  click("cmdLoad");
  EXPECT_TRUE(message.contains(path("broken.txt"))) << message.toStdString();
  EXPECT_TRUE(message.contains("ends inside the text")) << message.toStdString();
  EXPECT_EQ(boxText(), "kept");
  EXPECT_EQ(textBox()->font(), font);
  EXPECT_EQ(label("lblLength"), "");
}

TEST_F(DocumentWindow, TheFontDialogSetsTheBoxAndOpensOnTheLastChoice) {
  QFont wanted(QStringLiteral("DejaVu Sans"));
  wanted.setPointSizeF(14);
  wanted.setBold(true);
  WhenModalOpens<QFontDialog>([wanted](QFontDialog* dialog) {
    dialog->setCurrentFont(wanted);
    dialog->accept();
  });
  click("cmdfont");
  EXPECT_EQ(textBox()->font().family(), "DejaVu Sans");
  EXPECT_EQ(textBox()->font().pointSizeF(), 14);
  EXPECT_TRUE(textBox()->font().bold());
  EXPECT_FALSE(textBox()->font().italic());

  QFont shownAtOpen;
  WhenModalOpens<QFontDialog>([&shownAtOpen](QFontDialog* dialog) {
    shownAtOpen = dialog->currentFont();
    dialog->reject();
  });
  click("cmdfont");
  EXPECT_EQ(shownAtOpen.family(), "DejaVu Sans");
  EXPECT_EQ(shownAtOpen.pointSizeF(), 14);
  EXPECT_EQ(textBox()->font().family(), "DejaVu Sans") << "a cancel changes nothing";
}

TEST_F(DocumentWindow, APlainTextFileOpensAsTextWhenTheUserSaysYes) {
  write(path("notes.txt"), "Hello\r\nW\xC3\xB6rld");
  typeText("kept");
  const QFont font = textBox()->font();
  QString question;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>([&question](QMessageBox* box) {
      question = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    choose(dialog, path("notes.txt"));
  });
  click("cmdLoad");
  EXPECT_EQ(question, "\u201Cnotes.txt\u201D is not a Torvane document. Open it as plain text?");
  EXPECT_EQ(boxText(), "Hello\nW\u00F6rld");
  EXPECT_EQ(label("lblLength"), "12");
  EXPECT_EQ(textBox()->font(), font);
  EXPECT_EQ(window->state().currentDocument.bodyText, u"Hello\r\nW\u00F6rld");
}

TEST_F(DocumentWindow, SaveAsPlainTextWritesUtf8AndAsksBeforeReplacingAFile) {
  auto* action = window->findChild<QAction*>(QStringLiteral("actSavePlainText"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Save as Plain Text\u2026");
  EXPECT_TRUE(textBox()->actions().contains(action)) << "listed in the box's context menu";
  textBox()->setPlainText("line one\nline \u20AC two");
  // A text that came from no plain text file is written with this system's LF.
  const QByteArray utf8 = "line one\nline \xE2\x82\xAC two";

  WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) { choose(dialog, path("out.txt")); });
  action->trigger();
  EXPECT_EQ(contents(path("out.txt")), utf8);

  // Over an existing file: "No" keeps it and returns to the dialog; "Yes" replaces it.
  write(path("old.txt"), QByteArray(200, 'x'));
  WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>([](QMessageBox* question) {
      question->button(QMessageBox::No)->click();
      WhenModalOpens<QFileDialog>([](QFileDialog* again) { again->reject(); });
    });
    choose(dialog, path("old.txt"));
  });
  action->trigger();
  EXPECT_EQ(contents(path("old.txt")), QByteArray(200, 'x'));

  WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>(
        [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
    choose(dialog, path("old.txt"));
  });
  action->trigger();
  EXPECT_EQ(contents(path("old.txt")), utf8);
  EXPECT_EQ(window->state().currentDocument.bodyText, u"") << "the document is left alone";
}

// The effects are hidden; the sample beside them keeps its room and shows the font.
TEST_F(DocumentWindow, TheFontDialogShowsItsSample) {
  QString sampleText;
  int sampleHeight = 0;
  int lineHeight = 0;
  WhenModalOpens<QFontDialog>([&](QFontDialog* dialog) {
    QTest::qWait(50);  // the dialog lays itself out once shown
    for (auto* group : dialog->findChildren<QGroupBox*>()) {
      if (group->findChild<QCheckBox*>() != nullptr) {
        EXPECT_FALSE(group->isVisible()) << "the effects are hidden";
        continue;
      }
      if (auto* sample = group->findChild<QLineEdit*>()) {
        sampleText = sample->text();
        sampleHeight = sample->height();
        lineHeight = sample->fontMetrics().height();
      }
    }
    dialog->reject();
  });
  click("cmdfont");
  EXPECT_FALSE(sampleText.isEmpty());
  EXPECT_GE(sampleHeight, lineHeight) << "the sample has room for a line of its font";
}

// What a test can see change when a file is loaded, taken whole so that "nothing
// changed" is one check.
struct WindowSnapshot {
  QString box;
  QFont font;
  QFontInfo shownFont;
  QStringList labels;
  DocumentRecord document;
  bool textCaptured;

  bool operator==(const WindowSnapshot& other) const {
    return box == other.box && font == other.font &&
           shownFont.family() == other.shownFont.family() &&
           shownFont.pointSizeF() == other.shownFont.pointSizeF() && labels == other.labels &&
           document == other.document && textCaptured == other.textCaptured;
  }
};

// Notes and rejects every message box that opens while it lives, so that a test
// of "nothing is asked" cannot hang on a question.
class ModalCatcher {
 public:
  ModalCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      seen << box->text();
      box->reject();
    });
    timer_.start(10);
  }
  QStringList seen;

 private:
  QTimer timer_;
};

class FilesThatAreNoDocuments : public DocumentWindow {
 protected:
  // A window in the middle of its work: a loaded document, typed text, a capture.
  void SetUp() override {
    write(path("abc.txt"), kAbcDocument);
    window->openFiles({path("abc.txt")});
    typeText("kept");
    click("cmdcreate");
  }
  WindowSnapshot snapshot() const {
    QStringList labels;
    for (const char* name :
         {"lblCNUM", "lblMatch", "lblguess", "lblLength", "lblTcalc", "lblTops", "lblRunSec"}) {
      labels << label(name);
    }
    return {boxText(),
            textBox()->font(),
            QFontInfo(textBox()->font()),
            labels,
            window->state().currentDocument,
            window->state().textCaptured};
  }

  // Opens the file as "Load File" does, or as the command line does; `onModal` acts
  // on the message box that follows.
  void open(bool byLoadFile, const QString& name, std::function<void(QMessageBox*)> onModal) {
    if (!byLoadFile) {
      if (onModal) WhenModalOpens<QMessageBox>(onModal);
      window->openFiles({name});
      return;
    }
    WhenModalOpens<QFileDialog>([name, onModal](QFileDialog* dialog) {
      if (onModal) WhenModalOpens<QMessageBox>(onModal);
      choose(dialog, name);
    });
    click("cmdLoad");
  }
};

TEST_F(FilesThatAreNoDocuments, ALongTextFileAnsweredNoChangesNothingAtAll) {
  // About 30 KB and more of text also parses as a record: "Th" reads as 26,708 bytes.
  QByteArray text;
  while (text.size() < 40000) text += "The quick brown fox jumps over the lazy dog.\r\n";
  write(path("story.txt"), text);
  for (const bool byLoadFile : {true, false}) {
    SCOPED_TRACE(byLoadFile ? "Load File" : "command line");
    const WindowSnapshot before = snapshot();
    QString question;
    open(byLoadFile, path("story.txt"), [&question](QMessageBox* box) {
      question = box->text();
      box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(question, "\u201Cstory.txt\u201D is not a Torvane document. Open it as plain text?");
    // A message after the answer would be caught here.
    ModalCatcher catcher;
    QTest::qWait(50);
    EXPECT_TRUE(catcher.seen.isEmpty()) << catcher.seen.join(u'\n').toStdString();
    EXPECT_TRUE(snapshot() == before);
  }
}

TEST_F(FilesThatAreNoDocuments, ABinaryOrForeignRecordIsReportedAndChangesNothing) {
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/ls"), path("ls")));
  write(path("control.txt"), QByteArray::fromHex("0100780500417201616C0A00"));  // "Ar\x01al"
  write(path("huge.txt"), QByteArray::fromHex("0100780500417269616C204E"));     // size 20000
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"ls", ""},
      {"control.txt", "its face name holds the byte 0x01 at position 3, which is not text"},
      {"huge.txt", "its point size 20000 is above the 1638 points"},
  };
  for (const auto& c : cases) {
    for (const bool byLoadFile : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byLoadFile ? " by Load File" : " by the command line"));
      const WindowSnapshot before = snapshot();
      QString message;
      open(byLoadFile, path(c.name), [&message](QMessageBox* box) {
        message = box->text();
        box->accept();
      });
      const QString start = "\u201C" + path(c.name) + "\u201D is not a Torvane document: ";
      EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
      EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
      EXPECT_TRUE(snapshot() == before);
    }
  }
}

TEST_F(FilesThatAreNoDocuments, EveryRecordTorvaneWritesAndTheFormatsExamplesLoad) {
  textBox()->setPlainText("line one\nline two\twith a tab, caf\u00E9 \u20AC");
  WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) { choose(dialog, path("saved.txt")); });
  click("cmdSave");
  write(path("zeros.txt"), QByteArray(6, '\0'));
  write(path("minus.txt"), QByteArray::fromHex("010078040041726961FFFF"));
  const struct {
    const char* name;
    QString text;
    QString family;
    double points;
  } cases[] = {
      {"saved.txt", "line one\nline two\twith a tab, caf\u00E9 \u20AC", "MS Sans Serif", 10},
      {"abc.txt", "abc", "MS Sans Serif", 10},
      {"zeros.txt", "", "MS Sans Serif", 10},  // no face and no size: the box keeps its own
      {"minus.txt", "x", "Aria", 10},
  };
  for (const auto& c : cases) {
    for (const bool byLoadFile : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byLoadFile ? " by Load File" : " by the command line"));
      typeText("replaced");
      ModalCatcher catcher;
      open(byLoadFile, path(c.name), nullptr);
      EXPECT_TRUE(catcher.seen.isEmpty()) << catcher.seen.join(u'\n').toStdString();
      EXPECT_EQ(boxText(), c.text);
      EXPECT_EQ(textBox()->font().family(), c.family);
      EXPECT_EQ(textBox()->font().pointSizeF(), c.points);
      EXPECT_EQ(label("lblLength"),
                QString::number(boxText().size() + boxText().count(QLatin1Char(10))));
    }
  }
}

// The open dialog adds "txt" to a name typed without an extension, unless a file
// of exactly that name exists.
TEST_F(DocumentWindow, TheOpenDialogOpensAFileWithoutAnExtension) {
  write(path("README"), "Read me.");
  write(path("letter.txt"), kAbcDocument);
  QString question;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>([&question](QMessageBox* box) {
      question = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    choose(dialog, path("README"));
  });
  click("cmdLoad");
  EXPECT_EQ(question, "\u201CREADME\u201D is not a Torvane document. Open it as plain text?");
  EXPECT_EQ(boxText(), "Read me.");

  clickAndChoose("cmdLoad", path("letter"));
  EXPECT_EQ(boxText(), "abc");
}

// An unchanged text goes back byte for byte: line breaks and byte-order mark.
TEST_F(DocumentWindow, SaveAsPlainTextGivesBackTheFileAsItWasRead) {
  auto* action = window->findChild<QAction*>(QStringLiteral("actSavePlainText"));
  ASSERT_NE(action, nullptr);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"LF", "one\ntwo \xE2\x82\xAC\n\nthree\n"},
      {"CR LF", "one\r\ntwo \xE2\x82\xAC\r\n\r\nthree"},
      {"byte-order mark", "\xEF\xBB\xBFone\ntwo\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(path("in.txt"), c.bytes);
    WhenModalOpens<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    window->openFiles({path("in.txt")});
    QFile::remove(path("out.txt"));
    WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) { choose(dialog, path("out.txt")); });
    action->trigger();
    EXPECT_EQ(contents(path("out.txt")), c.bytes);
  }
}

// Before any choice the dialog shows the box's own font, so OK keeps the box as it is.
TEST_F(DocumentWindow, TheFontDialogFirstOpensOnTheBoxsFont) {
  const QFontInfo before(textBox()->font());
  QFontInfo shown(QFont{});
  WhenModalOpens<QFontDialog>([&shown](QFontDialog* dialog) {
    shown = QFontInfo(dialog->currentFont());
    dialog->accept();
  });
  click("cmdfont");
  EXPECT_EQ(shown.family(), before.family());
  EXPECT_EQ(shown.pointSizeF(), before.pointSizeF());
  const QFontInfo after(textBox()->font());
  EXPECT_EQ(after.family(), before.family());
  EXPECT_EQ(after.pointSizeF(), before.pointSizeF());
}

class ClosingTheWindow : public DocumentWindow {
 protected:
  ClosingTheWindow() { window->setAttribute(Qt::WA_QuitOnClose, false); }
  // Closes as the close button or Ctrl+Q does; `answer` clicks the question's button.
  void closeAnswering(QMessageBox::StandardButton answer, QString* question = nullptr) {
    WhenModalOpens<QMessageBox>([answer, question](QMessageBox* box) {
      if (question != nullptr) *question = box->text();
      box->button(answer)->click();
    });
    window->close();
  }
};

TEST_F(ClosingTheWindow, SaveRunsSaveFileAndClosesOnceItSaved) {
  typeText("abc");
  QString question;
  WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
    question = box->text();
    WhenModalOpens<QFileDialog>([this](QFileDialog* dialog) { choose(dialog, path("kept.txt")); });
    box->button(QMessageBox::Save)->click();
  });
  window->close();
  EXPECT_EQ(question, "The text in the box has not been saved to a file. Save it before closing?");
  EXPECT_EQ(contents(path("kept.txt")), kAbcDocument);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ClosingTheWindow, ASaveThatDoesNotHappenKeepsTheWindow) {
  typeText("abc");
  WhenModalOpens<QMessageBox>([](QMessageBox* box) {
    WhenModalOpens<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    box->button(QMessageBox::Save)->click();
  });
  window->close();
  EXPECT_TRUE(window->isVisible()) << "the save dialog was cancelled";

  textBox()->setPlainText("\u0141\u00F3d\u017A");  // Windows-1252 has no "Ł": the save is refused
  QString refusal;
  WhenModalOpens<QMessageBox>([&, this](QMessageBox* box) {
    WhenModalOpens<QFileDialog>([&, this](QFileDialog* dialog) {
      expectMessage(&refusal);
      choose(dialog, path("greek.txt"));
    });
    box->button(QMessageBox::Save)->click();
  });
  window->close();
  EXPECT_TRUE(refusal.contains("\u201CSave as Plain Text\u2026\u201D")) << refusal.toStdString();
  EXPECT_FALSE(QFile::exists(path("greek.txt")));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ClosingTheWindow, DiscardClosesAndCancelKeepsTheWindow) {
  typeText("abc");
  closeAnswering(QMessageBox::Cancel);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(boxText(), "abc");
  closeAnswering(QMessageBox::Discard);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ClosingTheWindow, NothingIsAskedWhenTheTextIsOnFileOrEmpty) {
  write(path("abc.txt"), kAbcDocument);
  const std::function<void()> prepare[] = {
      [] {},                                             // never typed
      [this] { window->openFiles({path("abc.txt")}); },  // just loaded
      [this] {
        typeText("abc");
        click("cmdErase");
      },
      [this] {
        typeText("abcd");
        clickAndChoose("cmdSave", path("saved.txt"));
      },
  };
  for (const auto& step : prepare) {
    window->show();
    step();
    ModalCatcher catcher;
    window->close();
    EXPECT_TRUE(catcher.seen.isEmpty()) << catcher.seen.join(u'\n').toStdString();
    EXPECT_FALSE(window->isVisible());
  }
}

}  // namespace
}  // namespace torvane::testing
