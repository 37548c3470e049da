#pragma once

#include "platform/content/ShaderProgram.h"

#include <memory>

namespace plat {

// The shader program a picture node (sprite, widget) is drawn with; none for the standard one.
// Reach it from a plain node with dynamic_cast<ShaderSlot*>.
class ShaderSlot {
public:
    void set_shader_program(std::shared_ptr<ShaderProgram> program) {
        shader_ = std::move(program);
    }
    const std::shared_ptr<ShaderProgram>& shader_program() const { return shader_; }

protected:
    ShaderSlot() = default;
    ~ShaderSlot() = default;

private:
    std::shared_ptr<ShaderProgram> shader_;
};

} // namespace plat
