#include "progress/DailyState.h"

// The day's file is named by the day number that the Java side supplies; reading and writing
// it join these two operations together with the record's other counters.
void DailyState::of_load() {}

void DailyState::of_save() {}
