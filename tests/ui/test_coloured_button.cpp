#include <QFontMetrics>
#include <QImage>
#include <map>

#include "tests/support/window_fixture.h"
#include "ui/window/coloured_button.h"
#include "ui/window/window_layout.h"

namespace torvane::testing {
namespace {

// Each button drawn at 100 % and at 200 %, as a high-DPI screen shows it.
class ColouredButtonLook : public WindowTest {
 protected:
  ColouredButtonLook() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  static QImage Render(QWidget* button, int scale) {
    QImage image(button->size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    button->render(&image);
    return image;
  }
  static std::vector<const ui::ControlSpec*> Buttons() {
    std::vector<const ui::ControlSpec*> buttons;
    for (const ui::ControlSpec& entry : ui::MainWindowControls()) {
      if (entry.id.kind == ui::ControlKind::Button) buttons.push_back(&entry);
    }
    return buttons;
  }
  static QColor Fill(const ui::ControlSpec& entry) {
    return {entry.background.red, entry.background.green, entry.background.blue};
  }
};

TEST_F(ColouredButtonLook, TheBevelRunsAlongTheVeryEdgeAtAnyScale) {
  for (const ui::ControlSpec* entry : Buttons()) {
    QWidget* button = control<QWidget>(entry->name);
    // As drawn: eight bits a channel.
    const QColor dark = QColor::fromRgb(Fill(*entry).darker(170).rgb());
    const QColor light = QColor::fromRgb(Fill(*entry).lighter(150).rgb());
    for (const int scale : {1, 2}) {
      const QImage image = Render(button, scale);
      const int right = image.width() - 1;
      const int bottom = image.height() - 1;
      for (int y = 0; y < image.height(); ++y) {
        ASSERT_EQ(image.pixelColor(right, y), dark) << entry->name << " x" << scale << " y " << y;
      }
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(image.pixelColor(x, bottom), dark) << entry->name << " x" << scale << " x " << x;
      }
      // One logical pixel wide: the fill starts right inside it.
      EXPECT_EQ(image.pixelColor(0, image.height() / 2), light) << entry->name;
      EXPECT_EQ(image.pixelColor(scale - 1, image.height() / 2), light) << entry->name;
      EXPECT_EQ(image.pixelColor(scale, image.height() / 2), Fill(*entry)) << entry->name;
      EXPECT_EQ(image.pixelColor(right - scale, image.height() / 2), Fill(*entry)) << entry->name;
    }
  }
}

TEST_F(ColouredButtonLook, TheFocusRingShowsInsideTheBevelAndClearOfTheCaption) {
  for (const ui::ControlSpec* entry : Buttons()) {
    QWidget* button = control<QWidget>(entry->name);
    for (const int scale : {1, 2}) {
      textBox()->setFocus();
      const QImage plain = Render(button, scale);
      button->setFocus();
      ASSERT_TRUE(button->hasFocus());
      const QImage focused = Render(button, scale);
      const int edge = ui::ColouredButton::kBevelWidth * scale;
      int ringPixels = 0;
      for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
          if (plain.pixel(x, y) == focused.pixel(x, y)) continue;
          ++ringPixels;
          ASSERT_TRUE(x >= edge && y >= edge && x < plain.width() - edge &&
                      y < plain.height() - edge)
              << entry->name << " the ring covers the bevel at " << x << "," << y;
          // No caption pixel on the ring or beside it.
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              ASSERT_EQ(plain.pixelColor(x + dx, y + dy) == Fill(*entry) || x + dx < edge ||
                            y + dy < edge || x + dx >= plain.width() - edge ||
                            y + dy >= plain.height() - edge,
                        true)
                  << entry->name << " x" << scale << ": the ring touches the caption at " << x + dx
                  << "," << y + dy;
            }
          }
        }
      }
      // A dotted line round the button shows at least every other pixel of a side.
      EXPECT_GT(ringPixels, (plain.width() + plain.height()) / 2)
          << entry->name << " shows no focus ring";
    }
  }
}

// The focus ring's room must not squeeze the captions: those that fit on one line
// in the layout's button width keep doing so ("Create Cipher"); only "Automatic
// Decipher" and "Reload Original" wrap.
TEST_F(ColouredButtonLook, CaptionsKeepTheirLinesBesideTheRing) {
  const std::map<QString, int> lines = {
      {"Create Cipher", 1},   {"Decipher", 1},  {"Automatic Decipher", 2},
      {"Reload Original", 2}, {"Load File", 1}, {"Save File", 1},
      {"Erase Text", 1},      {"Font", 1},      {"Print", 1}};
  for (const ui::ControlSpec* entry : Buttons()) {
    QWidget* button = control<QWidget>(entry->name);
    const int room = button->width() - 2 * ui::ColouredButton::kCaptionInset;
    const QRect drawn = QFontMetrics(button->font())
                            .boundingRect(QRect(0, 0, room, 1000),
                                          Qt::AlignCenter | Qt::TextWordWrap, entry->caption);
    EXPECT_EQ(drawn.height() / QFontMetrics(button->font()).lineSpacing(), lines.at(entry->caption))
        << entry->caption;
  }
}

}  // namespace
}  // namespace torvane::testing
