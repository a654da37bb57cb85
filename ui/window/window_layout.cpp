#include "ui/window/window_layout.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace torvane::ui {
namespace {

constexpr FontSpec kButtonFont{"MS Sans Serif", 8.25, true, false};
constexpr FontSpec kFontButtonFont{"Arial", 9.75, true, true};
constexpr FontSpec kTextBoxFont{"MS Sans Serif", 9.75, false, false};
constexpr FontSpec kLabelFont{"MS Sans Serif", 8.25, true, false};
constexpr FontSpec kAlphabetNumberFont{"MS Sans Serif", 9.75, true, false};
constexpr std::optional<FontSpec> kDefaultFont{};

constexpr Rgb kBlue{128, 128, 255};
constexpr Rgb kYellow{255, 255, 128};

using K = ControlKind;

// What each figure means, one plain sentence for a newcomer.
constexpr const char* kAlphabetNumberTip =
    "Which of the 70 cipher alphabets the last cipher command used; 71 after an "
    "\"Automatic Decipher\" that found none.";
constexpr const char* kMatchedTip =
    "How many common-word hits the last \"Automatic Decipher\" found with the alphabet it "
    "stopped at.";
constexpr const char* kNeedsTip =
    "How many common-word hits an alphabet must exceed to pass \"Automatic Decipher\".";
constexpr const char* kOpsTip =
    "The number of operations of the last \"Automatic Decipher\" divided by its runtime in "
    "seconds.";
constexpr const char* kCharactersTip =
    "How many characters the text box held just after \"Load File\", a line break counting "
    "as two.";
constexpr const char* kOperationsTip =
    "A measure of the last \"Automatic Decipher\"'s work: the text's length times the 29 "
    "common words times the alphabet number it reached, plus the sum of the reference "
    "positions (1 to 94) of all its characters that the ciphers work on, not only its letters.";
constexpr const char* kRuntimeTip = "How long the last \"Automatic Decipher\" took, in seconds.";

// clang-format off
constexpr std::array kControls{
  //          name             id                     caption                   left  top   width height background        font                 caption label    tooltip
  ControlSpec{"lbllabel",      K::CaptionLabel,       "Cipher Alphabet Number=", 240,  120,  855,  735, kBlue,            kLabelFont,          nullptr,         kAlphabetNumberTip},
  ControlSpec{"lblCNUM",       ValueLabel::lblCNUM,   "0",                       1080, 480,  615,  375, kBlue,            kAlphabetNumberFont, "lbllabel",      nullptr},
  ControlSpec{"lblMatched",    K::CaptionLabel,       "Matched=",                2400, 120,  855,  375, kBlue,            kLabelFont,          nullptr,         kMatchedTip},
  ControlSpec{"lblMatch",      ValueLabel::lblMatch,  "",                        3360, 120,  1215, 255, kBlue,            kLabelFont,          "lblMatched",    nullptr},
  ControlSpec{"lblneeds",      K::CaptionLabel,       "Needs=",                  5520, 120,  735,  375, kBlue,            kLabelFont,          nullptr,         kNeedsTip},
  ControlSpec{"lblguess",      ValueLabel::lblguess,  "",                        6240, 120,  855,  255, kBlue,            kLabelFont,          "lblneeds",      nullptr},
  ControlSpec{"LblOps",        K::CaptionLabel,       "OPS=",                    7320, 120,  495,  255, kBlue,            kLabelFont,          nullptr,         kOpsTip},
  ControlSpec{"lblTops",       ValueLabel::lblTops,   "",                        7920, 120,  2055, 255, kBlue,            kDefaultFont,        "LblOps",        nullptr},
  ControlSpec{"lblCharacters", K::CaptionLabel,       "# of Characters=",        2040, 720,  1215, 495, kBlue,            kDefaultFont,        nullptr,         kCharactersTip},
  ControlSpec{"lblLength",     ValueLabel::lblLength, "",                        3360, 720,  1095, 375, kBlue,            kDefaultFont,        "lblCharacters", nullptr},
  ControlSpec{"lblcalc",       K::CaptionLabel,       "Number of Operations=",   4680, 720,  1815, 255, kBlue,            kDefaultFont,        nullptr,         kOperationsTip},
  ControlSpec{"lblTcalc",      ValueLabel::lblTcalc,  "",                        6360, 720,  1575, 255, kBlue,            kDefaultFont,        "lblcalc",       nullptr},
  ControlSpec{"lblRUN",        K::CaptionLabel,       "Runtime in Seconds=",     8160, 720,  1575, 255, kBlue,            kDefaultFont,        nullptr,         kRuntimeTip},
  ControlSpec{"lblRunSec",     ValueLabel::lblRunSec, "",                        9720, 720,  1215, 255, kBlue,            kDefaultFont,        "lblRUN",        nullptr},
  // The text box lies over the two label boxes that reach below its top edge.
  ControlSpec{"txtText",       K::TextBox,            "",                        1680, 1080, 7935, 6855, kYellow,         kTextBoxFont,        nullptr,         nullptr},
  ControlSpec{"cmdcreate",     Button::cmdcreate,     "Create Cipher",           240,  1320, 1215, 495, {255, 128, 128},  kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdNextCipher", Button::cmdNextCipher, "Decipher",                240,  1920, 1215, 495, kBlue,            kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdAuto",       Button::cmdAuto,       "Automatic Decipher",      240,  2520, 1215, 495, kYellow,          kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdOriginal",   Button::cmdOriginal,   "Reload Original",         240,  3120, 1215, 495, {192, 255, 255},  kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdLoad",       Button::cmdLoad,       "Load File",               240,  3720, 1215, 495, {128, 255, 128},  kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdSave",       Button::cmdSave,       "Save File",               240,  4320, 1215, 495, {255, 128, 128},  kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdErase",      Button::cmdErase,      "Erase Text",              240,  4920, 1215, 495, {0, 255, 255},    kButtonFont,         nullptr,         nullptr},
  ControlSpec{"cmdfont",       Button::cmdfont,       "Font",                    240,  5520, 1215, 495, {0, 192, 0},      kFontButtonFont,     nullptr,         nullptr},
  ControlSpec{"cmdPrint",      Button::cmdPrint,      "Print",                   240,  6120, 1215, 495, {255, 0, 255},    kButtonFont,         nullptr,         nullptr},
};
// clang-format on

// The window builds a typed handle for every button and value label from these
// rows, so each must have exactly one.
constexpr bool EachIdOnce(ControlKind kind, std::size_t count) {
  for (std::size_t index = 0; index < count; ++index) {
    const auto rows = std::count_if(
        kControls.begin(), kControls.end(),
        [&](const ControlSpec& entry) { return entry.id.kind == kind && entry.id.index == index; });
    if (rows != 1) return false;
  }
  return static_cast<std::size_t>(std::count_if(
             kControls.begin(), kControls.end(),
             [&](const ControlSpec& entry) { return entry.id.kind == kind; })) == count;
}
static_assert(EachIdOnce(ControlKind::Button, kButtonCount),
              "every Button needs exactly one row in the layout table");
static_assert(EachIdOnce(ControlKind::ValueLabel, kValueLabelCount),
              "every ValueLabel needs exactly one row in the layout table");
static_assert(EachIdOnce(ControlKind::TextBox, 1), "the window has exactly one text box");

// An enumerator's spelling, read at compile time from this function's signature,
// which GCC and Clang both write with the argument last: "[with auto Id =
// torvane::ui::Button::cmdcreate; ...]" and "[Id = torvane::ui::Button::cmdcreate]".
template <auto Id>
constexpr std::string_view EnumeratorName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::string_view argument =
      signature.substr(0, signature.find_first_of(";]", signature.find("Id = ")));
  return argument.substr(argument.rfind(':') + 1);
}

template <typename Enum, std::size_t... index>
constexpr std::array<std::string_view, sizeof...(index)> EnumeratorNames(
    std::index_sequence<index...>) {
  return {EnumeratorName<static_cast<Enum>(index)>()...};
}

// A button's or value label's objectName is its id's spelling, so the name the
// tests and the accessibility tree see is the one the code uses, stated once.
constexpr bool NamesMatchIds() {
  constexpr auto kButtonNames = EnumeratorNames<Button>(std::make_index_sequence<kButtonCount>());
  constexpr auto kValueLabelNames =
      EnumeratorNames<ValueLabel>(std::make_index_sequence<kValueLabelCount>());
  return std::all_of(kControls.begin(), kControls.end(), [&](const ControlSpec& entry) {
    switch (entry.id.kind) {
      case ControlKind::Button:
        return kButtonNames[entry.id.index] == entry.name;
      case ControlKind::ValueLabel:
        return kValueLabelNames[entry.id.index] == entry.name;
      case ControlKind::TextBox:
      case ControlKind::CaptionLabel:
        return true;
    }
    return false;
  });
}
static_assert(EnumeratorName<Button::cmdcreate>() == "cmdcreate" &&
                  EnumeratorName<ValueLabel::lblRunSec>() == "lblRunSec",
              "this compiler spells function signatures in a way EnumeratorName cannot read");
static_assert(NamesMatchIds(), "a button's or value label's name must be its id's spelling");

constexpr bool NamesDistinct() {
  for (auto first = kControls.begin(); first != kControls.end(); ++first) {
    for (auto second = first + 1; second != kControls.end(); ++second) {
      if (std::string_view(first->name) == second->name) return false;
    }
  }
  return true;
}
static_assert(NamesDistinct(), "two controls of the layout table share a name");

constexpr const ControlSpec* FindCaptionLabel(const char* name) {
  if (name == nullptr) return nullptr;
  for (const ControlSpec& entry : kControls) {
    if (entry.id.kind == ControlKind::CaptionLabel && std::string_view(entry.name) == name) {
      return &entry;
    }
  }
  return nullptr;
}

// A screen reader describes a value label by its caption label, so each value
// label must name one of the table's caption labels, and no other control names any.
constexpr bool CaptionLabelsNamed() {
  return std::all_of(kControls.begin(), kControls.end(), [](const ControlSpec& entry) {
    const bool named = FindCaptionLabel(entry.captionLabel) != nullptr;
    return entry.id.kind == ControlKind::ValueLabel ? named : entry.captionLabel == nullptr;
  });
}
static_assert(
    CaptionLabelsNamed(),
    "a value label must name a caption label of the layout table, and only a value label");

}  // namespace

std::span<const ControlSpec> MainWindowControls() {
  return kControls;
}

const ControlSpec& CaptionLabelOf(const ControlSpec& valueLabel) {
  return *FindCaptionLabel(valueLabel.captionLabel);
}

LayoutExtent MainWindowExtent() {
  LayoutExtent extent{0, 0};
  for (const ControlSpec& entry : kControls) {
    extent.width = std::max(extent.width, entry.left + entry.width + kLayoutMargin);
    extent.height = std::max(extent.height, entry.top + entry.height + kLayoutMargin);
  }
  return extent;
}

PixelRect TextBoxPlace(int paneWidth, int paneHeight) {
  const ControlSpec& box =
      *std::find_if(kControls.begin(), kControls.end(),
                    [](const ControlSpec& entry) { return entry.id.kind == ControlKind::TextBox; });
  const LayoutExtent extent = MainWindowExtent();
  const int left = ToPixels(box.left);
  const int top = ToPixels(box.top);
  const int width = ToPixels(box.width);
  const int height = ToPixels(box.height);
  // The gaps the table leaves right of and below the box stay as the pane grows,
  // so at the table's own size the box is exactly where the table puts it.
  const int rightGap = ToPixels(extent.width) - left - width;
  const int bottomGap = ToPixels(extent.height) - top - height;
  return {left, top, std::max(width, paneWidth - rightGap - left),
          std::max(height, paneHeight - bottomGap - top)};
}

}  // namespace torvane::ui
