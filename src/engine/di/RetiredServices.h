#pragma once

#include <memory>
#include <vector>

namespace Engine::Detail {

// The services of containers that have ended, kept until nothing can reach them any more. A container ends before
// the rest of its scene (it is usually the first object), and the destruction hooks of the objects that go after it
// may still use what was injected into them; so its services are marked destroyed at once but freed only at the
// start of the next frame, or when the application quits, newest first. One lives among the application's statics.
class RetiredServices {
public:
    RetiredServices();
    ~RetiredServices();
    RetiredServices(const RetiredServices&) = delete;
    RetiredServices& operator=(const RetiredServices&) = delete;

    // Takes the owners of one container's services, the newest last.
    void Add(std::vector<std::shared_ptr<void>> owners);
    void Free();

    // Lets go of each owner, from the last to the first.
    static void FreeNewestFirst(std::vector<std::shared_ptr<void>>& owners);

private:
    std::vector<std::shared_ptr<void>> _owners;  // the newest last
    int _frameCallback = 0;
};

}  // namespace Engine::Detail
