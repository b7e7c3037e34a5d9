// The immediate-mode GUI and the frame's draw list.
//
// Components draw in onGui, which the runtime calls kPasses times a frame (a layout pass, then
// the paint pass), as game code written for such a GUI expects. Only the paint pass is kept:
// the draw list of a frame is the retained widgets first, in scene order, then what the last
// pass drew. Rectangles are in screen pixels with the origin at the top-left, before the
// matrix; the list holds them after it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gui/alignment.h"

namespace eng {

struct GuiStyle {
  float fontSize = 16;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::UpperLeft;
};

struct DrawItem {
  enum class Kind { Label, Image };
  Kind kind = Kind::Label;
  Rect rect;                // screen pixels, top-left origin, after the transform
  float rotation = 0;       // degrees, clockwise on screen, about the rect's top-left
  std::string text;         // a label's text
  std::string image;        // an image's texture name
  Color color{1, 1, 1, 1};  // tint times the style's colour
  float fontSize = 16;      // after the transform's vertical scale
  TextAlign align = TextAlign::UpperLeft;
};

class Gui {
 public:
  static constexpr int kPasses = 2;

  // The transform applied to every rectangle drawn after it is set; reset each pass.
  Mat4 matrix{1};
  // Multiplies the colour of everything drawn after it is set; reset each pass.
  Color color{1, 1, 1, 1};

  void label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
  void image(const Rect& rect, const std::string& texture);
  // Turns what is drawn next by `degrees` about a point given as the rectangles drawn next are
  // (before the matrix), so a scaled drawing turns about its own point.
  void rotateAroundPivot(float degrees, Vec2 pivot);

  int pass() const { return pass_; }
  bool painting() const { return pass_ == kPasses - 1; }

  // A widget kept on screen across the passes, drawn first.
  void addRetained(DrawItem item) { retained_.push_back(std::move(item)); }
  // The previous complete frame's list.
  const std::vector<DrawItem>& drawList() const { return lastFrame_; }

 protected:
  // The runtime's side, published by GuiDriver below.
  void beginFrame();
  void beginPass(int pass);
  void endFrame();

 private:
  DrawItem place(DrawItem::Kind kind, const Rect& rect) const;

  int pass_ = 0;
  std::vector<DrawItem> retained_, immediate_, lastFrame_;
};

// The GUI as its owner holds it: the runtime, and the window's own overlay.
class GuiDriver final : public Gui {
 public:
  using Gui::beginFrame;
  using Gui::beginPass;
  using Gui::endFrame;
};

}  // namespace eng
