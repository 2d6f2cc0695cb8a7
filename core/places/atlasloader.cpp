#include "places/atlasloader.h"

namespace modRomanAstrology {

AtlasLoader::AtlasLoader()
    : building(std::async(std::launch::async, [] {
                   return std::make_shared<const Built>(
                       Built{PlaceAtlas::load(), std::this_thread::get_id()});
               }).share())
{ }

AtlasLoader::~AtlasLoader()
{
    building.wait();
}

bool AtlasLoader::ready() const
{
    return building.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const PlaceAtlas &AtlasLoader::atlas() const
{
    return building.get()->atlas;
}

std::thread::id AtlasLoader::builtOn() const
{
    return building.get()->thread;
}

} // namespace modRomanAstrology
