#include "ui/platform/atomic_file_replace.h"

#include <QSaveFile>
#include <algorithm>

#include "core/decimal_text.h"
#include "ui/common/text_conversion.h"

namespace torvane::ui {

std::optional<Failure> ReplaceFileWith(QSaveFile& file, std::string_view bytes) {
  if (!file.open(QIODevice::WriteOnly)) return Failure{ToU16(file.errorString())};
  const auto size = static_cast<qint64>(bytes.size());
  const qint64 written = file.write(bytes.data(), size);
  // The file is buffered, and commit() does not notice when its own flush fails
  // (a full disk, a size limit): without this flush a cut-off file would replace
  // the old one.
  if (written != size || !file.flush() || file.error() != QFileDevice::NoError) {
    const std::u16string reason = file.error() != QFileDevice::NoError
                                      ? ToU16(file.errorString())
                                      : u"only " + DecimalText(std::max<qint64>(written, 0)) +
                                            u" of " + DecimalText(size) +
                                            u" bytes could be written";
    file.cancelWriting();
    return Failure{reason};
  }
  if (!file.commit()) return Failure{ToU16(file.errorString())};
  return std::nullopt;
}

}  // namespace torvane::ui
