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

TEST_F(DocumentWindow, APlainTextFileTheUserDeclinesIsReportedAndChangesNothing) {
  write(path("notes.txt"), "Hello");
  typeText("kept");
  QString message;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      expectMessage(&message);
      box->button(QMessageBox::No)->click();
    });
    choose(dialog, path("notes.txt"));
  });
  click("cmdLoad");
  EXPECT_TRUE(message.contains("ends inside the text")) << message.toStdString();
  EXPECT_EQ(boxText(), "kept");
  EXPECT_EQ(label("lblLength"), "");
}

TEST_F(DocumentWindow, SaveAsPlainTextWritesUtf8AndAsksBeforeReplacingAFile) {
  auto* action = window->findChild<QAction*>(QStringLiteral("actSavePlainText"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Save as Plain Text\u2026");
  EXPECT_TRUE(textBox()->actions().contains(action)) << "listed in the box's context menu";
  textBox()->setPlainText("line one\nline \u20AC two");
  const QByteArray utf8 = "line one\r\nline \xE2\x82\xAC two";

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

}  // namespace
}  // namespace torvane::testing
