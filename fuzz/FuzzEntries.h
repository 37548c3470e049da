#pragma once

#include <string>

// The entries of the fuzz target table, one source each under fuzz/entries/.
namespace fuzz {

void run_key_record(const std::string& bytes);
void run_level(const std::string& bytes);
void run_tile_map(const std::string& bytes);
void run_stage(const std::string& bytes);
void run_plist(const std::string& bytes);
void run_layout(const std::string& bytes);
void run_skeleton(const std::string& bytes);
void run_particle(const std::string& bytes);
void run_profile(const std::string& bytes);
void run_saved_record(const std::string& bytes);
void run_script_line(const std::string& bytes);
void run_java_message(const std::string& bytes);
void run_task_table(const std::string& bytes);

} // namespace fuzz
