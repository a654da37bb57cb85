#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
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

// The page figures of a printed job, as the printout must show them.
inline constexpr std::size_t kCharactersPerLine = 88;
inline constexpr std::size_t kLinesPerPage = 60;
inline constexpr std::size_t kNumberedPages = 9;  // the last takes the rest of the text
inline constexpr int kTextLineIndent = 8;         // spaces before every text line
// Spaces before each page's header "Page (n)"; page 8's has none, so the left
// edge is measured there.
inline constexpr std::array<int, kNumberedPages> kHeaderSpaces{2, 2, 2, 2, 2, 1, 1, 0, 0};
inline constexpr std::size_t kPageWithoutHeaderSpaces = 8;

// Checks a printed job against the text it printed, from the paper alone: the
// numbered pages in order, each header with its leading spaces, text lines of
// eight spaces and the next 88 characters (line breaks drawing nothing), every
// character of the text on paper in order, and nothing outside a sheet. Pages
// longer than a sheet may go on over further sheets without a header. Needs a
// fixed-pitch face and at least 8 pages, to measure spaces against page 8's
// header, which has none. Every fault found is in the failure's message.
[[nodiscard]] inline ::testing::AssertionResult PrintedPagesMatch(
    const std::vector<PdfSheet>& sheets, std::u16string_view text, std::size_t expectedPages) {
  std::string faults;
  const auto fault = [&](const std::string& what) { faults += "\n  " + what; };
  const auto result = [&]() {
    return faults.empty() ? ::testing::AssertionSuccess()
                          : ::testing::AssertionFailure() << "the printed pages differ:" << faults;
  };

  // The oracle: the text cut every 88 characters, line breaks removed, onto pages
  // of 60 lines, the ninth taking the rest.
  std::vector<std::vector<QString>> expectedLines(expectedPages);
  for (std::size_t start = 0; start < text.size(); start += kCharactersPerLine) {
    QString chunk =
        QString::fromStdU16String(std::u16string(text.substr(start, kCharactersPerLine)));
    chunk.remove(u'\r');
    chunk.remove(u'\n');
    const std::size_t page =
        std::min(start / (kCharactersPerLine * kLinesPerPage), kNumberedPages - 1);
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
    const std::string sheet = "sheet " + std::to_string(s + 1);
    std::vector<PdfWord> words = sheets[s].words;
    for (const PdfWord& word : words) {
      if (!(word.box.left() >= 0 && word.box.top() >= 0 && word.box.right() <= sheets[s].width &&
            word.box.bottom() <= sheets[s].height)) {
        fault(sheet + ": cut off at an edge: " + word.text.toStdString());
      }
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
      if (pageLines.empty()) fault("sheet 1 has no header");
      if (!words.empty() && words[0].text == QStringLiteral("Page")) {
        fault(sheet + " has a header out of order");
      }
      if (pageLines.empty()) pageLines.emplace_back();
    }
    for (; next < words.size(); ++next) {
      pageLines.back().push_back(
          {words[next].box.left(), words[next].box.width(), words[next].text});
    }
  }

  if (pageLines.size() != expectedPages) {
    fault(std::to_string(pageLines.size()) + " numbered pages, not " +
          std::to_string(expectedPages));
    return result();
  }
  for (std::size_t page = 0; page < expectedPages; ++page) {
    std::vector<QString> printed;
    for (const Line& line : pageLines[page]) printed.push_back(line.text);
    if (printed != expectedLines[page]) {
      const auto differ = std::mismatch(printed.begin(), printed.end(), expectedLines[page].begin(),
                                        expectedLines[page].end());
      fault("the text lines of page " + std::to_string(page + 1) + " differ from line " +
            std::to_string(differ.first - printed.begin() + 1) + " (" +
            std::to_string(printed.size()) + " lines printed, " +
            std::to_string(expectedLines[page].size()) + " expected)");
    }
  }

  // Spaces, measured in the advance of a full 88-character line from the left
  // edge, where page 8's header starts.
  if (expectedPages < kPageWithoutHeaderSpaces) {
    fault("fewer than 8 pages: no header to measure the left edge from");
    return result();
  }
  const auto fullLine =
      std::find_if(pageLines[0].begin(), pageLines[0].end(),
                   [](const Line& line) { return line.text.size() == kCharactersPerLine; });
  if (fullLine == pageLines[0].end()) {
    fault("page 1 has no full line to measure with");
    return result();
  }
  const double advance = fullLine->width / kCharactersPerLine;
  const double leftEdge = headerX[kPageWithoutHeaderSpaces - 1];
  const auto spacesBefore = [&](double x) {
    return static_cast<int>(std::lround((x - leftEdge) / advance));
  };
  for (std::size_t page = 0; page < expectedPages; ++page) {
    const std::string where = "page " + std::to_string(page + 1);
    if (spacesBefore(headerX[page]) != kHeaderSpaces[page]) {
      fault("the header of " + where + " has " + std::to_string(spacesBefore(headerX[page])) +
            " spaces before it, not " + std::to_string(kHeaderSpaces[page]));
    }
    for (const Line& line : pageLines[page]) {
      if (spacesBefore(line.x) != kTextLineIndent) {
        fault("a text line of " + where + " has " + std::to_string(spacesBefore(line.x)) +
              " spaces before it, not " + std::to_string(kTextLineIndent));
      }
    }
  }
  return result();
}

}  // namespace torvane::testing
