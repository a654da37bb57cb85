#include <gtest/gtest.h>

#include "bench/support/text_document_text.h"
#include "ui/common/text_conversion.h"

namespace torvane::ui {
namespace {

// The commands count a line break as CR LF whatever the box keeps inside.
TEST(TextConversion, BoxToCommands) {
  struct Case {
    QString raw;
    std::u16string_view text;
  };
  for (const Case& c :
       {Case{QString(), u""}, Case{QStringLiteral("ab"), u"ab"},
        Case{QStringLiteral("a\u2029b"), u"a\r\nb"}, Case{QStringLiteral("a\u2028b"), u"a\r\nb"},
        Case{QStringLiteral("\u2029\u2029"), u"\r\n\r\n"},
        Case{QStringLiteral("\u00a0\t\u20ac\""), u"\u00a0\t\u20ac\""}}) {
    EXPECT_EQ(bench::BoxTextToCommandText(c.raw), c.text) << c.raw.toStdString();
  }
}

TEST(TextConversion, CommandsToBox) {
  struct Case {
    std::u16string_view text;
    QString box;
  };
  for (const Case& c :
       {Case{u"", QString()}, Case{u"a\r\nb", QStringLiteral("a\nb")},
        Case{u"a\nb", QStringLiteral("a\nb")}, Case{u"a\rb", QStringLiteral("a\nb")},
        Case{u"\r\n\r\n", QStringLiteral("\n\n")}, Case{u"\r\r\n", QStringLiteral("\n\n")},
        Case{u"a\r", QStringLiteral("a\n")},
        Case{u"\u00a0\t\u20ac", QStringLiteral("\u00a0\t\u20ac")}}) {
    EXPECT_EQ(CommandTextToBoxText(c.text), c.box) << c.box.toStdString();
  }
}

}  // namespace
}  // namespace torvane::ui
