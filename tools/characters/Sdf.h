#pragma once
#include <glm/glm.hpp>
#include <vector>

// Soft shapes the characters are sculpted from: signed distances (negative inside) of
// ellipsoids and round cones, merged with a smooth minimum so parts flow into each other.
namespace characters {

// Which part of the surface a shape paints: skin, or the cloth the dress material covers.
enum class Region { Skin, Dress };

struct Shape {
    enum class Kind { Ellipsoid, RoundCone };
    Kind kind = Kind::Ellipsoid;
    glm::vec3 a{0.0f};      // ellipsoid centre, or the cone's first end
    glm::vec3 b{0.0f};      // the cone's second end
    glm::vec3 radii{0.1f};  // ellipsoid radii; radii.x and radii.y are the cone's end radii
    float blend = 0.04f;    // how far the smooth minimum reaches into the shapes before it
    int joint = 0;          // the joint that carries the skin around this shape
    Region region = Region::Skin;
    glm::vec3 color{1.0f};
};

Shape Ellipsoid(glm::vec3 centre, glm::vec3 radii, int joint, float blend, glm::vec3 color,
                Region region = Region::Skin);
Shape Cone(glm::vec3 a, float ra, glm::vec3 b, float rb, int joint, float blend, glm::vec3 color,
           Region region = Region::Skin);

float Distance(const Shape& shape, glm::vec3 p);

// A figure: shapes merged in order.
struct Figure {
    std::vector<Shape> shapes;
    float Eval(glm::vec3 p) const;
    glm::vec3 Gradient(glm::vec3 p) const;
    // Moves `p` onto the surface along the gradient (a few Newton steps).
    glm::vec3 Project(glm::vec3 p) const;
    // Moves `p` along `direction` until it meets the surface; `p` unchanged when it does not.
    glm::vec3 March(glm::vec3 p, glm::vec3 direction) const;
};

}  // namespace characters
