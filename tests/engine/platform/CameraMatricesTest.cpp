/*
 * Checks CameraMatrices by projecting known world points to normalised device coordinates and
 * looking at which side, height and depth they land on. Most checks compare signs or order rather
 * than exact values, so they pin the axis conventions without fixing the projection formula.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/CameraMatrices.h"

using engine::CameraMatrices;

namespace {

// Normalised device coordinates of a world point.
glm::vec3 Ndc(const CameraMatrices& m, glm::vec3 world) {
    // The perspective divide by w needs a point off the camera plane, so the tests project points
    // in front of the eye.
    const glm::vec4 clip = m.viewProjection() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

// glm::quat takes w first, so this is the identity rotation, looking along +z.
CameraMatrices LookingAlongZ() {
    return CameraMatrices::Look({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 0.3f, 100.0f, 0.5625f);
}

}  // namespace

TEST(CameraMatricesTest, WorldAxesLandWhereTheEngineExpectsThem) {
    const CameraMatrices m = LookingAlongZ();
    EXPECT_GT(Ndc(m, {1, 0, 10}).x, 0.0f) << "+x must show on the right when looking along +z";
    EXPECT_LT(Ndc(m, {-1, 0, 10}).x, 0.0f);
    EXPECT_GT(Ndc(m, {0, 1, 10}).y, 0.0f) << "+y must show at the top";
    EXPECT_NEAR(Ndc(m, {0, 0, 10}).x, 0.0f, 1e-5f);
    const float nearDepth = Ndc(m, {0, 0, 1}).z;
    const float farDepth = Ndc(m, {0, 0, 50}).z;
    EXPECT_LT(nearDepth, farDepth) << "closer points must have smaller depth";
    EXPECT_GT(Ndc(m, {0, 0, 150}).z, 1.0f) << "beyond the far clip is outside the view";
}

TEST(CameraMatricesTest, RotatedCameraKeepsItsOwnRightOnTheRight) {
    // Turned 90 degrees about +y the camera looks along +x; its right is then -z.
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const CameraMatrices m = CameraMatrices::Look({0, 0, 0}, turn, 60.0f, 0.3f, 100.0f, 1.0f);
    EXPECT_NEAR(m.forward.x, 1.0f, 1e-5f);
    // The point is (10, 0, -1): ten units ahead and one to the camera's right.
    EXPECT_GT(Ndc(m, glm::vec3(10, 0, 0) + m.right).x, 0.0f);
    EXPECT_NEAR(Ndc(m, {10, 0, 0}).x, 0.0f, 1e-5f);
}

TEST(CameraMatricesTest, PositionIsTheEyePoint) {
    const CameraMatrices m = CameraMatrices::Look({3, 4, 5}, glm::quat(1, 0, 0, 0), 60.0f, 0.3f, 100.0f, 1.0f);
    const glm::vec4 eye = m.view * glm::vec4(3, 4, 5, 1);
    EXPECT_NEAR(glm::length(glm::vec3(eye)), 0.0f, 1e-5f);
}

TEST(CameraMatricesTest, NonsenseLensValuesStillGiveAFiniteMatrix) {
    struct Case {
        float fov, nearClip, farClip, aspect;
    };
    // In order: zero field of view, zero near distance, far in front of near, zero aspect, all
    // NaN, and everything out of range.
    const Case cases[] = {{0.0f, 0.3f, 100.0f, 1.0f},  {60.0f, 0.0f, 100.0f, 1.0f}, {60.0f, 1.0f, 0.5f, 1.0f},
                          {60.0f, 0.3f, 100.0f, 0.0f}, {NAN, NAN, NAN, NAN},        {500.0f, -1.0f, -5.0f, -2.0f}};
    for (const Case& c : cases) {
        const CameraMatrices m =
            CameraMatrices::Look({0, 0, 0}, glm::quat(1, 0, 0, 0), c.fov, c.nearClip, c.farClip, c.aspect);
        // Off the axis in x and y, so a broken scale on either one shows up in the result.
        const glm::vec3 p = Ndc(m, {0.5f, 0.5f, 10.0f});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            << "fov " << c.fov << " near " << c.nearClip << " far " << c.farClip << " aspect " << c.aspect;
    }
}
