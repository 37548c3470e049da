#pragma once

namespace plat {

// Back to empty content state: texture, sprite-frame, layout, skeleton and particle caches and
// the audio record. The test harness runs it for every fresh platform.
void reset_content_state();

} // namespace plat
