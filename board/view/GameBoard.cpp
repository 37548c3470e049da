#include "board/view/GameBoard.h"

#include "board/view/BoardEffects.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/LevelModel.h"
#include "platform/content/ClippingNode.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Layer.h"
#include "platform/runtime/Stage.h"
#include "scene/LayerGame.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kLayerFrame = "batch_back_128.png";
constexpr const char* kStencilFrame = "effect_white_128.png";
constexpr const char* kTimerBombLayout = "csb_tandrel/qvk_ui_spine_symbol/symbol_timerbomb_pos.csb";
constexpr const char* kGreenPicture = "background_green_video.png";
constexpr int kParticleCapacity = 500;

// A row or column is empty when none of its squares is in the map.
bool is_empty_line(const LevelModel& model, int index, bool row) {
    const int count = row ? model.column_count : model.row_count;
    for (int i = 0; i < count; ++i) {
        const BoardCell* cell = row ? model.of_get_cell(index, i) : model.of_get_cell(i, index);
        if (cell && cell->map != 0) return false;
    }
    return true;
}

// Empty lines counted from one end until the first line in the map.
int count_empty_lines(const LevelModel& model, bool row, bool from_start) {
    const int count = row ? model.row_count : model.column_count;
    int empty = 0;
    for (int i = 0; i < count; ++i) {
        if (!is_empty_line(model, from_start ? i : count - 1 - i, row)) break;
        ++empty;
    }
    return empty;
}

plat::Vec2 read_timer_bomb_label_pos() {
    plat::Node* layout = plat::LayoutLoader::create_node(kTimerBombLayout);
    plat::Node* pos = layout ? layout->find("sp_pos") : nullptr;
    return pos ? pos->position() : plat::Vec2{};
}

} // namespace

GameBoard::GameBoard(LayerGame* layer) : layer_game(layer) {
    last_big_shake = plat::Stage::get().clock().wall_seconds();
    timer_bomb_label_pos = read_timer_bomb_label_pos();
    if (g->level_model) {
        rows_ = g->level_model->row_count;
        columns_ = g->level_model->column_count;
    }
    create_matrices();
    of_init_layout();
    if (is_built()) {
        of_init_layers();
        of_init_map();
        of_init_symbols();
        of_footcloth_refresh();
    }
    effects = new BoardEffects(board_node, this);
}

GameBoard::~GameBoard() {
    delete effects;
}

bool GameBoard::is_built() const {
    return board_node && cell_size[0] > 0 && rows_ > 0 && columns_ > 0;
}

plat::Vec2 GameBoard::of_cell_center(int row, int col) const {
    return {(col + 0.5f) * cell_size[0], (row + 0.5f) * cell_size[1]};
}

GameBoard::LandSlot* GameBoard::of_land_slot(plat::Vec2 p) {
    if (!(cell_size[0] > 0 && cell_size[1] > 0)) return nullptr;
    const float col = std::floor(p.x / cell_size[0]);
    const float row = std::floor(p.y / cell_size[1]);
    if (!(col >= 0 && col < static_cast<float>(columns_) && row >= 0 &&
          row < static_cast<float>(rows_)))
        return nullptr;
    const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                    static_cast<std::size_t>(col);
    return at < land_actions.size() ? &land_actions[at] : nullptr;
}

void GameBoard::of_run_later(float seconds, std::function<void()> fn) {
    if (!board_node) return;
    board_node->run_action(plat::act::call_after(seconds, std::move(fn)));
}

void GameBoard::create_matrices() {
    footcloth_nodes = covering_nodes = bigstone_nodes =
        PF::create_matrix<plat::Node*>(rows_, columns_, nullptr);
    jelly_sprites = bear_frames = lock_sprites = oil_sprites = wind_base_sprites = wind_sprites =
        PF::create_matrix<plat::Sprite*>(rows_, columns_, nullptr);
    piece_sprites = PF::create_matrix<PieceSprite*>(rows_, columns_, nullptr);
    vacated_at = PF::create_matrix<double>(rows_, columns_, 0.0);
    covering_counts = PF::create_matrix<std::int32_t>(rows_, columns_, 0);
    const auto squares = static_cast<std::size_t>(std::max(rows_, 0) * std::max(columns_, 0));
    in_air_.reserve(squares);
    land_actions.resize(squares);
}

void GameBoard::of_init_layout() {
    board_node = layer_game ? layer_game->find("panel_game") : nullptr;
    if (!board_node || !g->level_model) return;
    const plat::Size size = board_node->content_size();
    const int m = std::max(rows_, columns_);
    if (m >= 1) cell_size[0] = cell_size[1] = size.width / static_cast<float>(m);
    origin = {(size.width - cell_size[0] * static_cast<float>(columns_)) / 2, 0};
    of_init_center();
    if (g->pub_green_model) of_init_green_video();
    piece_scale = {cell_size[0] * 0.0078125f, cell_size[1] * 0.0078125f};
}

void GameBoard::of_init_center() {
    const LevelModel& model = *g->level_model;
    const int b = count_empty_lines(model, true, true), t = count_empty_lines(model, true, false);
    const int l = count_empty_lines(model, false, true), r = count_empty_lines(model, false, false);
    if (std::abs(r - l) > 0.1) origin.x += static_cast<float>(r - l) * 0.5f * cell_size[0];
    if (std::abs(t - b) > 0.1) origin.y += static_cast<float>(t - b) * 0.5f * cell_size[1];
}

void GameBoard::of_init_green_video() {
    plat::Node* green = layer_game->find("panel_green_for_video");
    if (green && plat::FileUtils::get().exists(kGreenPicture)) {
        green->set_color({255, 255, 255});
        const plat::Size size = green->content_size();
        PUI::of_create_sprite_by_rect(green, kGreenPicture, {0, 0, size.width, size.height}, 1);
    }
    const plat::Size size = board_node->content_size();
    const float used = size.width - 2 * origin.x;
    if (used <= 0) return;
    board_node->set_scale(board_node->scale_x() * size.width / used,
                          board_node->scale_y() * size.width / used);
    if (plat::Node* parent = board_node->parent())
        board_node->set_position(
            parent->convert_to_node_space({g->visible_width / 2, g->visible_height / 2}));
    const float a = board_node->convert_to_world_space({0, origin.y}).y;
    const float d = board_node->convert_to_world_space({0, size.height - origin.y}).y;
    if (a < 15 && d - a > 0) {
        const float factor = (g->visible_height - 30) / (d - a);
        board_node->set_scale(board_node->scale_x() * factor, board_node->scale_y() * factor);
    }
}

plat::Sprite* GameBoard::make_layer_sprite() const {
    // Without the sheet the layer is an empty sprite, so the board still stands.
    plat::Sprite* sprite = plat::Sprite::create_with_frame_name(kLayerFrame);
    if (!sprite) sprite = plat::Sprite::create();
    sprite->set_anchor_point({0, 0});
    return sprite;
}

plat::Sprite* GameBoard::of_init_back_create_batch_new(const std::string&, int z, bool) {
    plat::Sprite* sprite = make_layer_sprite();
    sprite->set_position(origin);
    board_node->add_child(sprite, z);
    return sprite;
}

plat::ParticleBatch* GameBoard::add_particles(const std::string& texture, int z) {
    plat::ParticleBatch* batch = plat::ParticleBatch::create(texture, kParticleCapacity);
    if (!batch) return nullptr;
    batch->set_position(origin);
    board_node->add_child(batch, z);
    return batch;
}

void GameBoard::of_init_layers() {
    map_layer = of_init_back_create_batch_new("map", 1, false);
    footcloth_layer = of_init_back_create_batch_new("footcloth", 1, false);
    jelly_layer = of_init_back_create_batch_new("jelly", 2, false);
    road_layer = of_init_back_create_batch_new("road", 3, false);
    stone_layer = of_init_back_create_batch_new("stone", 4, false);
    of_init_clipping();
    effect_layer = of_init_back_create_batch_new("effect", 8, false);
    map_layer->set_visible(g->pub_video_show_chess_board);
    coin_particles = add_particles("particle/particle_coin_collect_fly.png", 7);
    hetu_particles = add_particles("pic/hetu/hetu_particle.png", 7);
    tail_particles = add_particles("pic/hetu/hetu_particle.png", 9);
    effect_node = plat::Layer::create();
    effect_node->set_position(origin);
    board_node->add_child(effect_node, 8);
}

void GameBoard::of_init_clipping() {
    const LevelModel& model = *g->level_model;
    Matrix<int> shown = PF::create_matrix<int>(rows_, columns_, 0);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j) {
            const BoardCell& cell = *model.cells[i][j];
            if (cell.map != 1) continue;
            shown[i][j] = 1;
            if (i > 0 && !cell.has_to && (i < 2 || !model.cells[i - 2][j]->is_new))
                shown[i - 1][j] = 1;
            if (i < rows_ - 1 && !cell.has_from && !cell.is_new) shown[i + 1][j] = 1;
        }
    plat::Node* stencil = plat::Node::create();
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j) {
            if (!shown[i][j]) continue;
            plat::Sprite* white = plat::Sprite::create_with_frame_name(kStencilFrame);
            if (!white) continue;
            white->set_anchor_point({0.5f, 0.5f});
            white->set_scale(piece_scale[0], piece_scale[1]);
            white->set_position(of_cell_center(i, j));
            stencil->add_child(white);
        }
    clipping = plat::ClippingNode::create(stencil);
    clipping->set_content_size(
        {cell_size[0] * static_cast<float>(columns_), cell_size[1] * static_cast<float>(rows_)});
    clipping->set_anchor_point({0, 0});
    clipping->set_position(origin);
    board_node->add_child(clipping, 6);
    piece_layer = make_layer_sprite();
    piece_layer->set_position(0, 0);
    clipping->add_child(piece_layer, 1);
}

void GameBoard::of_init_symbols() {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col)
            of_init_symbol_single(row, col);
}
