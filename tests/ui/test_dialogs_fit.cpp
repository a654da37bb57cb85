#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>

#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"
#include "ui/ranking/ranking_dialog.h"

namespace torvane::testing {
namespace {

// Every dialog the window opens lies whole on its screen, frame included. ctest
// runs these on a 1280 x 1024 screen at 100, 150 and 200 % as well as on the
// offscreen platform's own screen.
class DialogsFit : public WindowTest {
 protected:
  static void expectOnScreen(QWidget* dialog) {
    QTest::qWait(50);  // shown and laid out
    const QRect screen = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on a screen of " << screen.width() << "x" << screen.height();
  }

  // Runs `open`, and checks the modal of type Dialog it brings up, then closes it.
  template <typename Dialog>
  void expectFits(const char* name, const std::function<void()>& open) {
    SCOPED_TRACE(name);
    bool seen = false;
    WhenModalOpens<Dialog>([&seen](Dialog* dialog) {
      seen = true;
      expectOnScreen(dialog);
      dialog->reject();
    });
    open();
    EXPECT_TRUE(seen);
  }
  QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

  QTemporaryDir folder;
};

TEST_F(DialogsFit, TheFileAndFontDialogs) {
  expectFits<QFileDialog>("open", [this] { click("cmdLoad"); });
  expectFits<QFileDialog>("save", [this] { click("cmdSave"); });
  expectFits<QFontDialog>("font", [this] { click("cmdfont"); });
  auto* plainText = window->findChild<QAction*>(QStringLiteral("actSavePlainText"));
  ASSERT_NE(plainText, nullptr);
  expectFits<QFileDialog>("save as plain text", [plainText] { plainText->trigger(); });
}

TEST_F(DialogsFit, TheRankingDialog) {
  typeText(QString("Wkh vhfuhw phhwlqj zloo eh khog dw wkh rog ploo dw plgqljkw. ").repeated(8));
  expectFits<ui::RankingDialog>("ranking", [this] {
    QApplication::setActiveWindow(window.get());
    textBox()->setFocus();
    QTest::keyClick(textBox(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  });
}

TEST_F(DialogsFit, TheMessageBoxes) {
  // A long path with no space to wrap at, and long questions.
  const QString deep = folder.path() + "/" + QString("a-folder-with-a-long-name-").repeated(6);
  ASSERT_TRUE(QDir().mkpath(deep));
  const QString broken = deep + "/not-a-document-at-all.txt";
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("0500616263"));
  }
  expectFits<QMessageBox>("not a document", [this, broken] { window->openFiles({broken}); });

  const QString text = deep + "/notes.txt";
  {
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Some notes.\n");
  }
  expectFits<QMessageBox>("plain text question", [this, text] { window->openFiles({text}); });

  textBox()->setPlainText(QStringLiteral("\u0141\u00F3d\u017A"));
  bool refused = false;
  WhenModalOpens<QFileDialog>([this, &refused](QFileDialog* dialog) {
    WhenModalOpens<QMessageBox>([&refused](QMessageBox* box) {
      refused = true;
      expectOnScreen(box);
      box->accept();
    });
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path("x.txt"));
    static_cast<QDialog*>(dialog)->accept();
  });
  click("cmdSave");
  EXPECT_TRUE(refused) << "the refused save's message";

  window->setAttribute(Qt::WA_QuitOnClose, false);
  expectFits<QMessageBox>("closing question", [this] { window->close(); });
  EXPECT_TRUE(window->isVisible()) << "rejecting the question keeps the window";
}

}  // namespace
}  // namespace torvane::testing
