#pragma once

#include "places/placeatlas.h"

#include <future>
#include <memory>
#include <thread>

namespace modRomanAstrology {

// The atlas, built on a thread of its own so that the window that asks for it never waits
// on the reading of the towns (a few tenths of a second) or on a file of the system. Made
// once, kept by whoever asks for places, and shared by every dialog it opens.
class AtlasLoader
{
public:
    AtlasLoader();
    ~AtlasLoader(); // waits for the thread, if it is still reading
    AtlasLoader(const AtlasLoader &) = delete;
    AtlasLoader &operator=(const AtlasLoader &) = delete;

    bool ready() const;
    // The atlas, waiting for it if it is not built yet.
    const PlaceAtlas &atlas() const;
    // The thread it was built on, once ready (tests hold it to not being the window's).
    std::thread::id builtOn() const;

private:
    struct Built
    {
        PlaceAtlas atlas;
        std::thread::id thread;
    };
    std::shared_future<std::shared_ptr<const Built>> building;
};

} // namespace modRomanAstrology
