/*
 * Returns the process-wide content state to empty in one call, sprite frames before textures, by
 * asking each cache and the audio record to reset itself.
 */
#include "platform/content/ContentReset.h"

#include "platform/content/Audio.h"
#include "platform/content/LayoutCache.h"
#include "platform/content/ParticleDef.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/content/TextureCache.h"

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
