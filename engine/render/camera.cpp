#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/first_running.h"

namespace eng {

Mat4 Camera::view() const {
  // The object's own frame without its scale, inverted, then mirrored along z so that forward
  // becomes -z while right stays +x and up +y. The mirror flips the winding of every face on
  // screen, which the renderer's culling allows for.
  const SceneObject& o = object();
  Mat4 placed = glm::translate(Mat4(1), o.worldPosition()) * glm::mat4_cast(o.worldRotation());
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(placed);
}

Mat4 Camera::projection(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

void Camera::describe(Describe<Camera>& d) {
  d.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("fogColor", &Camera::fogColor)
      .field("fogDensity", &Camera::fogDensity);
}

Camera* mainCamera(const Scene& scene) {
  return firstRunning<Camera>(scene);
}

}  // namespace eng
