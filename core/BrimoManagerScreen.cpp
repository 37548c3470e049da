/*
 * Screen helpers that pick what is shown by language, role and outfit, put up the loading layer,
 * free textures and note the time of first use. The role functions share role_base, which is where
 * a role number is checked, so an unknown role gives empty file names and no skin change. Language
 * and role choices are worked out afresh on each call.
 */
#include "core/BrimoManager.h"

#include "core/PUI.h"
#include "core/RandomSource.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/TextureCache.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Stage.h"

#include <array>
#include <ctime>

namespace {

constexpr const char* kZhEnding = "_zh";
constexpr const char* kEnEnding = "_en";
constexpr const char* kChinese = "zh";

constexpr std::array<const char*, 3> kRoleNames = {"cat", "dog", "hamster"};
constexpr const char* kRoleFolder = "spine/role/role_";
constexpr const char* kOutfitSkin = "clothes_";
constexpr const char* kDefaultSkin = "default";

constexpr const char* kGameMusic = "qvk_sound/music_gaming.mp3";
constexpr const char* kHelpPicture = "sp_loading_help";
// A stored first-use time is at least this long ("YYYY-MM-DD HH:MM:SS" is 19).
constexpr std::size_t kFirstUseMinLength = 11;

bool ends_with(const std::string& text, const std::string& ending) {
    // The size test must come first: for a text shorter than the ending the subtraction would wrap
    // round to a huge position, and compare would throw.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The file base of a role's skeleton; "" for a role that does not exist.
std::string role_base(int role) {
    // Roles 0 to 2 exist; -1 or 3 gives "", which the callers test before adding an extension.
    if (role < 0 || role >= int(kRoleNames.size())) return "";
    return std::string(kRoleFolder) + kRoleNames[std::size_t(role)];
}

// Whole seconds since 1970 as "YYYY-MM-DD HH:MM:SS" (UTC).
std::string date_time_text(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // A time whose year does not fit the calendar fields comes back as its plain number.
    if (!gmtime_r(&t, &parts)) return PF::tostring(seconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace

// Walks the whole tree below the node, hidden branches included. Nodes with neither ending keep
// their visibility, and every language but "zh" shows the "_en" nodes.
void BrimoManager::of_set_ui_by_country(plat::Node* node) const {
    if (!node) return;
    const bool chinese = language == kChinese;
    if (ends_with(node->name(), kZhEnding)) node->set_visible(chinese);
    if (ends_with(node->name(), kEnEnding)) node->set_visible(!chinese);
    for (plat::Node* child : node->children())
        of_set_ui_by_country(child);
}

std::string BrimoManager::get_role_spine_binary_file(int role) {
    const std::string base = role_base(role);
    return base.empty() ? "" : base + ".skel";
}

std::string BrimoManager::get_role_spine_atlas_file(int role) {
    const std::string base = role_base(role);
    return base.empty() ? "" : base + ".atlas";
}

void BrimoManager::change_role_spine_skin(plat::SkeletonNode* skeleton, int role, int outfit) {
    if (!skeleton || role_base(role).empty()) return;
    // Outfit 3 asks for "clothes_3"; when the skeleton refuses that skin, the default one is put
    // on instead.
    if (!skeleton->set_skin(kOutfitSkin + PF::tostring(outfit))) skeleton->set_skin(kDefaultSkin);
}

std::string BrimoManager::of_get_game_music() {
    return kGameMusic;
}

plat::Node* BrimoManager::of_play_loading_layer(plat::Node* node, int help) const {
    plat::Node* overlay =
        PUI::of_create_dialog_without_animation(node, kLoadingLayout, kLoadingZ, ui_scale);
    if (!overlay) return nullptr;
    // Without help the choice is -1, which matches no picture number, so the loop below hides them
    // all; with help exactly the drawn one stays visible.
    const int shown = help == 1 ? RandomSource::next_below(kLoadingPictures) : -1;
    for (int n = 0; n < kLoadingPictures; ++n)
        PUI::of_find_by_name_set_visible(overlay, kHelpPicture + PF::tostring(n), n == shown);
    // The overlay removes itself after kLoadingSeconds, so callers should not count on the
    // returned pointer beyond that time.
    overlay->run_action(
        plat::act::sequence({plat::act::delay(kLoadingSeconds), plat::act::remove_self()}));
    return overlay;
}

void BrimoManager::of_remove_all_unsed_texture2d(plat::Node* node) {
    // Children go first, because textures they still hold would count as used and stay in the
    // cache. Without a node only the cache is trimmed.
    if (node) node->remove_all_children(true);
    plat::TextureCache::get().remove_unused();
}

void BrimoManager::of_pub_cal_date_used(int) {
    // A full time of 19 characters is kept, so later calls never move the first use; an empty or
    // cut-off text is written anew.
    if (PF::read_string(kFirstUseFile).size() >= kFirstUseMinLength) return;
    PF::write_string(kFirstUseFile, date_time_text(plat::Stage::get().clock().whole_seconds()));
}
