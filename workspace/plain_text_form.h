#pragma once

namespace torvane {

// How a plain text file writes its line breaks.
enum class LineBreak { Lf, CrLf, Cr };

// The form of the plain text file a text came from, so that saving it as plain
// text again gives back the file's own line breaks and byte-order mark.
struct PlainTextForm {
  LineBreak lineBreak = LineBreak::Lf;  // the line break of text files on this system
  bool byteOrderMark = false;

  friend bool operator==(const PlainTextForm&, const PlainTextForm&) = default;
};

}  // namespace torvane
