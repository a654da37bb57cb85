#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <variant>

#include "tests/support/permission_checks.h"
#include "ui/common/text_conversion.h"
#include "ui/platform/atomic_file_replace.h"
#include "ui/platform/qt_file_access.h"

namespace torvane::ui {
namespace {

const std::string kOldDocument = std::string("\x20\x00", 2) + std::string(32, 'o') +
                                 std::string(
                                     "\x05\x00"
                                     "Arial\x0C\x00",
                                     9) +
                                 "and a tail";
const std::string kNewDocument(
    "\x03\x00"
    "new\x00\x00\x0A\x00",
    9);

// A save file whose disk fills up after a given number of bytes.
class SaveFileThatFillsUp : public QSaveFile {
 public:
  SaveFileThatFillsUp(const QString& name, qint64 room) : QSaveFile(name), room_(room) {}

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    const qint64 fits = std::min(length, room_);
    const qint64 written = fits > 0 ? QSaveFile::writeData(data, fits) : 0;
    room_ -= written;
    return written > 0 || length == 0 ? written : -1;
  }

 private:
  qint64 room_;
};

class QtFiles : public ::testing::Test {
 protected:
  QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  static std::u16string u16(const QString& text) { return ToU16(text); }

  static void write(const QString& name, const std::string& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  static std::optional<std::string> contents(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  QStringList entries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // The failure of reading `name`, or an empty reason when it was read.
  std::u16string readFailure(const QString& name) {
    const OrFailure<std::string> read = files.readFileStart(u16(name), 100);
    const auto* failure = std::get_if<Failure>(&read);
    return failure ? failure->reason : std::u16string();
  }

  QTemporaryDir folder;
  QtFileAccess files;
};

TEST_F(QtFiles, ReadsTheStartOfAFileUpToTheLimit) {
  write(path("long.txt"), std::string(100, 'x'));
  const auto first10 = files.readFileStart(u16(path("long.txt")), 10);
  EXPECT_EQ(std::get<std::string>(first10), std::string(10, 'x'));
  const auto all = files.readFileStart(u16(path("long.txt")), 1000);
  EXPECT_EQ(std::get<std::string>(all), std::string(100, 'x'));
}

TEST_F(QtFiles, ReadingAMissingFileFailsAndCreatesNothing) {
  EXPECT_NE(readFailure(path("missing.txt")).find(u"no such file"), std::u16string::npos);
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(QtFiles, ReadingAFolderOrAPipeFailsAtOnce) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));
  ASSERT_EQ(::mkfifo(path("pipe.txt").toLocal8Bit().constData(), 0600), 0);
  EXPECT_NE(readFailure(path("folder.txt")).find(u"folder"), std::u16string::npos);
  // Opening a pipe would wait for a writer, with the window frozen.
  EXPECT_NE(readFailure(path("pipe.txt")).find(u"not a regular file"), std::u16string::npos);
}

TEST_F(QtFiles, AFileThatOpensButCannotBeReadIsAFailure) {
  // The kernel refuses to read this process's memory at address 0, whoever asks.
  EXPECT_FALSE(readFailure(QStringLiteral("/proc/self/mem")).empty());
}

TEST_F(QtFiles, AFileWithoutReadPermissionIsAFailure) {
  write(path("secret.txt"), kOldDocument);
  ASSERT_TRUE(QFile::setPermissions(path("secret.txt"), QFileDevice::WriteOwner));
  const testing::PermissionBitsEnforced asAnOrdinaryUser;
  if (!asAnOrdinaryUser.active()) GTEST_SKIP() << "cannot make root obey permission bits here";
  EXPECT_FALSE(readFailure(path("secret.txt")).empty());
}

TEST_F(QtFiles, ReplacingCreatesAFileThatHoldsExactlyTheBytes) {
  EXPECT_EQ(files.replaceFile(u16(path("new.txt")), kNewDocument), std::nullopt);
  EXPECT_EQ(contents(path("new.txt")), kNewDocument);
  EXPECT_EQ(entries(), QStringList{"new.txt"});
}

TEST_F(QtFiles, ReplacingALongerFileLeavesNothingOfIt) {
  write(path("old.txt"), kOldDocument);
  EXPECT_EQ(files.replaceFile(u16(path("old.txt")), kNewDocument), std::nullopt);
  EXPECT_EQ(contents(path("old.txt")), kNewDocument);
}

TEST_F(QtFiles, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  for (const qint64 room : {0, 1, 8}) {
    SCOPED_TRACE(room);
    write(path("old.txt"), kOldDocument);
    SaveFileThatFillsUp file(path("old.txt"), room);
    const std::optional<Failure> failure = ReplaceFileWith(file, kNewDocument);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->reason.find(u"of 9 bytes could be written"), std::u16string::npos);
    EXPECT_EQ(contents(path("old.txt")), kOldDocument);
    EXPECT_EQ(entries(), QStringList{"old.txt"}) << "no temporary file is left behind";
  }
}

TEST_F(QtFiles, AWriteThatFailsPartWayCreatesNoNewFile) {
  SaveFileThatFillsUp file(path("new.txt"), 4);
  EXPECT_TRUE(ReplaceFileWith(file, kNewDocument));
  EXPECT_TRUE(entries().isEmpty());
}

// The kernel's own refusal part way through a write, as with a full disk: the
// file size limit stops the temporary file after a few bytes. (The device
// /dev/full cannot stand in: an atomic save never writes into the target itself.)
TEST_F(QtFiles, AFileSizeLimitPartWayLeavesTheOldFileWhole) {
  write(path("old.txt"), kOldDocument);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<Failure> failure = files.replaceFile(u16(path("old.txt")), kNewDocument);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, oldSignal);

  ASSERT_TRUE(failure);
  EXPECT_EQ(contents(path("old.txt")), kOldDocument);
  EXPECT_EQ(entries(), QStringList{"old.txt"});
}

TEST_F(QtFiles, AFolderOrAPipeIsNeverReplaced) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));
  ASSERT_EQ(::mkfifo(path("pipe.txt").toLocal8Bit().constData(), 0600), 0);
  EXPECT_TRUE(files.replaceFile(u16(path("folder.txt")), kNewDocument));
  EXPECT_TRUE(files.replaceFile(u16(path("pipe.txt")), kNewDocument));
  EXPECT_TRUE(QFileInfo(path("folder.txt")).isDir());
  struct stat pipe {};
  ASSERT_EQ(::stat(path("pipe.txt").toLocal8Bit().constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
}

TEST_F(QtFiles, ReplacingWhereNoFileCanBeCreatedFails) {
  EXPECT_TRUE(files.replaceFile(u16(path("no folder/new.txt")), kNewDocument));
  EXPECT_TRUE(entries().isEmpty());
  // The kernel's process folder takes no new files, whoever asks.
  EXPECT_TRUE(files.replaceFile(u"/proc/torvane-document.txt", kNewDocument));
}

TEST_F(QtFiles, ReplacingInAFolderWithoutWritePermissionLeavesTheOldFile) {
  write(path("old.txt"), kOldDocument);
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  {
    const testing::PermissionBitsEnforced asAnOrdinaryUser;
    if (!asAnOrdinaryUser.active()) GTEST_SKIP() << "cannot make root obey permission bits here";
    EXPECT_TRUE(files.replaceFile(u16(path("old.txt")), kNewDocument));
  }
  QFile::setPermissions(folder.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(contents(path("old.txt")), kOldDocument);
}

}  // namespace
}  // namespace torvane::ui
