/*
 * Parses glTF bytes with tinygltf and converts the result into meshes, a skeleton and clips.
 * LoadGltfModelFile only fetches the bytes; LoadGltfModel parses them and hands the parsed model
 * to Assemble. The skeleton has to be read first, because it yields the two tables that the rest
 * depends on: `slotOf` renumbers the joints of vertices, and `jointOfNode` finds the joint a clip
 * channel moves. Faults travel upwards as phrases that gain context on the way, and the first one
 * abandons the whole model.
 */
#include "engine/graphics/GltfLoader.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/graphics/GltfAccessors.h"

namespace engine {
namespace {

using gltf::Fault;

constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;
// Applies to each mesh by itself: AppendVertices compares it with the running total of the mesh
// being built, not of the model.
constexpr std::size_t kMaxVertices = std::size_t(1) << 20;
constexpr std::size_t kMaxMeshes = 64;
constexpr std::size_t kMaxClips = 256;
constexpr std::size_t kMaxShapes = 64;

// Parents of every node; a node listed under two parents, or a loop, is a fault.
Fault Parents(const tinygltf::Model& m, std::vector<int>& parent) {
    // -1 marks a node that no other node lists as its child, which is a root.
    parent.assign(m.nodes.size(), -1);
    for (std::size_t n = 0; n < m.nodes.size(); ++n)
        for (int child : m.nodes[n].children) {
            if (child < 0 || std::size_t(child) >= m.nodes.size())
                return "node " + std::to_string(n) + " has a missing child";
            // A child repeated within one parent's list is caught here too, since its entry is
            // already set by the second visit.
            if (parent[std::size_t(child)] != -1 || std::size_t(child) == n)
                return "node " + std::to_string(child) + " has more than one parent";
            parent[std::size_t(child)] = int(n);
        }
    // One parent per node still allows a ring, such as 0 under 1 and 1 under 0. A climb without a
    // loop visits each node at most once, so taking more steps than there are nodes proves a loop.
    // Other code can then climb `parent` without a guard.
    for (std::size_t n = 0; n < m.nodes.size(); ++n) {
        int up = int(n);
        for (std::size_t steps = 0; up != -1; ++steps) {
            if (steps > m.nodes.size()) return "the node tree loops through node " + std::to_string(n);
            up = parent[std::size_t(up)];
        }
    }
    return {};
}

// Parts that the node leaves out keep the value `pose` came in with. A matrix is refused rather
// than split into translation, rotation and scale.
Fault RestPose(const tinygltf::Node& node, JointPose& pose) {
    if (!node.matrix.empty())
        return "joint '" + node.name + "' is placed by a matrix; give it translation and rotation";
    if (node.translation.size() == 3)
        pose.translation = glm::vec3(glm::dvec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores a quaternion as x, y, z, w while this constructor takes w first, hence index 3
    // in front.
    if (node.rotation.size() == 4)
        pose.rotation = glm::normalize(glm::quat(float(node.rotation[3]), float(node.rotation[0]),
                                                 float(node.rotation[1]), float(node.rotation[2])));
    if (node.scale.size() == 3) pose.scale = glm::vec3(glm::dvec3(node.scale[0], node.scale[1], node.scale[2]));
    // One test covers all ten numbers, because an infinity or NaN in any term leaves the sum not
    // finite.
    const bool finite =
        std::isfinite(pose.translation.x + pose.translation.y + pose.translation.z + pose.rotation.x + pose.rotation.y +
                      pose.rotation.z + pose.rotation.w + pose.scale.x + pose.scale.y + pose.scale.z);
    return finite ? Fault{} : "joint '" + node.name + "' has a placement that is not a number";
}

// The skeleton of skin 0, its joints ordered parents first; `slotOf` maps the skin's joint list
// (what JOINTS_0 indexes) to that order, `jointOfNode` nodes to joints (-1 for other nodes).
Fault ReadSkeleton(const tinygltf::Model& m, Skeleton& skeleton, std::vector<int>& slotOf,
                   std::vector<int>& jointOfNode) {
    // Filled before the early return so that ReadClip can index it by node even when there is no
    // skin. `slotOf` stays empty in that case, which AppendVertices reads as having no skin.
    jointOfNode.assign(m.nodes.size(), -1);
    if (m.skins.empty()) return {};
    if (m.skins.size() > 1) return "more than one skin";
    const tinygltf::Skin& skin = m.skins[0];
    if (skin.joints.empty()) return "the skin has no joints";
    if (skin.joints.size() > std::size_t(Skeleton::kMaxJoints))
        return "the skin has " + std::to_string(skin.joints.size()) + " joints, more than " +
               std::to_string(Skeleton::kMaxJoints);
    std::vector<int> parent;
    if (Fault f = Parents(m, parent); !f.empty()) return f;
    // Maps a node to its position in the skin's joint list, with -1 for nodes that are not joints.
    // A repeated node is refused because the table has room for one position per node.
    std::vector<int> listed(m.nodes.size(), -1);
    for (std::size_t j = 0; j < skin.joints.size(); ++j) {
        const int node = skin.joints[j];
        if (node < 0 || std::size_t(node) >= m.nodes.size())
            return "skin joint " + std::to_string(j) + " is not a node";
        if (listed[std::size_t(node)] != -1) return "node " + std::to_string(node) + " is listed twice in the skin";
        listed[std::size_t(node)] = int(j);
    }
    // Identity matrices stand when the skin supplies none.
    std::vector<glm::mat4> inverseBinds(skin.joints.size(), glm::mat4(1.0f));
    if (skin.inverseBindMatrices >= 0) {
        std::vector<float> values;
        if (Fault f = gltf::ReadFloats(m, skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4, false, values); !f.empty())
            return "inverse bind matrices: " + f;
        if (values.size() != skin.joints.size() * 16) return "the skin's inverse bind matrices do not match its joints";
        // glTF and glm both store matrices column by column, so the 16 floats (64 bytes) are
        // copied as they lie.
        for (std::size_t j = 0; j < skin.joints.size(); ++j) std::memcpy(&inverseBinds[j][0][0], &values[j * 16], 64);
    }
    // Parents first: repeatedly take the joints whose joint ancestor is already placed.
    slotOf.assign(skin.joints.size(), -1);
    // Gives the nearest ancestor that is a joint, stepping over plain nodes in between. The result
    // is a position in the skin's list, neither a node index nor a slot.
    const auto jointAncestor = [&](int node) {
        for (int up = parent[std::size_t(node)]; up != -1; up = parent[std::size_t(up)])
            if (listed[std::size_t(up)] != -1) return listed[std::size_t(up)];
        return -1;
    };
    // Every pass places at least one joint, since Parents has ruled out loops, so this ends. For a
    // list of child then root, the first pass skips the child and puts the root in slot 0; the
    // second puts the child in slot 1, leaving `slotOf` as {1, 0}.
    while (skeleton.joints.size() < skin.joints.size())
        for (std::size_t j = 0; j < skin.joints.size(); ++j) {
            if (slotOf[j] != -1) continue;
            const int above = jointAncestor(skin.joints[j]);
            if (above != -1 && slotOf[std::size_t(above)] == -1) continue;
            Skeleton::Joint joint;
            const tinygltf::Node& node = m.nodes[std::size_t(skin.joints[j])];
            joint.name = node.name;
            joint.parent = above == -1 ? -1 : slotOf[std::size_t(above)];
            joint.inverseBind = inverseBinds[j];
            if (Fault f = RestPose(node, joint.rest); !f.empty()) return f;
            // The slot is the joint count before the push, so it must be taken before the joint is
            // added.
            slotOf[j] = int(skeleton.joints.size());
            jointOfNode[std::size_t(skin.joints[j])] = slotOf[j];
            skeleton.joints.push_back(std::move(joint));
        }
    return {};
}

// An entry that is not a string becomes an empty name instead of being dropped, which keeps later
// names lined up with their shapes. With no usable list the result is empty, and ReadMesh numbers
// the shapes itself.
std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
    std::vector<std::string> names;
    if (!mesh.extras.IsObject() || !mesh.extras.Has("targetNames")) return names;
    const tinygltf::Value& list = mesh.extras.Get("targetNames");
    if (!list.IsArray()) return names;
    for (std::size_t i = 0; i < list.ArrayLen(); ++i)
        names.push_back(list.Get(int(i)).IsString() ? list.Get(int(i)).Get<std::string>() : std::string());
    return names;
}

// The -1 for an absent attribute is refused by the accessor readers as a missing accessor, so
// required attributes need no test of their own.
int Attribute(const tinygltf::Primitive& p, const char* name) {
    const auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// One primitive's vertices appended to `mesh`.
Fault AppendVertices(const tinygltf::Model& m, const tinygltf::Primitive& p, const std::vector<int>& slotOf,
                     std::size_t shapes, Mesh& mesh, bool& hadColors) {
    // Everything but the blend shapes is read into locals and checked before `mesh` grows. A blend
    // shape fault can still leave the mesh half extended, which is harmless because the caller
    // then drops the model.
    std::vector<glm::vec3> positions, normals;
    if (Fault f = gltf::ReadVec3(m, Attribute(p, "POSITION"), positions); !f.empty()) return "POSITION: " + f;
    const std::size_t n = positions.size();
    if (mesh.positions.size() + n > kMaxVertices) return "more than " + std::to_string(kMaxVertices) + " vertices";
    const auto sameCount = [n](std::size_t count, const char* what) {
        return count == n ? Fault{}
                          : std::string(what) + " has " + std::to_string(count) + " entries for " + std::to_string(n) +
                                " vertices";
    };
    if (Attribute(p, "NORMAL") >= 0) {
        if (Fault f = gltf::ReadVec3(m, Attribute(p, "NORMAL"), normals); !f.empty()) return "NORMAL: " + f;
        if (Fault f = sameCount(normals.size(), "NORMAL"); !f.empty()) return f;
    }
    std::vector<float> uv, color, weight;
    std::vector<std::uint32_t> joint;
    if (Attribute(p, "TEXCOORD_0") >= 0) {
        if (Fault f = gltf::ReadFloats(m, Attribute(p, "TEXCOORD_0"), TINYGLTF_TYPE_VEC2, true, uv); !f.empty())
            return "TEXCOORD_0: " + f;
        if (Fault f = sameCount(uv.size() / 2, "TEXCOORD_0"); !f.empty()) return f;
    }
    // Stays 0 when the part has no colours; the loop below then writes white, so the colour list
    // keeps one entry per vertex.
    int colorComponents = 0;
    if (const int c = Attribute(p, "COLOR_0"); c >= 0) {
        colorComponents = m.accessors[std::size_t(c)].type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
        if (Fault f =
                gltf::ReadFloats(m, c, colorComponents == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4, true, color);
            !f.empty())
            return "COLOR_0: " + f;
        if (Fault f = sameCount(color.size() / std::size_t(colorComponents), "COLOR_0"); !f.empty()) return f;
        // Shared by all parts of the mesh: one coloured part is enough for ReadMesh to keep the
        // colour list.
        hadColors = true;
    }
    // Either attribute alone marks the part as skinned, and both are then required, because the
    // absent one fails its read.
    const bool skinned = Attribute(p, "JOINTS_0") >= 0 || Attribute(p, "WEIGHTS_0") >= 0;
    if (skinned) {
        if (slotOf.empty()) return "a mesh has joints but the file has no skin";
        if (Fault f = gltf::ReadUints(m, Attribute(p, "JOINTS_0"), TINYGLTF_TYPE_VEC4, joint); !f.empty())
            return "JOINTS_0: " + f;
        if (Fault f = gltf::ReadFloats(m, Attribute(p, "WEIGHTS_0"), TINYGLTF_TYPE_VEC4, true, weight); !f.empty())
            return "WEIGHTS_0: " + f;
        if (Fault f = sameCount(joint.size() / 4, "JOINTS_0"); !f.empty()) return f;
        if (Fault f = sameCount(weight.size() / 4, "WEIGHTS_0"); !f.empty()) return f;
        // Must come before `slotOf` is indexed in the vertex loop. It covers all four joints of a
        // vertex, including those with zero weight.
        for (std::uint32_t j : joint)
            if (j >= slotOf.size())
                return "JOINTS_0 names joint " + std::to_string(j) + " of a skeleton of " +
                       std::to_string(slotOf.size());
    }
    // A mesh without vertices yet accepts either kind. After that the kinds must agree, or the
    // joint lists would be shorter than the position list.
    if (skinned != mesh.skinned() && !mesh.positions.empty()) return "a mesh mixes skinned and rigid parts";
    for (std::size_t v = 0; v < n; ++v) {
        mesh.positions.push_back(positions[v]);
        mesh.normals.push_back(normals.empty() ? glm::vec3(0.0f) : normals[v]);
        mesh.uvs.push_back(uv.empty() ? glm::vec2(0.0f) : glm::vec2(uv[v * 2], uv[v * 2 + 1]));
        if (colorComponents == 3)
            mesh.colors.emplace_back(color[v * 3], color[v * 3 + 1], color[v * 3 + 2], 1.0f);
        else if (colorComponents == 4)
            mesh.colors.emplace_back(color[v * 4], color[v * 4 + 1], color[v * 4 + 2], color[v * 4 + 3]);
        else
            mesh.colors.emplace_back(1.0f);
        if (!skinned) continue;
        glm::u8vec4 js;
        glm::vec4 ws;
        for (int k = 0; k < 4; ++k) {
            // The file counts joints in the skin's order, the skeleton in parents-first order.
            // With `slotOf` {1, 0}, joint 0 in the file is stored as 1.
            js[k] = std::uint8_t(slotOf[joint[v * 4 + std::size_t(k)]]);
            ws[k] = weight[v * 4 + std::size_t(k)];
        }
        const float sum = ws.x + ws.y + ws.z + ws.w;
        mesh.jointIndices.push_back(js);
        // Weights are scaled to add up to one: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0. When the sum
        // is close to zero the vertex follows its first joint fully, which avoids the division.
        mesh.jointWeights.push_back(sum > 1e-6f ? ws / sum : glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // `shapes` comes from the mesh's first part. The match is needed before the loop, which
    // indexes this part's targets up to that number.
    if (p.targets.size() != shapes) return "its parts have different numbers of blend shapes";
    // The number of vertices the mesh had before this part, used to line up the normal deltas.
    const std::size_t before = mesh.positions.size() - n;
    for (std::size_t s = 0; s < shapes; ++s) {
        Mesh::BlendShape& shape = mesh.blendShapes[s];
        std::vector<glm::vec3> delta(n, glm::vec3(0.0f));
        // "absent" is a marker for the code below, not a message for the user. The lookup returns
        // it before clearing `delta`, so a missing attribute leaves the zeros in place. The buffer
        // is reused for normals, so the positions must be stored before the second call.
        const auto read = [&](const char* attribute) -> Fault {
            const auto it = p.targets[s].find(attribute);
            if (it == p.targets[s].end()) return "absent";
            delta.clear();
            if (Fault f = gltf::ReadVec3(m, it->second, delta); !f.empty()) return std::string(attribute) + ": " + f;
            return delta.size() == n ? Fault{} : "blend shape '" + shape.name + "' does not match its vertices";
        };
        // A shape without positions still adds n zero deltas, so the list stays as long as the
        // mesh's vertices.
        if (Fault f = read("POSITION"); !f.empty() && f != "absent") return f;
        shape.deltaPositions.insert(shape.deltaPositions.end(), delta.begin(), delta.end());
        const Fault normalRead = read("NORMAL");
        if (normalRead.empty()) {
            // Normal deltas stay empty until some part brings them, and then the earlier vertices
            // are padded with zeros. With parts of 10 and 5 vertices where only the second has
            // them, the list is first sized to 10 and ends at 15.
            shape.deltaNormals.resize(before, glm::vec3(0.0f));
            shape.deltaNormals.insert(shape.deltaNormals.end(), delta.begin(), delta.end());
        } else if (normalRead != "absent") {
            return normalRead;
        } else if (!shape.deltaNormals.empty()) {
            // An earlier part already brought normal deltas, so this one adds zeros to keep the
            // lengths equal.
            shape.deltaNormals.resize(before + n, glm::vec3(0.0f));
        }
    }
    return {};
}

Fault ReadMesh(const tinygltf::Model& m, const tinygltf::Mesh& source, const std::vector<int>& slotOf, Mesh& mesh) {
    mesh.name = source.name;
    if (source.primitives.empty()) return "mesh '" + mesh.name + "' has no parts";
    // The first part decides how many shapes the mesh has; AppendVertices holds each part it
    // appends to that number.
    const std::size_t shapes = source.primitives[0].targets.size();
    if (shapes > kMaxShapes)
        return "mesh '" + mesh.name + "' has more than " + std::to_string(kMaxShapes) + " blend shapes";
    const std::vector<std::string> names = TargetNames(source);
    // Shapes past the end of the name list are numbered from zero, so the third unnamed one is
    // "shape 2". They must exist before the parts are read, since AppendVertices fills them by
    // index.
    for (std::size_t s = 0; s < shapes; ++s)
        mesh.blendShapes.push_back({s < names.size() ? names[s] : "shape " + std::to_string(s), {}, {}});
    std::map<int, std::uint32_t> firstVertexOf;  // parts sharing a vertex list share it here too
    bool hadColors = false;
    for (const tinygltf::Primitive& p : source.primitives) {
        // -1 is accepted as a mode left unset, and glTF's default is triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
            return "mesh '" + mesh.name + "' has a part that is not triangles";
        // A part without positions gets -1, which never enters the map, so AppendVertices runs and
        // reports the fault.
        const int key = Attribute(p, "POSITION");
        auto found = firstVertexOf.find(key);
        if (found == firstVertexOf.end()) {
            // Taken before the append, which grows the list this number is read from.
            const auto first = std::uint32_t(mesh.positions.size());
            if (Fault f = AppendVertices(m, p, slotOf, shapes, mesh, hadColors); !f.empty())
                return "mesh '" + mesh.name + "': " + f;
            found = firstVertexOf.emplace(key, first).first;
        }
        const std::uint32_t first = found->second;
        const std::size_t count = mesh.positions.size() - first;
        std::vector<std::uint32_t> indices;
        if (p.indices >= 0) {
            if (Fault f = gltf::ReadUints(m, p.indices, TINYGLTF_TYPE_SCALAR, indices); !f.empty())
                return "mesh '" + mesh.name + "' indices: " + f;
        } else {
            for (std::uint32_t i = 0; i < count; ++i) indices.push_back(i);
        }
        if (indices.size() % 3 != 0) return "mesh '" + mesh.name + "' has indices that are not whole triangles";
        const auto start = std::uint32_t(mesh.indices.size());
        for (std::uint32_t i : indices) {
            if (i >= count)
                return "mesh '" + mesh.name + "' has index " + std::to_string(i) + " past its " +
                       std::to_string(count) + " vertices";
            // Indices in the file start at zero for each vertex list, while the mesh has one
            // joined list: for a part starting at vertex 100, index 5 becomes 105.
            mesh.indices.push_back(first + i);
        }
        mesh.subMeshes.push_back({start, std::uint32_t(indices.size())});
    }
    // With no coloured part the list holds nothing but the white filler, so it is dropped.
    if (!hadColors) mesh.colors.clear();
    // Vertices without a normal were given zero, so all zeros means there is nothing to keep. A
    // single nonzero normal is enough to leave the list as read.
    const bool noNormals =
        std::all_of(mesh.normals.begin(), mesh.normals.end(), [](glm::vec3 n) { return n == glm::vec3(0.0f); });
    if (noNormals) mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    // Runs last so that it sees the final lists, after colours, normals and bounds have settled.
    // Its text is passed on without the mesh prefix used above.
    if (std::string fault = mesh.Validate(); !fault.empty()) return fault;
    return {};
}

Fault ReadClip(const tinygltf::Model& m, const tinygltf::Animation& source, const std::vector<int>& jointOfNode,
               SkeletalClip& clip) {
    clip.name = source.name;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        if (channel.target_node < 0 || std::size_t(channel.target_node) >= m.nodes.size())
            return "clip '" + clip.name + "' animates a missing node";
        // `jointOfNode` has one entry per node, so the range check above also covers this lookup.
        const int joint = jointOfNode[std::size_t(channel.target_node)];
        SkeletalClip::Track track;
        int type = TINYGLTF_TYPE_VEC3;
        if (channel.target_path == "translation")
            track.channel = SkeletalClip::Channel::Translation;
        else if (channel.target_path == "rotation")
            track.channel = SkeletalClip::Channel::Rotation, type = TINYGLTF_TYPE_VEC4;
        else if (channel.target_path == "scale")
            track.channel = SkeletalClip::Channel::Scale;
        else
            continue;             // morph weights and other paths are driven by the game
        if (joint < 0) continue;  // only the skeleton moves
        // Reached only by channels that move a joint; the samplers of skipped channels are not
        // looked at.
        if (channel.sampler < 0 || std::size_t(channel.sampler) >= source.samplers.size())
            return "clip '" + clip.name + "' has a channel without a sampler";
        const tinygltf::AnimationSampler& sampler = source.samplers[std::size_t(channel.sampler)];
        track.joint = joint;
        if (Fault f = gltf::ReadFloats(m, sampler.input, TINYGLTF_TYPE_SCALAR, false, track.times); !f.empty())
            return "clip '" + clip.name + "' times: " + f;
        // Equal neighbours pass, so 0, 1, 1, 2 is accepted, while 0, 2, 1 and a negative time are
        // refused.
        for (std::size_t k = 0; k < track.times.size(); ++k)
            if (track.times[k] < 0.0f || (k > 0 && track.times[k] < track.times[k - 1]))
                return "clip '" + clip.name + "' has key times that go backwards";
        std::vector<float> values;
        if (Fault f = gltf::ReadFloats(m, sampler.output, type, true, values); !f.empty())
            return "clip '" + clip.name + "' values: " + f;
        const std::size_t width = type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
        const std::size_t keys = values.size() / width;
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        // Cubic sampling stores three values per key, so 2 keys need 6 values. A track without
        // keys is refused as well, since the last key time is read further down.
        if (keys != track.times.size() * (cubic ? 3 : 1) || track.times.empty())
            return "clip '" + clip.name + "' has " + std::to_string(keys) + " values for " +
                   std::to_string(track.times.size()) + " keys";
        for (std::size_t k = 0; k < track.times.size(); ++k) {
            // A cubic key holds its in-tangent, value and out-tangent in that order, and only the
            // middle one is kept. For rotation key 2 that starts at float (2 * 3 + 1) * 4 = 28,
            // against 2 * 4 = 8 without tangents.
            const std::size_t at = (cubic ? k * 3 + 1 : k) * width;
            glm::vec4 v(values[at], values[at + 1], values[at + 2], width == 4 ? values[at + 3] : 0.0f);
            if (width == 4) {
                const float len = glm::length(v);
                // Rotations stay in x, y, z, w order and are made unit length. One too short to
                // scale becomes the identity, which has w = 1.
                v = len > 1e-6f ? v / len : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
            }
            track.values.push_back(v);
        }
        // The clip lasts until the latest key of the tracks it keeps. Reading the last key is
        // enough because the times were checked to be ascending.
        clip.length = std::max(clip.length, track.times.back());
        clip.tracks.push_back(std::move(track));
    }
    return {};
}

Fault Assemble(const tinygltf::Model& m, SkinnedModel& model) {
    // The counts are tested before any data is converted, so an oversized model costs no further
    // work here.
    if (m.meshes.size() > kMaxMeshes) return "more than " + std::to_string(kMaxMeshes) + " meshes";
    if (m.animations.size() > kMaxClips) return "more than " + std::to_string(kMaxClips) + " clips";
    std::vector<int> slotOf, jointOfNode;
    if (Fault f = ReadSkeleton(m, model.skeleton, slotOf, jointOfNode); !f.empty()) return f;
    // Meshes come straight from the file's list and not through its nodes, so one placed by
    // several nodes is loaded once and one placed by none is still loaded.
    for (const tinygltf::Mesh& source : m.meshes) {
        auto mesh = std::make_shared<Mesh>();
        if (Fault f = ReadMesh(m, source, slotOf, *mesh); !f.empty()) return f;
        model.meshes.push_back(std::move(mesh));
    }
    for (const tinygltf::Animation& source : m.animations) {
        SkeletalClip clip;
        if (Fault f = ReadClip(m, source, jointOfNode, clip); !f.empty()) return f;
        model.clips.push_back(std::move(clip));
    }
    return {};
}

// The text set here can surface through `err` as the reason in the load error.
bool RefuseFile(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "the model refers to another file";
    return false;
}
bool NoFileExists(const std::string&, void*) { return false; }
std::string SameName(const std::string& name, void*) { return name; }
// Reports success without decoding anything, so the pictures in a model neither stop the load nor
// end up in the result.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// Cuts at the first line break so that the final error stays on one line. Text that is empty, or
// starts with a break, becomes "unreadable".
std::string FirstLine(std::string text) {
    if (const auto end = text.find_first_of("\r\n"); end != std::string::npos) text.resize(end);
    return text.empty() ? "unreadable" : text;
}

}  // namespace

GltfLoadResult LoadGltfModel(std::span<const std::uint8_t> bytes, const std::string& name) {
    GltfLoadResult result;
    if (bytes.size() > kMaxFileBytes) {
        result.error = name + ": " + std::to_string(bytes.size()) + " bytes, more than a model may have";
        return result;
    }
    tinygltf::TinyGLTF loader;
    // A model stands alone: it reads no other file, whatever its buffers and images name.
    loader.SetFsCallbacks({&NoFileExists, &SameName, &RefuseFile, nullptr, nullptr});
    loader.SetImageLoader(&SkipImage, nullptr);
    loader.SetStoreOriginalJSONForExtrasAndExtensions(false);
    tinygltf::Model m;
    std::string err, warn;
    // Binary files open with these four bytes. Anything else, including input shorter than four
    // bytes, is parsed as text.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    // The narrowing loses nothing, because the size was limited to 64 MiB above.
    const auto size = static_cast<unsigned int>(bytes.size());
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&m, &err, &warn, bytes.data(), size, "")
               : loader.LoadASCIIFromString(&m, &err, &warn, reinterpret_cast<const char*>(bytes.data()), size, "");
    if (!ok) {
        result.error = name + ": not a readable glTF file (" + FirstLine(err) + ")";
        return result;
    }
    // Built aside and moved into the result only after Assemble succeeds, so callers never receive
    // a partly filled model.
    auto model = std::make_shared<SkinnedModel>();
    model->name = name;
    if (Fault f = Assemble(m, *model); !f.empty()) {
        result.error = name + ": " + f;
        return result;
    }
    result.model = std::move(model);
    return result;
}

GltfLoadResult LoadGltfModelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot be opened"};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1, so the sign is tested before the cast to an unsigned type. Checking
    // the limit here avoids allocating for a file that would be refused anyway.
    if (size < 0 || std::size_t(size) > kMaxFileBytes) return {nullptr, path + ": too large or unreadable"};
    // The position is at the end after measuring; without going back the read would find nothing.
    in.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A read that comes up short also sets the fail state, so a file that shrank since it was
    // measured is refused.
    if (!in) return {nullptr, path + ": cannot be read"};
    return LoadGltfModel(bytes, path);
}

}  // namespace engine
