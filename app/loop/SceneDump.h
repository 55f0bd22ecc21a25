#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
class Component;
}  // namespace engine

// The scene tree as one JSON object, for --dump-scene and for tools that check content:
//   {"scene":"Level2","index":2,
//    "objects":[ ...roots of the active scene... ],
//    "persistent":[ ...objects kept across scene loads... ]}
// Each object: {"name","tag","active" (its own flag),"components":[type names],
//   then where present "text" (Text, TextMesh), "value"/"min"/"max" (Slider), "fill" (Image),
//   "interactable" (Button), and last "children":[...]}.
// Type names are demangled with the engine:: namespace left off ("Slider", "InGameUI").
std::string DumpSceneJson(engine::Engine& engine);

// The readable type name of a component, as the dump writes it.
std::string ComponentTypeName(const engine::Component& component);
