#include <gtest/gtest.h>

#include <vector>

#include "document/open_files.h"
#include "tests/document/bytes.h"
#include "tests/support/fake_file_access.h"
#include "tests/support/fake_view.h"

namespace torvane::testing {
namespace {

// Files named on the command line or dropped on the window.
class OpeningFiles : public ::testing::Test {
 protected:
  OpeningFiles() {
    files.files[u"/a.txt"] = Bytes({3, 0, 'a', 'b', 'c', 5, 0, 'A', 'r', 'i', 'a', 'l', 12, 0});
    files.files[u"/b.txt"] = Bytes({1, 0, 'b', 0, 0, 12, 0});
    files.files[u"/broken.txt"] = Bytes({5, 0, 'a'});
    state.textCaptured = true;
    state.cipherNumber = 4;
    view.boxText = u"before";
  }
  void open(std::vector<std::u16string> paths) { OpenFiles(state, view, files, paths); }

  WorkspaceState state;
  FakeView view;
  FakeFileAccess files;
};

TEST_F(OpeningFiles, OneFileLoadsAsLoadFileDoes) {
  open({u"/a.txt"});
  EXPECT_EQ(view.boxText, u"abc");
  EXPECT_EQ(view.boxFont.faceName, u"Arial");
  EXPECT_EQ(view.boxFont.pointSize, 12);
  EXPECT_EQ(state.currentDocument.bodyText, u"abc");
  EXPECT_FALSE(state.textCaptured);
  EXPECT_EQ(state.cipherNumber, 4) << "a load keeps the counter";
  EXPECT_EQ(view.label(ValueLabel::lblLength), u"3");
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(OpeningFiles, AMissingOrBrokenFileIsReportedAndTheWindowKeepsItsText) {
  for (const std::u16string path : {u"/missing.txt", u"/broken.txt"}) {
    view.errors.clear();
    open({path});
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0].first, u"Load File");
    EXPECT_NE(view.errors[0].second.find(u"\u201C" + path + u"\u201D"), std::u16string::npos);
    EXPECT_EQ(view.boxText, u"before");
    EXPECT_TRUE(state.textCaptured);
    EXPECT_EQ(view.label(ValueLabel::lblLength), u"");
  }
}

TEST_F(OpeningFiles, OnlyTheFirstOfSeveralLoadsAndTheRestAreNamedAsIgnored) {
  open({u"/a.txt", u"/b.txt", u"/missing.txt"});
  EXPECT_EQ(view.boxText, u"abc");
  EXPECT_EQ(view.setTextCalls.size(), 1u);
  ASSERT_EQ(view.errors.size(), 1u);
  const std::u16string& message = view.errors[0].second;
  EXPECT_NE(message.find(u"ignored"), std::u16string::npos);
  EXPECT_NE(message.find(u"\u201C/b.txt\u201D"), std::u16string::npos);
  EXPECT_NE(message.find(u"\u201C/missing.txt\u201D"), std::u16string::npos);
  EXPECT_EQ(message.find(u"/a.txt"), std::u16string::npos);
}

TEST_F(OpeningFiles, AFailedFirstFileIsReportedBeforeTheIgnoredOnes) {
  open({u"/missing.txt", u"/a.txt"});
  ASSERT_EQ(view.errors.size(), 2u);
  EXPECT_NE(view.errors[0].second.find(u"Could not load"), std::u16string::npos);
  EXPECT_NE(view.errors[1].second.find(u"\u201C/a.txt\u201D"), std::u16string::npos);
  EXPECT_EQ(view.boxText, u"before");
}

TEST_F(OpeningFiles, NoFileChangesNothing) {
  open({});
  EXPECT_EQ(view.boxText, u"before");
  EXPECT_TRUE(view.errors.empty());
}

}  // namespace
}  // namespace torvane::testing
