/*
 * Turns a skeleton, skinned meshes and animation clips into one tinygltf model and writes it as a
 * binary glTF file. WriteGlb runs its steps in an order the indices depend on: joints first, so
 * that node numbers equal Joint values, then one node per mesh, then animations that point back at
 * the joint nodes. These steps share a Packer, which appends their arrays to a single buffer and
 * returns the accessor index to store in the skin, primitive or sampler.
 */
#include "tools/characters/Glb.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace characters {
namespace {

// Appends raw data as a buffer view and an accessor over it; returns the accessor's index.
class Packer {
public:
    // Creates buffer 0, which Add writes into, so the model must have no buffer yet.
    explicit Packer(tinygltf::Model& model) : model_(model) { model_.buffers.emplace_back(); }

    // `bounds` fills the accessor's min and max, which glTF requires for vertex positions and
    // animation times. A `target` of 0 leaves the view without a GPU binding, as suits matrices
    // and keyframes.
    template <typename T>
    int Add(const std::vector<T>& items, int componentType, int type, int target = 0, bool bounds = false) {
        // glTF wants data aligned to its component size, so views start on multiples of four: 6
        // stored bytes are padded to 8 before the offset is read.
        std::vector<unsigned char>& data = model_.buffers[0].data;
        while (data.size() % 4 != 0) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        model_.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = int(model_.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = items.size();
        if (bounds) Bounds(items, accessor);
        model_.accessors.push_back(accessor);
        return int(model_.accessors.size()) - 1;
    }

private:
    // Other element types compile too, but leave the accessor without bounds. An empty list gives
    // zeros instead of reading a first item.
    template <typename T>
    static void Bounds(const std::vector<T>& items, tinygltf::Accessor& accessor) {
        if constexpr (std::is_same_v<T, glm::vec3>) {
            glm::vec3 lo(items.empty() ? glm::vec3(0.0f) : items[0]), hi(lo);
            for (const glm::vec3& p : items) lo = glm::min(lo, p), hi = glm::max(hi, p);
            accessor.minValues = {lo.x, lo.y, lo.z};
            accessor.maxValues = {hi.x, hi.y, hi.z};
        } else if constexpr (std::is_same_v<T, float>) {
            float lo = items.empty() ? 0.0f : items[0], hi = lo;
            for (float f : items) lo = std::min(lo, f), hi = std::max(hi, f);
            accessor.minValues = {lo};
            accessor.maxValues = {hi};
        }
    }
    tinygltf::Model& model_;
};

void AddSkeleton(tinygltf::Model& model, Packer& pack, Kind kind) {
    const auto rest = RestPositions(kind);
    std::vector<glm::mat4> inverseBinds;
    for (int j = 0; j < kJointCount; ++j) {
        const JointInfo& info = Joints()[std::size_t(j)];
        tinygltf::Node node;
        node.name = info.name;
        // Joints rest unrotated, so subtracting the parent's position gives the local offset: the
        // head at 1.45 under the neck at 1.34 sits 0.11 up.
        const glm::vec3 local =
            rest[std::size_t(j)] - (info.parent >= 0 ? rest[std::size_t(info.parent)] : glm::vec3(0.0f));
        node.translation = {local.x, local.y, local.z};
        model.nodes.push_back(node);
        // Joints() lists each parent before its children, so the parent's node already exists
        // here.
        if (info.parent >= 0) model.nodes[std::size_t(info.parent)].children.push_back(j);
        // With no rest rotation, the inverse bind matrix is just a shift by minus the rest
        // position.
        glm::mat4 bind(1.0f);
        bind[3] = glm::vec4(-rest[std::size_t(j)], 1.0f);
        inverseBinds.push_back(bind);
    }
    tinygltf::Skin skin;
    skin.name = "Skeleton";
    skin.skeleton = Hips;
    // The list is the identity, so joint numbers stored in the vertices need no remapping.
    for (int j = 0; j < kJointCount; ++j) skin.joints.push_back(j);
    skin.inverseBindMatrices = pack.Add(inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    model.skins.push_back(skin);
}

// Needs AddSkeleton to have run, since the mesh's node refers to skin 0.
void AddMesh(tinygltf::Model& model, Packer& pack, const ModelMesh& mesh) {
    constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
    constexpr int kArray = TINYGLTF_TARGET_ARRAY_BUFFER;
    // Packed once and shared by the primitives of both slots; only their index lists differ.
    std::map<std::string, int> attributes{
        {"POSITION", pack.Add(mesh.positions, kFloat, TINYGLTF_TYPE_VEC3, kArray, true)},
        {"NORMAL", pack.Add(mesh.normals, kFloat, TINYGLTF_TYPE_VEC3, kArray)},
        {"TEXCOORD_0", pack.Add(mesh.uvs, kFloat, TINYGLTF_TYPE_VEC2, kArray)},
        {"COLOR_0", pack.Add(mesh.colors, kFloat, TINYGLTF_TYPE_VEC4, kArray)},
        {"JOINTS_0", pack.Add(mesh.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, kArray)},
        {"WEIGHTS_0", pack.Add(mesh.weights, kFloat, TINYGLTF_TYPE_VEC4, kArray)}};
    std::vector<std::map<std::string, int>> targets;
    tinygltf::Value::Array names;
    for (const MorphTarget& t : mesh.targets) {
        std::map<std::string, int> target{
            {"POSITION", pack.Add(t.positions, kFloat, TINYGLTF_TYPE_VEC3, kArray, true)}};
        if (!t.normals.empty()) target["NORMAL"] = pack.Add(t.normals, kFloat, TINYGLTF_TYPE_VEC3, kArray);
        targets.push_back(target);
        names.emplace_back(t.name);
    }
    tinygltf::Mesh out;
    out.name = mesh.name;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        tinygltf::Primitive primitive;
        primitive.attributes = attributes;
        primitive.indices = pack.Add(mesh.slots[slot], TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                     TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        // Slot 0 takes Skin and slot 1 Dress, the order in which WriteGlb adds the materials.
        primitive.material = int(slot);
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.targets = targets;
        out.primitives.push_back(primitive);
    }
    out.weights.assign(mesh.targets.size(), 0.0);
    // glTF has no field for blend shape names; by convention loaders look for them in
    // `targetNames` in the mesh extras.
    tinygltf::Value::Object extras;
    extras["targetNames"] = tinygltf::Value(names);
    out.extras = tinygltf::Value(extras);
    model.meshes.push_back(out);
    tinygltf::Node node;
    node.name = mesh.name;
    node.mesh = int(model.meshes.size()) - 1;
    node.skin = 0;
    model.nodes.push_back(node);
}

void AddClip(tinygltf::Model& model, Packer& pack, const Clip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    std::vector<float> times;
    for (const ClipKey& key : clip.keys) times.push_back(key.time);
    // All channels of the clip share these key times, so each output must hold one value per key.
    const int input = pack.Add(times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0, true);
    const auto channel = [&](int node, const char* path, int output) {
        tinygltf::AnimationSampler sampler;
        sampler.input = input;
        sampler.output = output;
        sampler.interpolation = "LINEAR";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel c;
        c.sampler = int(animation.samplers.size()) - 1;
        c.target_node = node;
        c.target_path = path;
        animation.channels.push_back(c);
    };
    for (int j = 0; j < kJointCount; ++j) {
        std::vector<glm::quat> rotations;
        for (const ClipKey& key : clip.keys) {
            glm::quat q = Rotation(key.pose.turns[std::size_t(j)]);
            // Neighbouring keys on the same side of the sphere interpolate the short way.
            if (!rotations.empty() && glm::dot(rotations.back(), q) < 0.0f) q = -q;
            rotations.push_back(q);
        }
        std::vector<glm::vec4> xyzw;
        // glTF stores quaternions as x, y, z, w, whatever order glm keeps in memory.
        for (const glm::quat& q : rotations) xyzw.emplace_back(q.x, q.y, q.z, q.w);
        channel(j, "rotation", pack.Add(xyzw, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4));
    }
    std::vector<glm::vec3> hips;
    // An animated translation replaces the node's own, so the rest position is added to each
    // offset: a dip of 0.1 gives 0.86 - 0.1 = 0.76. The girl's position serves both kinds because
    // their hips rest at the same point.
    const glm::vec3 rest = RestPositions(Kind::Girl)[Hips];
    for (const ClipKey& key : clip.keys) hips.push_back(rest + key.pose.hips);
    channel(Hips, "translation", pack.Add(hips, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3));
    model.animations.push_back(animation);
}

}  // namespace

bool WriteGlb(const std::string& path, Kind kind, const std::vector<ModelMesh>& meshes,
              const std::vector<Clip>& clips) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "bellybash tools/characters";
    Packer pack(model);
    AddSkeleton(model, pack, kind);
    for (const char* name : {"Skin", "Dress"}) {
        tinygltf::Material material;
        material.name = name;
        // The glTF default is 1, which would shade skin and cloth as metal.
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        model.materials.push_back(material);
    }
    for (const ModelMesh& mesh : meshes) AddMesh(model, pack, mesh);
    for (const Clip& clip : clips) AddClip(model, pack, clip);
    tinygltf::Scene scene;
    scene.name = kind == Kind::Girl ? "Girl" : "Boy";
    scene.nodes.push_back(Hips);
    // AddMesh adds one node per mesh after the 17 joints, so mesh 0 is node 17. The other joints
    // hang below the hips and need no entry.
    for (std::size_t m = 0; m < meshes.size(); ++m) scene.nodes.push_back(kJointCount + int(m));
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn pretty printing off and choose the binary form.
    return writer.WriteGltfSceneToFile(&model, path, true, true, false, true);
}

}  // namespace characters
