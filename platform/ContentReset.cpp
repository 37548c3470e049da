/*
 * Resets the shared sprite frame, texture, layout, skeleton and particle caches and then the audio
 * engine, so that one call covers them all.
 */
#include "platform/ContentReset.h"

#include "platform/Audio.h"
#include "platform/LayoutCache.h"
#include "platform/ParticleDef.h"
#include "platform/SkeletonData.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"

namespace plat {

void reset_content_state() {
    SpriteFrameCache::get().reset();
    TextureCache::get().reset();
    LayoutCache::get().reset();
    SkeletonData::reset_cache();
    ParticleDef::reset_cache();
    Audio::get().reset();
}

} // namespace plat
