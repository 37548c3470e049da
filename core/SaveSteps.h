#pragma once

#include <cstddef>
#include <functional>

// A seam in the atomic writer for tests (builds with M3_SAVE_STEPS, which test builds define):
// the writer reports each step of a save, and a test can make the process "die" right after any
// of them. The save then stops where it stands with nothing cleaned up, as after a crash, and
// every later save does nothing until the test disarms the seam, as in a process that is gone.
class SaveSteps {
public:
    enum class Step {
        started,       // nothing done yet
        temp_created,  // the empty temporary exists
        partial_write, // one more piece of the text is written
        flushed,       // the whole text is handed to the system
        synced,        // the temporary's data is on the disk
        closed,        // the temporary is closed
        renamed,       // the temporary has replaced the target
        folder_synced, // the rename is on the disk
    };
    // True when the process dies right after the step.
    using Hook = std::function<bool(Step)>;

    // Every later step goes to the hook; each write call of a save writes at most `piece`
    // bytes (0: no limit), so a text makes several partial writes.
    static void arm(Hook hook, std::size_t piece = 0);
    // Back to saves that run whole.
    static void disarm();

    // For the writer: whether the save stops after the step (always, once the process died).
    static bool is_stopped_after(Step step);
    // The most bytes one write call may write; 0 for any.
    static std::size_t of_piece();
};
