#pragma once

// Holds a popup's "being filled" flag for its own lifetime, so that a show that ends with an error, or whose task is
// dropped midway, does not leave the popup refusing every later show.
namespace Gameplay {

class PopupLock {
public:
    explicit PopupLock(bool& lock) : _lock(lock) { _lock = true; }
    ~PopupLock() { _lock = false; }
    PopupLock(const PopupLock&) = delete;
    PopupLock& operator=(const PopupLock&) = delete;

private:
    bool& _lock;
};

}  // namespace Gameplay
