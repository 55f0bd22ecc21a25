// Writes the characters' model files: `make_characters DIR` puts girl.glb and boy.glb in DIR.
// The same program and inputs give the same bytes, so the committed files can be checked
// against a fresh run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/characters/Glb.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_characters OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    const std::vector<characters::Clip> clips = characters::Clips();
    for (auto kind : {characters::Kind::Girl, characters::Kind::Boy}) {
        const std::string path = dir + (kind == characters::Kind::Girl ? "/girl.glb" : "/boy.glb");
        std::vector<characters::ModelMesh> meshes{characters::BuildBody(kind, 0), characters::BuildBody(kind, 1),
                                                  characters::BuildBody(kind, 2)};
        if (!characters::WriteGlb(path, kind, meshes, clips) || !std::filesystem::exists(path)) {
            std::fprintf(stderr, "make_characters: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("make_characters: %s (%zu, %zu and %zu vertices)\n", path.c_str(), meshes[0].positions.size(),
                    meshes[1].positions.size(), meshes[2].positions.size());
    }
    return 0;
}
