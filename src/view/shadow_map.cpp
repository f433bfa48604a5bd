/*
 * Draws a board's depth from the light into a square texture. The view and projection set by
 * init_shadow_map serve both this drawing and shadow_mat, so a map drawn before a new aim no
 * longer matches the matrix. Each drawing clears the target first, which removes the previous
 * caster.
 */
#include "view/shadow_map.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "runtime/scene/drawing.hpp"
#include "shell/shell.hpp"
#include "view/camera.hpp"

namespace quorvel {
namespace {

constexpr ivec2 map_size{1024, 1024};

constexpr vec3 light_position{-200, 200, 0};
constexpr vec2 light_aim{is_mobile ? 50 : 20, -20};
constexpr float light_field = (is_mobile ? 40 : 45) * pi / 180;

/// How far before and behind the board the light sees.
constexpr float reach_before = 400;
constexpr float reach_behind = 550;

}  // namespace

ShadowMap::ShadowMap(Window& window, const DataFiles& files)
    : window_(window), depth_program_(files, "shadow_depth"), target_(map_size) {
    init_shadow_map();
    clear_shadow_map();
}

void ShadowMap::init_shadow_map() {
    const float z = board_depth(window_.bounds());
    view_ = glm::lookAt(light_position, vec3(light_aim, z), vec3(0, 1, 0));
    // The light is at z = 0, so -z is the board's distance along that axis. A board at z = -858
    // gets planes at 458 and 1408.
    projection_ = glm::perspective(light_field, 1.0F, -z - reach_before, -z + reach_behind);
}

void ShadowMap::render_shadowmap(const NodePtr& caster) {
    const auto pass = bind_uniforms({{"P", projection_}},
                                    render_with({.program = &depth_program_, .depth_test = true}, caster));
    clear_shadow_map();
    window_.render(*pass, target_, view_);
}

void ShadowMap::clear_shadow_map() { target_.clear(white); }

}  // namespace quorvel
