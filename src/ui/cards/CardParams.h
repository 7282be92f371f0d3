#pragma once

#include <memory>

#include "data/enums/CardType.h"
#include "engine/content/Template.h"

// What the card-tile factory makes a tile from: the tile template of the card's rarity, the card, and whether the
// tile's review button may be pressed (the collection's tiles may; previews in popups and in the chest view may not).
namespace Gameplay {

struct CardParams {
    std::shared_ptr<const Engine::Template> Template;
    CardType Type{};
    bool Interactived = false;
};

}  // namespace Gameplay
