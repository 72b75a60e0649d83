// What the page's scripts may ask of the game in the browser build: the scene tree, where a
// control is, a swap that brings a puzzle piece home, what the voice says, and taking the
// files the player picked or dropped on the page. The browser test plays through
// these answers with real pointer events, as a person would.
#pragma once

namespace engine {
class World;
}

namespace app::web {

// The world the answers come from; null when the game has ended.
void attachWorld(engine::World* world);

}  // namespace app::web
