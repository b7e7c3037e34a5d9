/*
 * Builds the frame's draw list from retained items and immediate drawing. The calls go in the
 * order beginFrame, then beginPass before each pass, then endFrame, which publishes the joined
 * list that drawList() returns until the next endFrame. Immediate calls go through place(), which
 * applies the current matrix and colour, and are ignored outside the paint pass.
 */
#include "engine/gui/gui.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

DrawItem Gui::place(DrawItem::Kind kind, const Rect& rect) const {
  DrawItem item;
  item.kind = kind;
  Vec4 origin = matrix * Vec4(rect.x, rect.y, 0, 1);
  // The length of a transformed axis is its scale whatever the rotation, so a turned rectangle
  // keeps its true size; the angle is stored separately.
  float scaleX = glm::length(Vec3(matrix[0]));
  float scaleY = glm::length(Vec3(matrix[1]));
  item.rect = {origin.x, origin.y, rect.width * scaleX, rect.height * scaleY};
  item.rotation = glm::degrees(std::atan2(matrix[0][1], matrix[0][0]));
  item.color = color;
  return item;
}

void Gui::label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  if (!painting()) return;
  DrawItem item = place(DrawItem::Kind::Label, rect);
  item.text = text;
  item.color = {color.r * style.color.r, color.g * style.color.g, color.b * style.color.b,
                color.a * style.color.a};
  item.fontSize = style.fontSize * glm::length(Vec3(matrix[1]));
  item.align = style.align;
  immediate_.push_back(std::move(item));
}

void Gui::image(const Rect& rect, const std::string& texture) {
  if (!painting()) return;
  DrawItem item = place(DrawItem::Kind::Image, rect);
  item.image = texture;
  immediate_.push_back(std::move(item));
}

void Gui::rotateAroundPivot(float degrees, Vec2 pivot) {
  // The rightmost factor applies first: the pivot moves to the origin, the turn happens there, and
  // the pivot moves back.
  Mat4 turn = glm::translate(Mat4(1), Vec3(pivot, 0)) *
              glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1)) *
              glm::translate(Mat4(1), Vec3(-pivot, 0));
  // The pivot is where the caller draws, before the matrix: the turn comes first.
  matrix = matrix * turn;
}

void Gui::beginFrame() {
  retained_.clear();
  immediate_.clear();
}

void Gui::beginPass(int pass) {
  pass_ = pass;
  matrix = Mat4(1);
  color = {1, 1, 1, 1};
  immediate_.clear();
}

void Gui::endFrame() {
  lastFrame_ = std::move(retained_);
  lastFrame_.insert(lastFrame_.end(), immediate_.begin(), immediate_.end());
  // Appended after the retained items, so immediate drawing comes later in the list.
  retained_.clear();
  immediate_.clear();
}

}  // namespace eng
