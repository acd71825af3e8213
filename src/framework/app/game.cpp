/*
 * Makes the root object persistent before adding Main, the component that runs the game.
 */
#include "framework/app/game.h"

#include "framework/app/main_root.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

void startGame(platform::Engine& engine) {
    auto root = engine.scene().create("GameRoot");
    root->setPersistent(true);
    root->addComponent<Main>();
}
