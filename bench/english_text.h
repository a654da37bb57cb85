#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvane::bench {

// Plain English prose with the usual mix of capitals, punctuation, digits and
// line breaks, repeated to the size asked for.
inline constexpr std::u16string_view kEnglishParagraph =
    u"When the ship came into the harbour at dawn, there were only a few people on the quay. "
    u"Some of them had been waiting all night, and they looked tired and cold. \"Is it them?\" "
    u"asked a small boy who stood beside his mother. She did not answer at once; she was "
    u"watching the sailors throw the ropes ashore. In 1892 the town had lost three boats in "
    u"one storm, and since then nobody trusted the sea. Now the wind had dropped, the water "
    u"was calm, and the long voyage was over at last. How they would tell the story, and who "
    u"would believe them, nobody yet knew. If you have ever waited for someone you love, you "
    u"know how slowly the hours go.\r\n";

// `characters` 16-bit characters of English text.
inline std::u16string EnglishText(std::size_t characters) {
  std::u16string text;
  text.reserve(characters);
  while (text.size() < characters) {
    text.append(kEnglishParagraph.substr(0, characters - text.size()));
  }
  return text;
}

}  // namespace torvane::bench
