#include <gtest/gtest.h>

#include <variant>

#include "document/record_format.h"
#include "tests/document/bytes.h"

namespace torvane {
namespace {

using testing::Bytes;

struct RecordCase {
  const char* name;
  DocumentRecord record;
  std::string bytes;
};

const RecordCase kRecords[] = {
    {"abc in MS Sans Serif at 10 points",
     {u"abc", u"MS Sans Serif", 10},
     Bytes({0x03, 0x00, 0x61, 0x62, 0x63, 0x0D, 0x00, 0x4D, 0x53, 0x20, 0x53,
            0x61, 0x6E, 0x73, 0x20, 0x53, 0x65, 0x72, 0x69, 0x66, 0x0A, 0x00})},
    {"the start-up document", {}, Bytes({0, 0, 0, 0, 0, 0})},
    {"line breaks", {u"a\r\nb", u"", 0}, Bytes({0x04, 0x00, 'a', 0x0D, 0x0A, 'b', 0, 0, 0, 0})},
    {"a size of FF FF", {u"", u"", -1}, Bytes({0, 0, 0, 0, 0xFF, 0xFF})},
    {"Windows-1252 characters",
     {u"\u00E9\u20AC\u201C\u201D", u"Caf\u00E9", 0x0102},
     Bytes({0x04, 0x00, 0xE9, 0x80, 0x93, 0x94, 0x04, 0x00, 'C', 'a', 'f', 0xE9, 0x02, 0x01})},
};

TEST(RecordFormat, RecordsAndTheirBytes) {
  for (const RecordCase& c : kRecords) {
    SCOPED_TRACE(c.name);
    const OrFailure<std::string> written = EncodeRecord(c.record);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    EXPECT_EQ(std::get<std::string>(written), c.bytes);
    const OrFailure<DocumentRecord> read = DecodeRecord(c.bytes);
    ASSERT_TRUE(std::holds_alternative<DocumentRecord>(read));
    EXPECT_EQ(std::get<DocumentRecord>(read), c.record);
  }
}

TEST(RecordFormat, ReadingIgnoresTheBytesAfterTheRecord) {
  const RecordCase& example = kRecords[0];
  std::string file = example.bytes;
  file.resize(100, '\x5A');
  const OrFailure<DocumentRecord> read = DecodeRecord(file);
  ASSERT_TRUE(std::holds_alternative<DocumentRecord>(read));
  EXPECT_EQ(std::get<DocumentRecord>(read), example.record);
}

TEST(RecordFormat, ReadsTheLongestCountsAFileCanHold) {
  std::string file = Bytes({0xFF, 0xFF});
  file += std::string(65535, 'a');
  file += Bytes({0xFF, 0xFF}) + std::string(65535, 'b') + Bytes({9, 0});
  ASSERT_EQ(file.size(), kLongestReadableRecord);
  const OrFailure<DocumentRecord> read = DecodeRecord(file);
  ASSERT_TRUE(std::holds_alternative<DocumentRecord>(read));
  EXPECT_EQ(std::get<DocumentRecord>(read).bodyText.size(), 65535u);
  EXPECT_EQ(std::get<DocumentRecord>(read).pointSize, 9);
}

struct BrokenFile {
  const char* name;
  std::string bytes;
  std::u16string reason;
};

TEST(RecordFormat, AFileThatEndsInsideTheRecordSaysWhere) {
  const BrokenFile cases[] = {
      {"empty", "", u"the file is empty"},
      {"inside the text's count", Bytes({0x03}), u"inside the byte count of the text"},
      {"inside the text", Bytes({0x03, 0x00, 'a', 'b'}),
       u"the file ends inside the text: it needs 3 bytes at offset 2, but only 2 follow"},
      {"a count beyond the end", Bytes({0xFF, 0xFF, 'a'}),
       u"inside the text: it needs 65535 bytes at offset 2, but only 1 follow"},
      {"inside the face name's count", Bytes({0x00, 0x00, 0x01}),
       u"inside the byte count of the face name"},
      {"inside the face name", Bytes({0x00, 0x00, 0x05, 0x00, 'A'}), u"inside the face name:"},
      {"inside the size", Bytes({0, 0, 0, 0, 0x0A}), u"inside the point size"},
  };
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(c.name);
    const OrFailure<DocumentRecord> read = DecodeRecord(c.bytes);
    ASSERT_TRUE(std::holds_alternative<Failure>(read));
    EXPECT_NE(std::get<Failure>(read).reason.find(c.reason), std::u16string::npos);
  }
}

TEST(RecordFormat, EveryShortenedRecordIsAFailure) {
  const std::string& whole = kRecords[4].bytes;
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_TRUE(std::holds_alternative<Failure>(DecodeRecord(whole.substr(0, length)))) << length;
  }
}

struct RefusedRecord {
  const char* name;
  DocumentRecord record;
  std::u16string reason;
};

TEST(RecordFormat, RefusesWhatTheFileCannotHoldExactly) {
  const RefusedRecord cases[] = {
      {"a text of 65,535 bytes",
       {std::u16string(65535, u'a'), u"Arial", 10},
       u"the text takes 65535 bytes; a document file holds at most 65534"},
      {"a face name of 65,535 bytes",
       {u"", std::u16string(65535, u'F'), 10},
       u"the face name takes 65535 bytes"},
      {"a character Windows-1252 lacks",
       {u"abc\u0100", u"Arial", 10},
       u"the text holds the character \u201C\u0100\u201D (U+0100) at position 4"},
      {"a line break counts as two", {u"a\r\n\u0100", u"Arial", 10}, u"(U+0100) at position 4"},
      {"a character beyond 16 bits in the face name",
       {u"abc", u"A\U0001F600", 10},
       u"the face name holds the character \u201C\U0001F600\u201D (U+1F600) at position 2"},
      {"a control character is named by its code alone",
       {u"\u0080", u"", 0},
       u"the text holds the character (U+0080) at position 1"},
  };
  for (const RefusedRecord& c : cases) {
    SCOPED_TRACE(c.name);
    const OrFailure<std::string> written = EncodeRecord(c.record);
    ASSERT_TRUE(std::holds_alternative<Failure>(written));
    EXPECT_NE(std::get<Failure>(written).reason.find(c.reason), std::u16string::npos);
  }
}

TEST(RecordFormat, WritesTheLongestStringsItAllows) {
  const DocumentRecord longest{std::u16string(kMostStringBytes, u'\u20AC'),
                               std::u16string(kMostStringBytes, u'x'), 10};
  const OrFailure<std::string> written = EncodeRecord(longest);
  ASSERT_TRUE(std::holds_alternative<std::string>(written));
  EXPECT_EQ(std::get<std::string>(written).size(), 6 + 2 * kMostStringBytes);
  EXPECT_EQ(std::get<DocumentRecord>(DecodeRecord(std::get<std::string>(written))), longest);
}

}  // namespace
}  // namespace torvane
