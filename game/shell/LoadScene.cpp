/*
 * Loads the scene named "MainMenu" as soon as the component awakes.
 */
#include "game/shell/LoadScene.h"

#include "engine/core/SceneManager.h"

void LoadScene::Awake() { engine::SceneManager::LoadScene("MainMenu"); }
