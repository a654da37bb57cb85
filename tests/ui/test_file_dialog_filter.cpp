#include <gtest/gtest.h>

#include "ui/platform/file_dialog_filter.h"

namespace torvane::ui {
namespace {

TEST(FileDialogFilter, EachDescriptionAndPatternBecomesOneQtNameFilter) {
  const struct {
    std::u16string filter;
    QStringList nameFilters;
  } cases[] = {
      {u"Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*",
       {"Cipher Files(*.txt) (*.txt)", "All Files(*.*) (*)"}},
      {u"*.*", {"*.* (*)"}},
      {u"", {"*.* (*)"}},
      {u"Texts|*.txt;*.text", {"Texts (*.txt *.text)"}},
      {u"Texts|*.txt|*.doc", {"Texts (*.txt)", "*.doc (*.doc)"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameFiltersFor(c.filter), c.nameFilters)
        << QString::fromUtf16(c.filter.c_str()).toStdString();
  }
}

}  // namespace
}  // namespace torvane::ui
