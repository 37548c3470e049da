/*
 * Keeps the chosen role and outfit as two numbers in one record, written and read under the same
 * keys.
 */
#include "progress/RoleClothes.h"

#include "core/PF.h"
#include "progress/SavedRecord.h"

namespace {

constexpr const char* kRoleKey = "role";
constexpr const char* kClothesKey = "clothes";

} // namespace

void RoleClothes::of_load() {
    std::string text = saved::read_record(file_name);
    // Without a text both fields stay; otherwise a missing key sets its field to 0.
    if (text.empty()) return;
    role = static_cast<int>(saved::number(text, kRoleKey));
    clothes = static_cast<int>(saved::number(text, kClothesKey));
}

void RoleClothes::of_save() const {
    PF::write_string(file_name,
                     PF::create_key(kRoleKey, role) + PF::create_key(kClothesKey, clothes));
}
