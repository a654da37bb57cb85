#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "document/plain_text.h"

namespace torvane::testing {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::optional<std::u16string> text;  // std::nullopt: not a text file
};

TEST(PlainText, ReadsUtf8ElseWindows1252AndRefusesControlCharacters) {
  const DecodeCase cases[] = {
      {"empty", "", u""},
      {"ASCII with tab and both line breaks", "a\tb\r\nc\nd\re", u"a\tb\r\nc\nd\re"},
      {"UTF-8 of two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       u"\u00E9\u20AC\U0001F600"},
      {"a byte-order mark is dropped",
       "\xEF\xBB\xBF"
       "abc",
       u"abc"},
      // Not UTF-8, so Windows-1252: 0x80 is the euro sign, 0x93 and 0x94 curly quotes.
      {"Windows-1252", "\x80 \x93q\x94 \xE9", u"\u20AC \u201Cq\u201D \u00E9"},
      {"a UTF-8 sequence cut short is Windows-1252", "ab\xC3", u"ab\u00C3"},
      {"an overlong form is not UTF-8", "\xC0\xAF", u"\u00C0\u00AF"},
      {"an encoded surrogate is not UTF-8", "\xED\xA0\x80", u"\u00ED\u00A0\u20AC"},
      {"NUL", std::string("a\0b", 3), std::nullopt},
      {"form feed", "a\fb", std::nullopt},
      {"escape", "\x1B[0m", std::nullopt},
      {"delete", "a\x7F", std::nullopt},
      {"a C1 control in UTF-8", "a\xC2\x85", std::nullopt},
      // 0x81 has no character in Windows-1252; it reads as a control.
      {"a byte Windows-1252 leaves unassigned", "a\x81", std::nullopt},
      {"a document record", std::string("\x02\x00hi\x00\x00\x0A\x00", 8), std::nullopt},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodePlainText(c.bytes), c.text);
  }
}

TEST(PlainText, WritesUtf8WithTheLineBreaksAsTheyAre) {
  const std::u16string text = u"a\r\nb\nc\u00E9\u20AC\U0001F600";
  const std::string bytes = EncodeUtf8(text);
  EXPECT_EQ(bytes, "a\r\nb\nc\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodePlainText(bytes), text);
  // Half of a pair has no character of its own.
  EXPECT_EQ(EncodeUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\xEF\xBF\xBDx");
}

// A file's form is its first line break and its byte-order mark; writing puts
// every line break of the text, of whatever kind, in that form.
TEST(PlainText, KeepsTheFormOfTheFileItCameFrom) {
  const struct {
    const char* name;
    std::string bytes;
    PlainTextForm form;
  } cases[] = {
      {"LF", "a\nb", {LineBreak::Lf, false}},
      {"CR LF", "a\r\nb\r\n", {LineBreak::CrLf, false}},
      {"CR", "a\rb", {LineBreak::Cr, false}},
      {"a CR before LF", "a\rb\n", {LineBreak::Cr, false}},
      {"no line break", "ab", {LineBreak::Lf, false}},
      {"a byte-order mark", "\xEF\xBB\xBF\r\n", {LineBreak::CrLf, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PlainText> read = ReadPlainText(c.bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->form, c.form);
  }
  const std::u16string mixed = u"a\r\nb\nc\rd";
  EXPECT_EQ(WritePlainText(mixed, {LineBreak::Lf, false}), "a\nb\nc\nd");
  EXPECT_EQ(WritePlainText(mixed, {LineBreak::CrLf, true}),
            "\xEF\xBB\xBF"
            "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(WritePlainText(u"\r\n\r\n", {LineBreak::Cr, false}), "\r\r");
}

}  // namespace
}  // namespace torvane::testing
