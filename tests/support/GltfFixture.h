#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A small skinned model as glTF, built in memory so a test can break one part of it: one
// triangle over two joints ("Root" at the origin, "Tip" one metre up), one blend shape and one
// clip turning "Tip" a quarter turn about z over one second.
//
// Vertices: 0 at (1, 0, 0) on Root; 1 at (1, 1, 0) half on Root, half on Tip; 2 at (0, 2, 0) on
// Tip. Blend shape "push" moves vertex 0 by (1, 0, 0).
struct GltfFixture {
    nlohmann::json json;
    std::vector<std::uint8_t> bin;

    GltfFixture();
    // The binary .glb of json and bin.
    std::vector<std::uint8_t> Glb() const;
    // Overwrites the little-endian 32-bit value at `offset` of the bin chunk.
    void Poke(std::size_t offset, std::uint32_t value);

    // Where each array starts in bin.
    std::size_t indicesAt = 0, jointsAt = 0;
};
