#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace torvane::testing {

// What is on paper, read back from a PDF file with pdftotext: each sheet's size
// and its words with their boxes, in points.
struct PdfWord {
  QString text;
  QRectF box;
};

struct PdfSheet {
  double width = 0;
  double height = 0;
  std::vector<PdfWord> words;
};

inline std::vector<PdfSheet> ReadPdfSheets(const QString& pdfPath) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString() << ": "
                  << pdftotext.readAllStandardError().toStdString();
    return {};
  }
  std::vector<PdfSheet> sheets;
  QXmlStreamReader xml(pdftotext.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto number = [&](const char* name) {
      return attributes.value(QString::fromLatin1(name)).toDouble();
    };
    if (xml.name() == QStringLiteral("page")) {
      sheets.push_back({number("width"), number("height"), {}});
    } else if (xml.name() == QStringLiteral("word") && !sheets.empty()) {
      const QRectF box(QPointF(number("xMin"), number("yMin")),
                       QPointF(number("xMax"), number("yMax")));
      sheets.back().words.push_back({xml.readElementText(), box});
    }
  }
  return sheets;
}

// A text of printable characters with no spaces, so each printed line is one
// word, and no "f", so no ligature can merge two characters into one glyph.
inline std::u16string PrintableText(std::size_t length) {
  static const std::u16string kCharacters =
      u"abcdeghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'()*+,-./"
      u":;<=>?@[\\]^_`{|}~";
  std::u16string text(length, u' ');
  std::uint32_t state = 12345;
  for (char16_t& character : text) {
    state = state * 1103515245u + 12345u;
    character = kCharacters[(state >> 16) % kCharacters.size()];
  }
  return text;
}

// Checks a printed job against the text it printed, from the paper alone: the
// numbered pages in order, each header with its leading spaces, text lines of
// eight spaces and the next 88 characters (line breaks drawing nothing), every
// character of the text on paper in order, and nothing outside a sheet. Pages
// longer than a sheet may go on over further sheets without a header. Needs a
// fixed-pitch face and at least 8 pages, to measure spaces against page 8's
// header, which has none.
inline void ExpectPrintedPages(const std::vector<PdfSheet>& sheets, std::u16string_view text,
                               int expectedPages) {
  static const std::vector<int> kHeaderSpaces{2, 2, 2, 2, 2, 1, 1, 0, 0};

  // The oracle: the text cut every 88 characters, line breaks removed, onto pages
  // of 60 lines, the ninth taking the rest.
  std::vector<std::vector<QString>> expectedLines(expectedPages);
  for (std::size_t start = 0; start < text.size(); start += 88) {
    QString chunk = QString::fromStdU16String(std::u16string(text.substr(start, 88)));
    chunk.remove(u'\r');
    chunk.remove(u'\n');
    const std::size_t page = std::min<std::size_t>(start / 5280, 8);
    if (!chunk.isEmpty() && page < expectedLines.size()) expectedLines[page].push_back(chunk);
  }

  struct Line {
    double x;
    double width;
    QString text;
  };
  std::vector<std::vector<Line>> pageLines;
  std::vector<double> headerX;
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    std::vector<PdfWord> words = sheets[s].words;
    for (const PdfWord& word : words) {
      EXPECT_TRUE(word.box.left() >= 0 && word.box.top() >= 0 &&
                  word.box.right() <= sheets[s].width && word.box.bottom() <= sheets[s].height)
          << "sheet " << s + 1 << ": cut off at an edge: " << word.text.toStdString();
    }
    // Top to bottom, then left to right; words of one line share their top.
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
      const auto row = [](const PdfWord& w) { return std::lround(w.box.top() * 10); };
      return row(a) != row(b) ? row(a) < row(b) : a.box.left() < b.box.left();
    });
    std::size_t next = 0;
    const QString header = QStringLiteral("(%1)").arg(pageLines.size() + 1);
    if (words.size() >= 2 && words[0].text == QStringLiteral("Page") && words[1].text == header) {
      pageLines.emplace_back();
      headerX.push_back(words[0].box.left());
      next = 2;
    } else {
      EXPECT_FALSE(pageLines.empty()) << "sheet 1 has no header";
      EXPECT_FALSE(!words.empty() && words[0].text == QStringLiteral("Page"))
          << "sheet " << s + 1 << " has a header out of order";
      if (pageLines.empty()) pageLines.emplace_back();
    }
    for (; next < words.size(); ++next) {
      pageLines.back().push_back(
          {words[next].box.left(), words[next].box.width(), words[next].text});
    }
  }

  ASSERT_EQ(pageLines.size(), static_cast<std::size_t>(expectedPages)) << "numbered pages";
  for (int page = 0; page < expectedPages; ++page) {
    std::vector<QString> printed;
    for (const Line& line : pageLines[page]) printed.push_back(line.text);
    EXPECT_EQ(printed, expectedLines[page]) << "the text lines of page " << page + 1;
  }

  // Spaces, measured in the advance of a full 88-character line from the left
  // edge, where page 8's header starts.
  ASSERT_GE(expectedPages, 8);
  const auto fullLine = std::find_if(pageLines[0].begin(), pageLines[0].end(),
                                     [](const Line& line) { return line.text.size() == 88; });
  ASSERT_NE(fullLine, pageLines[0].end()) << "page 1 has no full line to measure with";
  const double advance = fullLine->width / 88;
  const double leftEdge = headerX[7];
  const auto spacesBefore = [&](double x) {
    return static_cast<int>(std::lround((x - leftEdge) / advance));
  };
  for (int page = 0; page < expectedPages; ++page) {
    EXPECT_EQ(spacesBefore(headerX[page]), kHeaderSpaces[page]) << "header of page " << page + 1;
    for (const Line& line : pageLines[page]) {
      EXPECT_EQ(spacesBefore(line.x), 8) << "a text line of page " << page + 1;
    }
  }
}

}  // namespace torvane::testing
