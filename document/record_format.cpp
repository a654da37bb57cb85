#include "document/record_format.h"

#include <cstdint>
#include <optional>

#include "document/failure_text.h"
#include "document/windows_1252.h"

namespace torvane {
namespace {

void AppendUint16(std::string& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8));
}

// Writes one counted string, or says why it cannot be written.
std::optional<Failure> AppendString(std::string& bytes, std::u16string_view text,
                                    std::u16string_view name) {
  const Windows1252Encoding encoded = EncodeWindows1252(text);
  if (encoded.unmappableAt)
    return Failure{UnmappableCharacterText(name, text, *encoded.unmappableAt)};
  if (encoded.bytes.size() > kMostStringBytes) {
    return Failure{TooLongText(name, encoded.bytes.size(), kMostStringBytes)};
  }
  AppendUint16(bytes, static_cast<std::uint16_t>(encoded.bytes.size()));
  bytes += encoded.bytes;
  return std::nullopt;
}

// Reads the fields of a record in order, remembering the first place the bytes
// run out.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint16_t> readUint16(std::u16string_view what) {
    const std::optional<std::string_view> two = take(2, what);
    if (!two) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<unsigned char>((*two)[0]) |
                                      (static_cast<unsigned char>((*two)[1]) << 8));
  }

  std::optional<std::u16string> readString(std::u16string_view countName,
                                           std::u16string_view name) {
    const std::optional<std::uint16_t> count = readUint16(countName);
    if (!count) return std::nullopt;
    const std::optional<std::string_view> text = take(*count, name);
    if (!text) return std::nullopt;
    return DecodeWindows1252(*text);
  }

  Failure failure() const { return failure_; }

 private:
  std::optional<std::string_view> take(std::size_t count, std::u16string_view what) {
    const std::size_t left = bytes_.size() - offset_;
    if (count > left) {
      failure_ = Failure{bytes_.empty() ? std::u16string(u"the file is empty")
                                        : FileEndsInsideText(what, offset_, count, left)};
      return std::nullopt;
    }
    const std::string_view taken = bytes_.substr(offset_, count);
    offset_ += count;
    return taken;
  }

  std::string_view bytes_;
  std::size_t offset_ = 0;
  Failure failure_;
};

}  // namespace

OrFailure<std::string> EncodeRecord(const DocumentRecord& record) {
  std::string bytes;
  if (auto failure = AppendString(bytes, record.bodyText, u"the text")) return *failure;
  if (auto failure = AppendString(bytes, record.faceName, u"the face name")) return *failure;
  AppendUint16(bytes, static_cast<std::uint16_t>(record.pointSize));
  return bytes;
}

OrFailure<DocumentRecord> DecodeRecord(std::string_view bytes) {
  RecordReader reader(bytes);
  std::optional<std::u16string> bodyText =
      reader.readString(u"the byte count of the text", u"the text");
  if (!bodyText) return reader.failure();
  std::optional<std::u16string> faceName =
      reader.readString(u"the byte count of the face name", u"the face name");
  if (!faceName) return reader.failure();
  const std::optional<std::uint16_t> pointSize = reader.readUint16(u"the point size");
  if (!pointSize) return reader.failure();
  return DocumentRecord{std::move(*bodyText), std::move(*faceName),
                        static_cast<std::int16_t>(*pointSize)};
}

}  // namespace torvane
