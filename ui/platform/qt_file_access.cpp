#include "ui/platform/qt_file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>

#include "ui/common/text_conversion.h"
#include "ui/platform/atomic_file_replace.h"

namespace torvane::ui {
namespace {

std::optional<Failure> NotARegularFile(const QFileInfo& info) {
  if (info.isDir()) return Failure{u"it is a folder, not a file"};
  if (!info.isFile()) return Failure{u"it is not a regular file"};
  return std::nullopt;
}

}  // namespace

OrFailure<std::string> QtFileAccess::readFileStart(std::u16string_view path,
                                                   std::size_t byteLimit) {
  const QString name = ToQString(path);
  const QFileInfo info(name);
  if (!info.exists()) return Failure{u"there is no such file"};
  if (auto failure = NotARegularFile(info)) return *failure;

  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return Failure{ToU16(file.errorString())};
  // A generous limit must not become a buffer of that size for a small file.
  qint64 toRead = static_cast<qint64>(std::min<std::size_t>(byteLimit, INT64_MAX));
  if (file.size() > 0) toRead = std::min(toRead, file.size());
  const QByteArray bytes = file.read(toRead);
  if (file.error() != QFileDevice::NoError) return Failure{ToU16(file.errorString())};
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<Failure> QtFileAccess::replaceFile(std::u16string_view path, std::string_view bytes) {
  const QString name = ToQString(path);
  const QFileInfo info(name);
  if (info.exists()) {
    if (auto failure = NotARegularFile(info)) return failure;
  }
  QSaveFile file(name);
  return ReplaceFileWith(file, bytes);
}

}  // namespace torvane::ui
