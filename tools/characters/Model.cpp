#include "tools/characters/Model.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/characters/Body.h"
#include "tools/characters/Face.h"
#include "tools/characters/SurfaceNets.h"

namespace characters {
namespace {

// The lighter meshes are sculpted on coarser grids: the seam between skin and cloth keeps every
// vertex it has through the simplification, so a fine grid's seam alone would outweigh them.
struct Lod {
    std::array<std::size_t, 2> triangles;  // skin, dress
    int faceSegments;
    float cell;  // metres
    bool plainFace = false;
};

Lod LodOf(int lod) {
    if (lod == 0) return {{5200, 1800}, 12, 0.013f};
    if (lod == 1) return {{900, 330}, 5, 0.022f};
    return {{200, 70}, 3, 0.042f, true};
}

// The surface split into the two slots, each simplified on its own with its border kept, so
// the seam between skin and cloth stays closed.
struct Split {
    std::vector<glm::vec3> positions;
    std::array<std::vector<std::uint32_t>, 2> slots;
};

// Cuts every triangle the cloth's edge crosses along that edge, so each triangle lies wholly on
// the skin or on the dress; returns the slot of each triangle (0 skin, 1 dress).
std::vector<int> CutAlongClothEdge(Kind kind, const Figure& figure, TriangleSoup& soup) {
    std::vector<float> field;
    for (const glm::vec3& p : soup.positions) field.push_back(ClothField(kind, figure, p));
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cuts;
    const auto cut = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = std::minmax(a, b);
        auto [it, added] = cuts.try_emplace({key.first, key.second}, std::uint32_t(soup.positions.size()));
        if (added) {
            const float t = field[a] / (field[a] - field[b]);
            soup.positions.push_back(figure.Project(glm::mix(soup.positions[a], soup.positions[b], t)));
            field.push_back(0.0f);
        }
        return it->second;
    };
    std::vector<std::uint32_t> indices;
    std::vector<int> slots;
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, bool cloth) {
        indices.insert(indices.end(), {a, b, c});
        slots.push_back(cloth ? 1 : 0);
    };
    for (std::size_t t = 0; t + 2 < soup.indices.size(); t += 3) {
        std::array<std::uint32_t, 3> v{soup.indices[t], soup.indices[t + 1], soup.indices[t + 2]};
        const auto side = [&](std::uint32_t i) { return field[i] >= 0.0f; };
        if (side(v[0]) == side(v[1]) && side(v[1]) == side(v[2])) {
            add(v[0], v[1], v[2], side(v[0]));
            continue;
        }
        // Turn the triangle (keeping its winding) until the vertex alone on its side comes first.
        while (side(v[0]) == side(v[1]) || side(v[0]) == side(v[2])) std::rotate(v.begin(), v.begin() + 1, v.end());
        const std::uint32_t ab = cut(v[0], v[1]), ac = cut(v[0], v[2]);
        add(v[0], ab, ac, side(v[0]));
        add(ab, v[1], v[2], side(v[1]));
        add(ab, v[2], ac, side(v[1]));
    }
    soup.indices = std::move(indices);
    return slots;
}

Split SplitAndSimplify(Kind kind, const Figure& figure, TriangleSoup soup, const Lod& lod) {
    const std::vector<int> slotOf = CutAlongClothEdge(kind, figure, soup);
    Split split;
    std::map<std::pair<std::uint32_t, int>, std::uint32_t> copies;
    std::array<std::vector<std::uint32_t>, 2> full;
    for (std::size_t t = 0; t + 2 < soup.indices.size(); t += 3) {
        const int slot = slotOf[t / 3];
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = soup.indices[t + k];
            auto [it, added] = copies.try_emplace({v, slot}, std::uint32_t(split.positions.size()));
            if (added) split.positions.push_back(soup.positions[v]);
            full[std::size_t(slot)].push_back(it->second);
        }
    }
    for (std::size_t s = 0; s < 2; ++s) {
        std::vector<std::uint32_t>& out = split.slots[s];
        out.resize(full[s].size());
        const std::size_t target = std::min(full[s].size(), lod.triangles[s] * 3);
        const std::size_t kept =
            meshopt_simplify(out.data(), full[s].data(), full[s].size(), &split.positions[0].x, split.positions.size(),
                             sizeof(glm::vec3), target, 0.02f, meshopt_SimplifyLockBorder, nullptr);
        out.resize(kept);
    }
    // Keep only the vertices the simplified triangles use, in the order they are first used.
    std::vector<std::uint32_t> remap(split.positions.size(), ~0u);
    std::vector<glm::vec3> used;
    for (auto& slot : split.slots)
        for (std::uint32_t& i : slot) {
            if (remap[i] == ~0u) remap[i] = std::uint32_t(used.size()), used.push_back(split.positions[i]);
            i = remap[i];
        }
    split.positions = std::move(used);
    return split;
}

// Skin weights from how near each shape is: a vertex follows the joints of the shapes it lies
// on, blending where shapes flow into each other.
void Weigh(const Figure& figure, glm::vec3 p, std::array<std::uint8_t, 4>& joints, glm::vec4& weights) {
    std::array<float, kJointCount> byJoint{};
    float nearest = 1e9f;
    std::vector<float> d(figure.shapes.size());
    for (std::size_t i = 0; i < figure.shapes.size(); ++i)
        nearest = std::min(nearest, d[i] = Distance(figure.shapes[i], p));
    for (std::size_t i = 0; i < figure.shapes.size(); ++i)
        byJoint[std::size_t(figure.shapes[i].joint)] += std::exp(-(d[i] - nearest) / 0.018f);
    std::array<int, kJointCount> order{};
    for (int j = 0; j < kJointCount; ++j) order[std::size_t(j)] = j;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return byJoint[std::size_t(a)] > byJoint[std::size_t(b)]; });
    float sum = 0.0f;
    for (std::size_t k = 0; k < 4; ++k) {
        const float w = byJoint[std::size_t(order[k])];
        joints[k] = std::uint8_t(order[k]);
        weights[int(k)] = w > 0.01f * byJoint[std::size_t(order[0])] ? w : 0.0f;
        sum += weights[int(k)];
    }
    weights /= sum;
}

glm::vec3 Snap(glm::vec3 delta) { return glm::length(delta) < 1e-4f ? glm::vec3(0.0f) : delta; }

bool IsArmJoint(int joint) {
    return joint == UpperArmR || joint == ForearmR || joint == HandR || joint == UpperArmL || joint == ForearmL ||
           joint == HandL;
}

// How much of a vertex rides on the arms.
float ArmShare(const std::array<std::uint8_t, 4>& joints, const glm::vec4& weights) {
    float share = 0.0f;
    for (std::size_t k = 0; k < 4; ++k)
        if (IsArmJoint(joints[k])) share += weights[int(k)];
    return share;
}

void AddBodyTargets(Kind kind, ModelMesh& mesh, std::size_t bodyVertices) {
    const Figure fat = BodyFigure(kind, BodyShape::Fat);
    const Figure cap = BodyFigure(kind, BodyShape::Cap);
    // The fat arms alone: the game turns the arms out as the body grows (so they clear the
    // belly), and an arm swelled against the fat torso would sink into the belly instead.
    Figure fatArms;
    for (const Shape& s : fat.shapes)
        if (IsArmJoint(s.joint)) fatArms.shapes.push_back(s);
    MorphTarget& fatTarget = mesh.targets[0];
    for (std::size_t v = 0; v < bodyVertices; ++v) {
        const glm::vec3 p = mesh.positions[v], n = mesh.normals[v];
        const float arm = ArmShare(mesh.joints[v], mesh.weights[v]);
        const glm::vec3 q = glm::mix(fat.March(p, n), fatArms.March(p, n), arm);
        fatTarget.positions[v] = Snap(q - p);
        const glm::vec3 mixed = glm::mix(fat.Gradient(q), fatArms.Gradient(q), arm);
        const glm::vec3 fatNormal = glm::length(mixed) > 1e-6f ? glm::normalize(mixed) : n;
        fatTarget.normals[v] = fatTarget.positions[v] == glm::vec3(0.0f) ? glm::vec3(0.0f) : fatNormal - n;
        if (kind == Kind::Boy) mesh.targets[6].positions[v] = Snap(cap.March(p, n) - p);
    }
}

void AddFace(Kind kind, ModelMesh& mesh, const Figure& rest, const Lod& detail) {
    Figure head;
    for (const Shape& s : rest.shapes)
        if (s.joint == Head) head.shapes.push_back(s);
    const FaceMesh face = BuildFace(kind, Expression::Rest, head, detail.faceSegments, detail.plainFace);
    const auto first = std::uint32_t(mesh.positions.size());
    const Figure fat = BodyFigure(kind, BodyShape::Fat);
    for (std::size_t v = 0; v < face.positions.size(); ++v) {
        mesh.positions.push_back(face.positions[v]);
        mesh.normals.push_back(face.normals[v]);
        mesh.uvs.emplace_back(0.0f);
        mesh.colors.emplace_back(face.colors[v], 1.0f);
        mesh.joints.push_back({std::uint8_t(Head), 0, 0, 0});
        mesh.weights.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
        // The face rides on the skin under it when the chin swells.
        const glm::vec3 anchor = face.anchors[v];
        mesh.targets[0].positions.push_back(Snap(fat.March(anchor, rest.Gradient(anchor)) - anchor));
        mesh.targets[0].normals.emplace_back(0.0f);
        if (kind == Kind::Boy) mesh.targets[6].positions.emplace_back(0.0f);
    }
    const Expression moods[] = {Expression::Blink, Expression::Smile, Expression::Effort, Expression::Hurt,
                                Expression::KnockedOut};
    for (std::size_t m = 0; m < 5; ++m) {
        const FaceMesh moved = BuildFace(kind, moods[m], head, detail.faceSegments, detail.plainFace);
        for (std::size_t v = 0; v < face.positions.size(); ++v)
            mesh.targets[m + 1].positions.push_back(Snap(moved.positions[v] - face.positions[v]));
    }
    for (std::uint32_t i : face.indices) mesh.slots[0].push_back(first + i);
}

}  // namespace

ModelMesh BuildBody(Kind kind, int lod) {
    const Lod detail = LodOf(lod);
    const Figure rest = BodyFigure(kind, BodyShape::Rest);
    const TriangleSoup soup = MeshSurface(rest, gridLow, gridHigh, detail.cell);
    Split split = SplitAndSimplify(kind, rest, soup, detail);

    ModelMesh mesh;
    mesh.name = lod == 0 ? "Body" : "BodyLod" + std::to_string(lod);
    const std::size_t n = split.positions.size();
    mesh.positions = split.positions;
    mesh.slots = split.slots;
    std::vector<bool> cloth(n, false);
    for (std::uint32_t i : mesh.slots[1]) cloth[i] = true;
    for (std::size_t v = 0; v < n; ++v) {
        const glm::vec3 p = mesh.positions[v];
        mesh.normals.push_back(rest.Gradient(p));
        // Cloth patterns are laid on from the front and repeat every 40 cm.
        mesh.uvs.emplace_back(p.x * 2.5f + p.z * 0.8f, p.y * 2.5f);
        mesh.colors.emplace_back(cloth[v] ? glm::vec3(1.0f) : SkinColor(kind, p), 1.0f);
        mesh.joints.emplace_back();
        mesh.weights.emplace_back();
        Weigh(rest, p, mesh.joints.back(), mesh.weights.back());
    }
    const std::size_t shapes = kind == Kind::Boy ? 7 : 6;
    for (std::size_t s = 0; s < shapes; ++s) {
        MorphTarget t;
        t.name = kShapeNames[s];
        t.positions.assign(s == 0 || s == 6 ? n : 0, glm::vec3(0.0f));
        if (s == 0) t.normals.assign(n, glm::vec3(0.0f));
        mesh.targets.push_back(std::move(t));
    }
    AddBodyTargets(kind, mesh, n);
    for (std::size_t s = 1; s <= 5; ++s) mesh.targets[s].positions.assign(n, glm::vec3(0.0f));
    AddFace(kind, mesh, rest, detail);
    return mesh;
}

}  // namespace characters
