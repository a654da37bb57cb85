#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "tests/support/window_fixture.h"

namespace torvane::testing {
namespace {

// Files given on the command line or dropped on the window, in real files.
class OpeningFilesInTheWindow : public WindowTest {
 protected:
  OpeningFilesInTheWindow() {
    write("good.txt", QByteArray::fromHex("0500616263") + "de" +
                          QByteArray::fromHex("0500417269616C0E00"));  // "abcde", Arial 14
    write("bad.txt", QByteArray::fromHex("0500616263"));
    write("other.txt", QByteArray::fromHex("01007A00000C00"));
  }
  QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  void write(const char* name, const QByteArray& bytes) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Opens the files and returns the text of the message box they bring up, if any.
  QString openNoting(const QStringList& paths) {
    auto shown = std::make_shared<QStringList>();
    armMessageCatcher(shown);
    window->openFiles(paths);
    dismissCatcher();
    return shown->join(u'\n');
  }
  // Notes and closes every message box that opens while a command runs.
  void armMessageCatcher(const std::shared_ptr<QStringList>& shown) {
    catcher = new QTimer(window.get());
    QObject::connect(catcher, &QTimer::timeout, catcher, [shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        *shown << box->text();
        box->accept();
      }
    });
    catcher->start(10);
  }
  void dismissCatcher() {
    delete catcher;
    catcher = nullptr;
  }
  void drop(QWidget* target, QMimeData* data) {
    const QPointF where(20, 20);
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(where.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    ASSERT_TRUE(move.isAccepted()) << "the drop is refused";
    QDropEvent dropped(where, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
  }

  QTemporaryDir folder;
  QTimer* catcher = nullptr;
};

TEST_F(OpeningFilesInTheWindow, AGoodFileLoadsAsLoadFileLoadsIt) {
  typeText("typed");
  click("cmdcreate");  // captures the typed text and counts to 1
  EXPECT_EQ(openNoting({path("good.txt")}), "");
  EXPECT_EQ(boxText(), "abcde");
  EXPECT_EQ(textBox()->font().pointSizeF(), 14);
  EXPECT_EQ(label("lblLength"), "5");
  EXPECT_FALSE(window->state().textCaptured);
  EXPECT_EQ(label("lblCNUM"), "1");
}

TEST_F(OpeningFilesInTheWindow, AMissingOrBadFileIsReportedAndTheWindowStaysEmpty) {
  for (const auto& [name, start] :
       {std::pair{"missing.txt", "Could not load \u201C%1\u201D"},
        std::pair{"bad.txt", "\u201C%1\u201D is not a Torvane document"}}) {
    const QString message = openNoting({path(name)});
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(start).arg(path(name))))
        << message.toStdString();
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(label("lblLength"), "");
    EXPECT_TRUE(window->isVisible());
  }
}

TEST_F(OpeningFilesInTheWindow, OfTwoFilesTheFirstLoadsAndTheSecondIsNamedAsIgnored) {
  const QString message = openNoting({path("good.txt"), path("other.txt")});
  EXPECT_EQ(boxText(), "abcde");
  EXPECT_TRUE(message.contains("ignored")) << message.toStdString();
  EXPECT_TRUE(message.contains(path("other.txt"))) << message.toStdString();
}

TEST_F(OpeningFilesInTheWindow, AFileDroppedOnTheWindowOrOnTheTextBoxLoads) {
  for (QWidget* target : {static_cast<QWidget*>(window.get()), textBox()->viewport()}) {
    typeText("before");
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path("good.txt"))});
    drop(target, data.get());
    EXPECT_TRUE(QTest::qWaitFor([this] { return boxText() == "abcde"; }))
        << target->metaObject()->className();
    EXPECT_EQ(label("lblLength"), "5");
  }
}

TEST_F(OpeningFilesInTheWindow, TextDroppedIntoTheBoxGoesInAsText) {
  typeText("abc");
  auto data = std::make_unique<QMimeData>();
  data->setText(QStringLiteral("XY"));
  drop(textBox()->viewport(), data.get());
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxText().contains("XY")) << boxText().toStdString();
  EXPECT_EQ(QString(boxText()).remove("XY"), "abc") << "where it was dropped, nothing lost";
  EXPECT_EQ(label("lblLength"), "") << "a text drop is no load";
}

}  // namespace
}  // namespace torvane::testing
