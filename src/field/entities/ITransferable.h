#pragma once

// A grid object carried along when the head office moves: it finds itself a cell near the new spawn cell.
namespace Gameplay {

class ITransferable {
public:
    virtual ~ITransferable() = default;
    virtual void Transfer() = 0;
};

}  // namespace Gameplay
