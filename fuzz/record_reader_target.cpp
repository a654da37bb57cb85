#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>

#include "document/record_format.h"
#include "document/written_by_torvane.h"

// Any bytes either read as a record or fail with a reason. Since every byte reads
// as a character that writes back as that byte, a record that was read writes
// back as exactly the bytes it was read from, when its strings are short enough
// to be written. Whether Torvane could have written a record is decided on the
// record alone, so a record that passes passes again once written and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const OrFailure<DocumentRecord> read = DecodeRecord(bytes);

  if (const auto* failure = std::get_if<Failure>(&read)) {
    if (failure->reason.empty()) std::abort();
    return 0;
  }
  const DocumentRecord& record = std::get<DocumentRecord>(read);
  if (record.bodyText.size() > kMostStringBytes || record.faceName.size() > kMostStringBytes) {
    if (!std::holds_alternative<Failure>(EncodeRecord(record))) std::abort();
    return 0;
  }
  const OrFailure<std::string> written = EncodeRecord(record);
  const auto* again = std::get_if<std::string>(&written);
  if (again == nullptr || bytes.substr(0, again->size()) != *again) std::abort();

  const std::optional<Failure> foreign = NotWrittenByTorvane(record);
  if (foreign && foreign->reason.empty()) std::abort();
  const OrFailure<DocumentRecord> reread = DecodeRecord(*again);
  const auto* same = std::get_if<DocumentRecord>(&reread);
  if (same == nullptr || NotWrittenByTorvane(*same).has_value() != foreign.has_value()) {
    std::abort();
  }
  return 0;
}
