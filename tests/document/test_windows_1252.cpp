#include <gtest/gtest.h>

#include "document/windows_1252.h"

namespace torvane {
namespace {

struct CharacterCase {
  char16_t character;
  unsigned char byte;
};

// Where Windows-1252 differs from Latin-1, and the edges where it agrees.
const CharacterCase kCharacters[] = {
    {u'A', 0x41},
    {u'\0', 0x00},
    {u'\u00E9', 0xE9} /* é */,
    {u'\u00FF', 0xFF},
    {u'\u20AC', 0x80} /* € */,
    {u'\u201C', 0x93} /* “ */,
    {u'\u201D', 0x94} /* ” */,
    {u'\u0178', 0x9F} /* Ÿ */,
    {u'\u0081', 0x81},
    {u'\u008D', 0x8D},
    {u'\u008F', 0x8F},
    {u'\u0090', 0x90},
    {u'\u009D', 0x9D},
};

TEST(Windows1252, CharactersAndBytesMapBothWays) {
  for (const CharacterCase& c : kCharacters) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(DecodeWindows1252(byte), std::u16string(1, c.character));
    const Windows1252Encoding encoded = EncodeWindows1252(std::u16string(1, c.character));
    EXPECT_FALSE(encoded.unmappableAt);
    EXPECT_EQ(encoded.bytes, byte);
  }
}

TEST(Windows1252, EveryByteReadsBackAsItself) {
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const Windows1252Encoding encoded = EncodeWindows1252(DecodeWindows1252(byte));
    EXPECT_FALSE(encoded.unmappableAt) << value;
    EXPECT_EQ(encoded.bytes, byte) << value;
  }
}

TEST(Windows1252, FindsTheFirstCharacterWithoutAByte) {
  const struct {
    std::u16string text;
    std::size_t index;
  } cases[] = {
      {u"ab\u0100c", 2},          // Ā
      {u"\u0080", 0},             // the C1 control where € stands
      {u"a\U0001F600\u0100", 1},  // a character beyond 16 bits
      {u"\u00E9\u2028", 1},       // a line separator is not a line break
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeWindows1252(c.text).unmappableAt, c.index);
  }
}

}  // namespace
}  // namespace torvane
